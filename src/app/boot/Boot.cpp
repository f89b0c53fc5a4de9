/*
 * Adds the language and audio services to the persistent scene, then loads the scene named in the
 * launch options, or Title when that name is empty.
 */
#include "app/boot/Boot.h"

#include "app/LaunchOptions.h"
#include "content/audio/AudioManager.h"
#include "content/text/LocaleManager.h"
#include "platform/runtime/SceneManager.h"

namespace tessivar {

void Boot::Awake() {
    auto& scenes = SceneManager::Current();
    scenes.Persistent().Add<LocaleManager>();
    scenes.Persistent().Add<AudioManager>();
    const auto& first = Services::Current().State<LaunchOptions>().scene;
    scenes.Load(first.empty() ? "Title" : first);
}

} // namespace tessivar
