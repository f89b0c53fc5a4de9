/*
 * Builds, checks, prints and parses paths whose segments alternate between collection and document
 * names. Builders accept any text; `IsValid` applies the rules, and the two parsers run it through
 * `Checked`, which throws on failure.
 */
#include "platform/cloud/model/Path.h"

#include "platform/cloud/model/CloudError.h"
#include "platform/runtime/Text.h"

#include <algorithm>

namespace tessivar {
namespace {

constexpr std::size_t MaxSegmentBytes = 256;
// Four collections deep: with the document names between them, 4 + 3 segments.
constexpr std::size_t MaxCollectionSegments = 7;

std::vector<std::string> SegmentsOf(std::string_view text) {
    const auto pieces = Split(text, '/');
    return {pieces.begin(), pieces.end()};
}

template <class Path>
Path Checked(Path path, std::string_view text, const std::string& kind) {
    if (path.IsValid()) return path;
    throw CloudError(CloudErrorCode::InvalidArgument,
                     "'" + std::string(text) + "' is not the path of a " + kind);
}

} // namespace

bool IsValidPathSegment(std::string_view text) {
    // The limit counts bytes, so 100 characters of three bytes each are refused.
    if (text.empty() || text.size() > MaxSegmentBytes) return false;
    // Most names are ASCII, which reads the same without decoding.
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::ranges::none_of(text, [](char c) { return c < ' ' || c == '/'; });
    return std::ranges::none_of(DecodeUtf8(text),
                                [](char32_t c) { return c < U' ' || c == U'/' || c == U'\uFFFD'; });
}

DocumentPath CollectionPath::Document(std::string_view id) const {
    return {*this, std::string(id)};
}

bool CollectionPath::IsValid() const {
    // A collection's path has an odd length: "users/abc/decks" has 3 segments, while "users/abc"
    // names a document.
    return segments.size() % 2 == 1 && segments.size() <= MaxCollectionSegments &&
           std::ranges::all_of(segments, IsValidPathSegment);
}

std::string CollectionPath::ToString() const {
    return Join(segments, "/");
}

CollectionPath DocumentPath::Collection(std::string_view name) const {
    // Adds two segments to the parent's, so an odd count stays odd.
    CollectionPath child = parent;
    child.segments.push_back(id);
    child.segments.emplace_back(name);
    return child;
}

bool DocumentPath::IsValid() const {
    return parent.IsValid() && IsValidPathSegment(id);
}

std::string DocumentPath::ToString() const {
    return parent.ToString() + '/' + id;
}

CollectionPath Collection(std::string_view name) {
    return {{std::string(name)}};
}

CollectionPath ParseCollectionPath(std::string_view text) {
    return Checked(CollectionPath{SegmentsOf(text)}, text, "collection");
}

DocumentPath ParseDocumentPath(std::string_view text) {
    DocumentPath path{{SegmentsOf(text)}, {}};
    // For "users/abc" this leaves the parent "users" and the id "abc"; "users/abc/decks" leaves a
    // parent of two segments, which is refused.
    path.id = std::move(path.parent.segments.back());
    path.parent.segments.pop_back();
    return Checked(std::move(path), text, "document");
}

} // namespace tessivar
