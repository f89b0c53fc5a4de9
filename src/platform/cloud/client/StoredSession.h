#pragma once

#include "platform/cloud/protocol/Messages.h"

namespace tessivar {

/// Who is signed in on this device, kept between runs in a file that only its user can read.
class StoredSession {
public:
    /// Without a file, the session lasts as long as this object.
    explicit StoredSession(std::string file);

    const CloudUser* User() const { return session.token.empty() ? nullptr : &session.user; }
    const std::string& Token() const { return session.token; }

    void Replace(reply::Session next);
    void Clear() { Replace({}); }

private:
    std::string file;
    reply::Session session;
};

} // namespace tessivar
