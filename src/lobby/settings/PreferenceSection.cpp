/*
 * Passes each change of a sound or speed mode control to its manager, then redraws the whole
 * section from what the managers hold. The controls keep no settings of their own, so the display
 * follows the stored value even where it differs from the input. The redraw sets them silently,
 * which keeps it from setting off another change.
 */
#include "lobby/settings/PreferenceSection.h"

#include "content/audio/AudioManager.h"
#include "content/decks/SpeedModeConfig.h"
#include "content/text/Loc.h"
#include "content/text/LocaleManager.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

// A volume of 0.456 shows as "46%". The toggle shows the reverse of `muted`.
void ShowSound(float volume, bool muted, const Slider& slider, const Label& value, const Toggle& toggle) {
    slider.SetValueWithoutNotify(volume);
    value.SetText(Format("{0}%", RoundToInt(volume * 100)));
    toggle.SetValueWithoutNotify(!muted);
}

// A language may give one description for both positions of the switch.
const char* SpeedModeDescriptionKey() {
    constexpr const char* Fixed = "settings.speed_mode.desc";
    if (Loc::Has(Fixed)) return Fixed;
    return SpeedModeConfig::IsEnabled() ? "settings.speed_mode.on" : "settings.speed_mode.off";
}

} // namespace

void PreferenceSection::Awake() {
    // The generic `value` lets one helper serve the sliders' floats and the toggles' bools.
    // `apply` runs before Refresh, which would otherwise read the old setting and put the control
    // back.
    const auto bind = [this](const auto& control, auto apply) {
        control.OnValueChanged(*this, [this, apply](auto value) {
            apply(value);
            Refresh();
        });
    };
    bind(musicSlider, [](float volume) { AudioManager::Instance().SetBGMVolume(volume); });
    bind(effectsSlider, [](float volume) { AudioManager::Instance().SetSFXVolume(volume); });
    bind(musicToggle, [](bool on) { AudioManager::Instance().SetBGMMuted(!on); });
    bind(effectsToggle, [](bool on) { AudioManager::Instance().SetSFXMuted(!on); });
    bind(speedModeToggle, [](bool on) {
        SpeedModeConfig::SetEnabled(on);
        Log::Info("[SettingsPanel] Speed Mode: {0}", on ? "ON" : "OFF");
    });
    // The language buttons bypass `bind`, as Refresh has nothing to draw for them.
    koreanButton.OnClick(*this, [] { LocaleManager::Instance().SetLocale(GameLanguage::Ko); });
    englishButton.OnClick(*this, [] { LocaleManager::Instance().SetLocale(GameLanguage::En); });
}

void PreferenceSection::Refresh() {
    const auto& audio = AudioManager::Instance();
    ShowSound(audio.BGMVolume(), audio.IsBGMMuted(), musicSlider, musicValueText, musicToggle);
    ShowSound(audio.SFXVolume(), audio.IsSFXMuted(), effectsSlider, effectsValueText, effectsToggle);
    speedModeToggle.SetValueWithoutNotify(SpeedModeConfig::IsEnabled());
    // The key can depend on the mode, so it is chosen again at each redraw.
    speedModeDescription.SetKey(SpeedModeDescriptionKey());
}

} // namespace tessivar
