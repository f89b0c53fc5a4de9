#pragma once

#include "platform/runtime/Assets.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Services.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace tessivar {

// One JSON object of a content asset, while it is read. A field that the object leaves out keeps its
// value. A field of the wrong kind, or one that nobody reads (a misspelling), makes the asset malformed.
class AssetRecord {
public:
    using Reader = std::function<void(AssetRecord&)>;

    // Reads "<path>.json". False, with an error that names the file and the entry, when it is malformed;
    // false without one when it is missing.
    static bool Load(std::string_view path, const Reader& read);

    // Reads "<path>.json" into a new asset, as `Load` does. What a file gave is kept for the whole process
    // and copied out again while the file's text stays the same, so that the runtimes after the first (every
    // match of a simulation, every test) do not parse it again. `read` must depend on nothing but the file:
    // one reader for each type of asset.
    template <class Asset>
    static std::optional<Asset> LoadAs(std::string_view path, void (*read)(AssetRecord&, Asset&)) {
        const auto file = std::string(path) + ".json";
        const auto text = Assets::Current().Read(file);
        if (!text) return std::nullopt;
        if (const auto kept = Kept(file, typeid(Asset), *text)) return *static_cast<const Asset*>(kept.get());
        auto asset = std::make_shared<Asset>();
        if (!Parse(file, *text, [&](AssetRecord& root) { read(root, *asset); })) return std::nullopt;
        Keep(file, typeid(Asset), *text, asset);
        return *asset;
    }

    void Read(std::string_view key, int& field);
    void Read(std::string_view key, float& field);
    void Read(std::string_view key, bool& field);
    void Read(std::string_view key, std::string& field);
    void Read(std::string_view key, std::vector<int>& field);

    // By name.
    template <class E>
    requires std::is_enum_v<E>
    void Read(std::string_view key, E& field) {
        std::string name;
        Read(key, name);
        if (name.empty()) return;
        const auto value = ParseEnum<E>(name);
        if (!value) Reject(key, "\"" + name + "\" is not one of its values");
        field = *value;
    }

    bool Has(std::string_view key) const;

    void ReadObject(std::string_view key, const Reader& read);
    // Calls `read` for each object of an array. Null entries are passed over, each with a call of `onNull`
    // when there is one; returns how many there were.
    int ReadEach(std::string_view key, const Reader& read, const std::function<void()>& onNull = {});

    template <class T>
    int ReadList(std::string_view key, std::vector<T>& list, void (*read)(AssetRecord&, T&)) {
        return ReadEach(key, [&](AssetRecord& entry) { read(entry, list.emplace_back()); });
    }

    [[noreturn]] void Reject(std::string_view key, const std::string& reason) const;

private:
    AssetRecord(const nlohmann::json& source, std::string place) : object(source), where(std::move(place)) {}

    static bool Parse(const std::string& file, const std::string& text, const Reader& read);
    static std::shared_ptr<const void> Kept(const std::string& file, std::type_index type,
                                            const std::string& text);
    static void Keep(const std::string& file, std::type_index type, const std::string& text,
                     std::shared_ptr<const void> asset);
    static void Visit(const nlohmann::json& source, std::string place, const Reader& read);
    const nlohmann::json* Find(std::string_view key);
    std::string PlaceOf(std::string_view key) const;

    const nlohmann::json& object;
    std::string where;
    std::vector<std::string_view> keysRead;
};

// What the current runtime made of the asset at Asset::ResourcesPath.
template <class Asset>
struct ShippedAsset {
    std::optional<Asset> asset;
    bool isMalformed = false;
};

// The asset at Asset::ResourcesPath, which the current runtime keeps once it has read it. Null when it is
// missing, and then looked for again at the next call; null for good when it is malformed, which is
// reported once.
template <class Asset>
const Asset* LoadShipped(void (*read)(AssetRecord&, Asset&)) {
    auto& kept = Services::Current().State<ShippedAsset<Asset>>();
    if (!kept.asset && !kept.isMalformed) {
        kept.asset = AssetRecord::LoadAs(Asset::ResourcesPath, read);
        if (!kept.asset)
            kept.isMalformed = Assets::Current().Exists(std::string(Asset::ResourcesPath) + ".json");
    }
    return kept.asset ? &*kept.asset : nullptr;
}

} // namespace tessivar
