/*
 * Carries out the operator's commands on a database, which `OpenStore` opens for all of them by
 * the rules each one passes. `Serve` builds the service and the server around the store and then
 * runs the event loop until it ends. The commands for single documents go through `Read` or
 * `Write`, which open the database, run one transaction and close it again. Failures leave as
 * exceptions.
 */
#include "server/Commands.h"

#include "platform/cloud/model/ValueJson.h"
#include "platform/cloud/service/AccessRules.h"
#include "platform/cloud/service/CloudService.h"
#include "platform/cloud/store/PostgresStore.h"
#include "platform/cloud/store/SqliteStore.h"
#include "server/Server.h"

#include <csignal>
#include <iostream>
#include <sys/resource.h>

namespace tessivar {
namespace {

// Goes to standard error, so that what a command prints as its result can be piped on unmixed.
void Remark(const std::string& line) {
    std::cerr << "tessivar-server: " + line + "\n";
}

enum class Missing { Create, Refuse };
enum class Damage { Refuse, Allow };

// SQLite takes a file of 0 bytes for a new database. One that was ever used is never empty, unless all that
// it holds is still in its journal.
bool IsEmptied(const std::string& file) {
    std::error_code error;
    const auto journal = std::filesystem::file_size(file + "-wal", error);
    // A missing journal sets `error` and counts as an empty one. A file of 0 bytes beside a
    // journal of 4096 is therefore not emptied, while the same file with no journal is.
    return std::filesystem::file_size(file) == 0 && (error || journal == 0);
}

// Only the commands that write make a new file, so that a mistyped name is not answered from an empty one.
// A file that was there must be a sound database, or a server would carry on from what is left of it.
std::unique_ptr<Store> OpenStore(const std::string& database, Missing missing,
                                 Damage damage = Damage::Allow) {
    if (database.starts_with("postgresql://") || database.starts_with("postgres://"))
        return OpenPostgresStore(database);
    if (database.find("://") != std::string::npos)
        throw StoreError("a database is a file or a postgresql:// URL");
    if (!std::filesystem::exists(database)) {
        if (missing == Missing::Refuse) throw StoreError("there is no database " + database);
        Remark("creating a new database in " + database);
        return OpenSqliteStore(database);
    }
    // This comes after the test for existence, since asking for the size of a file that is not
    // there throws.
    if (IsEmptied(database))
        throw StoreError(database +
                         " is empty, so whatever it held is gone: restore it from a backup, or delete it "
                         "to start afresh");
    // Only `Serve` asks for the intact store. The other commands open a damaged file too, which
    // lets `CheckDatabase` list what is wrong with it.
    if (damage == Damage::Allow) return OpenSqliteStore(database);
    try {
        return OpenIntactSqliteStore(database);
    } catch (const StoreError& error) {
        throw StoreError(database + " is damaged (" + error.what() +
                         "): restore it from a backup; `tessivar-server check` lists what is wrong");
    }
}

// The free space of the disk that holds a SQLite file. PostgreSQL's disk is out of the server's sight.
std::function<std::optional<std::uint64_t>()> FreeSpaceBeside(const std::string& database) {
    if (database.find("://") != std::string::npos) return {};
    // A bare name such as game.db has no parent path of its own, so it is made absolute first and
    // gives the working directory.
    auto folder = std::filesystem::absolute(database).parent_path();
    return [folder]() -> std::optional<std::uint64_t> {
        std::error_code error;
        const auto space = std::filesystem::space(folder, error);
        if (error) return std::nullopt;
        return space.available;
    };
}

// Each connection takes a descriptor. A process may raise its soft limit up to the hard one
// without privileges; if either call fails, the server goes on with the limit it has.
void AllowManyConnections() {
    rlimit descriptors{};
    if (::getrlimit(RLIMIT_NOFILE, &descriptors) != 0) return;
    descriptors.rlim_cur = descriptors.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &descriptors);
}

ValueMap FieldsIn(const std::string& json) {
    const Value value = ValueFromJson(json);
    // JSON that is valid but no object, such as [1, 2] or 5, ends here.
    if (!value.As<ValueMap>())
        throw std::invalid_argument("a document is a JSON object, such as {\"gold\": 100}");
    return *value.As<ValueMap>();
}

// The result is returned by value after the database has closed, so `reading` must not give back
// anything that points into it. Its type also needs a default constructor.
template <class Reading>
auto Read(const std::string& location, Reading reading) {
    Database database(OpenStore(location, Missing::Refuse));
    std::invoke_result_t<Reading, Database&> result;
    database.Transact(Store::Access::Read, [&] { result = reading(database); });
    return result;
}

void Write(const std::string& location, const WriteBatch& batch, Missing missing) {
    Database database(OpenStore(location, missing));
    database.Transact(Store::Access::Write, [&] { database.Apply(batch, std::chrono::system_clock::now()); });
}

} // namespace

void Serve(const std::string& database, const std::string& listenAddress, const ServerLimits& serverLimits,
           const ServiceLimits& serviceLimits) {
    // Parsed before the store is opened, so that an address that fails here does not leave a new
    // database file behind.
    const auto address = HostAndPort::Parse(listenAddress);
    AllowManyConnections();
    // Writing to a socket that the peer has closed raises SIGPIPE, which by default ends the
    // process. Ignored, it leaves the write to fail with an error for that connection alone.
    std::signal(SIGPIPE, SIG_IGN);
    const auto logError = [](const std::string& error) { Remark("the database failed: " + error); };
    auto perService = serviceLimits;
    auto perServer = serverLimits;
    perService.tellOperator = perServer.loop.tellOperator = Remark;
    perService.freeSpace = FreeSpaceBeside(database);
    auto store = OpenStore(database, Missing::Create, Damage::Refuse);
    // Asked before the store is moved into the service below.
    for (const auto& problem : store->SharingProblems())
        Remark(problem);
    Server server(std::make_unique<CloudService>(std::move(store), logError, perService), perServer);
    // The handler holds `server` by reference, which lasts because `Run` returns before `server`
    // goes out of scope.
    server.loop.OnTermination([&] { server.Stop(); });
    const auto bound = server.Listen(address);
    // The bound address is printed, not the requested one, since port 0 is replaced by a chosen
    // port. `std::endl` flushes the line before `Run` blocks.
    std::cout << "Listening on ws://" << bound.ToString() << std::endl;
    server.loop.Run();
}

void CheckDatabase(const std::string& location) {
    auto store = OpenStore(location, Missing::Refuse);
    std::vector<std::string> problems;
    try {
        problems = store->IntegrityProblems();
        // The documents are read only when the storage itself shows no problem, and only then is
        // the store handed over to a `Database`.
        if (problems.empty()) {
            Database database(std::move(store));
            database.Transact(Store::Access::Read, [&] {
                for (const auto& path : database.FindDamaged())
                    problems.push_back("the document " + path + " cannot be read");
            });
        }
    } catch (const StoreError& error) {
        // A store that fails midway adds its error to the list, so the problems found before it
        // are still printed.
        problems.emplace_back(error.what());
    }
    for (const auto& problem : problems)
        std::cout << problem << '\n';
    if (!problems.empty()) throw std::runtime_error(location + " is damaged; restore it from a backup");
    std::cout << "The database is sound." << std::endl;
}

void PrintDocument(const std::string& database, const std::string& path) {
    // The path is parsed while the lambda is made, hence before the database is opened.
    const auto document =
        Read(database, [wanted = ParseDocumentPath(path)](Database& opened) { return opened.Get(wanted); });
    if (!document.Exists()) throw std::runtime_error("there is no document " + path);
    if (!IsStorable(Value(document.fields)))
        Remark("the document holds a text that is not UTF-8 or a number that is not finite, which JSON shows "
               "altered: setting what is printed here would change it");
    std::cout << ToJson(document.fields, 2) << '\n';
}

void PrintNames(const std::string& database, const std::string& collectionPath) {
    const auto collection = ParseCollectionPath(collectionPath);
    // The names are gathered within the transaction and printed once the database is closed, so
    // slow output does not hold it open.
    for (const auto& name : Read(database, [&](Database& opened) { return opened.Names(collection); }))
        std::cout << name << '\n';
}

void SetDocument(const std::string& database, const std::string& path, const std::string& json) {
    // The path and the JSON are parsed before `Write` is entered, so a mistake in either creates
    // no database file.
    Write(database, WriteBatch().Set(ParseDocumentPath(path), FieldsIn(json)), Missing::Create);
}

void MergeDocument(const std::string& database, const std::string& path, const std::string& json) {
    Write(database, WriteBatch().Merge(ParseDocumentPath(path), FieldsIn(json)), Missing::Create);
}

void DeleteDocument(const std::string& database, const std::string& path) {
    // A missing file is refused here, since there is nothing in it to delete.
    Write(database, WriteBatch().Delete(ParseDocumentPath(path)), Missing::Refuse);
}

} // namespace tessivar
