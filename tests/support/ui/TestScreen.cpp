/*
 * Builds a runtime with persistent language, audio and font components, and loads scenes by name
 * or from QML text, which goes through a temporary file registered as a scene.
 */
#include "support/ui/TestScreen.h"

#include "content/audio/AudioManager.h"
#include "content/text/LocaleManager.h"
#include "platform/runtime/Files.h"
#include "support/runtime/TemporaryFolder.h"
#include "ui/scene/FontSwitcher.h"
#include "ui/widgets/Convert.h"

namespace tessivar {

TestScreen::TestScreen(std::uint64_t seed, QSize size) : screen(size), runtime(seed) {
    runtime.scenes.Persistent().Add<LocaleManager>(GameLanguage::En);
    runtime.scenes.Persistent().Add<AudioManager>();
    runtime.scenes.Persistent().Add<FontSwitcher>();
}

void TestScreen::Load(std::string_view scene) {
    runtime.scenes.Load(scene);
    pilot.Step();
}

void TestScreen::LoadQml(std::string_view qml) {
    // The folder must stay in scope until `Load` returns, since the scene is read from a file in
    // it.
    const TemporaryFolder folder;
    ReplaceFile(folder / "Inline.qml", "import QtQuick; import Tessivar.Ui; " + std::string(qml));
    host.RegisterScene("Inline", QUrl::fromLocalFile(ToQt(folder / "Inline.qml")));
    Load("Inline");
}

} // namespace tessivar
