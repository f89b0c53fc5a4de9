/*
 * Plays the shared button click sound through `AudioManager` when called.
 */
#include "ui/scene/Sfx.h"

#include "content/audio/AudioManager.h"

namespace tessivar {

void Sfx::click() const {
    AudioManager::Play(SFXType::ButtonClick);
}

} // namespace tessivar
