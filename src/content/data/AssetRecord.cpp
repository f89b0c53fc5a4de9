/*
 * Reads JSON assets strictly and keeps parsed results for reuse. Parse turns the text into a JSON
 * tree and Visit wraps an object of it in a record, which the caller's reader then queries field
 * by field; nested objects and lists go through Visit again. Find notes the keys that were asked
 * for, and Visit rejects the leftovers once the reader returns. A rejection is an exception that
 * carries the place of the field and unwinds to Parse, which logs it and returns false. The kept
 * results are shared by the whole process behind one lock.
 */
#include "content/data/AssetRecord.h"

#include "platform/runtime/Assets.h"
#include "platform/runtime/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace tessivar {

namespace {

using nlohmann::json;

// Compares as double, which holds the int limits exactly, so 3000000000 is refused before get_to
// could narrow it. A number written as 1.0 is a floating-point value in JSON terms here and is
// refused too.
bool IsInt(const json& value) {
    using Limits = std::numeric_limits<int>;
    return value.is_number_integer() && value.get<double>() >= Limits::min() &&
           value.get<double>() <= Limits::max();
}

// The assets read so far, with the text that each was read from. Runtimes may run on several threads.
struct KeptAsset {
    std::string text;
    std::shared_ptr<const void> asset;
};

std::mutex keptLock;
// Keyed by file and asset type together, because the stored pointer has lost its type and the
// caller casts it back to the type it asked for.
std::map<std::pair<std::string, std::type_index>, KeptAsset> keptAssets;

// The fields that tell the entries of a list apart, in the order in which they are looked for.
constexpr std::string_view IdentityFields[] = {"unitType",      "cardId",   "deckId", "chapterId", "stageId",
                                               "achievementId", "deckName", "key",    "id",        "name"};

// "units[71]", followed by what the entry calls itself, such as " (unitType 178)", so that an author finds it
// in the file without counting.
std::string EntryPlace(std::string list, std::size_t index, const json& entry) {
    list += "[" + std::to_string(index) + "]";
    if (!entry.is_object()) return list;
    // The first field that holds a text or a whole number wins. One of another kind is passed
    // over, so a broken identifier does not stop the error message from being made.
    for (const auto field : IdentityFields) {
        const auto found = entry.find(field);
        if (found == entry.end()) continue;
        if (found->is_string())
            return list + " (" + std::string(field) + " " + found->get<std::string>() + ")";
        if (found->is_number_integer()) return list + " (" + std::string(field) + " " + found->dump() + ")";
    }
    return list;
}

} // namespace

bool AssetRecord::Load(std::string_view path, const Reader& read) {
    const auto file = std::string(path) + ".json";
    const auto text = Assets::Current().Read(file);
    return text && Parse(file, *text, read);
}

bool AssetRecord::Parse(const std::string& file, const std::string& text, const Reader& read) {
    try {
        // Both syntax errors and rejected fields arrive here as exceptions. Whatever the reader
        // stored before the throw stays in the caller's object, so a false result means that
        // object may be half filled.
        Visit(json::parse(text), {}, read);
        return true;
    } catch (const std::exception& error) {
        Log::Error("[Content] {0}: {1}", file, error.what());
        return false;
    }
}

std::shared_ptr<const void> AssetRecord::Kept(const std::string& file, std::type_index type,
                                              const std::string& text) {
    const std::scoped_lock locked(keptLock);
    const auto found = keptAssets.find({file, type});
    // An entry counts only while its text equals the text just read; a changed file gives null and
    // is parsed again.
    return found != keptAssets.end() && found->second.text == text ? found->second.asset : nullptr;
}

void AssetRecord::Keep(const std::string& file, std::type_index type, const std::string& text,
                       std::shared_ptr<const void> asset) {
    const std::scoped_lock locked(keptLock);
    // Replaces the entry of an older text. A caller that still holds the older asset keeps it
    // alive through its shared pointer.
    keptAssets.insert_or_assign({file, type}, KeptAsset{text, std::move(asset)});
}

void AssetRecord::Read(std::string_view key, int& field) {
    const auto* value = Find(key);
    if (!value) return;
    // Reject throws, so the field is not touched when the kind is wrong. The other overloads rely
    // on this as well.
    if (!IsInt(*value)) Reject(key, "expected a whole number");
    value->get_to(field);
}

void AssetRecord::Read(std::string_view key, float& field) {
    const auto* value = Find(key);
    if (!value) return;
    if (!value->is_number()) Reject(key, "expected a number");
    value->get_to(field);
}

void AssetRecord::Read(std::string_view key, bool& field) {
    const auto* value = Find(key);
    if (!value) return;
    if (!value->is_boolean()) Reject(key, "expected true or false");
    value->get_to(field);
}

void AssetRecord::Read(std::string_view key, std::string& field) {
    const auto* value = Find(key);
    if (!value) return;
    if (!value->is_string()) Reject(key, "expected a text");
    value->get_to(field);
}

void AssetRecord::Read(std::string_view key, std::vector<int>& field) {
    const auto* value = Find(key);
    if (!value) return;
    if (!value->is_array() || !std::all_of(value->begin(), value->end(), IsInt))
        Reject(key, "expected a list of whole numbers");
    value->get_to(field);
}

void AssetRecord::ReadObject(std::string_view key, const Reader& read) {
    if (const auto* value = Find(key)) Visit(*value, PlaceOf(key), read);
}

// Does not count as reading: a key that is merely tested here is still reported as unknown unless
// something reads it.
bool AssetRecord::Has(std::string_view key) const {
    return object.contains(key);
}

int AssetRecord::ReadEach(std::string_view key, const Reader& read, const std::function<void()>& onNull) {
    const auto* list = Find(key);
    if (!list) return 0;
    if (!list->is_array()) Reject(key, "expected a list");

    int nulls = 0;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].is_null()) {
            ++nulls;
            if (onNull) onNull();
        } else {
            // The index counts null entries too, so it matches the position in the file: in [null,
            // {...}] the object is entry 1.
            Visit((*list)[i], EntryPlace(PlaceOf(key), i, (*list)[i]), read);
        }
    }
    return nulls;
}

void AssetRecord::Reject(std::string_view key, const std::string& reason) const {
    throw std::runtime_error(PlaceOf(key) + ": " + reason);
}

void AssetRecord::Visit(const json& source, std::string place, const Reader& read) {
    if (!source.is_object())
        throw std::runtime_error((place.empty() ? "the top level" : place) + ": expected an object");

    AssetRecord record(source, std::move(place));
    read(record);
    // Must follow the reader, since keysRead is complete only then. A reader that skips a field
    // under some condition thereby makes that field an error.
    for (const auto& field : source.items())
        if (std::ranges::find(record.keysRead, field.key()) == record.keysRead.end())
            record.Reject(field.key(), "unknown field");
}

const json* AssetRecord::Find(std::string_view key) {
    const auto found = object.find(key);
    if (found == object.end()) return nullptr;
    // Stores a view of the key inside the JSON object, not of the caller's argument, which may be
    // gone by the time Visit compares. The object outlives the record.
    keysRead.push_back(found.key());
    return &*found;
}

std::string AssetRecord::PlaceOf(std::string_view key) const {
    // Places grow from the outside in: inside "units[71] (unitType 178)" the key "cost" becomes
    // "units[71] (unitType 178).cost".
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

} // namespace tessivar
