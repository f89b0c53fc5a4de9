#pragma once

#include "platform/cloud/protocol/Messages.h"

namespace tessivar {

// A guest's session is the only key to their progress, so a damaged one is never taken for none.
class DamagedSession : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Who is signed in on this device, kept between runs in a file that only its user can read.
class StoredSession {
public:
    // Without a file, the session lasts as long as this object. Throws `DamagedSession`.
    explicit StoredSession(std::string file);

    const CloudUser* User() const { return session.token.empty() ? nullptr : &session.user; }
    const std::string& Token() const { return session.token; }

    // A session of another user that this one replaces is kept in `ReplacedFile`.
    void Replace(reply::Session next);
    void Clear() { Replace({}); }

    std::string ReplacedFile() const { return file + ".replaced"; }

private:
    void KeepAside() const;

    std::string file;
    reply::Session session;
};

} // namespace tessivar
