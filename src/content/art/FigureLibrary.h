#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tessivar {

// The silhouettes of the icon package, by name. The package is one large JSON file of which a session
// draws a few dozen entries, so only an index is kept and each outline is read when it is asked for. The
// index of a file is made once for each process, and again only when the file changes.
class FigureLibrary {
public:
    // Every outline is drawn within a square of this side.
    static constexpr int Extent = 512;

    // A file that cannot be read gives an empty library.
    explicit FigureLibrary(std::filesystem::path packageFile);

    std::size_t Count() const { return spans->size(); }
    bool Contains(std::string_view name) const { return spans->contains(name); }

    // The figure as SVG path data.
    std::optional<std::string> Outline(std::string_view name) const;

    struct Span {
        std::size_t offset = 0;
        std::size_t length = 0;
    };
    using Index = std::map<std::string, Span, std::less<>>;

private:
    std::filesystem::path file;
    std::shared_ptr<const Index> spans;
};

} // namespace tessivar
