#include "platform/cloud/model/WriteBatch.h"

namespace tessivar {

WriteBatch& WriteBatch::Set(DocumentPath path, ValueMap fields) {
    writes.push_back({WriteKind::Set, std::move(path), std::move(fields)});
    return *this;
}

WriteBatch& WriteBatch::Merge(DocumentPath path, ValueMap fields) {
    writes.push_back({WriteKind::Merge, std::move(path), std::move(fields)});
    return *this;
}

WriteBatch& WriteBatch::Update(DocumentPath path, ValueMap fields) {
    writes.push_back({WriteKind::Update, std::move(path), std::move(fields)});
    return *this;
}

WriteBatch& WriteBatch::Delete(DocumentPath path) {
    writes.push_back({WriteKind::Delete, std::move(path), {}});
    return *this;
}

WriteBatch& WriteBatch::IfUnchanged(const DocumentSnapshot& read) {
    preconditions.push_back({read.path, read.revision});
    return *this;
}

} // namespace tessivar
