/*
 * Starts a single-player match, adds the battle to the scene and fills the offers with units to
 * buy. The cell comes from the selection in the local board, and a tap on an offer turns it into a
 * summon request to that board's manager.
 */
#include "battle/views/flatboard/FlatBoardPreview.h"

#include "battle/views/flatboard/BoardCellUI.h"
#include "battle/views/flatboard/BoardView.h"
#include "content/cards/CardContent.h"
#include "content/cards/UnitContent.h"
#include "net/BattleComponents.h"
#include "net/BattleNetGameManager.h"
#include "net/MatchContext.h"
#include "platform/realtime/SessionRunner.h"

namespace tessivar {

// Both are defined here because deleting the session needs the full SessionRunner type, which the
// header only declares.
FlatBoardPreview::FlatBoardPreview() = default;
FlatBoardPreview::~FlatBoardPreview() = default;

void FlatBoardPreview::Start() {
    MatchContext::Clear();
    MatchContext::IsSinglePlayer() = true;
    session = std::make_unique<SessionRunner>();
    session->StartSinglePlayer();

    auto settings = ShippedBattleSettings();
    settings.startingEnergy = settings.maxEnergy;
    settings.autoReturnToLobby = false;
    auto& manager = AddBattleComponents(GetScene(), settings).manager;
    // Answers the mulligan at once with an empty list, so the player is not asked to choose.
    manager.OnPhaseChanged.Subscribe(*this, [&manager](GamePhase phase) {
        if (phase == GamePhase::Mulligan) manager.RequestMulligan({});
    });
    endTurnButton.OnClick(*this, [&manager] { manager.RequestEndTurn(); });
    OfferUnits();
}

void FlatBoardPreview::OfferUnits() {
    auto offer = offers.begin();
    for (const auto& card : CardContent::GetAllCards()) {
        const auto* unit = UnitContent::TryGetDef(card.SummonUnitType());
        // A card without a unit definition uses up no offer, and cards left over once the offers
        // are full are passed by.
        if (!unit || offer == offers.end()) continue;
        auto& cell = **offer++;
        cell.SetUnit(unit->unitType, unit->maxHp, unit->atk, unit->sprite, {});
        cell.Bind(unit->unitType, [this](int unitType) {
            // Checked at each tap, because the manager and the selection can both be set after the
            // offers are bound.
            if (localBoard && localBoard->manager && localBoard->SelectedDataIndex() >= 0)
                localBoard->manager->RequestSummon(localBoard->SelectedDataIndex(), unitType);
        });
    }
}

void FlatBoardPreview::Update() {
    const auto* manager = BattleNetGameManager::Find();
    SetMyTurn(manager && manager->IsNetSpawned() && manager->CurrentPhase() == GamePhase::Playing &&
              manager->IsLocalPlayerTurn());
}

} // namespace tessivar
