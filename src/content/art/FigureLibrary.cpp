/*
 * Scans the package once for the byte offset and length of its outlines, then reads back just the
 * bytes asked for. Constructing a library goes through IndexOf, which shares one index between
 * libraries of an unchanged file; Outline looks a span up and opens the file afresh. Offsets count
 * raw bytes, so both reads use binary mode.
 */
#include "content/art/FigureLibrary.h"

#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace tessivar {
namespace {

// The result is a view into `text`, from which ReadIndex works out the column; it is empty when
// either marker is missing.
std::string_view Between(std::string_view text, std::string_view open, std::string_view close) {
    const auto start = text.find(open);
    if (start == std::string_view::npos) return {};
    const auto rest = text.substr(start + open.size());
    const auto end = rest.find(close);
    return end == std::string_view::npos ? std::string_view{} : rest.substr(0, end);
}

// Relies on the layout of the pinned package: a line with the figure's name, then a line with its one path.
FigureLibrary::Index ReadIndex(const std::filesystem::path& file) {
    FigureLibrary::Index spans;
    std::ifstream input(file, std::ios::binary);
    std::string previous;
    std::size_t lineOffset = 0;
    for (std::string line; std::getline(input, line); std::swap(previous, line)) {
        const auto outline = Between(line, R"( d=\")", R"(\")");
        if (!outline.empty()) {
            const auto column = static_cast<std::size_t>(outline.data() - line.data());
            spans.emplace(Between(previous, "\"", "\""),
                          FigureLibrary::Span{lineOffset + column, outline.size()});
        }
        // getline drops the newline, so it is counted here: a 40-byte line at offset 100 puts the
        // next at 141.
        lineOffset += line.size() + 1;
    }
    return spans;
}

// The indexes made so far, with the size and time of the file that each was made from. Runtimes may run
// on several threads.
struct KeptIndex {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
    std::shared_ptr<const FigureLibrary::Index> spans;
};

std::mutex keptLock;
std::map<std::filesystem::path, KeptIndex> keptIndexes;

std::shared_ptr<const FigureLibrary::Index> IndexOf(const std::filesystem::path& file) {
    std::error_code absent;
    const auto size = std::filesystem::file_size(file, absent);
    if (absent) return std::make_shared<const FigureLibrary::Index>();
    const auto written = std::filesystem::last_write_time(file, absent);

    const std::scoped_lock locked(keptLock);
    auto& kept = keptIndexes[file];
    // A new entry has no spans and so is read too. The lock is held meanwhile, so a second thread
    // waits instead of reading the file again.
    if (!kept.spans || kept.size != size || kept.written != written)
        kept = {size, written, std::make_shared<const FigureLibrary::Index>(ReadIndex(file))};
    return kept.spans;
}

} // namespace

// `file` is declared before `spans`, so it is set by the time IndexOf uses it.
FigureLibrary::FigureLibrary(std::filesystem::path packageFile)
    : file(std::move(packageFile)), spans(IndexOf(file)) {}

std::optional<std::string> FigureLibrary::Outline(std::string_view name) const {
    const auto found = spans->find(name);
    if (found == spans->end()) return std::nullopt;

    std::string outline(found->second.length, '\0');
    std::ifstream input(file, std::ios::binary);
    input.seekg(static_cast<std::streamoff>(found->second.offset));
    if (!input.read(outline.data(), static_cast<std::streamsize>(outline.size()))) return std::nullopt;
    return outline;
}

} // namespace tessivar
