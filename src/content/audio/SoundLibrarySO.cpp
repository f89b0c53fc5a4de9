/*
 * Parses the library file into two maps from type to clip, and answers lookups from them with a
 * fallback for a few types. One bad field makes Parse throw, so Shipped returns either a whole
 * library or nothing.
 */
#include "content/audio/SoundLibrarySO.h"

#include "platform/runtime/Assets.h"
#include "platform/runtime/Log.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace tessivar {
namespace {

constexpr std::string_view AssetPath = "Audio/SoundLibrary.json";
// One past the highest value of either enum, 821, so one limit serves tracks and cues alike.
constexpr int SoundTypeLimit = static_cast<int>(SFXType::Reward) + 1;

// False when the field's name is not the prefix followed by the name of a type.
template <typename Type>
bool AddClip(std::map<Type, std::string>& clips, std::string_view prefix, std::string_view field,
             const std::string& clip) {
    if (!field.starts_with(prefix)) return false;
    // "bgmMainMenu" leaves "MainMenu", which is 1. The range starts at 1, so None cannot be given
    // a clip.
    const auto value = EnumNames::Of<Type, 1, SoundTypeLimit>().ValueOf(field.substr(prefix.size()));
    if (value) clips[static_cast<Type>(*value)] = clip;
    return value.has_value();
}

SoundLibrarySO Parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text);
    SoundLibrarySO library;
    for (const auto& [field, clip] : json.items()) {
        if (!clip.is_string()) throw std::runtime_error("'" + field + "' is not a path");
        if (!AddClip(library.music, "bgm", field, clip) && !AddClip(library.effects, "sfx", field, clip))
            throw std::runtime_error("'" + field + "' names no track or cue");
    }
    return library;
}

// The view points into the map's string, so it must not outlive the library or a change to that
// entry.
template <typename Type>
std::string_view ClipOf(const std::map<Type, std::string>& clips, Type type) {
    const auto found = clips.find(type);
    return found == clips.end() ? std::string_view() : found->second;
}

} // namespace

std::optional<SoundLibrarySO> SoundLibrarySO::Shipped() {
    try {
        if (const auto text = Assets::Current().Read(AssetPath)) return Parse(*text);
    } catch (const std::exception& error) {
        // Parse errors of the JSON library arrive here as well as those thrown above. A missing
        // file is not logged.
        Log::Error("[AudioManager] {0}: {1}", AssetPath, error.what());
    }
    return std::nullopt;
}

std::string_view SoundLibrarySO::GetBGM(BGMType type) const {
    const auto clip = ClipOf(music, type);
    // An empty path in the file counts as no clip. The second call asks for Battle, so it cannot
    // repeat.
    return clip.empty() && type == BGMType::BattleIntense ? GetBGM(BGMType::Battle) : clip;
}

std::string_view SoundLibrarySO::GetSFX(SFXType type) const {
    if (const auto clip = ClipOf(effects, type); !clip.empty()) return clip;
    switch (type) {
    case SFXType::CardSummon:
    case SFXType::CardSpell: return GetSFX(SFXType::CardPlay);
    case SFXType::Block: return GetSFX(SFXType::Hit);
    default: return {};
    }
}

} // namespace tessivar
