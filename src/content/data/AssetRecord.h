#pragma once

#include "platform/runtime/Assets.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Services.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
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

    void ReadObject(std::string_view key, const Reader& read);
    // Calls `read` for each object of an array. Null entries are passed over; returns how many there were.
    int ReadEach(std::string_view key, const Reader& read);

    template <class T>
    int ReadList(std::string_view key, std::vector<T>& list, void (*read)(AssetRecord&, T&)) {
        return ReadEach(key, [&](AssetRecord& entry) { read(entry, list.emplace_back()); });
    }

    [[noreturn]] void Reject(std::string_view key, const std::string& reason) const;

private:
    AssetRecord(const nlohmann::json& source, std::string place) : object(source), where(std::move(place)) {}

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
        Asset asset;
        if (AssetRecord::Load(Asset::ResourcesPath, [&](AssetRecord& root) { read(root, asset); }))
            kept.asset = std::move(asset);
        else
            kept.isMalformed = Assets::Current().Exists(std::string(Asset::ResourcesPath) + ".json");
    }
    return kept.asset ? &*kept.asset : nullptr;
}

} // namespace tessivar
