/*
 * Holds the player's unfinished choice in one private struct, changed only through the step
 * methods. A card goes through SelectCard, then SetSummonPosition or BeginSpellTargeting, then
 * SetTarget if targeting began; an attack goes through SelectAttacker and SetAttackTarget. The
 * data getters copy the fields as they are, so the matching readiness test belongs before them.
 */
#pragma once

#include <string>

#include "content/cards/CardId.h"
#include "content/effects/EffectTypes.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"

namespace tessivar {

// The stage reached. CardSelected covers a card both before and after its cell is set, as long as
// no targeting has begun.
enum class SelectionType : int { None, CardSelected, Targeting, AttackReady };
// Play and Spell go with the Targeting stage and Attack with AttackReady; at the other stages the
// value is None.
enum class TargetingType : int { None, SummonPosition, Play, Spell, Attack };

// What the local player has chosen so far: a card with its cell and target, or an attacker with its target.
// It checks the order of the steps and nothing else. Cells are data indexes, and -1 is none.
class SelectionContext {
public:
    struct SummonData {
        int handIndex;
        tessivar::CardId cardId;
        // The target stays -1 for a unit that was placed without targeting.
        int summonPosition, targetSide, targetIndex;
    };
    struct SpellData {
        int handIndex;
        tessivar::CardId cardId;
        int targetSide, targetIndex;
    };
    struct AttackData {
        int attackerIndex, attackTargetIndex;
    };

    // After every change, and after the change's own event.
    Event<> OnChanged;
    // Not raised when a card is deselected; that gives OnChanged alone.
    Event<int /*handIndex*/, tessivar::CardId> OnCardSelected;
    Event<tessivar::TargetingType, tessivar::TargetFilter> OnTargetingStarted;
    Event<int /*side*/, int /*cellIndex*/> OnTargetSet;
    Event<int /*cellIndex*/> OnAttackerSelected;
    // Raised by a clear that is not silent and had something to drop, but not by DeselectCard.
    Event<> OnCleared;

    SelectionType Type() const { return choice.type; }
    // Inside the class this name means the method, so the enum has to be written with its
    // namespace; the same goes for CardId and TargetFilter.
    tessivar::TargetingType TargetingType() const { return choice.targetingType; }
    int CardIndex() const { return choice.cardIndex; }
    tessivar::CardId CardId() const { return choice.cardId; }
    tessivar::TargetFilter TargetFilter() const { return choice.targetFilter; }
    int SummonPosition() const { return choice.summonPosition; }
    int TargetSide() const { return choice.targetSide; }
    int TargetIndex() const { return choice.targetIndex; }
    int AttackerIndex() const { return choice.attackerIndex; }
    int AttackTargetIndex() const { return choice.attackTargetIndex; }

    bool HasCard() const { return CardIndex() >= 0 && CardId() != tessivar::CardId::None; }
    bool HasSummonPosition() const { return SummonPosition() >= 0; }
    // Side 0 and cell 0 are valid, so (0, 0) is a target while (-1, 3) is not.
    bool HasTarget() const { return TargetSide() >= 0 && TargetIndex() >= 0; }
    bool HasAttacker() const { return AttackerIndex() >= 0; }
    bool HasAttackTarget() const { return AttackTargetIndex() >= 0; }

    // Starts over with this card; no card deselects.
    void SelectCard(int handIndex, tessivar::CardId cardId);
    // Leaves an attacker selected.
    void DeselectCard();
    // The filter counts only with `needsPlay`, and a filter of None starts no targeting either.
    void SetSummonPosition(int cellIndex, bool needsPlay, tessivar::TargetFilter playFilter);
    void BeginSpellTargeting(tessivar::TargetFilter filter);
    void SetTarget(int side, int cellIndex);
    // Starts over with this attacker.
    void SelectAttacker(int cellIndex);
    // Needs an attacker selected first; calling it again replaces the target.
    void SetAttackTarget(int cellIndex);
    void Clear() { ClearInternal(false); }
    void ClearInternal(bool silent);
    void SetLogging(bool enabled) { logChanges = enabled; }

    bool IsSummonReady() const;
    bool IsSpellReady() const;
    // The AttackReady stage alone is not enough: attacker 3 with target -1 is not ready.
    bool IsAttackReady() const { return HasAttacker() && HasAttackTarget(); }
    SummonData GetSummonData() const;
    SpellData GetSpellData() const { return {CardIndex(), CardId(), TargetSide(), TargetIndex()}; }
    AttackData GetAttackData() const { return {AttackerIndex(), AttackTargetIndex()}; }

    std::string ToString() const;

private:
    // The defaults mean that nothing is chosen. Assigning a fresh value that names only some
    // fields resets all the others, which is how a new selection drops the old one.
    struct Choice {
        SelectionType type = SelectionType::None;
        tessivar::TargetingType targetingType = tessivar::TargetingType::None;
        int cardIndex = -1;
        tessivar::CardId cardId = tessivar::CardId::None;
        tessivar::TargetFilter targetFilter = tessivar::TargetFilter::None;
        int summonPosition = -1;
        int targetSide = -1;
        int targetIndex = -1;
        int attackerIndex = -1;
        int attackTargetIndex = -1;
    };

    bool IsAt(SelectionType stage, std::string_view complaint) const;
    bool HasAllFor(tessivar::TargetingType targeting) const;
    void BeginTargeting(tessivar::TargetingType targeting, tessivar::TargetFilter filter);

    Choice choice;
    // Declared before `lines`, since members are initialized in this order and the log is built
    // from it.
    bool logChanges = true;
    SwitchedLog lines{logChanges, "[Selection] "};
};

} // namespace tessivar
