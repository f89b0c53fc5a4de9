#pragma once

#include "platform/cloud/model/Value.h"
#include "platform/cloud/service/PasswordHasher.h"
#include "platform/cloud/socket/RefusalLog.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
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
    // New storage that the players of one address may add in a day (UTC), beyond what they delete.
    std::size_t megabytesPerAddressPerDay = 512;
    // Under this much free space where the database lies, nobody new is let in and nothing grows.
    std::size_t freeMegabytesFloor = 1024;
    // The free space where the database lies, in bytes; none where that is not known.
    std::function<std::optional<std::uint64_t>()> freeSpace;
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

    // Throws `CloudError` when the address has added its day's storage already, or when `bytes` more would
    // take it beyond.
    void RequireStorage(const std::string& address, std::int64_t bytes, Timestamp now);
    // Counts what the address has added.
    void TakeStorage(const std::string& address, std::int64_t bytes, Timestamp now);

    // Throws `CloudError` while the disk is nearly full. Looks at it once a second at most.
    void RequireFreeSpace(const std::string& address);

    // A new account counts against the day's storage as the most that its profile, one document, may hold.
    void RequireRoomForAccount(const std::string& address, Timestamp now);
    void TakeAccount(const std::string& address, Timestamp now);

    // Forgets what no longer counts.
    void Sweep(Timestamp now);

    // For the operator's log.
    void NoteRefusal(const std::string& address, const std::string& limit, std::size_t value) {
        if (!address.empty()) refusals.Note(address, limit, value);
    }
    void NotePasswordRefusal(const std::string& address, PasswordHasher::Refusal refusal);

private:
    struct Place {
        double guests = 0; // guest accounts that still count, going down with time
        Timestamp guestsAt;
        std::map<std::string, Timestamp> waiting; // user id, and when their entry was written
        std::int64_t storedToday = 0;             // bytes added on the day `storedOn`
        std::int64_t storedOn = 0;                // days since 1970, UTC
    };

    void Age(Place& place, Timestamp now) const;

    ServiceLimits limits;
    RefusalLog refusals{limits.tellOperator};
    std::chrono::steady_clock::time_point spaceCheckedAt;
    bool isDiskFull = false;
    std::map<std::string, Place> places;
};

} // namespace tessivar
