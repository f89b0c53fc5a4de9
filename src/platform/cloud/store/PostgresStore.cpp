/*
 * Keeps documents as rows of one PostgreSQL table through libpq, on a connection that is opened
 * again after a loss. A transaction starts in Begin, which reconnects if needed, and sends its
 * statements through Run or Execute; both hand their results to Checked, which sorts failures into
 * StoreRetry and StoreError. Run prepares its statements and carries raw bytes, while Execute
 * sends plain SQL and gets text back. Writes and deletions send a notice naming the document,
 * which listening connections of other servers collect in TakeOutsideChanges.
 */
#include "platform/cloud/store/PostgresStore.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

#include <chrono>
#include <libpq-fe.h>
#include <map>
#include <sodium.h>
#include <utility>

namespace tessivar {
namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;
using std::chrono::steady_clock;

constexpr std::chrono::seconds ReconnectInterval{1};

// The table of the schema's version is also the gate that writers lock. The advisory lock keeps servers
// that start together from both creating it.
constexpr const char* SessionSetup = R"(
    SET client_min_messages = error;
    SET statement_timeout = '8s';
    SET idle_in_transaction_session_timeout = '20s';
    SET synchronous_commit = on;
    SELECT pg_advisory_xact_lock(hashtext('tessivar_schema'));
    CREATE TABLE IF NOT EXISTS tessivar_schema (version integer NOT NULL))";

// LOCK takes no snapshot, so a writer that had to wait sees what the one before it wrote.
const char* BeginStatement(Store::Access access) {
    // Repeatable read gives the whole transaction one snapshot, and without the gate lock it never
    // waits for writers.
    if (access == Store::Access::Read) return "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";
    // ROW EXCLUSIVE holders do not block one another, so Write transactions run side by side and
    // serializable isolation finds their collisions. EXCLUSIVE waits for all of them and keeps new
    // ones out until it ends.
    return access == Store::Access::Write
               ? "BEGIN ISOLATION LEVEL SERIALIZABLE; LOCK tessivar_schema IN ROW EXCLUSIVE MODE"
               : "BEGIN ISOLATION LEVEL SERIALIZABLE; LOCK tessivar_schema IN EXCLUSIVE MODE";
}

// The length is asked for because a bytea value may contain zero bytes, which would cut a C string
// short. An SQL null comes out as an empty string.
std::string Cell(const Result& result, int row, int column) {
    return {PQgetvalue(result.get(), row, column),
            static_cast<std::size_t>(PQgetlength(result.get(), row, column))};
}

// Expects id, revision and body in this order. The revision must be cast to text in the query,
// because Run asks for binary results, which stoll could not parse.
std::vector<StoredDocument> DocumentsIn(const Result& result) {
    std::vector<StoredDocument> documents;
    for (int row = 0; row < PQntuples(result.get()); ++row)
        documents.push_back({Cell(result, row, 0), std::stoll(Cell(result, row, 1)), Cell(result, row, 2)});
    return documents;
}

std::string ToHex(std::string_view bytes) {
    // sodium_bin2hex also writes a closing zero, so 3 bytes need room for 7 characters, of which
    // pop_back leaves 6.
    std::string hex(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                   bytes.size());
    hex.pop_back();
    return hex;
}

std::string FromHex(std::string_view hex) {
    std::string bytes(hex.size() / 2, '\0');
    sodium_hex2bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), hex.data(), hex.size(),
                   nullptr, nullptr, nullptr);
    return bytes;
}

// Names are stored as bytes, so that neither their order nor their validity depends on the database's locale.
class PostgresStore final : public Store {
public:
    // A connection that does not listen for changes is for reading only, as notices would pile up unread.
    PostgresStore(std::string url, bool listens) : url(std::move(url)), listens(listens) { Connect(); }

    std::unique_ptr<Store> OpenReader() override { return std::make_unique<PostgresStore>(url, false); }

    void Begin(Access access) override {
        // Only the start of a transaction may reconnect here: a new session knows nothing of a
        // transaction that was under way on the old one.
        if (!IsConnected()) Connect();
        Execute(BeginStatement(access));
    }

    // When the connection breaks here, nobody knows whether the transaction went through.
    void Commit() override {
        try {
            Execute("COMMIT");
        } catch (const StoreRetry& error) {
            // An error that arrives over a live connection means the server rolled back, so the
            // work may run again. After a lost connection a second run could apply it twice, hence
            // the plain StoreError.
            if (IsConnected()) throw;
            throw StoreError(error.what());
        }
    }

    void Rollback() noexcept override { PQclear(PQexec(connection.get(), "ROLLBACK")); }

    int SchemaVersion() override {
        // An empty table gives 0, which tells a new database from one where CreateSchema has
        // inserted its version.
        return std::stoi(Cell(Execute("SELECT coalesce(max(version), 0) FROM tessivar_schema"), 0, 0));
    }

    void CreateSchema(int version) override {
        Execute(
            "CREATE TABLE documents (collection bytea NOT NULL, id bytea NOT NULL, revision bigint NOT NULL, "
            "body bytea NOT NULL, PRIMARY KEY (collection, id))");
        Run("INSERT INTO tessivar_schema VALUES ($1::text::integer)", {std::to_string(version)});
    }

    std::optional<StoredDocument> Read(const std::string& collection, const std::string& id) override {
        auto rows = DocumentsIn(
            Run("SELECT id, revision::text, body FROM documents WHERE collection = $1 AND id = $2",
                {collection, id}));
        if (rows.empty()) return std::nullopt;
        return std::move(rows.front());
    }

    // One round trip for them all. The names go as arrays of hex, which no byte can break out of.
    std::vector<std::optional<StoredDocument>> ReadMany(const std::vector<Name>& names) override {
        std::string collections = "{", ids = "{";
        // The names ("a", "b") and ("c", "d") become "{61,63}" and "{62,64}": position n in both
        // arrays belongs to the same document.
        for (const auto& [collection, id] : names) {
            collections += (collections.size() > 1 ? "," : "") + ToHex(collection);
            ids += (ids.size() > 1 ? "," : "") + ToHex(id);
        }
        collections += '}';
        ids += '}';
        const auto result =
            Run("SELECT n.at::text, d.revision::text, d.body FROM unnest($1::text::text[], "
                "$2::text::text[]) WITH ORDINALITY AS n(collection, id, at) JOIN documents d "
                "ON d.collection = decode(n.collection, 'hex') AND d.id = decode(n.id, 'hex')",
                {collections, ids});
        std::vector<std::optional<StoredDocument>> documents(names.size());
        for (int row = 0; row < PQntuples(result.get()); ++row) {
            // WITH ORDINALITY counts from 1, and the join may return rows in any order, so the
            // number puts each document back at its name's index. A missing document yields no row
            // and stays nullopt.
            const auto at = std::stoul(Cell(result, row, 0)) - 1;
            documents.at(at) =
                StoredDocument{names[at].second, std::stoll(Cell(result, row, 1)), Cell(result, row, 2)};
        }
        return documents;
    }

    std::vector<StoredDocument> ReadPage(const std::string& collection, const std::string& afterId,
                                         int count) override {
        // Paging goes on from the last id seen instead of an offset; an empty afterId starts at
        // the front, as every non-empty id sorts after it.
        return DocumentsIn(
            Run("SELECT id, revision::text, body FROM documents WHERE collection = $1 AND id > $2 "
                "ORDER BY id LIMIT $3::text::integer",
                {collection, afterId, std::to_string(count)}));
    }

    std::vector<std::string> Collections(const std::string& prefix) override {
        // The first condition lets the primary key skip what sorts before the prefix, and the
        // second drops what sorts after it without sharing it: "a/1/" admits "a/1/b" but not
        // "a/2/b".
        const auto result = Run("SELECT DISTINCT collection FROM documents WHERE collection >= $1 "
                                "AND substring(collection FROM 1 FOR length($1)) = $1 ORDER BY collection",
                                {prefix});
        std::vector<std::string> names;
        for (int row = 0; row < PQntuples(result.get()); ++row)
            names.push_back(Cell(result, row, 0));
        return names;
    }

    void Write(const std::string& collection, const StoredDocument& document) override {
        // The notice is part of the transaction: PostgreSQL delivers it at commit, and a rollback
        // discards it. Hex keeps arbitrary name bytes valid as notice text.
        Run("INSERT INTO documents VALUES ($1, $2, $3::text::bigint, $4) "
            "ON CONFLICT (collection, id) DO UPDATE SET revision = excluded.revision, body = excluded.body "
            "RETURNING pg_notify('tessivar_documents', encode(collection || '/'::bytea || id, 'hex'))",
            {collection, document.id, std::to_string(document.revision), document.body});
    }

    void Erase(const std::string& collection, const std::string& id) override {
        // Deleting a document that does not exist returns no row, so it sends no notice either.
        Run("DELETE FROM documents WHERE collection = $1 AND id = $2 "
            "RETURNING pg_notify('tessivar_documents', encode(collection || '/'::bytea || id, 'hex'))",
            {collection, id});
    }

    // Other servers are the other connections under this one's application name. PostgreSQL's own limits turn
    // a hold on more than a few rows of a table into one on the whole table, so that two servers' writes keep
    // colliding; the figures are those that hosting.md gives.
    std::vector<std::string> SharingProblems() override {
        try {
            const auto result = Execute(
                "SELECT (SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND "
                "application_name = current_setting('application_name') AND pid <> pg_backend_pid())::text, "
                "current_setting('max_pred_locks_per_transaction'), "
                "current_setting('max_pred_locks_per_relation'), current_setting('max_pred_locks_per_page')");
            if (std::stoi(Cell(result, 0, 0)) == 0) return {};
            const int perTransaction = std::stoi(Cell(result, 0, 1));
            const int perRelation = std::stoi(Cell(result, 0, 2));
            const int perPage = std::stoi(Cell(result, 0, 3));
            // A negative per-relation setting is a divisor of the per-transaction one: -2 with 64
            // gives 64 / 2 = 32. Zero takes the first branch, so nothing is divided by it.
            const int rowsPerRelation = perRelation >= 0 ? perRelation : perTransaction / -perRelation;
            if (perTransaction >= 4096 && rowsPerRelation >= 100000 && perPage >= 10000) return {};
            return {Format("another server uses this PostgreSQL database, and its predicate lock limits "
                           "(max_pred_locks_per_transaction = {0}, max_pred_locks_per_relation = {1}, "
                           "max_pred_locks_per_page = {2}) are below 4096, 100000 and 10000: the servers' "
                           "writes will collide, and together they will answer little more than one alone; "
                           "raise the limits and restart PostgreSQL (docs/hosting.md)",
                           perTransaction, perRelation, perPage)};
        } catch (const std::exception& error) {
            // A failed query or an unreadable figure becomes a reported problem rather than an
            // exception for the caller.
            return {std::string("could not read PostgreSQL's predicate lock limits: ") + error.what()};
        }
    }

    DocumentChanges TakeOutsideChanges() override {
        // Takes in what has arrived without waiting for more. Connect must come before the flag is
        // read below, since it sets the flag for notices lost with the old session.
        if (!PQconsumeInput(connection.get()) || !IsConnected()) Connect();
        DocumentChanges changes{{}, std::exchange(mayHaveMissedChanges, false)};
        while (PGnotify* notice = PQnotifies(connection.get())) {
            // A listening session hears its own notices too; they are dropped here, so that only
            // changes by other sessions remain.
            if (notice->be_pid != PQbackendPID(connection.get()))
                changes.paths.insert(FromHex(notice->extra));
            PQfreemem(notice);
        }
        return changes;
    }

private:
    // libpq reports a null connection as bad, so this also holds after Connect has reset it.
    bool IsConnected() const { return PQstatus(connection.get()) == CONNECTION_OK; }
    std::string LastError() const { return std::string(Trim(PQerrorMessage(connection.get()))); }

    void Connect() {
        // Soon after a failed attempt, callers get its error at once instead of each waiting for
        // another connection timeout.
        if (steady_clock::now() < nextAttempt) throw StoreError(LastError());
        const char* keys[] = {"connect_timeout",           "tcp_user_timeout", "keepalives_idle",
                              "fallback_application_name", "dbname",           nullptr};
        // Pairs with the keys by position. The URL is expanded from dbname, and as it comes last,
        // its own settings override the defaults before it.
        const char* values[] = {"5", "8000", "30", "tessivar-server", url.c_str(), nullptr};
        connection.reset(PQconnectdbParams(keys, values, true));
        // Prepared statements live in the server's session, so the names are worthless on a new
        // connection and Run must prepare again.
        statementNames.clear();
        // Set before the outcome is known, so that it survives failed attempts until a later call
        // reports it.
        mayHaveMissedChanges = true;
        if (!IsConnected()) {
            nextAttempt = steady_clock::now() + ReconnectInterval;
            throw StoreError(LastError());
        }
        PQsetNoticeProcessor(
            connection.get(), [](void*, const char*) {}, nullptr);
        try {
            // Sent as one string, the statements form a single implicit transaction, which holds
            // the advisory lock until the table exists.
            Execute(SessionSetup);
            if (listens) Execute("LISTEN tessivar_documents");
        } catch (const StoreError&) {
            // A session without its full setup must not look usable; dropping it makes the next
            // Begin connect afresh.
            connection.reset();
            throw;
        }
    }

    Result Execute(const char* sql) { return Checked(PQexec(connection.get(), sql)); }

    // Runs a statement, prepared on first use. Parameters and results are raw bytes.
    Result Run(const char* sql, std::initializer_list<std::string_view> parameters) {
        if (!statementNames.contains(sql)) {
            auto name = std::to_string(statementNames.size());
            // The server infers the parameter types. If this throws, no name is recorded, and the
            // next call prepares again.
            Checked(PQprepare(connection.get(), name.c_str(), sql, 0, nullptr));
            statementNames.emplace(sql, std::move(name));
        }
        std::vector<const char*> values;
        std::vector<int> lengths;
        for (const auto parameter : parameters) {
            // libpq takes a null pointer for an SQL null; an empty std::string has a non-null
            // data() and arrives as an empty value.
            values.push_back(parameter.data());
            lengths.push_back(static_cast<int>(parameter.size()));
        }
        // Format 1 is binary for every parameter. Numbers therefore travel as text and are cast in
        // the SQL, as in $3::text::bigint.
        const std::vector<int> allBinary(values.size(), 1);
        return Checked(PQexecPrepared(connection.get(), statementNames[sql].c_str(),
                                      static_cast<int>(values.size()), values.data(), lengths.data(),
                                      allBinary.data(), 1));
    }

    Result Checked(PGresult* owned) const {
        // Takes ownership first, so that the result is freed on the throwing paths as well.
        Result result(owned, PQclear);
        const auto status = PQresultStatus(owned);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
        const char* state = PQresultErrorField(owned, PG_DIAG_SQLSTATE);
        // Class 40 means the server rolled the transaction back, as with 40001 for a serialization
        // failure or 40P01 for a deadlock. The state is null when the error did not come from the
        // server.
        const bool collided = state && std::string_view(state).starts_with("40");
        if (collided || !IsConnected()) throw StoreRetry(LastError());
        // The details may quote a row, and a row may hold a password's hash.
        const char* summary = PQresultErrorField(owned, PG_DIAG_MESSAGE_PRIMARY);
        throw StoreError(summary ? summary : LastError());
    }

    std::string url;
    bool listens = true;
    std::unique_ptr<PGconn, decltype(&PQfinish)> connection{nullptr, PQfinish};
    // Keyed by the address of the SQL literal, not its text, so Run must be given strings that
    // last as long as the store.
    std::map<const char*, std::string> statementNames;
    steady_clock::time_point nextAttempt;
    bool mayHaveMissedChanges = false;
};

} // namespace

std::unique_ptr<Store> OpenPostgresStore(const std::string& url) {
    // The library's own complaint would quote the URL with its password.
    PQconninfoOption* options = PQconninfoParse(url.c_str(), nullptr);
    if (!options) throw StoreError("the PostgreSQL URL is malformed");
    PQconninfoFree(options);
    // This connection listens, unlike those from OpenReader.
    return std::make_unique<PostgresStore>(url, true);
}

} // namespace tessivar
