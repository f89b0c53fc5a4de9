#include "platform/cloud/client/StoredSession.h"

#include "platform/cloud/model/ValueJson.h"
#include "platform/cloud/store/Secrets.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"

#include <filesystem>
#include <system_error>

namespace tessivar {
namespace {

// The service would take a token with one wrong letter for a session that has ended.
std::string Checksum(const reply::Session& session) {
    return Fingerprint(session.token + session.user.id);
}

std::optional<reply::Session> Parse(const std::string& text) {
    try {
        const Value stored = ValueFromJson(text);
        reply::Session session;
        session.token = stored["token"].Or<std::string>("");
        session.user.id = stored["userId"].Or<std::string>("");
        session.user.email = stored["email"].Or<std::string>("");
        if (const auto* name = stored["displayName"].As<std::string>()) session.user.displayName = *name;
        if (stored["token"].As<std::string>() &&
            stored["checksum"].Or(Checksum(session)) == Checksum(session))
            return session;
    } catch (const CloudError&) {
        // The parser's message would quote the token.
    }
    return std::nullopt;
}

ValueMap Stored(const reply::Session& session) {
    ValueMap stored{{"token", session.token},
                    {"userId", session.user.id},
                    {"email", session.user.email},
                    {"checksum", Checksum(session)}};
    if (session.user.displayName) stored["displayName"] = *session.user.displayName;
    return stored;
}

void Write(const std::string& file, const Value& value) {
    try {
        ReplaceFile(file, ToJson(value));
    } catch (const std::system_error& error) {
        Log::Error("[Cloud] The session could not be stored: {0}", error.what());
    }
}

} // namespace

StoredSession::StoredSession(std::string sessionFile) : file(std::move(sessionFile)) {
    if (std::error_code error; !std::filesystem::exists(file, error)) return;
    const auto stored = Parse(ReadFile(file).value_or(""));
    if (!stored)
        throw DamagedSession(
            "Cannot open " + file +
            ": it is damaged or unreadable. Restore it, or remove it to start as a new player");
    session = *stored;
}

void StoredSession::Replace(reply::Session next) {
    if (!file.empty() && !session.token.empty() && next.user.id != session.user.id) KeepAside();
    session = std::move(next);
    if (!file.empty()) Write(file, Stored(session));
}

// A guest's token is the only way back to their account, so one that gives way to another user is added to
// a list beside the session, from which an operator can bring the account back.
void StoredSession::KeepAside() const {
    const std::string list = ReplacedFile();
    ValueArray kept;
    try {
        kept = ValueFromJson(ReadFile(list).value_or("[]")).Or(ValueArray());
    } catch (const CloudError&) {
        Log::Error("[Cloud] {0} is damaged; the sessions it held are set aside with it", list);
        std::error_code ignored;
        std::filesystem::rename(list, list + ".damaged", ignored);
    }
    kept.emplace_back(Stored(session));
    Write(list, kept);
}

} // namespace tessivar
