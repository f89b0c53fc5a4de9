#include "platform/cloud/store/SqliteStore.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tessivar {
namespace {

constexpr int BusyTimeoutMs = 5000;
// Free pages handed back to the file system after each commit that deleted: 8 MB of 4 KB pages. A step
// moves at most this many pages, so a commit never waits on the whole file.
constexpr int FreePagesPerStep = 2048;
// A file made before free pages were given back is rewritten once, when at least this share of it is free.
constexpr int RewriteWhenFreeOneIn = 4;

// SQLite's own exceptions, as the `StoreError` that callers expect. A file that cannot be read or written, or
// reads as something else, stays so.
auto Translated(auto action) {
    try {
        return action();
    } catch (const SQLite::Exception& error) {
        switch (error.getErrorCode() & 0xff) {
        case SQLITE_IOERR:
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: throw StoreDamaged(error.what());
        default: throw StoreError(error.what());
        }
    }
}

// The device and node of a file, which change when another file takes its name.
std::optional<std::pair<dev_t, ino_t>> NodeOf(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

constexpr std::string_view Magic{"SQLite format 3\0", 16};

// The file kept open for reading its first bytes. The process's locks on a file go with any descriptor of it
// that is closed, the database's own among them, so only the writing connection, which lasts as long as the
// server, has one: opened once, closed after the database, and read with pread alone.
class HeaderReader {
public:
    HeaderReader(const std::filesystem::path& file, bool wanted)
        : descriptor(!wanted || file == ":memory:" ? -1 : ::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~HeaderReader() {
        if (descriptor >= 0) ::close(descriptor);
    }
    HeaderReader(const HeaderReader&) = delete;
    HeaderReader& operator=(const HeaderReader&) = delete;

    bool BeginsAsADatabase() const {
        char start[Magic.size()];
        const auto got = descriptor < 0 ? -1 : ::pread(descriptor, start, sizeof start, 0);
        return got == static_cast<ssize_t>(sizeof start) && std::string_view(start, sizeof start) == Magic;
    }

private:
    int descriptor;
};

// Texts and blobs are bound where they lie, so they must outlast the statement's run.
void Bind(SQLite::Statement& statement, int index, const auto& parameter) {
    if constexpr (std::is_same_v<decltype(parameter), const std::string_view&>)
        statement.bindNoCopy(index, parameter.data(), static_cast<int>(parameter.size()));
    else if constexpr (std::is_same_v<decltype(parameter), const std::string&>)
        statement.bindNoCopy(index, parameter);
    else
        statement.bind(index, parameter);
}

StoredDocument DocumentIn(SQLite::Statement& row) {
    return {row.getColumn(0).getString(), row.getColumn(1).getInt64(), row.getColumn(2).getString()};
}

class SqliteStore final : public Store {
public:
    // A connection that only reads writes nothing, not even the header of a file that has been emptied.
    SqliteStore(const std::filesystem::path& file, bool onlyReads)
        : file(file), header(file, !onlyReads),
          database(file.string(),
                   (onlyReads ? SQLite::OPEN_READONLY : SQLite::OPEN_READWRITE) | SQLite::OPEN_NOMUTEX,
                   BusyTimeoutMs) {
        // Setting the mode writes the file's header, so it is set only on a new, empty file; a file made
        // before takes it when it is rewritten.
        if (!onlyReads && Number("PRAGMA page_count") == 0) database.exec("PRAGMA auto_vacuum = INCREMENTAL");
        if (!onlyReads) database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
        dataVersion = Number("PRAGMA data_version");
        if (file != ":memory:") node = NodeOf(file);
    }

    // A file that was removed, replaced or written over by someone else would take writes that nobody finds.
    void RequireInPlace() override {
        if (!node) return;
        const auto now = NodeOf(file);
        if (!now) throw StoreDamaged(file.string() + " was removed while in use");
        if (now != node) throw StoreDamaged(file.string() + " was replaced by another file while in use");
        if (!header.BeginsAsADatabase())
            throw StoreDamaged(file.string() + " was emptied or written over while in use");
    }

    std::optional<std::vector<std::string>> QuickProblems() override {
        return Problems("PRAGMA quick_check(5)");
    }

    // In WAL mode readers and the writer do not wait for one another. The file is in WAL mode by now.
    std::unique_ptr<Store> OpenReader() override {
        if (file == ":memory:") return nullptr;
        return Translated([&] { return std::make_unique<SqliteStore>(file, true); });
    }

    void RequireIntact() {
        if (const auto problems = IntegrityProblems(); !problems.empty())
            throw StoreError("the database is damaged: " + problems.front());
    }

    void GiveBackFreeSpace() override {
        if (Number("PRAGMA auto_vacuum") != IncrementalVacuum) RewriteIfMostlyFree();
        if (Number("PRAGMA freelist_count") > 0) GiveBackFreePages();
    }

    std::vector<std::string> IntegrityProblems() override { return Problems("PRAGMA integrity_check(20)"); }

    std::vector<std::string> Problems(const char* sql) {
        return Translated([&] {
            std::vector<std::string> problems;
            SQLite::Statement check(database, sql);
            while (check.executeStep())
                if (const auto line = check.getColumn(0).getString(); line != "ok") problems.push_back(line);
            return problems;
        });
    }

    std::vector<std::string> Collections(const std::string& prefix) override {
        return Translated([&] {
            std::vector<std::string> names;
            SQLite::Statement query(database,
                                    "SELECT DISTINCT collection FROM documents WHERE collection >= ?1 "
                                    "AND substr(collection, 1, length(?1)) = ?1 ORDER BY collection");
            query.bind(1, prefix);
            while (query.executeStep())
                names.push_back(query.getColumn(0).getString());
            return names;
        });
    }

    void Begin(Access access) override { Run(access == Access::Read ? "BEGIN" : "BEGIN IMMEDIATE"); }

    // Reading the version starts the transaction's snapshot, so the answer holds for all that it reads.
    bool IsUnchangedByOthers() override {
        return Translated([&] {
            auto& statement = Prepared("PRAGMA data_version");
            statement.executeStep();
            const int version = statement.getColumn(0).getInt();
            statement.tryReset();
            return std::exchange(readVersion, version) == version;
        });
    }
    void Commit() override {
        Run("COMMIT");
        if (std::exchange(hasErased, false) || hasFreePages) GiveBackFreePages();
    }
    void Rollback() noexcept override {
        hasErased = false;
        database.tryExec("ROLLBACK");
    }

    int SchemaVersion() override { return Number("PRAGMA user_version"); }

    void CreateSchema(int version) override {
        Run("CREATE TABLE documents (collection TEXT NOT NULL, id TEXT NOT NULL, revision INTEGER NOT NULL, "
            "body BLOB NOT NULL, PRIMARY KEY (collection, id))");
        Translated([&] { database.exec("PRAGMA user_version = " + std::to_string(version)); });
    }

    std::optional<StoredDocument> Read(const std::string& collection, const std::string& id) override {
        return Translated([&]() -> std::optional<StoredDocument> {
            auto& statement = Prepared("SELECT revision, body FROM documents WHERE collection = ? AND id = ?",
                                       collection, id);
            std::optional<StoredDocument> document;
            if (statement.executeStep())
                document =
                    StoredDocument{id, statement.getColumn(0).getInt64(), statement.getColumn(1).getString()};
            statement.tryReset();
            return document;
        });
    }

    std::vector<StoredDocument> ReadPage(const std::string& collection, const std::string& afterId,
                                         int count) override {
        return Run(
            "SELECT id, revision, body FROM documents WHERE collection = ? AND id > ? ORDER BY id LIMIT ?",
            collection, afterId, count);
    }

    void Write(const std::string& collection, const StoredDocument& document) override {
        Run("INSERT INTO documents VALUES (?, ?, ?, ?) "
            "ON CONFLICT DO UPDATE SET revision = excluded.revision, body = excluded.body",
            collection, document.id, document.revision, std::string_view(document.body));
    }

    void Erase(const std::string& collection, const std::string& id) override {
        Run("DELETE FROM documents WHERE collection = ? AND id = ?", collection, id);
        hasErased = true;
    }

    // SQLite tells only that another connection has committed, not what.
    DocumentChanges TakeOutsideChanges() override {
        const int version = Number("PRAGMA data_version");
        return {{}, std::exchange(dataVersion, version) != version};
    }

private:
    static constexpr int IncrementalVacuum = 2;

    // VACUUM writes the live documents into a new copy, through the journal, so that a crash or a full disk
    // leaves the file as it was; it needs that much time and free space, so it runs only when it wins much.
    void RewriteIfMostlyFree() {
        const int free = Number("PRAGMA freelist_count");
        if (free == 0 || free < Number("PRAGMA page_count") / RewriteWhenFreeOneIn) return;
        if (database.tryExec("PRAGMA auto_vacuum = INCREMENTAL") != SQLite::OK) return;
        if (database.tryExec("VACUUM") != SQLite::OK) database.tryExec("ROLLBACK");
    }

    // Outside any transaction: a step takes its own, and a failed one leaves the pages free for the next.
    void GiveBackFreePages() noexcept {
        if (database.tryExec("PRAGMA incremental_vacuum(" + std::to_string(FreePagesPerStep) + ")") !=
            SQLite::OK)
            return;
        try {
            hasFreePages =
                Number("PRAGMA freelist_count") > 0 && Number("PRAGMA auto_vacuum") == IncrementalVacuum;
        } catch (const StoreError&) {
            hasFreePages = false;
        }
    }

    // A statement, prepared on first use, ready to run with these parameters. A `string_view` is bound as a
    // blob.
    template <class... Parameters>
    SQLite::Statement& Prepared(const char* sql, const Parameters&... parameters) {
        auto& statement = statements.try_emplace(sql, database, sql).first->second;
        statement.tryReset();
        [[maybe_unused]] int index = 0;
        (Bind(statement, ++index, parameters), ...);
        return statement;
    }

    // Runs a statement to its end.
    template <class... Parameters>
    std::vector<StoredDocument> Run(const char* sql, const Parameters&... parameters) {
        return Translated([&] {
            auto& statement = Prepared(sql, parameters...);
            std::vector<StoredDocument> rows;
            while (statement.executeStep())
                rows.push_back(DocumentIn(statement));
            return rows;
        });
    }

    int Number(const char* sql) {
        return Translated([&] { return database.execAndGet(sql).getInt(); });
    }

    std::filesystem::path file;
    std::optional<std::pair<dev_t, ino_t>> node;
    HeaderReader header; // declared before the database, so closed after it
    SQLite::Database database;
    std::map<const char*, SQLite::Statement> statements;
    int dataVersion = 0;
    int readVersion = -1;
    bool hasErased = false;
    bool hasFreePages = false;
};

// SQLite gives its journal files the permissions of the database.
void CreatePrivately(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor >= 0)
        ::close(descriptor);
    else if (errno != EEXIST)
        throw StoreError("cannot create " + file.string() + ": " + std::strerror(errno));
}

std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file) {
    if (file != ":memory:") CreatePrivately(file);
    return Translated([&] { return std::make_unique<SqliteStore>(file, false); });
}

} // namespace

std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file) {
    return Open(file);
}

std::unique_ptr<Store> OpenIntactSqliteStore(const std::filesystem::path& file) {
    auto store = Open(file);
    store->RequireIntact();
    return store;
}

} // namespace tessivar
