#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

// Whether `text` can name a collection or a document: 1 to 256 bytes of UTF-8 without "/" or control
// characters. Building a path never fails; the service refuses one that has any other segment.
bool IsValidPathSegment(std::string_view text);

struct DocumentPath;

// Where a collection lives: `Collection("users").Document(id).Collection("decks")`.
struct CollectionPath {
    std::vector<std::string> segments;

    DocumentPath Document(std::string_view id) const;
    bool IsValid() const;
    std::string ToString() const;

    bool operator==(const CollectionPath&) const = default;
};

// Where a document lives: a collection and a name in it.
struct DocumentPath {
    CollectionPath parent;
    std::string id;

    CollectionPath Collection(std::string_view name) const;
    bool IsValid() const;
    std::string ToString() const;

    bool operator==(const DocumentPath&) const = default;
};

// A collection at the top of the database.
CollectionPath Collection(std::string_view name);

// Read the form that `ToString` writes, such as "users/abc/decks". Throw `CloudError` unless it is valid.
CollectionPath ParseCollectionPath(std::string_view text);
DocumentPath ParseDocumentPath(std::string_view text);

} // namespace tessivar
