#include "platform/cloud/service/AccessRules.h"

#include "platform/runtime/Text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tessivar {
namespace {

constexpr std::chrono::seconds QueueEntryLifetime{180};

// One read, query or write. A query's path is its collection with an empty name.
struct Attempt {
    const CallContext& call;
    const DocumentPath& path;
    const Query* query = nullptr;
    const DocumentWrite* write = nullptr;
    const WriteBatch* batch = nullptr;

    DocumentSnapshot Stored() const { return call.database.Get(path); }

    bool UpdatesOnly(std::initializer_list<std::string_view> keys) const {
        return write->kind == WriteKind::Update && std::ranges::all_of(write->fields, [&](const auto& field) {
                   return std::ranges::find(keys, field.first) != keys.end();
               });
    }
};

using Check = bool (*)(const Attempt&);

bool Nobody(const Attempt&) {
    return false;
}

bool Anyone(const Attempt&) {
    return true;
}

bool SignedIn(const Attempt& attempt) {
    return !attempt.call.userId.empty();
}

// Reached only through a pattern that holds the caller's own id.
constexpr Check TheOwner = SignedIn;

// The flags only ever go up, and a second claim is refused, so a mail pays once across devices.
bool MarksReadOrClaimed(const Attempt& attempt) {
    const auto& fields = attempt.write->fields;
    return attempt.UpdatesOnly({"read", "claimed"}) &&
           std::ranges::all_of(fields, [](const auto& field) { return field.second == true; }) &&
           !(fields.contains("claimed") && attempt.Stored()["claimed"] == true);
}

bool CreatesOnce(const Attempt& attempt) {
    return attempt.write->kind != WriteKind::Delete && !attempt.Stored().Exists();
}

// An entry goes stale by its time of creation, which is the server's: a whole entry
// must ask for it, and a change of some fields may not set another.
bool OwnEntry(const Attempt& attempt) {
    const auto& createdAt = FieldOf(attempt.write->fields, "createdAt");
    const bool isStamped = createdAt.As<ServerTimestamp>() != nullptr;
    switch (attempt.write->kind) {
    case WriteKind::Delete: return SignedIn(attempt);
    case WriteKind::Set: return SignedIn(attempt) && isStamped;
    default: return SignedIn(attempt) && (isStamped || createdAt.IsNull());
    }
}

// A matched entry is hidden, because its session name is all that it takes to sit down at that match.
bool WaitingOrGone(const Attempt& attempt) {
    if (!SignedIn(attempt)) return false;
    const auto entry = attempt.Stored();
    return !entry.Exists() || entry["status"] == "waiting";
}

bool OnlyWaiting(const Attempt& attempt) {
    return SignedIn(attempt) && std::ranges::any_of(attempt.query->filters, [](const Query::Filter& filter) {
               return filter.field == "status" && filter.comparison == Query::Comparison::Equal &&
                      filter.operand == "waiting";
           });
}

bool IsMatched(const ValueMap& entry, const std::string& opponentId, const std::string& sessionName) {
    return FieldOf(entry, "status") == "matched" && FieldOf(entry, "matchedWith") == opponentId &&
           FieldOf(entry, "sessionName") == sessionName;
}

// One commit that pairs a waiting entry with the caller's own, in one session and one speed mode.
bool Claims(const Attempt& attempt) {
    if (!attempt.UpdatesOnly({"status", "matchedWith", "sessionName", "opponentName", "opponentRating",
                              "opponentProfileIconId", "updatedAt"}))
        return false;
    const auto& writes = attempt.batch->writes;
    const auto own =
        std::ranges::find(writes, attempt.path.parent.Document(attempt.call.userId), &DocumentWrite::path);
    if (writes.size() != 2 || own == writes.end() || own->kind != WriteKind::Set) return false;

    const auto waiting = attempt.Stored();
    const auto session = FieldOf(own->fields, "sessionName").Or<std::string>("");
    return waiting["status"] == "waiting" && !session.empty() &&
           IsMatched(attempt.write->fields, attempt.call.userId, session) &&
           IsMatched(own->fields, attempt.path.id, session) &&
           waiting["speedMode"].Or(false) == FieldOf(own->fields, "speedMode").Or(false);
}

// An entry without a creation time counts as ancient.
bool RemovesStale(const Attempt& attempt) {
    return attempt.write->kind == WriteKind::Delete &&
           attempt.Stored()["createdAt"].Or(Timestamp()) < attempt.call.now - QueueEntryLifetime;
}

bool ClaimsOrRemovesStale(const Attempt& attempt) {
    return SignedIn(attempt) && (Claims(attempt) || RemovesStale(attempt));
}

struct Rule {
    std::string_view
        pattern; // "*" is any one segment, "{me}" the caller's id, "**" all that follows, if anything
    Check read;
    Check query;
    Check write;
};

// The first pattern that fits decides. What fits none (accounts, sessions, nicknames) is refused.
// clang-format off
constexpr std::array Rules{
    //   documents                          read           query        write
    Rule{"config/*",                        Anyone,        Anyone,      Nobody},
    Rule{"globalMail/*",                    SignedIn,      SignedIn,    Nobody},
    Rule{"users/{me}/mail/*",               TheOwner,      TheOwner,    MarksReadOrClaimed},
    Rule{"users/{me}/claimedGlobalMail/*",  TheOwner,      TheOwner,    CreatesOnce},
    Rule{"users/{me}/**",                   TheOwner,      TheOwner,    TheOwner},
    Rule{"matchmaking_queue/{me}",          TheOwner,      Nobody,      OwnEntry},
    Rule{"matchmaking_queue/*",             WaitingOrGone, OnlyWaiting, ClaimsOrRemovesStale},
};
// clang-format on

bool Fits(std::string_view pattern, const DocumentPath& path, const std::string& userId) {
    const auto& parents = path.parent.segments;
    for (std::size_t i = 0; i <= parents.size() && pattern != "**"; ++i) {
        const auto& segment = i < parents.size() ? parents[i] : path.id;
        const auto wanted = pattern.substr(0, pattern.find('/'));
        const bool fits =
            wanted == "{me}" ? !userId.empty() && segment == userId : wanted == "*" || wanted == segment;
        if (pattern.empty() || !fits) return false;
        pattern.remove_prefix(std::min(pattern.size(), wanted.size() + 1));
    }
    return pattern.empty() || pattern == "**";
}

void Authorize(const Attempt& attempt, Check Rule::*column) {
    const auto rule = std::ranges::find_if(Rules, [&](const Rule& candidate) {
        return Fits(candidate.pattern, attempt.path, attempt.call.userId);
    });
    if (rule != Rules.end() && ((*rule).*column)(attempt)) return;
    attempt.call.RequireSignedIn();
    throw CloudError(CloudErrorCode::PermissionDenied, "Permission denied for " + attempt.path.ToString());
}

} // namespace

// Texts are stored as they come, and a double as its bits, so what cannot be given back as it was is refused:
// malformed UTF-8, which would come back altered, and a double that is not a number or is infinite.
bool IsStorable(const Value& value) {
    if (const auto* text = value.As<std::string>()) return IsValidUtf8(*text);
    if (const auto* number = value.As<double>()) return std::isfinite(*number);
    if (const auto* items = value.As<ValueArray>()) return std::ranges::all_of(*items, IsStorable);
    if (const auto* fields = value.As<ValueMap>())
        return std::ranges::all_of(
            *fields, [](const auto& field) { return IsValidUtf8(field.first) && IsStorable(field.second); });
    return true;
}

void AuthorizeRead(const CallContext& call, const DocumentPath& path) {
    RequireValid(path);
    Authorize({.call = call, .path = path}, &Rule::read);
}

void AuthorizeQuery(const CallContext& call, const Query& query) {
    RequireValid(query.collection);
    const auto anyDocument = query.collection.Document("");
    Authorize({.call = call, .path = anyDocument, .query = &query}, &Rule::query);
}

void AuthorizeCommit(const CallContext& call, const WriteBatch& batch) {
    RequireValid(batch);
    for (const auto& precondition : batch.preconditions)
        AuthorizeRead(call, precondition.path);
    for (const auto& write : batch.writes) {
        Authorize({.call = call, .path = write.path, .write = &write, .batch = &batch}, &Rule::write);
        if (!std::ranges::all_of(write.fields, [](const auto& field) {
                return IsValidUtf8(field.first) && IsStorable(field.second);
            }))
            throw CloudError(CloudErrorCode::InvalidArgument,
                             "The document " + write.path.ToString() +
                                 " holds a text that is not UTF-8, or a number that is not finite");
    }
}

} // namespace tessivar
