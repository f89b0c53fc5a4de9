/*
 * Passes the lookups of units, the waits and the log lines on to the ActionVisualizer, so that the
 * routines share one board and one speed. CacheSpell alone changes state here: it records the
 * spell whose element later effects take.
 */
#include "battle/views/playback/Playback.h"

#include "battle/views/playback/ActionVisualizer.h"
#include "battle/views/unit/UnitView.h"
#include "content/audio/AudioManager.h"
#include "content/cards/CardContent.h"

namespace tessivar {

UnitView* Playback::GetUnitView(int side, int index) const {
    return visualizer.GetUnitView(side, index);
}

UnitView* Playback::GetLivingUnit(int side, int index) const {
    UnitView* unit = GetUnitView(side, index);
    return unit && unit->IsAlive() ? unit : nullptr;
}

void Playback::CacheSpell(int cardId) {
    spell.cardId = cardId;
    // An unknown card still replaces cardId but leaves the element as it was: after a Fire card,
    // an unknown id goes on with Fire.
    if (const CardDef* card = CardContent::TryGetDef(cardId)) spell.element = card->GetElement();
}

Seconds Playback::Wait(float base) const {
    return Seconds(visualizer.D(base));
}

const SwitchedLog& Playback::Lines() const {
    return visualizer.lines;
}

void PlaySpellCue(Element element) {
    switch (element) {
    case Element::Light: return AudioManager::Play(SFXType::SpellLight);
    case Element::Dark: return AudioManager::Play(SFXType::SpellDark);
    case Element::Water: return AudioManager::Play(SFXType::SpellWater);
    case Element::Fire: return AudioManager::Play(SFXType::SpellFire);
    case Element::Nature: return AudioManager::Play(SFXType::SpellNature);
    // Element::None, with which a Spell starts, ends up here too.
    default: return AudioManager::Play(SFXType::CardSpell);
    }
}

} // namespace tessivar
