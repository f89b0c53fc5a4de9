#pragma once

#include "content/art/FigureLibrary.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

// The three stops of a gradient and the dark tone that outlines it, each as "#rrggbb".
struct Palette {
    std::string light = "#ffffff";
    std::string mid = "#ffffff";
    std::string deep = "#ffffff";
    std::string ink = "#000000";
};

// How one sprite is made: a drawing, a figure, or a figure on top of a drawing.
struct SpriteRecipe {
    // An SVG or PNG file, or empty. In an SVG, var(--light), var(--mid), var(--deep) and var(--ink) stand
    // for the colours of `drawingPalette`.
    std::filesystem::path drawing;
    Palette drawingPalette;

    // A name in the figure library, or empty. Without a palette the figure is a flat white silhouette.
    std::string figure;
    std::optional<Palette> figurePalette;
    // The figure's side as a share of the sprite's shorter side.
    float figureSize = 1.f;
    bool flipped = false;
};

// Says what every sprite path stands for. A path is, in this order:
//   - an entry of one of the files Art/*.json,
//   - "Icons/<name>", any figure of the library,
//   - the file <path>.svg or <path>.png in the assets folder.
// Any of them may end in "@<palette>" to be drawn in that palette.
class ArtManifest {
public:
    // Throws std::runtime_error, naming the file and the entry, when a manifest is malformed.
    explicit ArtManifest(std::filesystem::path assetsFolder);
    // Reads the assets of the current runtime.
    ArtManifest();

    // The manifest of the current runtime's assets, read once for each process: the art does not change
    // while the game runs. Throws as the constructor does, and is then tried again at the next call.
    static std::shared_ptr<const ArtManifest> OfCurrentAssets();

    // As Resolve, but without making the recipe.
    bool Contains(std::string_view spritePath) const { return Make(spritePath, nullptr); }

    // Nothing when the path, or a figure, drawing or palette that it needs, does not exist.
    std::optional<SpriteRecipe> Resolve(std::string_view spritePath) const;

    // The paths that the manifests list, sorted.
    std::vector<std::string> ListedSprites() const;

    const FigureLibrary& Figures() const { return figures; }

private:
    template <class Text>
    struct BasicEntry {
        Text drawing;
        Text figure;
        Text palette;
        float size = 1.f;
        bool flip = false;
    };
    using Entry = BasicEntry<std::string>;
    // An entry of the manifests, or what a path that they do not list stands for.
    using EntryView = BasicEntry<std::string_view>;

    void Merge(const std::filesystem::path& manifestFile);
    // Whether the path stands for a sprite whose figure, drawing and palettes all exist; fills in the recipe
    // when there is one to fill.
    bool Make(std::string_view spritePath, SpriteRecipe* recipe) const;
    EntryView EntryFor(std::string_view path) const;
    const Palette* FindPalette(std::string_view name) const;
    std::optional<std::filesystem::path> FindDrawing(std::string_view path) const;

    std::filesystem::path root;
    FigureLibrary figures;
    std::map<std::string, Palette, std::less<>> palettes;
    std::map<std::string, Entry, std::less<>> sprites;
};

} // namespace tessivar
