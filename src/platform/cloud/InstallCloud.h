#pragma once

#include <string>

namespace tessivar {

// The embedded service's database, in the data folder.
inline constexpr const char* EmbeddedDatabaseName = "tessivar.db";

// Puts a `CloudClient` into the current runtime's services.
//
// Without a server's URL the service runs in this process, on a database in `dataDir`. With one (ws:// or
// wss://), the client talks to that server, and a `SessionLinkFactory` for its relay is installed too.
// Nothing connects before the first call. If the database or the stored session cannot be used, an error is
// logged, the file is left as it is, and the game has no backend.
//
// An empty `dataDir` keeps nothing between runs. Throws `std::invalid_argument` for a malformed URL.
void InstallCloud(const std::string& dataDir, const std::string& serverUrl = {});

} // namespace tessivar
