#include "platform/cloud/service/AddressLimits.h"

#include <algorithm>

namespace tessivar {
namespace {

// A waiting entry goes stale after this, and then counts no more.
constexpr std::chrono::seconds WaitingLifetime{180};

} // namespace

void AddressLimits::Age(Place& place, Timestamp now) const {
    const std::chrono::duration<double> elapsed = now - place.guestsAt;
    const double regained =
        elapsed.count() / static_cast<double>(std::max<std::int64_t>(limits.guestInterval.count(), 1));
    place.guests = std::max(0.0, place.guests - std::max(0.0, regained));
    place.guestsAt = now;
    std::erase_if(place.waiting, [&](const auto& entry) { return entry.second < now - WaitingLifetime; });
}

bool AddressLimits::TakeGuest(const std::string& address, Timestamp now) {
    if (address.empty()) return true;
    auto& place = places[address];
    Age(place, now);
    if (place.guests + 1 > static_cast<double>(limits.guestsPerAddress)) {
        NoteRefusal(address, "--guests-per-address", limits.guestsPerAddress);
        return false;
    }
    place.guests += 1;
    return true;
}

bool AddressLimits::AdmitWaiting(const std::string& address, const std::string& userId, Timestamp now) {
    if (address.empty()) return true;
    auto& place = places[address];
    Age(place, now);
    if (!place.waiting.contains(userId) && place.waiting.size() >= limits.waitingPerAddress) {
        NoteRefusal(address, "--waiting-per-address", limits.waitingPerAddress);
        return false;
    }
    place.waiting[userId] = now;
    return true;
}

void AddressLimits::LeaveWaiting(const std::string& address, const std::string& userId) {
    if (const auto place = places.find(address); place != places.end()) place->second.waiting.erase(userId);
}

void AddressLimits::Sweep(Timestamp now) {
    for (auto place = places.begin(); place != places.end();) {
        Age(place->second, now);
        const bool isIdle = place->second.guests == 0 && place->second.waiting.empty();
        place = isIdle ? places.erase(place) : std::next(place);
    }
}

} // namespace tessivar
