/*
 * Looks a cue up by name; "None" is found too, since the range starts at 0.
 */
#include "content/audio/SoundTypes.h"

#include "platform/runtime/Enum.h"

namespace tessivar {

std::optional<SFXType> CueNamed(std::string_view name) {
    const auto cue = EnumNames::Of<SFXType, 0, static_cast<int>(SFXType::Reward) + 1>().ValueOf(name, true);
    return cue ? std::optional(static_cast<SFXType>(*cue)) : std::nullopt;
}

} // namespace tessivar
