#pragma once

#include "platform/cloud/model/Query.h"
#include "platform/cloud/model/WriteBatch.h"
#include "platform/cloud/store/Store.h"

#include <functional>
#include <memory>
#include <unordered_map>

namespace tessivar {

// A document as it is stored: its fields in the form that `EncodeFields` writes.
struct StoredSnapshot {
    DocumentPath path;
    std::string fields;
    std::int64_t revision = 0; // 0 for a missing document
};

// Documents on top of a `Store`, without any access rules. Reads and writes belong inside `Transact`.
// An unusable request throws `CloudError` and leaves the transaction usable; `StoreError` ends it.
class Database {
public:
    static constexpr int SchemaVersion = 1;

    // Gives a new database its table and its configuration documents; refuses one of another version.
    explicit Database(std::unique_ptr<Store> store);

    // What deleted documents leave free goes back to the file system. The service does this as it starts; a
    // command that only reads a database leaves the file as it is.
    void GiveBackFreeSpace();

    // One more connection to the same storage, for a thread that only reads; null when there can be none.
    std::unique_ptr<Store> OpenReader() { return store->OpenReader(); }

    // Throws `StoreDamaged` unless the storage is still the one that was opened and sound at a glance.
    void RequireInPlace() { store->RequireInPlace(); }

    // Runs `work` as one transaction, again after a collision. It is durable when this returns.
    void Transact(Store::Access access, const std::function<void()>& work);

    // Reads the documents that are not known yet at once, so that getting them later costs no lookup.
    void Prefetch(const std::vector<DocumentPath>& paths);

    DocumentSnapshot Get(const DocumentPath& path);
    // The same document, checked to decode but left in its stored form.
    StoredSnapshot GetStored(const DocumentPath& path);
    std::vector<DocumentSnapshot> Find(const Query& query);

    // The names in a collection, however many.
    std::vector<std::string> Names(const CollectionPath& collection);

    // The collections under a document, at any depth, that hold any document.
    std::vector<CollectionPath> CollectionsUnder(const DocumentPath& path);

    // Applies all of the batch or, by throwing `CloudError`, none of it. `now` fills server timestamps.
    void Apply(const WriteBatch& batch, Timestamp now);

    // What may have changed since the last call, through this object or from outside.
    DocumentChanges TakeChanges();

    // A stored document that cannot be decoded fails when it is read and is skipped by queries; `report`
    // hears of each such path once.
    using DamageReport = std::function<void(const std::string& path)>;
    void OnDamage(DamageReport report) { damageReport = std::move(report); }

    // Decodes every stored document, and gives the paths of those that are damaged.
    std::vector<std::string> FindDamaged();

private:
    void Scan(const CollectionPath& collection, const std::function<bool(const StoredDocument&)>& wantsMore);
    std::optional<std::string> BodyAfter(const DocumentWrite& write, Timestamp now);

    std::optional<StoredDocument> Read(const DocumentPath& path);
    void Remember(std::string path, const std::optional<StoredDocument>& stored);
    void ForgetRecentReads();
    std::optional<DocumentSnapshot> Decoded(DocumentPath path, const StoredDocument& stored);
    [[noreturn]] void RefuseDamaged(const DocumentPath& path);
    void ReportDamage(const DocumentPath& path);

    std::unique_ptr<Store> store;
    // What was read or written lately, by path, absent documents too. It holds for the rest of the
    // transaction, and beyond it while nobody else writes the store, which the store tells at the start of
    // each transaction (a store that cannot tell keeps nothing from one to the next); a rollback forgets it.
    std::unordered_map<std::string, std::optional<StoredDocument>> recentReads;
    std::size_t recentBytes = 0;
    std::set<std::string> changedPaths;
    DamageReport damageReport;
    std::set<std::string> reportedDamage;
};

// Throws `CloudError` unless the path is valid.
void RequireValid(const DocumentPath& path);
void RequireValid(const CollectionPath& path);

// Throws `CloudError` unless the batch is of a modest size, has valid paths and writes no document twice.
void RequireValid(const WriteBatch& batch);

} // namespace tessivar
