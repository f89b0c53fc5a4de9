/*
 * Signs players in and out and keeps their account, e-mail and session documents in step. A
 * sign-in ends in StartSession, which commits the session together with the account. Calls with a
 * password are handled twice: the first pass returns PasswordWork, and the second finds its result
 * in `provenHash`. Nothing is carried over between the passes, so the second reads and checks the
 * documents again. Calls on an existing account begin with OwnAccount, which refuses a caller who
 * is not signed in or whose account is gone.
 */
#include "platform/cloud/service/Accounts.h"

#include "platform/cloud/service/Nicknames.h"
#include "platform/cloud/service/Quota.h"
#include "platform/cloud/store/Secrets.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <utility>

namespace tessivar {
namespace {

constexpr std::size_t UserIdBytes = 14;
constexpr std::size_t TokenBytes = 32;
// With sixteen sessions open, the next sign-in ends the oldest.
constexpr std::size_t MaxSessions = 16;
constexpr std::size_t MaxWritesPerCommit = 64;
constexpr std::size_t MaxEmailBytes = 254;
constexpr std::size_t MinPasswordLength = 6;
constexpr std::size_t MaxDisplayNameBytes = 256;
constexpr std::int64_t MaxPasswordAttempts = 5;
constexpr std::chrono::minutes PasswordAttemptWindow{5};
// A session of an account with a password ends after this, and its player signs in again. A guest's token
// is all that leads to the guest's account, so a guest's session never ends by itself.
constexpr std::chrono::days PasswordSessionLifetime{90};
// The places whose failed sign-ins an account remembers; the oldest is forgotten first.
constexpr std::size_t MaxAttemptSources = 32;
constexpr std::size_t SourceKeyLength = 16;

DocumentPath AccountPath(const std::string& userId) {
    return Collection("accounts").Document(userId);
}

// Lower case comes before the fingerprint, so spellings that differ only in case lead to the same
// account.
DocumentPath EmailPath(const std::string& email) {
    return Collection("emails").Document(Fingerprint(ToLower(email)));
}

DocumentPath SessionPath(const Value& tokenFingerprint) {
    return Collection("sessions").Document(tokenFingerprint.Or<std::string>(""));
}

// Exists only in memory until the caller commits it, as StartSession does.
DocumentSnapshot NewAccount(Timestamp now) {
    return {AccountPath(RandomHex(UserIdBytes)), {{"createdAt", now}}, 0};
}

// A guest has an empty e-mail here, and a player who has set no name has no display name.
CloudUser UserOf(const DocumentSnapshot& account) {
    CloudUser user{account.Id(), account["email"].Or<std::string>(""), std::nullopt};
    if (const auto* name = account["displayName"].As<std::string>()) user.displayName = *name;
    return user;
}

// Failed sign-ins are counted for each place they come from, so that a stranger's guesses lock out the
// stranger and not the owner. The place is kept as a fingerprint, not as an address.
std::string SourceKey(const CallContext& call) {
    return Fingerprint("source:" + call.address).substr(0, SourceKeyLength);
}

// A hash of no password, to check a password against when the e-mail has no account, so that the answer
// and its time are those of a wrong password.
const std::string& HashOfNobody() {
    // Made on the first call and kept for the life of the process, so later calls do not pay for
    // the hashing.
    static const std::string hash = HashPassword(RandomHex(TokenBytes));
    return hash;
}

// Malformed bytes decode to the replacement character, so finding one means the bytes are not
// text. A text that really contains that character is refused as well.
bool IsText(std::string_view bytes) {
    return DecodeUtf8(bytes).find(U'\uFFFD') == std::u32string::npos;
}

void RequireValidEmail(const std::string& email) {
    const auto at = email.find('@');
    const auto lastDot = email.rfind('.');
    const bool hasShape = at != std::string::npos && at > 0 && at == email.rfind('@') &&
                          lastDot != std::string::npos && lastDot > at + 1 && lastDot + 1 < email.size();
    // Control characters count as blanks too. The parameter is unsigned because the bytes of
    // non-ASCII letters could otherwise be negative and pass for blanks.
    const bool hasBlank = std::ranges::any_of(email, [](unsigned char c) { return c <= ' '; });
    if (!hasShape || hasBlank || email.size() > MaxEmailBytes || !IsText(email))
        throw CloudError(CloudErrorCode::InvalidEmail, "The e-mail address is not valid");
}

} // namespace

DocumentPath SessionOfToken(const std::string& token) {
    return SessionPath(Fingerprint(token));
}

std::string UserIdOfToken(Database& database, const std::string& token, Timestamp now) {
    if (token.empty()) return {};
    const auto session = database.Get(SessionOfToken(token));
    // A session without an end time, as a guest's is, does not expire here.
    if (const auto* expiresAt = session["expiresAt"].As<Timestamp>(); expiresAt && *expiresAt < now)
        return {};
    return session["userId"].Or<std::string>("");
}

Outcome Accounts::Handle(const request::SignInAnonymously&) {
    // Room is checked before a guest is taken, so a refusal for lack of room does not use up the
    // address's allowance of guests.
    if (call.limits) call.limits->RequireRoomForAccount(call.address, call.now);
    if (call.limits && !call.limits->TakeGuest(call.address, call.now))
        throw CloudError(CloudErrorCode::TooManyRequests,
                         "Too many new players have come from this address; try again in a few minutes");
    if (call.limits) call.limits->TakeAccount(call.address, call.now);
    return StartSession(NewAccount(call.now), {});
}

Outcome Accounts::Handle(const request::SignInWithEmail& login) {
    RequireValidEmail(login.email);
    const auto userId = call.database.Get(EmailPath(login.email))["userId"].Or<std::string>("");
    auto account = userId.empty() ? DocumentSnapshot() : call.database.Get(AccountPath(userId));
    const auto storedHash = account["passwordHash"].Or<std::string>("");
    if (!provenHash) {
        // Without an account there is nowhere to count the attempt, but the password work is still
        // done. The second pass then finds no stored hash and answers as for a wrong password.
        if (storedHash.empty()) return PasswordWork{login.password, HashOfNobody()};
        CountPasswordAttempt(account);
        return PasswordWork{login.password, storedHash};
    }
    // The stored hash has been read afresh, so a proof made against a hash that has since been
    // replaced is refused.
    if (storedHash.empty() || *provenHash != storedHash)
        throw CloudError(CloudErrorCode::WrongPassword, "The e-mail address or the password is wrong");
    // Success clears the count of this place only; those of other places stay. StartSession writes
    // the change with the rest of the account.
    if (auto* sources = account.fields["failedSignIns"].As<ValueMap>()) sources->erase(SourceKey(call));
    return StartSession(std::move(account), {});
}

Outcome Accounts::Handle(const request::CreateAccount& login) {
    // Runs in both passes, because another call may take the address while the password is being
    // hashed.
    RequireFreeLogin(login.email, login.password, CloudErrorCode::EmailInUse);
    if (call.limits) call.limits->RequireRoomForAccount(call.address, call.now);
    if (!provenHash) return PasswordWork{login.password, {}};
    // Charged only in the second pass, so one account is counted once.
    if (call.limits) call.limits->TakeAccount(call.address, call.now);
    auto account = NewAccount(call.now);
    WriteBatch batch;
    AddLogin(account, login.email, batch);
    return StartSession(std::move(account), std::move(batch));
}

// The account keeps its id, so the guest's documents stay with the player. The e-mail document and
// the changed account go into one commit, so neither is stored without the other.
Outcome Accounts::Handle(const request::LinkEmail& login) {
    auto account = OwnAccount();
    if (account.Contains("email"))
        throw CloudError(CloudErrorCode::InvalidArgument, "Already linked to an account");
    RequireFreeLogin(login.email, login.password, CloudErrorCode::CredentialInUse);
    if (!provenHash) return PasswordWork{login.password, {}};
    WriteBatch batch;
    AddLogin(account, login.email, batch);
    call.Commit(batch.Set(account.path, account.fields));
    return ReplyBody(UserOf(account));
}

Outcome Accounts::Handle(const request::ResetPassword& reset) {
    RequireValidEmail(reset.email);
    throw CloudError(CloudErrorCode::Unsupported,
                     "This server cannot send e-mail, so the password cannot be reset");
}

Outcome Accounts::Handle(const request::SetDisplayName& change) {
    auto account = OwnAccount();
    if (change.displayName.size() > MaxDisplayNameBytes || !IsText(change.displayName))
        throw CloudError(CloudErrorCode::InvalidArgument, "The display name is too long or is not text");
    account.fields["displayName"] = change.displayName;
    call.Commit(WriteBatch().Set(account.path, account.fields));
    return ReplyBody(UserOf(account));
}

Outcome Accounts::Handle(const request::GetAccount&) {
    return ReplyBody(UserOf(OwnAccount()));
}

// The player's documents go with the account, in batches of a size that a commit takes. They are the call's
// last steps, and a deletion is never refused.
Outcome Accounts::Handle(const request::DeleteAccount&) {
    const auto account = OwnAccount();
    WriteBatch batch;
    // The account goes in the first batch to be committed, and from then on OwnAccount refuses its
    // player.
    batch.Delete(account.path);
    if (const auto* email = account["email"].As<std::string>()) batch.Delete(EmailPath(*email));
    for (const auto& session : account["sessions"].Or(ValueArray()))
        batch.Delete(SessionPath(session));
    ReleaseNickname(call, batch);
    const auto profile = Collection("users").Document(call.userId);
    std::vector<DocumentPath> owned{profile, Collection("matchmaking_queue").Document(call.userId),
                                    UsagePath(call.userId)};
    for (const auto& collection : call.database.CollectionsUnder(profile))
        for (const auto& name : call.database.Names(collection))
            owned.push_back(collection.Document(name));
    for (const auto& path : owned) {
        // A full batch is committed before the next path is added, and `exchange` leaves an empty
        // one behind. With 70 deletions, 64 go here and 6 in the last commit. The test is for
        // equality, so the loop must start with no more than 64 writes.
        if (batch.writes.size() == MaxWritesPerCommit) call.Commit(std::exchange(batch, {}));
        batch.Delete(path);
    }
    call.Commit(batch);
    return ReplyBody(reply::Done());
}

// Ends the session of this token alone; the player's other devices stay signed in.
Outcome Accounts::Handle(const request::SignOut&) {
    const auto account = OwnAccount();
    const Value session = Fingerprint(token);
    auto sessions = account["sessions"].Or(ValueArray());
    std::erase(sessions, session);
    call.Commit(WriteBatch().Delete(SessionPath(session)).Update(account.path, {{"sessions", sessions}}));
    return ReplyBody(reply::Done());
}

DocumentSnapshot Accounts::OwnAccount() const {
    call.RequireSignedIn();
    auto account = call.database.Get(AccountPath(call.userId));
    if (!account.Exists()) throw CloudError(CloudErrorCode::Unauthenticated, "The account no longer exists");
    return account;
}

void Accounts::RequireFreeLogin(const std::string& email, const std::string& password,
                                CloudErrorCode whenTaken) const {
    RequireValidEmail(email);
    // Counts characters and not bytes: "passé" has six bytes but five characters, and is too
    // short.
    if (DecodeUtf8(password).size() < MinPasswordLength)
        throw CloudError(CloudErrorCode::WeakPassword, "Password must be at least 6 characters");
    if (call.database.Get(EmailPath(email)).Exists())
        throw CloudError(whenTaken, "The e-mail address belongs to another account");
}

// Needs `provenHash` to be present, which callers ensure by returning PasswordWork first; an empty
// one means that the hashing failed. Only the e-mail document is added to the batch, so the caller
// must still store the account.
void Accounts::AddLogin(DocumentSnapshot& account, const std::string& email, WriteBatch& batch) const {
    if (provenHash->empty()) throw CloudError(CloudErrorCode::Internal, "The password could not be hashed");
    account.fields["email"] = email;
    account.fields["passwordHash"] = *provenHash;
    batch.Set(EmailPath(email), {{"userId", account.Id()}});
}

// An attempt counts before its password is checked, so that guessing in parallel gains nothing.
void Accounts::CountPasswordAttempt(const DocumentSnapshot& account) const {
    auto sources = account["failedSignIns"].Or(ValueMap());
    const auto lastAt = [](const auto& source) { return source.second["lastAt"].Or(Timestamp()); };
    // The window runs from a place's last counted attempt. After attempts at minutes 0, 1, 2, 3
    // and 4 a sixth is refused until minute 9, when the entry is dropped and counting starts anew.
    // A refused attempt is not stored, so it does not prolong the wait.
    std::erase_if(sources,
                  [&](const auto& source) { return lastAt(source) <= call.now - PasswordAttemptWindow; });
    const auto key = SourceKey(call);
    const auto attempts = sources[key]["count"].Or<std::int64_t>(0);
    if (attempts >= MaxPasswordAttempts)
        throw CloudError(CloudErrorCode::TooManyRequests, "Too many attempts; try again in a few minutes");
    sources[key] = ValueMap{{"count", attempts + 1}, {"lastAt", call.now}};
    while (sources.size() > MaxAttemptSources) {
        sources.erase(std::ranges::min_element(sources, {}, lastAt));
    }
    call.Commit(WriteBatch().Update(account.path, {{"failedSignIns", sources}}));
}

// The account lists its sessions so that they end with it; the oldest makes room for the newest.
ReplyBody Accounts::StartSession(DocumentSnapshot account, WriteBatch batch) {
    // The token itself leaves only in the reply; the documents hold its fingerprint, so it cannot
    // be read back from them.
    const auto newToken = RandomHex(TokenBytes);
    auto sessions = account["sessions"].Or(ValueArray());
    if (sessions.size() >= MaxSessions) {
        // New sessions are added at the back, so the front one is the oldest. Its document is
        // deleted in the same commit that takes it off the list.
        batch.Delete(SessionPath(sessions.front()));
        sessions.erase(sessions.begin());
    }
    sessions.emplace_back(Fingerprint(newToken));
    ValueMap session{{"userId", account.Id()}};
    if (account.Contains("passwordHash")) session["expiresAt"] = call.now + PasswordSessionLifetime;
    // Must come before the list is moved into the account, since it still reads the last entry.
    batch.Set(SessionPath(sessions.back()), std::move(session));
    account.fields["sessions"] = std::move(sessions);
    call.Commit(batch.Set(account.path, account.fields));
    // The call counts as the new player's only once the session has been stored.
    call.userId = account.Id();
    return reply::Session{UserOf(account), newToken};
}

} // namespace tessivar
