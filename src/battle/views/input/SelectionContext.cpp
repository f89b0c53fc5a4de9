/*
 * Carries a single Choice from nothing, to a card and perhaps its targeting, or to an attacker.
 * Selecting a card or an attacker replaces the whole Choice, so nothing of the previous one
 * survives, while the later steps fill in more fields and are refused with a warning at the wrong
 * stage. State is written before events go out, so listeners can read the new values.
 */
#include "battle/views/input/SelectionContext.h"

#include <utility>

#include "platform/runtime/Log.h"

namespace tessivar {

void SelectionContext::SelectCard(int handIndex, tessivar::CardId cardId) {
    if (handIndex < 0 || cardId == CardId::None) return DeselectCard();
    choice = {.type = SelectionType::CardSelected, .cardIndex = handIndex, .cardId = cardId};
    lines.Info("Card selected: index={0}, id={1}", handIndex, cardId);
    OnCardSelected(handIndex, cardId);
    OnChanged();
}

void SelectionContext::DeselectCard() {
    // An attacker's choice has card index -1, so it ends here untouched.
    if (CardIndex() < 0) return;
    choice = {};
    lines.Info("Card deselected");
    OnChanged();
}

void SelectionContext::SetSummonPosition(int cellIndex, bool needsPlay, tessivar::TargetFilter playFilter) {
    if (!IsAt(SelectionType::CardSelected, "[Selection] SetSummonPosition called without card selected"))
        return;
    choice.summonPosition = cellIndex;
    // Without a target to pick, the stage stays CardSelected, which HasAllFor accepts as complete,
    // and the cell can still be changed by another call.
    if (needsPlay && playFilter != TargetFilter::None) {
        lines.Info("Summon position set: {0}, entering Play targeting (filter={1})", cellIndex, playFilter);
        // Raises OnTargetingStarted before OnChanged; the cell is already stored by then.
        BeginTargeting(TargetingType::Play, playFilter);
    } else {
        lines.Info("Summon position set: {0}, ready to summon", cellIndex);
    }
    OnChanged();
}

void SelectionContext::BeginSpellTargeting(tessivar::TargetFilter filter) {
    if (!IsAt(SelectionType::CardSelected, "[Selection] BeginSpellTargeting called without card selected"))
        return;
    lines.Info("Spell targeting started (filter={0})", filter);
    BeginTargeting(TargetingType::Spell, filter);
    OnChanged();
}

void SelectionContext::BeginTargeting(tessivar::TargetingType targeting, tessivar::TargetFilter filter) {
    choice.type = SelectionType::Targeting;
    choice.targetingType = targeting;
    choice.targetFilter = filter;
    OnTargetingStarted(targeting, filter);
}

void SelectionContext::SetTarget(int side, int cellIndex) {
    if (!IsAt(SelectionType::Targeting, "[Selection] SetTarget called without targeting mode")) return;
    // The stage stays Targeting, so a later call simply replaces the target.
    choice.targetSide = side;
    choice.targetIndex = cellIndex;
    lines.Info("Target set: side={0}, index={1} (type={2})", side, cellIndex, TargetingType());
    OnTargetSet(side, cellIndex);
    OnChanged();
}

void SelectionContext::SelectAttacker(int cellIndex) {
    choice = {.type = SelectionType::AttackReady,
              .targetingType = TargetingType::Attack,
              .attackerIndex = cellIndex};
    lines.Info("Attacker selected: {0}", cellIndex);
    OnAttackerSelected(cellIndex);
    OnChanged();
}

void SelectionContext::SetAttackTarget(int cellIndex) {
    if (!IsAt(SelectionType::AttackReady, "[Selection] SetAttackTarget called without attacker selected"))
        return;
    choice.attackTargetIndex = cellIndex;
    lines.Info("Attack target set: {0}", cellIndex);
    OnChanged();
}

void SelectionContext::ClearInternal(bool silent) {
    // The choice is reset in either case; `silent` only holds back the log line and the events.
    // Clearing an empty choice raises nothing.
    if (std::exchange(choice, {}).type == SelectionType::None || silent) return;
    lines.Info("Cleared");
    OnCleared();
    OnChanged();
}

bool SelectionContext::IsAt(SelectionType stage, std::string_view complaint) const {
    if (Type() != stage) Log::Warning(complaint);
    return Type() == stage;
}

bool SelectionContext::HasAllFor(tessivar::TargetingType targeting) const {
    // Once the given targeting has begun, a target is required; before any targeting, the card
    // alone is enough. A card in slot 2 placed on cell 4 is ready to summon, but after Play
    // targeting starts it waits for a side and a cell. Targeting of another kind gives false.
    return HasCard() && (TargetingType() == targeting ? HasTarget() : Type() == SelectionType::CardSelected);
}

bool SelectionContext::IsSummonReady() const {
    return HasSummonPosition() && HasAllFor(TargetingType::Play);
}

bool SelectionContext::IsSpellReady() const {
    // True for any card that is merely selected, because the kind of card is not known here; the
    // caller must tell a spell from a unit.
    return HasAllFor(TargetingType::Spell);
}

SelectionContext::SummonData SelectionContext::GetSummonData() const {
    // Makes no check of its own, so parts not yet chosen come out as -1.
    return {CardIndex(), CardId(), SummonPosition(), TargetSide(), TargetIndex()};
}

std::string SelectionContext::ToString() const {
    switch (Type()) {
    case SelectionType::None: return "[None]";
    case SelectionType::CardSelected:
        return Format("[Card:{0}={1}] Summon:{2}", CardIndex(), CardId(), SummonPosition());
    case SelectionType::Targeting:
        return Format("[{0}] Filter:{1} Target:({2},{3})", TargetingType(), TargetFilter(), TargetSide(),
                      TargetIndex());
    case SelectionType::AttackReady:
        return Format("[Attack] From:{0} To:{1}", AttackerIndex(), AttackTargetIndex());
    }
    // Reached only by a value outside the enum.
    return "[Unknown]";
}

} // namespace tessivar
