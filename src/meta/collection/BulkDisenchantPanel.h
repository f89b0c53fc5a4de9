#pragma once

#include "meta/collection/FadingPanel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TaskFwd.h"

namespace tessivar {

struct BulkDisenchantPreview;

// Lists the surplus copies by rarity, disenchants them all when confirmed, and shows the outcome.
class BulkDisenchantPanel : public tessivar::FadingPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    // Besides `cancelButton`.
    SCENE_LIST(Button, closeButtons);
    SCENE_REF(Button, confirmButton);
    SCENE_REF(Button, cancelButton);
    SCENE_REF(Label, totalCountText);
    SCENE_REF(Label, totalDustText);
    SCENE_REF(Widget, resultContainer);
    SCENE_REF(Label, resultText);
    // One for each rarity that has a surplus: `rarity` (its enumerator's name), `countText` and `dustText`.
    SCENE_VALUE(QVariantList, rarityRows, SetRarityRows);

    // The number of copies and their dust; never for none.
    Event<int, int> OnDisenchanted;

    void Show(const BulkDisenchantPreview& preview);

private:
    void Awake() override;
    Task<> OnConfirmClicked();
    void OnCancelClicked();
    void ShowResult(int count, int dust);

    bool isProcessing = false;
};

} // namespace tessivar
