#pragma once

#include <array>
#include <string>

#include "actionqueue/BoardCell.h"
#include "content/cards/CardId.h"
#include "content/effects/EffectTypes.h"
#include "net/state/GamePhase.h"
#include "platform/runtime/Event.h"

namespace tessivar {

struct EffectResult;

// What a battle announces. Unless it says otherwise, an event is raised on both peers.
struct BattleEvents {
    using CellMask = std::array<bool, CellCount>;

    static constexpr int DrawFxFlag_None = 0;
    static constexpr int DrawFxFlag_Burn = 1;
    static constexpr int SearchSource_Deck = 0;
    static constexpr int SearchSource_Discard = 1;

    Event<GamePhase> OnPhaseChanged;
    Event<int /*side*/> OnMulliganComplete;
    Event<> OnMulliganAllDone;

    Event<int /*casterSide*/, int /*handIndex*/, CardId> CardPlayedFx;
    Event<int /*side*/, int /*drawCount*/, int /*prevHandCount*/, int /*drawFxFlag*/> DrawHandFx;
    Event<int /*side*/, CardId> OverflowFx;
    Event<int /*casterSide*/, CardId> OnSpellFizzle;

    // On the authority alone, when one unit has struck another.
    Event<int /*attackerSide*/, int /*attackerIndex*/, int /*targetSide*/, int /*targetIndex*/,
          int /*damage*/, bool /*killed*/, int /*targetUnitType*/>
        OnAttackExecuted;
    // The attacker's index is 255 when an effect did the damage.
    Event<int /*attackerSide*/, int /*attackerIndex*/, int /*damage*/> OnBaseAttacked;
    Event<int /*side*/, int /*cellIndex*/, int /*keywordId*/> OnGrantKeywordFx;

    Event<int /*side*/, CardId, int /*searchSource*/> CardSearchedFx;
    Event<int /*side*/, int /*cellIndex*/, int /*unitType*/, int /*searchSource*/> SummonedFx;
    Event<int /*side*/, CardId> DiscardRemovedFx;
    Event<int /*side*/, const std::string& /*message*/> SearchFailedFx;

    // Of the stand-alone effect system, which a live battle does not drive. The first two stay on the
    // authority.
    Event<int /*casterSide*/, int /*targetCell*/, const EffectResult&> OnEffectExecuted;
    Event<EffectTrigger, int /*side*/, int /*cellIndex*/, const EffectResult&> OnTriggerEffectExecuted;
    Event<int /*side*/, int /*cellIndex*/, int /*healAmount*/> OnFullHealFx;

    // Raised by messages that peers understand but that no rule sends.
    Event<int /*firstPlayerSide*/> OnCoinFlipResult;
    Event<> OnMulliganStart;
    Event<int /*side*/, int /*cellIndex*/, CardId, int /*unitType*/, TargetFilter> OnPlayTargetingRequired;
    Event<int /*targetSide*/, int /*targetIndex*/, int /*damage*/, bool /*killed*/> OnSpellDamage;
    Event<int /*targetSide*/, int /*targetIndex*/, int /*amount*/> OnSpellHeal;
    Event<int /*targetSide*/, const CellMask& /*targets*/, int /*damage*/, const CellMask& /*killed*/>
        OnAreaSpellDamage;
};

} // namespace tessivar
