/*
 * Previews the surplus copies by rarity, disenchants them on confirmation and then turns the same
 * panel into a report of the outcome. `Show` lays out the preview and undoes what an earlier
 * `ShowResult` changed. `OnConfirmClicked` waits for the player's data, and `isProcessing` blocks
 * both a second press and closing by the buttons until the answer comes.
 */
#include "meta/collection/BulkDisenchantPanel.h"

#include "backend/player/UserDataManager.h"
#include "content/audio/AudioManager.h"
#include "content/text/Loc.h"
#include "meta/collection/TraitTexts.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"

namespace tessivar {
namespace {

void SetupRarityRow(QVariantList& rows, Rarity rarity, int count, int dust) {
    // A rarity without surplus gets no row, so the list may have from none to three.
    if (count <= 0) return;
    // A count of 4 worth 20 dust gives a `countText` ending in "x4" and a `dustText` of "+20".
    rows.append(QVariantMap{{"rarity", ToQt(EnumName(rarity))},
                            {"countText", ToQt(Format("{0} x{1}", GetRarityString(rarity), count))},
                            {"dustText", ToQt(Format("+{0}", dust))}});
}

QVariantList RarityRowsOf(const BulkDisenchantPreview& preview) {
    QVariantList rows;
    SetupRarityRow(rows, Rarity::Common, preview.commonCount, preview.commonDust);
    SetupRarityRow(rows, Rarity::Rare, preview.rareCount, preview.rareDust);
    SetupRarityRow(rows, Rarity::Epic, preview.epicCount, preview.epicDust);
    return rows;
}

} // namespace

void BulkDisenchantPanel::Awake() {
    confirmButton.OnClick(*this, &BulkDisenchantPanel::OnConfirmClicked);
    cancelButton.OnClick(*this, &BulkDisenchantPanel::OnCancelClicked);
    for (const auto& button : closeButtons)
        button.OnClick(*this, &BulkDisenchantPanel::OnCancelClicked);
}

void BulkDisenchantPanel::Show(const BulkDisenchantPreview& preview) {
    SetRarityRows(RarityRowsOf(preview));
    totalCountText.SetText(Loc::Format("bulk.total_count", preview.TotalCount()));
    totalDustText.SetText(Loc::Format("bulk.total_dust", preview.TotalDust()));
    confirmButton.SetActive(true);
    // With no extras the panel still opens, but cannot be confirmed.
    confirmButton.SetInteractable(preview.HasExtras());
    confirmButton.SetText(Loc::Format("bulk.confirm_btn", preview.TotalDust()));
    cancelButton.SetText(Loc::Get("common.cancel"));
    resultContainer.SetActive(false);
    ShowAnimation();
}

Task<> BulkDisenchantPanel::OnConfirmClicked() {
    if (isProcessing || !IsShowing()) co_return;
    // Set before the wait, so that a press arriving during it finds the flag raised.
    isProcessing = true;
    confirmButton.SetInteractable(false);
    cancelButton.SetInteractable(false);
    confirmButton.SetText(Loc::Get("bulk.processing"));

    const DisenchantTotal total = co_await UserDataManager::Instance().DisenchantAllExtrasAsync();
    // Cleared before the outcome is examined, so the panel can be closed whether or not anything
    // was disenchanted.
    isProcessing = false;
    cancelButton.SetInteractable(true);
    // Nothing was disenchanted: no result is shown and `OnDisenchanted` stays silent. The confirm
    // button remains disabled until the next `Show`, and the player leaves by cancelling.
    if (total.count == 0) co_return confirmButton.SetText(Loc::Get("bulk.nothing"));
    ShowResult(total.count, total.dust);
    OnDisenchanted(total.count, total.dust);
    Log::Info("{0}{1}", Loc::Format("bulk.result_count", total.count),
              Loc::Format("bulk.result_dust", total.dust));
}

void BulkDisenchantPanel::OnCancelClicked() {
    if (!isProcessing) Hide();
}

void BulkDisenchantPanel::ShowResult(int count, int dust) {
    AudioManager::Play(SFXType::Reward);
    confirmButton.SetActive(false);
    // The cancel button now reads as a confirmation but keeps its handler, so pressing it just
    // closes the panel.
    cancelButton.SetText(Loc::Get("common.confirm"));
    SetRarityRows({});
    resultContainer.SetActive(true);
    resultText.SetText(Loc::Format("bulk.result", dust));
    // The labels that held the preview's totals now carry the actual ones, which come from the
    // finished operation.
    totalCountText.SetText(Loc::Format("bulk.result_count", count));
    totalDustText.SetText(Loc::Format("bulk.result_dust", dust));
}

} // namespace tessivar
