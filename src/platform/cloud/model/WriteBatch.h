#pragma once

#include "platform/cloud/model/DocumentSnapshot.h"

namespace tessivar {

enum class WriteKind : std::uint8_t {
    Set,    // The document becomes exactly these fields.
    Merge,  // Other fields stay, and nested maps merge key by key. Creates a missing document.
    Update, // Replaces these top-level fields. Fails when the document is missing.
    Delete, // Removes the document, if any, but nothing under it.
};

struct DocumentWrite {
    WriteKind kind = WriteKind::Set;
    DocumentPath path;
    ValueMap fields;
};

// Writes that are applied together or not at all. Each document may be written once.
struct WriteBatch {
    struct Precondition {
        DocumentPath path;
        std::int64_t revision = 0;
    };

    std::vector<DocumentWrite> writes;
    std::vector<Precondition> preconditions;

    WriteBatch& Set(DocumentPath path, ValueMap fields);
    WriteBatch& Merge(DocumentPath path, ValueMap fields);
    WriteBatch& Update(DocumentPath path, ValueMap fields);
    WriteBatch& Delete(DocumentPath path);

    // Makes the commit fail with `Conflict` unless the document is still as it was read.
    WriteBatch& IfUnchanged(const DocumentSnapshot& read);
};

} // namespace tessivar
