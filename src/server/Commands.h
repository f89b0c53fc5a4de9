#pragma once

#include "platform/cloud/service/AddressLimits.h"
#include "server/Server.h"

#include <string>

// What `tessivar-server` can be told to do. `database` is a SQLite file or a "postgresql://" URL. Results go
// to standard output, and a failure is an exception with a message for the operator.

namespace tessivar {

// Serves until SIGTERM or SIGINT. Refuses a database file that is empty or damaged.
void Serve(const std::string& database, const std::string& listenAddress,
           const ServerLimits& serverLimits = {}, const ServiceLimits& serviceLimits = {});

// Checks the whole database, the storage and every document, and prints what is wrong. Throws if anything is.
void CheckDatabase(const std::string& database);

// These work on the database directly, whether or not a server or a game has it open. Only `SetDocument` and
// `MergeDocument` create a SQLite file that is not there.
void PrintDocument(const std::string& database, const std::string& path);
void PrintNames(const std::string& database, const std::string& collectionPath);
void SetDocument(const std::string& database, const std::string& path, const std::string& json);
void MergeDocument(const std::string& database, const std::string& path, const std::string& json);
void DeleteDocument(const std::string& database, const std::string& path);

} // namespace tessivar
