/*
 * Limits what the players of one network address may use together: new guests, waiting entries and
 * stored bytes, and it refuses new data when the disk is nearly full. Each address has a Place,
 * which Age brings up to date before its counts are read. For storage, the Require methods only
 * check and throw, and the Take methods count afterwards, so a caller needs both. TakeGuest and
 * AdmitWaiting check and count in one step. An empty address is exempt from the limits per
 * address, and Sweep drops the places with nothing left to count.
 */
#include "platform/cloud/service/AddressLimits.h"

#include "platform/cloud/model/CloudError.h"
#include "platform/cloud/protocol/Codec.h"

#include <algorithm>
#include <fmt/format.h>

namespace tessivar {
namespace {

// A waiting entry goes stale after this, and then counts no more.
constexpr std::chrono::seconds WaitingLifetime{180};
constexpr std::int64_t Megabyte = 1 << 20;

std::int64_t DayOf(Timestamp time) {
    return std::chrono::floor<std::chrono::days>(time).time_since_epoch().count();
}

} // namespace

// Guests wear off steadily instead of all at once. With an interval of 60 seconds and 3 guests
// counted, 90 seconds take off 1.5 and leave 1.5. The fraction is kept, so frequent calls lose
// nothing.
void AddressLimits::Age(Place& place, Timestamp now) const {
    const std::chrono::duration<double> elapsed = now - place.guestsAt;
    // An interval of zero is taken as one, which avoids a division by zero.
    const double regained =
        elapsed.count() / static_cast<double>(std::max<std::int64_t>(limits.guestInterval.count(), 1));
    // A clock that has gone back takes nothing off and adds nothing, and the count never drops
    // below zero.
    place.guests = std::max(0.0, place.guests - std::max(0.0, regained));
    place.guestsAt = now;
    std::erase_if(place.waiting, [&](const auto& entry) { return entry.second < now - WaitingLifetime; });
    if (const auto today = DayOf(now); today != place.storedOn) {
        place.storedOn = today;
        place.storedToday = 0;
    }
}

bool AddressLimits::TakeGuest(const std::string& address, Timestamp now) {
    if (address.empty()) return true;
    auto& place = places[address];
    Age(place, now);
    // A whole guest must fit. With a limit of 5, a count of 4 admits one more, while 4.5 is
    // refused until half a guest has worn off.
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
    // A user who already waits passes even at the limit, and only has the time renewed.
    if (!place.waiting.contains(userId) && place.waiting.size() >= limits.waitingPerAddress) {
        NoteRefusal(address, "--waiting-per-address", limits.waitingPerAddress);
        return false;
    }
    place.waiting[userId] = now;
    return true;
}

void AddressLimits::LeaveWaiting(const std::string& address, const std::string& userId) {
    // Looks the address up without creating a place for it.
    if (const auto place = places.find(address); place != places.end()) place->second.waiting.erase(userId);
}

void AddressLimits::RequireStorage(const std::string& address, std::int64_t bytes, Timestamp now) {
    if (address.empty() || bytes <= 0) return;
    auto& place = places[address];
    Age(place, now);
    const auto budget = static_cast<std::int64_t>(limits.megabytesPerAddressPerDay) * Megabyte;
    // Bytes that exactly fill the budget are still allowed.
    if (place.storedToday + bytes <= budget) return;
    NoteRefusal(address, "--megabytes-per-address-per-day", limits.megabytesPerAddressPerDay);
    throw CloudError(CloudErrorCode::QuotaExceeded,
                     fmt::format("The players of this address have stored {} MB today, as much as one "
                                 "address may in a day; try again tomorrow",
                                 limits.megabytesPerAddressPerDay));
}

// Counts without checking, so the total may pass the budget if RequireStorage was not asked first.
void AddressLimits::TakeStorage(const std::string& address, std::int64_t bytes, Timestamp now) {
    if (address.empty() || bytes <= 0) return;
    auto& place = places[address];
    Age(place, now);
    place.storedToday += bytes;
}

void AddressLimits::RequireFreeSpace(const std::string& address) {
    constexpr std::chrono::seconds CheckInterval{1};
    if (!limits.freeSpace) return;
    // The disk is asked at most once a second, and calls in between go by the last answer.
    if (const auto now = std::chrono::steady_clock::now(); now - spaceCheckedAt >= CheckInterval) {
        spaceCheckedAt = now;
        const auto free = limits.freeSpace();
        // When the free space cannot be told, the disk counts as not full.
        isDiskFull = free && *free < static_cast<std::uint64_t>(limits.freeMegabytesFloor) * Megabyte;
    }
    if (!isDiskFull) return;
    NoteRefusal(address, "--free-megabytes-floor", limits.freeMegabytesFloor);
    throw CloudError(CloudErrorCode::StorageFull,
                     "The server's disk is nearly full, so it takes no new players and nothing more to keep");
}

// An account is reckoned at the size of the largest document, whatever it really takes, and
// TakeAccount charges the same amount.
void AddressLimits::RequireRoomForAccount(const std::string& address, Timestamp now) {
    RequireFreeSpace(address);
    RequireStorage(address, MaxDocumentBytes, now);
}

void AddressLimits::TakeAccount(const std::string& address, Timestamp now) {
    TakeStorage(address, MaxDocumentBytes, now);
}

void AddressLimits::NotePasswordRefusal(const std::string& address, PasswordHasher::Refusal refusal) {
    using enum PasswordHasher::Refusal;
    const auto& passwords = limits.passwords;
    if (refusal == PerAddress) NoteRefusal(address, "--password-work-per-address", passwords.perAddress);
    if (refusal == PerClient)
        NoteRefusal(address, "the password work of one connection", passwords.perClient);
    if (refusal == Waiting) NoteRefusal(address, "the password work waiting in all", passwords.waiting);
}

void AddressLimits::Sweep(Timestamp now) {
    for (auto place = places.begin(); place != places.end();) {
        // Ageing comes first, so that counts which time has worn off do not keep a place alive.
        // Age stops guests at exactly zero, which makes the comparison below reliable.
        Age(place->second, now);
        const bool isIdle =
            place->second.guests == 0 && place->second.waiting.empty() && place->second.storedToday == 0;
        place = isIdle ? places.erase(place) : std::next(place);
    }
}

} // namespace tessivar
