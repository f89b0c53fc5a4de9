#include "platform/cloud/service/Nicknames.h"

#include "platform/runtime/Text.h"

#include <algorithm>

namespace tessivar {
namespace {

constexpr std::size_t MinLength = 2;
constexpr std::size_t MaxFirstLength = 12;
constexpr std::size_t MaxChangedLength = 16;
constexpr std::chrono::days RenameInterval{7};
constexpr std::string_view GuestName = "Guest";

bool IsAllowed(char32_t c) {
    const bool isHangulSyllable = c >= 0xAC00 && c <= 0xD7A3;
    return isHangulSyllable || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= U'0' && c <= U'9');
}

DocumentPath ReservationOf(std::string_view name) {
    return Collection("nicknames").Document(ToLower(name));
}

DocumentPath HolderOf(const CallContext& call) {
    return Collection("nicknameHolders").Document(call.userId);
}

struct Candidate {
    std::string name;
    bool isChange = false;

    explicit Candidate(const ValueMap& arguments)
        : name(FieldOf(arguments, "nickname").Or<std::string>("")),
          isChange(FieldOf(arguments, "isChange").Or(false)) {}
};

// The text key of what is wrong with the name, or null.
const char* Objection(const CallContext& call, const Candidate& candidate) {
    const auto characters = DecodeUtf8(candidate.name);
    if (characters.size() < MinLength) return "nick.refused.too_short";
    if (characters.size() > (candidate.isChange ? MaxChangedLength : MaxFirstLength))
        return "nick.refused.too_long";
    if (!std::ranges::all_of(characters, IsAllowed)) return "nick.refused.invalid_chars";
    if (ToLower(candidate.name) == ToLower(GuestName)) return "nick.refused.reserved";
    const auto reservation = call.database.Get(ReservationOf(candidate.name));
    return reservation.Exists() && reservation["userId"] != call.userId ? "nick.refused.taken" : nullptr;
}

Value Verdict(const char* flag, const char* objection) {
    ValueMap result{{flag, objection == nullptr}};
    if (objection) result["error"] = objection;
    return result;
}

} // namespace

Value CheckNickname(const CallContext& call, const ValueMap& arguments) {
    return Verdict("available", Objection(call, Candidate(arguments)));
}

Value RegisterNickname(const CallContext& call, const ValueMap& arguments) {
    const Candidate candidate(arguments);
    if (const char* objection = Objection(call, candidate)) return Verdict("success", objection);

    // Whatever the caller says, replacing a name in use is a rename. After a data reset the profile is a
    // guest's again, and onboarding may choose a name at once; the service cannot tell a reset from a client
    // that merely writes "Guest" into its profile. Repeating a registration changes nothing.
    const auto profile = Collection("users").Document(call.userId);
    const auto holder = call.database.Get(HolderOf(call));
    const auto oldName = holder["name"].Or<std::string>("");
    const auto shownName = call.database.Get(profile)["displayName"].Or<std::string>("");
    const bool usesName = !oldName.empty() && !shownName.empty() && shownName != GuestName;
    const bool isRename = (candidate.isChange || usesName) && candidate.name != oldName;
    if (isRename && holder["changedAt"].Or(Timestamp()) > call.now - RenameInterval)
        return Verdict("success", "nick.refused.cooldown");

    ValueMap holderFields{{"name", candidate.name}};
    ValueMap profileFields{{"displayName", candidate.name}};
    if (isRename) holderFields["changedAt"] = profileFields["nicknameChangedAt"] = call.now;

    WriteBatch batch;
    const auto reservation = ReservationOf(candidate.name);
    if (!oldName.empty() && ReservationOf(oldName) != reservation) batch.Delete(ReservationOf(oldName));
    batch.Set(reservation, {{"userId", call.userId}});
    batch.Merge(holder.path, std::move(holderFields));
    batch.Merge(profile, std::move(profileFields));
    call.Commit(batch);
    return Verdict("success", nullptr);
}

void ReleaseNickname(const CallContext& call, WriteBatch& batch) {
    const auto holder = call.database.Get(HolderOf(call));
    if (const auto* name = holder["name"].As<std::string>())
        batch.Delete(ReservationOf(*name)).Delete(holder.path);
}

} // namespace tessivar
