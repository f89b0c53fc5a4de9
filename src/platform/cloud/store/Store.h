#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tessivar {

// The storage failed, and the transaction under way is lost.
class StoreError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// The storage is damaged, gone or unreadable, which repeating cannot mend.
class StoreDamaged : public StoreError {
public:
    using StoreError::StoreError;
};

// The transaction collided with another or lost its connection before committing; it is safe to repeat.
class StoreRetry : public StoreError {
public:
    using StoreError::StoreError;
};

struct StoredDocument {
    std::string id;
    std::int64_t revision = 0;
    std::string body;
};

// The documents that may have been changed by someone else: some, by path, or any at all.
struct DocumentChanges {
    std::set<std::string> paths;
    bool everything = false;
};

// One connection to a table of opaque documents, with serialisable, durable transactions. Other processes
// may use the same table. One thread at a time may call it; failures throw `StoreError`.
class Store {
public:
    enum class Access {
        Read,
        Write,
        Exclusive, // keeps all other writers out, so it cannot collide
    };

    virtual ~Store() = default;

    // One more connection to the same storage, for a thread that only reads; null when there can be none,
    // as for a database in memory.
    virtual std::unique_ptr<Store> OpenReader() { return nullptr; }

    virtual void Begin(Access access) = 0;
    // Inside a transaction: whether no other connection has committed since the last transaction that asked,
    // so that what this one read then still holds, but for its own writes. False when the store cannot tell.
    virtual bool IsUnchangedByOthers() { return false; }
    virtual void Commit() = 0;
    virtual void Rollback() noexcept = 0;

    // 0 for a database without tables. Needs an `Exclusive` transaction, as does `CreateSchema`.
    virtual int SchemaVersion() = 0;
    virtual void CreateSchema(int version) = 0;

    virtual std::optional<StoredDocument> Read(const std::string& collection, const std::string& id) = 0;

    // Several documents, by collection and name, in the order asked; a store far away reads them at once.
    using Name = std::pair<std::string, std::string>;
    virtual std::vector<std::optional<StoredDocument>> ReadMany(const std::vector<Name>& names) {
        std::vector<std::optional<StoredDocument>> documents;
        for (const auto& [collection, id] : names)
            documents.push_back(Read(collection, id));
        return documents;
    }

    // Up to `count` documents whose names follow `afterId`, in byte order.
    virtual std::vector<StoredDocument> ReadPage(const std::string& collection, const std::string& afterId,
                                                 int count) = 0;

    // The names of the collections that hold a document and begin with `prefix`, in byte order.
    virtual std::vector<std::string> Collections(const std::string& prefix) = 0;

    // What keeps this storage from being shared well with the other servers that use it now, at most a few
    // lines; empty when no other server uses it or its settings suit several.
    virtual std::vector<std::string> SharingProblems() { return {}; }

    // Hands the space of deleted documents back to the file system, if the storage keeps it. Called once the
    // schema is known to be this program's, so that a file this program cannot use is left as it is.
    virtual void GiveBackFreeSpace() {}

    // What a check of the storage itself finds, at most a few lines; empty when it is sound.
    virtual std::vector<std::string> IntegrityProblems() { return {}; }

    // What a quicker check finds, which may be run while others use the storage; none for a storage that
    // looks after itself.
    virtual std::optional<std::vector<std::string>> QuickProblems() { return std::nullopt; }

    // Throws `StoreDamaged` unless the storage is still the one that was opened and sound at a glance. Cheap
    // enough for every commit.
    virtual void RequireInPlace() {}

    virtual void Write(const std::string& collection, const StoredDocument& document) = 0;
    virtual void Erase(const std::string& collection, const std::string& id) = 0;

    // What other connections have committed since the last call. Call it outside a transaction.
    virtual DocumentChanges TakeOutsideChanges() = 0;
};

} // namespace tessivar
