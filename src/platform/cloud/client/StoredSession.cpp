#include "platform/cloud/client/StoredSession.h"

#include "platform/cloud/model/ValueJson.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"

#include <system_error>

namespace tessivar {

StoredSession::StoredSession(std::string sessionFile) : file(std::move(sessionFile)) {
    const auto text = ReadFile(file);
    if (!text) return;
    try {
        const Value stored = ValueFromJson(*text);
        session.token = stored["token"].Or<std::string>("");
        session.user.id = stored["userId"].Or<std::string>("");
        session.user.email = stored["email"].Or<std::string>("");
        if (const auto* name = stored["displayName"].As<std::string>()) session.user.displayName = *name;
    } catch (const CloudError&) {
        // The parser's message would quote the token.
        Log::Warning("[Cloud] The stored session in {0} is damaged", file);
    }
}

void StoredSession::Replace(reply::Session next) {
    session = std::move(next);
    if (file.empty()) return;
    ValueMap stored{{"token", session.token}, {"userId", session.user.id}, {"email", session.user.email}};
    if (session.user.displayName) stored["displayName"] = *session.user.displayName;
    try {
        ReplaceFile(file, ToJson(stored));
    } catch (const std::system_error& error) {
        Log::Error("[Cloud] The session could not be stored: {0}", error.what());
    }
}

} // namespace tessivar
