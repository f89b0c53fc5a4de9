#pragma once

#include "actionqueue/BattleViews.h"
#include "battle/hud/input/Aim.h"
#include "ui/scene/SceneComponent.h"
#include "ui/scene/SceneProperties.h"

#include <array>

namespace tessivar {

class HandPresenter;
class NoticeView;
class UnitSelectionManager;

// Turns taps into the play of a card: choosing it in the hand, then its unit's cell and its target.
class CardPlayInput : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double CardClickDebounceTime = 0.15;

    SCENE_REF(Link<HandPresenter>, hands);
    SCENE_REF(Link<NoticeView>, notices);
    SCENE_REF(Link<UnitSelectionManager>, unitSelectionManager);

    void OnHandSlotClicked(int slot);
    // An older handler of a tap on a slot, which nothing binds: it casts a spell that needs no target as one
    // aimed at nothing, and lights the cells that such a spell affects.
    void OnHandCardClicked(int handIndex);
    // These two are for while a card is selected and the player may act.
    void HandleCellClick(BoardSide side, int cell);
    void HandleEnemyBaseClick();

    bool CanTargetEnemyBase() const;
    bool HasValidSpellTargets(const Aim& spell) const;
    // A Play effect aimed at units needs one it can see; any other always has a place to aim at, unless no
    // cell at all would do.
    bool HasValidTargets(const Aim& play) const;
    // The units of a side; with `excludeStealth`, the opponent's hidden ones are left out.
    static bool HasAnyUnit(int side, bool excludeStealth);
    static void FillUnitMask(CellSet& mask, int side, bool excludeStealth);
    // An empty enemy cell is valid for an aim that may take the enemy base.
    bool IsValidTarget(BoardSide side, int cell, const Aim& aim) const;
    bool IsValidSpellTarget(BoardSide side, int cell, const Aim& aim) const {
        return IsValidTarget(side, cell, aim);
    }
    // Lights the cells that the selected card may go to next, on boards that were just cleared.
    void ShowHighlights();
    // Each board's candidate cells, by BoardSide.
    using BoardMasks = std::array<CellSet, 2>;
    // Lights as targetable the boards that a filter reaches, each with its own cells; clears the others.
    void ApplyTargetMaskByFilter(TargetFilter filter, const BoardMasks& masks) const;
    // The area that the spell would cover if it were aimed there. A tap on the same cell confirms it.
    void ShowSpellPatternPreview(BoardSide side, int cell, const CardDef& spell);
    void ClearSpellPatternPreview() { previewed.reset(); }
    // Marks a cell and asks the player to act on it, until the selection changes.
    void SetSpellTargetPreview(int cell, BoardSide side);
    // Unmarks that cell and hides the unit card, when a cell is marked.
    void ClearSpellTargetPreview();

    // The marked cell, -1 while none is.
    int previewedSpellTargetIndex = -1;
    BoardSide previewedSpellTargetSide = BoardSide::Local;

private:
    struct Place {
        BoardSide side;
        int cell;
        bool operator==(const Place&) const = default;
    };

    void SelectCard(int slot);
    void HandleCardSelectedClick(Place place);
    void HandleSummonCardClick(Place place, const CardDef& card);
    void HandleSpellCardClick(Place place, const CardDef& spell);
    void HandleTargetingClick(Place place, const Aim& aim);
    void ShowSpellTargetableCells(const Aim& spell) const;
    void ShowTargetingMask(const Aim& aim) const;
    void ShowSummonableCells() const;
    void ShowPreviewMask(TargetFilter filter) const;
    void ShowPatternPreview(Place place, const Aim& aim);
    void ExecuteAt(BoardSide side, int targetIndex);
    void ExecuteSummonCard();
    void ExecuteSpellCard(int targetSide, int targetIndex);
    void TryPlaySelectedCard();

    double lastCardClickTime = -1;
    // The origin of the area that is shown, and that a second tap there confirms.
    std::optional<Place> previewed;
};

} // namespace tessivar
