#pragma once

#include "ui/scene/SceneComponent.h"

namespace tessivar {

// What the lobby's main panel shows of the player, kept current for the scene to bind to.
class PlayerSummary : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_VALUE(QString, playerName, SetPlayerName);
    SCENE_VALUE(QString, iconSprite, SetIconSprite);
    SCENE_VALUE(QString, rankName, SetRankName);
    SCENE_VALUE(QString, rankSprite, SetRankSprite);
    SCENE_VALUE(QString, gold, SetGold);
    SCENE_VALUE(QString, dust, SetDust);
    SCENE_VALUE(QString, gems, SetGems);
    // The free packs as a badge counts them; empty when there are none.
    SCENE_VALUE(QString, freePacks, SetFreePacks);
    SCENE_VALUE(QString, deckName, SetDeckName);
    // Empty once every stage is cleared.
    SCENE_VALUE(QString, nextStage, SetNextStage);
    SCENE_VALUE(int, stars, SetStars);
    SCENE_VALUE(int, maxStars, SetMaxStars);
    SCENE_VALUE(bool, shopUnlocked, SetShopUnlocked);
    SCENE_VALUE(bool, pvpUnlocked, SetPvpUnlocked);

private:
    void OnEnable() override;
    void Refresh();
    void RefreshCampaign();
};

} // namespace tessivar
