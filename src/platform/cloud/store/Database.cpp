/*
 * Reads, queries and changes documents in a `Store`, within transactions that `Transact` repeats
 * when the store asks for it. Single reads go through `Read`, which keeps recent results in
 * memory, while `Scan` pages through whole collections for queries and listings. `Apply` checks a
 * batch and works out every new body before it writes the first one, then updates the remembered
 * reads and notes the changed paths for `TakeChanges`. The remembered reads mirror the current
 * transaction, so they are dropped on a rollback or when others have changed the database.
 */
#include "platform/cloud/store/Database.h"

#include "platform/cloud/protocol/Codec.h"
#include "platform/cloud/store/Secrets.h"

#include <fmt/format.h>
#include <unordered_set>
#include <utility>

namespace tessivar {
namespace {

constexpr int MaxAttempts = 5;
constexpr int PageSize = 64;
constexpr std::size_t MaxBatchSize = 64;
// The documents read lately are forgotten together once they hold more than this.
constexpr std::size_t MaxRecentBytes = 8 << 20;

// More than a snapshot's path and revision take in a reply.
std::size_t ReplyOverhead(const DocumentPath& path) {
    return path.ToString().size() + 64;
}

[[noreturn]] void Refuse(const std::string& reason) {
    throw CloudError(CloudErrorCode::InvalidArgument, reason);
}

// Applied only when the schema is created, so a database that exists keeps its own settings.
WriteBatch InitialConfiguration() {
    const auto config = Collection("config");
    const ValueMap allDay{{"open", 0}, {"close", 24}};
    WriteBatch batch;
    batch.Set(config.Document("app_version"), {{"maintenanceMode", false},
                                               {"maintenanceMessage", ""},
                                               {"minVersion", ""},
                                               {"latestVersion", ""},
                                               {"storeUrl", ""},
                                               {"updateMessage", ""}});
    batch.Set(
        config.Document("card_balance"),
        {{"version", 0}, {"patchNotes", ""}, {"cardOverrides", ValueMap()}, {"unitOverrides", ValueMap()}});
    batch.Set(config.Document("pvp_schedule"),
              {{"enabled", true}, {"weekday", allDay}, {"weekend", allDay}, {"message", ""}});
    return batch;
}

// Replaces each placeholder at any depth, within arrays and maps too, so that none gets stored.
void FillServerTimestamps(Value& value, Timestamp now) {
    if (value.As<ServerTimestamp>()) value = now;
    if (auto* items = value.As<ValueArray>())
        for (auto& item : *items)
            FillServerTimestamps(item, now);
    if (auto* fields = value.As<ValueMap>())
        for (auto& [key, field] : *fields)
            FillServerTimestamps(field, now);
}

// Lays the written fields over the stored ones and leaves the other fields alone. With {a: {x: 1,
// y: 2}} stored and {a: {y: 3}} written, merging gives {a: {x: 1, y: 3}}, and without `mergeMaps`
// `a` becomes {y: 3}.
void Overlay(ValueMap& stored, const ValueMap& written, bool mergeMaps, Timestamp now) {
    for (const auto& [key, field] : written) {
        Value& target = stored[key];
        // Only two maps can be merged; when either side is something else, the written value
        // replaces the stored one.
        if (mergeMaps && target.As<ValueMap>() && field.As<ValueMap>()) {
            Overlay(*target.As<ValueMap>(), *field.As<ValueMap>(), true, now);
        } else {
            target = field;
            FillServerTimestamps(target, now);
        }
    }
}

} // namespace

void RequireValid(const DocumentPath& path) {
    if (!path.IsValid()) Refuse("The document's path has an unusable segment");
}

void RequireValid(const CollectionPath& path) {
    if (!path.IsValid()) Refuse("The collection's path has an unusable segment");
}

void RequireValid(const WriteBatch& batch) {
    if (batch.writes.size() + batch.preconditions.size() > MaxBatchSize)
        Refuse("The batch has too many writes");
    for (const auto& precondition : batch.preconditions)
        RequireValid(precondition.path);
    std::set<std::string> written;
    for (const auto& write : batch.writes) {
        RequireValid(write.path);
        // `Apply` computes all bodies before it writes any, so a second write to a path would not
        // build on the first.
        if (!written.insert(write.path.ToString()).second)
            Refuse("The batch writes " + write.path.ToString() + " twice");
    }
}

Database::Database(std::unique_ptr<Store> openedStore) : store(std::move(openedStore)) {
    // A database of this version is only read, so that a connection that may only read can open it too.
    int version = 0;
    Transact(Store::Access::Read, [&] { version = store->SchemaVersion(); });
    if (version == SchemaVersion) return;
    Transact(Store::Access::Exclusive, [this] {
        // Read again under exclusive access, as another process may have created the schema since
        // the first look.
        const int version = store->SchemaVersion();
        if (version == SchemaVersion) return;
        if (version != 0)
            throw StoreError(
                fmt::format("the database has schema version {}, and this program knows only version {}",
                            version, SchemaVersion));
        store->CreateSchema(SchemaVersion);
        // Shares the transaction with `CreateSchema`, so no one finds a schema without its
        // configuration.
        Apply(InitialConfiguration(), {});
    });
}

void Database::GiveBackFreeSpace() {
    store->GiveBackFreeSpace();
}

// Runs `work` between begin and commit, up to `MaxAttempts` times, so `work` must bear being
// repeated from its start. Only `StoreRetry` leads to another attempt; other exceptions roll back
// and go straight to the caller.
void Database::Transact(Store::Access access, const std::function<void()>& work) {
    for (int attempt = 1;; ++attempt) {
        const auto rollBack = [this] {
            store->Rollback();
            // `Apply` also remembers what it wrote, and after a rollback that was never stored.
            ForgetRecentReads();
        };
        try {
            store->Begin(access);
            // What was read stays true until the transaction ends, as the store isolates it.
            if (!store->IsUnchangedByOthers()) ForgetRecentReads();
            work();
            store->Commit();
            return;
        } catch (const StoreRetry&) {
            rollBack();
            if (attempt == MaxAttempts) throw;
            // A write that met a conflict asks for exclusive access from its second attempt on,
            // while the other kinds of access stay as they are. When the fifth attempt fails too,
            // the exception goes to the caller.
            if (access == Store::Access::Write) access = Store::Access::Exclusive;
        } catch (...) {
            rollBack();
            throw;
        }
    }
}

DocumentSnapshot Database::Get(const DocumentPath& path) {
    RequireValid(path);
    const auto stored = Read(path);
    // A document that doesn't exist is no error: it has no fields and revision 0.
    if (!stored) return {path, {}, 0};
    auto document = Decoded(path, *stored);
    if (!document) RefuseDamaged(path);
    return std::move(*document);
}

// Like `Get`, but hands out the body still encoded, which spares decoding and encoding it again.
// The check of its form stands in for the decoding that would reveal damage.
StoredSnapshot Database::GetStored(const DocumentPath& path) {
    RequireValid(path);
    auto stored = Read(path);
    if (!stored) return {path, EncodeFields({}), 0};
    if (!AreEncodedFields(stored->body)) {
        ReportDamage(path);
        RefuseDamaged(path);
    }
    return {path, std::move(stored->body), stored->revision};
}

// Loads many documents with one call to the store, so that later reads find them in memory. It
// only saves time: invalid paths are skipped here and refused when they are read, and whatever
// gets forgotten early is read singly.
void Database::Prefetch(const std::vector<DocumentPath>& paths) {
    std::vector<std::string> keys;
    std::unordered_set<std::string> asked;
    std::vector<Store::Name> names;
    for (const auto& path : paths) {
        auto key = path.ToString();
        if (!path.IsValid() || recentReads.contains(key) || !asked.insert(key).second) continue;
        names.emplace_back(path.parent.ToString(), path.id);
        // `keys` and `names` grow together, as the documents are matched to their keys by
        // position.
        keys.push_back(std::move(key));
    }
    if (names.empty()) return;
    auto documents = store->ReadMany(names);
    for (std::size_t i = 0; i < keys.size(); ++i)
        Remember(std::move(keys[i]), documents[i]);
}

std::optional<StoredDocument> Database::Read(const DocumentPath& path) {
    auto key = path.ToString();
    // An absent document is remembered too, as an empty optional, so asking for it again doesn't
    // reach the store.
    if (const auto recent = recentReads.find(key); recent != recentReads.end()) return recent->second;
    auto stored = store->Read(path.parent.ToString(), path.id);
    Remember(std::move(key), stored);
    return stored;
}

void Database::Remember(std::string path, const std::optional<StoredDocument>& stored) {
    recentBytes += path.size() + (stored ? stored->id.size() + stored->body.size() : 0) + sizeof stored;
    // Forgetting comes before inserting, so the newest entry stays even when it is what went over
    // the limit.
    if (recentBytes > MaxRecentBytes) ForgetRecentReads();
    recentReads.insert_or_assign(std::move(path), stored);
}

void Database::ForgetRecentReads() {
    recentReads.clear();
    recentBytes = 0;
}

void Database::RefuseDamaged(const DocumentPath& path) {
    throw CloudError(CloudErrorCode::Internal, "The stored document " + path.ToString() + " is damaged");
}

std::vector<DocumentSnapshot> Database::Find(const Query& query) {
    // Without an order, the first matches found will do and the scan can stop at the limit. With
    // one, the best match may come last, so all of them are gathered before `Arrange`.
    const bool firstMatchesWin = query.orderField.empty() && query.limit != 0;
    std::vector<DocumentSnapshot> matches;
    std::size_t bytes = 0;
    Scan(query.collection, [&](const StoredDocument& stored) {
        auto document = Decoded(query.collection.Document(stored.id), stored);
        // A damaged document is reported by `Decoded` and left out, and doesn't fail the whole
        // query.
        if (!document || !query.Matches(document->fields)) return true;
        bytes += stored.body.size() + ReplyOverhead(document->path);
        // Checked during the scan, so that a broad query is refused before it fills the memory.
        if (bytes > MaxReplyBytes) Refuse("The query matches too much");
        matches.push_back(std::move(*document));
        return !firstMatchesWin || matches.size() < query.limit;
    });
    query.Arrange(matches);
    return matches;
}

// Doesn't decode the bodies, so damaged documents are listed as well.
std::vector<std::string> Database::Names(const CollectionPath& collection) {
    std::vector<std::string> names;
    Scan(collection, [&](const StoredDocument& stored) {
        names.push_back(stored.id);
        return true;
    });
    return names;
}

std::vector<CollectionPath> Database::CollectionsUnder(const DocumentPath& path) {
    std::vector<CollectionPath> collections;
    // The slash ends the id, so that what lies under "rooms/10" is not taken for part of
    // "rooms/1".
    for (const auto& name : store->Collections(path.ToString() + "/"))
        collections.push_back(ParseCollectionPath(name));
    return collections;
}

// Gives each document to `wantsMore` until that returns false. Pages are read after the last id
// seen: 130 documents come as 64, 64 and 2, and 128 as 64, 64 and an empty page that ends the
// scan.
void Database::Scan(const CollectionPath& collection,
                    const std::function<bool(const StoredDocument&)>& wantsMore) {
    RequireValid(collection);
    for (std::string lastId;;) {
        const auto page = store->ReadPage(collection.ToString(), lastId, PageSize);
        for (const auto& stored : page)
            if (!wantsMore(stored)) return;
        if (page.size() < PageSize) return;
        lastId = page.back().id;
    }
}

// Starts no transaction itself, so it belongs inside `Transact`, which undoes the writes already
// made if a later one fails.
void Database::Apply(const WriteBatch& batch, Timestamp now) {
    RequireValid(batch);
    for (const auto& [path, revision] : batch.preconditions)
        if (Get(path).revision != revision)
            throw CloudError(CloudErrorCode::Conflict, path.ToString() + " has changed since it was read");

    // An update without a document or a body that is too large throws here, before the store is
    // touched.
    std::vector<std::optional<std::string>> bodies;
    for (const auto& write : batch.writes)
        bodies.push_back(BodyAfter(write, now));

    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const auto& path = batch.writes[i].path;
        std::optional<StoredDocument> written;
        if (bodies[i]) {
            written = StoredDocument{path.id, RandomRevision(), std::move(*bodies[i])};
            store->Write(path.parent.ToString(), *written);
        } else {
            store->Erase(path.parent.ToString(), path.id);
        }
        auto changed = path.ToString();
        // Replaces what was remembered, so that a read later in the transaction sees this write,
        // or the absence after a deletion.
        Remember(changed, written);
        changedPaths.insert(std::move(changed));
    }
}

// Nothing for a deletion.
std::optional<std::string> Database::BodyAfter(const DocumentWrite& write, Timestamp now) {
    if (write.kind == WriteKind::Delete) return std::nullopt;
    // `Set` starts from nothing and so drops the fields it doesn't name. The others start from the
    // stored document, and for `Merge` a missing one counts as empty.
    auto document = write.kind == WriteKind::Set ? DocumentSnapshot() : Get(write.path);
    if (write.kind == WriteKind::Update && !document.Exists())
        throw CloudError(CloudErrorCode::NotFound,
                         "There is no document " + write.path.ToString() + " to update");
    Overlay(document.fields, write.fields, write.kind == WriteKind::Merge, now);
    auto body = EncodeFields(document.fields);
    // Measured on the finished body, since a small merge can push a large document over the limit.
    if (body.size() > MaxDocumentBytes)
        Refuse("The document " + write.path.ToString() + " would be too large");
    return body;
}

std::optional<DocumentSnapshot> Database::Decoded(DocumentPath path, const StoredDocument& stored) {
    auto fields = DecodeFields(stored.body);
    // The path is moved only on success, as the report below still needs it.
    if (fields) return DocumentSnapshot{std::move(path), std::move(*fields), stored.revision};
    ReportDamage(path);
    return std::nullopt;
}

void Database::ReportDamage(const DocumentPath& path) {
    // The insertion succeeds once for each path, so a damaged document that is read often is
    // reported only once.
    if (auto text = path.ToString(); reportedDamage.insert(text).second && damageReport) damageReport(text);
}

std::vector<std::string> Database::FindDamaged() {
    std::vector<std::string> damaged;
    for (const auto& name : store->Collections("")) {
        const auto collection = ParseCollectionPath(name);
        Scan(collection, [&](const StoredDocument& stored) {
            // Decodes directly and not through `Decoded`, so that looking for damage doesn't set
            // off the reports.
            if (!DecodeFields(stored.body)) damaged.push_back(collection.Document(stored.id).ToString());
            return true;
        });
    }
    return damaged;
}

DocumentChanges Database::TakeChanges() {
    auto changes = store->TakeOutsideChanges();
    // Joins the changes made here with those from outside, a path in both appearing once. The
    // exchange leaves `changedPaths` empty, so no change is handed out twice.
    changes.paths.merge(std::exchange(changedPaths, {}));
    return changes;
}

} // namespace tessivar
