#pragma once

#include "content/cards/CardContent.h"
#include "content/cards/UnitContent.h"
#include "net/BattleNetGameManager.h"
#include "net/cards/SpellTargets.h"
#include "support/net/Autoplayer.h"

namespace tessivar {

// The match as the local player sees it, and what the rules let that player do.
struct PlayerView {
    explicit PlayerView(const BattleNetGameManager& battle)
        : state(battle.State()), rules(battle.Rules()), side(battle.GetLocalSide()), enemy(OtherSide(side)) {
        battle.CopyLastHandTo(side, hand);
    }

    // Null for an empty slot, and for a card that there is no energy or no room for.
    const CardDef* PlayableCard(int slot) const {
        const auto* def = hand[slot] == CardId::None ? nullptr : CardContent::TryGet(hand[slot]);
        if (!def || def->cost > state.energy[side]) return nullptr;
        const bool isBoardFull = std::ranges::all_of(state.board[side], &BoardCell::IsOccupied);
        return isBoardFull && def->IsSummonCard() ? nullptr : def;
    }

    // The effect for which playing the card asks the player to choose; null when there is none.
    static const CardEffectEntry* SelectedEffect(const CardDef& def) {
        for (const auto& effect :
             def.IsSummonCard() ? UnitContent::GetEffects(def.SummonUnitType()) : def.effects)
            if (effect.RequiresSelection() && effect.trigger == EffectTrigger::OnPlay) return &effect;
        return nullptr;
    }

    // Calls `visit(side, index)` for each place that the effect may be aimed at; -1 is the base.
    template <class Visit>
    void ForEachTarget(const CardEffectEntry& effect, Visit visit) const {
        for (const int targetSide : BothSides)
            for (int cell = 0; cell < CellCount; ++cell)
                if (IsValidSpellTargetOnServer(rules, side, targetSide, cell, effect.targetFilter) &&
                    MeetsCondition(effect, state.board[targetSide][cell]))
                    visit(targetSide, cell);
        if (effect.targetFilter == TargetFilter::EnemyUnitOrBase) visit(enemy, -1);
    }

    static bool MeetsCondition(const CardEffectEntry& effect, const BoardCell& target) {
        if (!effect.IsTargetCondition()) return true;
        return (effect.condition == EffectCondition::TargetHpBelow ? target.hp : target.atk) <=
               effect.conditionValue;
    }

    Move Attack(int attacker, int target) const {
        return {.kind = Move::Kind::Attack, .cell = attacker, .targetSide = enemy, .targetIndex = target};
    }

    Move Play(int slot) const {
        return {.kind = Move::Kind::PlayCard, .card = hand[slot], .handIndex = slot};
    }

    const BattleState& state;
    const AttackRules& rules;
    int side;
    int enemy;
    Hand hand{};
};

} // namespace tessivar
