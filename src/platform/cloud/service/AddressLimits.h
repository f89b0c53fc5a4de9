#pragma once

#include "platform/cloud/model/Value.h"
#include "platform/cloud/service/PasswordHasher.h"
#include "platform/cloud/socket/RefusalLog.h"

#include <chrono>
#include <map>
#include <string>

namespace tessivar {

// What one client, one address or one user may have of the service. Inside the game nothing but the overall
// limits applies. Those of an address are sized for a classroom or a LAN party behind one.
struct ServiceLimits {
    PasswordLimits passwords;
    // Guest accounts that an address may make at once, and how soon it may make one more.
    std::size_t guestsPerAddress = 64;
    std::chrono::seconds guestInterval{30};
    // Players of one address who may wait in the matchmaking queue together.
    std::size_t waitingPerAddress = 32;
    // What one player may keep under their profile.
    std::size_t documentsPerPlayer = 4000;
    std::size_t megabytesPerPlayer = 32;
    // Hears now and then of the addresses that these limits turned away.
    RefusalLog::Sink tellOperator;
};

// The service's memory of what each address has done lately. It belongs to the service's thread.
class AddressLimits {
public:
    explicit AddressLimits(const ServiceLimits& limits) : limits(limits) {}

    const ServiceLimits& Settings() const { return limits; }

    // False when the address has made too many guest accounts lately; otherwise it counts one more.
    bool TakeGuest(const std::string& address, Timestamp now);

    // False when too many other players of the address wait in the queue.
    bool AdmitWaiting(const std::string& address, const std::string& userId, Timestamp now);

    void LeaveWaiting(const std::string& address, const std::string& userId);

    // Forgets what no longer counts.
    void Sweep(Timestamp now);

    // For the operator's log.
    void NoteRefusal(const std::string& address, const std::string& limit, std::size_t value) {
        if (!address.empty()) refusals.Note(address, limit, value);
    }

private:
    struct Place {
        double guests = 0; // guest accounts that still count, going down with time
        Timestamp guestsAt;
        std::map<std::string, Timestamp> waiting; // user id, and when their entry was written
    };

    void Age(Place& place, Timestamp now) const;

    ServiceLimits limits;
    RefusalLog refusals{limits.tellOperator};
    std::map<std::string, Place> places;
};

} // namespace tessivar
