/*
 * Turns a sprite path into a recipe: a figure from the icon package, a drawing under the asset
 * folder, or both, with their palettes. The constructor merges the JSON manifests of the Art
 * folder into shared tables of palettes and sprites, which later look-ups read. Resolve goes
 * through Make, which splits off a palette suffix, finds or derives the entry, and checks that
 * everything it names exists before it writes to the recipe. OfCurrentAssets keeps one manifest
 * for each asset folder.
 */
#include "content/art/ArtManifest.h"

#include "platform/runtime/Assets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <mutex>
#include <set>
#include <stdexcept>
#include <utility>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PackageFile = "node_modules/@iconify-json/game-icons/icons.json";
constexpr std::string_view IconPrefix = "Icons/";

struct PaintedPath {
    std::string_view path;
    std::string_view palette;
};

PaintedPath SplitPalette(std::string_view spritePath) {
    // The first '@' divides: "a/b@c" gives "a/b" and "c". A path that ends in '@' gives an empty
    // palette, the same as none.
    const auto at = spritePath.find('@');
    if (at == std::string_view::npos) return {spritePath, {}};
    return {spritePath.substr(0, at), spritePath.substr(at + 1)};
}

std::string ReadColour(const nlohmann::json& palette, const char* stop) {
    auto colour = palette.at(stop).get<std::string>();
    const auto isHex = [](unsigned char digit) { return std::isxdigit(digit) != 0; };
    // "#12ab9F" passes, while the short form "#fff" fails on its length.
    if (colour.size() != 7 || colour[0] != '#' || !std::all_of(colour.begin() + 1, colour.end(), isHex))
        throw std::runtime_error("'" + colour + "' is not a colour of the form #rrggbb");
    return colour;
}

// Adds each member of the manifest's `section` to `table`; a fault is reported under the member's name.
template <typename Table, typename Reader>
void MergeSection(const nlohmann::json& manifest, const char* section, Table& table, Reader read) {
    if (!manifest.contains(section)) return;
    for (const auto& [name, value] : manifest.at(section).items()) {
        try {
            // The table is shared by all manifests, so a name must be unique across files, not
            // just within one.
            if (!table.emplace(name, read(value)).second) throw std::runtime_error("is defined twice");
        } catch (const std::exception& fault) {
            throw std::runtime_error(name + ": " + fault.what());
        }
    }
}

} // namespace

// The initialiser of figures reads the member root, so root must be declared before it.
ArtManifest::ArtManifest(fs::path assetsFolder) : root(std::move(assetsFolder)), figures(root / PackageFile) {
    std::error_code absent;
    // The set sorts the paths, so the merge order, and with it the file blamed for a duplicate,
    // does not depend on how the folder is listed. With the error code, a missing Art folder
    // counts as an empty one.
    std::set<fs::path> manifests;
    for (const auto& file : fs::directory_iterator(root / "Art", absent))
        if (file.path().extension() == ".json") manifests.insert(file.path());

    for (const auto& file : manifests) {
        try {
            Merge(file);
        } catch (const std::exception& fault) {
            throw std::runtime_error(file.string() + ": " + fault.what());
        }
    }
}

ArtManifest::ArtManifest() : ArtManifest(Assets::Current().Root()) {}

namespace {

// The manifests read so far, by asset folder. Runtimes may run on several threads.
std::mutex keptLock;
std::map<fs::path, std::shared_ptr<const ArtManifest>> keptManifests;

} // namespace

std::shared_ptr<const ArtManifest> ArtManifest::OfCurrentAssets() {
    const fs::path root = Assets::Current().Root();
    // Held while the manifest loads, so two threads cannot both read the same folder.
    const std::scoped_lock locked(keptLock);
    auto& manifest = keptManifests[root];
    // If loading throws, the entry stays null and the next call tries again.
    if (!manifest) manifest = std::make_shared<const ArtManifest>(root);
    return manifest;
}

void ArtManifest::Merge(const fs::path& manifestFile) {
    const auto manifest = nlohmann::json::parse(std::ifstream(manifestFile));
    // All four stops are required; a missing one throws, and the message gains the palette's name
    // and then the file's.
    MergeSection(manifest, "palettes", palettes, [](const nlohmann::json& json) {
        return Palette{ReadColour(json, "light"), ReadColour(json, "mid"), ReadColour(json, "deep"),
                       ReadColour(json, "ink")};
    });
    MergeSection(manifest, "sprites", sprites, [](const nlohmann::json& json) {
        Entry entry{json.value("drawing", ""), json.value("figure", ""), json.value("palette", ""),
                    json.value("size", 1.f), json.value("flip", false)};
        if (entry.drawing.empty() && entry.figure.empty())
            throw std::runtime_error("has neither a figure nor a drawing");
        return entry;
    });
}

std::optional<SpriteRecipe> ArtManifest::Resolve(std::string_view spritePath) const {
    SpriteRecipe recipe;
    if (!Make(spritePath, &recipe)) return std::nullopt;
    return recipe;
}

// A null recipe asks only whether the path can be made. When the answer is false, a given recipe
// is left untouched.
bool ArtManifest::Make(std::string_view spritePath, SpriteRecipe* recipe) const {
    const auto [path, requestedPalette] = SplitPalette(spritePath);
    const EntryView entry = EntryFor(path);
    // An unlisted path that is empty, or is "Icons/" with nothing after it, ends here.
    if (entry.drawing.empty() && entry.figure.empty()) return false;
    if (!entry.figure.empty() && !figures.Contains(entry.figure)) return false;

    // A palette in the request replaces the entry's own.
    const std::string_view paletteName = requestedPalette.empty() ? entry.palette : requestedPalette;
    const Palette* figurePalette = FindPalette(paletteName);
    if (!paletteName.empty() && !figurePalette) return false;

    std::optional<fs::path> file;
    // The drawing shares the figure's palette unless its listed path carries a suffix, which then
    // wins even over the requested palette.
    const Palette* drawingPalette = figurePalette;
    if (!entry.drawing.empty()) {
        const auto [drawingPath, ownPalette] = SplitPalette(entry.drawing);
        file = FindDrawing(drawingPath);
        if (!ownPalette.empty()) drawingPalette = FindPalette(ownPalette);
        if (!file || (!ownPalette.empty() && !drawingPalette)) return false;
    }
    if (!recipe) return true;

    recipe->figure = entry.figure;
    recipe->figureSize = entry.size;
    recipe->flipped = entry.flip;
    if (figurePalette) recipe->figurePalette = *figurePalette;
    if (file) {
        recipe->drawing = std::move(*file);
        recipe->drawingPalette = drawingPalette ? *drawingPalette : Palette{};
    }
    return true;
}

std::vector<std::string> ArtManifest::ListedSprites() const {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : sprites)
        paths.push_back(path);
    return paths;
}

ArtManifest::EntryView ArtManifest::EntryFor(std::string_view path) const {
    if (const auto listed = sprites.find(path); listed != sprites.end()) {
        // Bound by reference because the returned view borrows these strings; a copy would be gone
        // on return.
        const auto& [drawing, figure, palette, size, flip] = listed->second;
        return {drawing, figure, palette, size, flip};
    }
    EntryView entry;
    // Unlisted paths work too: "Icons/x" means the figure "x", and other paths name a drawing.
    if (path.starts_with(IconPrefix))
        entry.figure = path.substr(IconPrefix.size());
    else
        entry.drawing = path;
    return entry;
}

const Palette* ArtManifest::FindPalette(std::string_view name) const {
    const auto found = palettes.find(name);
    return found == palettes.end() ? nullptr : &found->second;
}

std::optional<fs::path> ArtManifest::FindDrawing(std::string_view path) const {
    // Joining an absolute path would discard root, and ".." could climb out of it. The test is on
    // plain text, so a name like "a..b" is refused as well.
    if (path.starts_with('/') || path.find("..") != std::string_view::npos) return std::nullopt;
    // Paths come without an extension, and the SVG wins where both files exist.
    for (const char* extension : {".svg", ".png"}) {
        std::error_code absent;
        auto file = root / (std::string(path) + extension);
        if (fs::is_regular_file(file, absent)) return file;
    }
    return std::nullopt;
}

} // namespace tessivar
