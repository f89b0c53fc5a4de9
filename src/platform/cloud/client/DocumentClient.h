#pragma once

#include "platform/cloud/model/CloudError.h"
#include "platform/cloud/model/Query.h"
#include "platform/cloud/model/WriteBatch.h"
#include "platform/runtime/Owner.h"
#include "platform/runtime/Task.h"

#include <functional>
#include <memory>

namespace tessivar {

class Caller;

// Keeps a document listener attached. Dropping or resetting it stops the listener, which is safe inside
// the listener's own callback and after the client is gone.
using DocumentListener = std::shared_ptr<void>;

// Reads and writes documents as the signed-in user. A read that fails throws; it never looks like a
// missing document. A write is durable once its task has completed.
class DocumentClient : public Owner {
public:
    explicit DocumentClient(Caller& caller) : caller(caller) {}

    Task<DocumentSnapshot> Get(DocumentPath path);

    // Every document of a collection, in the order of their names.
    Task<std::vector<DocumentSnapshot>> List(CollectionPath collection);
    Task<std::vector<DocumentSnapshot>> Find(Query query);

    // One write each; see `WriteKind`.
    Task<void> Set(DocumentPath path, ValueMap fields);
    Task<void> Merge(DocumentPath path, ValueMap fields);
    Task<void> Update(DocumentPath path, ValueMap fields);
    Task<void> Delete(DocumentPath path);

    Task<void> Commit(WriteBatch batch);

    // Reads a document, lets `decide` choose writes, and commits them provided that the document has not
    // changed meanwhile; if it has, starts again, a few times. The result is the snapshot that the
    // committed writes were chosen from. `decide` gives up by throwing, and must own what it captures,
    // since it may outlive its caller.
    Task<DocumentSnapshot> RunTransaction(DocumentPath path,
                                          std::function<WriteBatch(const DocumentSnapshot&)> decide);

    // Calls `onSnapshot` with the document as it is now (never before this returns) and after it changes.
    // The listener outlasts a lost connection; one that the access rules refuse is logged and stays silent.
    [[nodiscard]] DocumentListener Listen(DocumentPath path,
                                          std::function<void(const DocumentSnapshot&)> onSnapshot);

private:
    Caller& caller;
};

} // namespace tessivar
