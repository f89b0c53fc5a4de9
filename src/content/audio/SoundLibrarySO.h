#pragma once

#include "content/audio/SoundTypes.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tessivar {

// Which clip each track and each cue plays.
struct SoundLibrarySO {
    // Reads Audio/SoundLibrary.json, whose fields are named like bgmMainMenu and sfxCardDraw. Nothing when
    // it is missing, or malformed, which is logged.
    static std::optional<SoundLibrarySO> Shipped();

    // Empty when there is no clip. A few types borrow a relative's clip while they lack their own.
    std::string_view GetBGM(BGMType type) const;
    std::string_view GetSFX(SFXType type) const;

    std::map<BGMType, std::string> music;
    std::map<SFXType, std::string> effects;
};

} // namespace tessivar
