/*
 * Keeps a list of rows built from the mail manager's list, and remembers the selection as an id,
 * not as a row, because every list update destroys the rows and makes new ones. The detail view
 * and the claim button are filled from the selected row's copy of its mail. Both claims wait for
 * the manager under one shared flag, so only one runs at a time, and then show the rewards in the
 * popup.
 */
#include "lobby/mail/MailboxPanel.h"

#include "backend/mail/MailManager.h"
#include "content/audio/AudioManager.h"
#include "content/text/Loc.h"
#include "lobby/mail/MailItemView.h"
#include "lobby/mail/MailTexts.h"
#include "meta/rewards/RewardPopupController.h"
#include "meta/rewards/RewardPreviewGroup.h"
#include "platform/runtime/Task.h"

namespace tessivar {
namespace {

MailManager& Mail() {
    return MailManager::Instance();
}

} // namespace

void MailboxPanel::OnEnable() {
    closeButton.OnClick(WhileEnabled(), [this] { Hide(); });
    claimButton.OnClick(WhileEnabled(), [this] { ClaimAsync(); });
    claimAllButton.OnClick(WhileEnabled(), [this] { ClaimAllAsync(); });
    Mail().OnMailListUpdated.Subscribe(WhileEnabled(), [this] { RebuildList(); });
}

Task<> MailboxPanel::Show() {
    SetActive(true);
    selectedMailId.clear();
    // Clears the details left from the last time the panel was open, before the wait begins.
    ShowSelection();
    SetLoading(true);
    co_await Mail().RefreshAsync();
    SetLoading(false);
    // Loading turned the empty notice off; the rebuild decides whether it is needed.
    RebuildList();
    // The panel may have been closed during the refresh, and selecting would then mark a mail as
    // read that nobody saw.
    if (IsEnabled() && !itemViews.empty()) Select(itemViews.front()->Data().id);
}

void MailboxPanel::SetLoading(bool loading) {
    loadingIndicator.SetActive(loading);
    mailListContent.SetActive(!loading);
    emptyNotice.SetActive(false);
}

void MailboxPanel::RebuildList() {
    // The member is emptied before the rows are destroyed, so it never holds a pointer to a
    // destroyed row.
    for (auto* row : std::exchange(itemViews, {}))
        row->Destroy();
    for (const auto& mail : Mail().MailList()) {
        // Expired mail is left out only once claimed; unclaimed, it stays listed as expired.
        if (mail.IsExpired() && mail.claimed) continue;
        auto* row = mailItemTemplate.Instantiate(mailListContent);
        if (!row) continue;
        row->Setup(mail);
        row->OnSelected.Subscribe(*this, &MailboxPanel::Select);
        itemViews.push_back(row);
    }
    emptyNotice.SetActive(itemViews.empty());
    // The selection is found again by id among the new rows; if its mail is gone, the details are
    // cleared.
    ShowSelection();
}

void MailboxPanel::Select(const std::string& mailId) {
    selectedMailId = mailId;
    refusedMailId.clear();
    ShowSelection();
    // Looks up by the member, since the argument may refer to a row's own data. Mail already read
    // causes no further request.
    if (const auto* mail = Mail().FindMail(selectedMailId); mail && !mail->read)
        Mail().MarkAsReadAsync(mail->id);
}

void MailboxPanel::ShowSelection() {
    for (auto* row : itemViews)
        row->SetSelected(row->Data().id == selectedMailId);
    const auto* row = RowOf(selectedMailId);
    ShowDetail(row ? &row->Data() : nullptr);
    RefreshClaimButtons();
}

// Null empties every field, rewards included.
void MailboxPanel::ShowDetail(const MailData* mail) {
    detailTitleText.SetText(mail ? mail->title : "");
    detailBodyText.SetText(mail ? mail->body : "");
    detailTypeText.SetText(mail ? MailKindText(*mail) : "");
    detailDateText.SetText(mail ? MailDatesText(*mail) : "");
    rewardPreview->SetRewards(mail ? mail->GetRewardEntries() : std::vector<RewardEntry>());
}

void MailboxPanel::RefreshClaimButtons() {
    const auto* row = RowOf(selectedMailId);
    const auto* mail = row ? &row->Data() : nullptr;
    // Mail without rewards has no claim button, unless it is claimed or expired: then the button
    // stays to say so.
    claimButton.SetActive(mail && (mail->claimed || mail->IsExpired() || mail->HasRewards()));
    if (mail) {
        claimButton.SetInteractable(mail->CanClaim() && !isProcessing && mail->id != refusedMailId);
        claimButton.SetKey(mail->claimed       ? "mail.claimed"
                           : mail->IsExpired() ? "mail.expired"
                                               : "mail.claim");
    }

    const int unclaimed = Mail().UnclaimedCount();
    titleText.SetText(unclaimed > 0 ? Loc::Format("mail.title_count", unclaimed) : Loc::Get("mail.title"));
    claimAllButton.SetText(unclaimed > 0 ? Loc::Format("mail.claim_all_count", unclaimed)
                                         : Loc::Get("mail.claim_all"));
    claimAllButton.SetInteractable(unclaimed > 0 && !isProcessing);
}

// Null when no row has the id. The pointer is good only until the next rebuild, so don't keep it
// across a wait.
MailItemView* MailboxPanel::RowOf(const std::string& mailId) const {
    const auto row = std::ranges::find(itemViews, mailId, [](const auto* view) { return view->Data().id; });
    return row == itemViews.end() ? nullptr : *row;
}

Task<> MailboxPanel::ClaimAsync() {
    const auto* selected = RowOf(selectedMailId);
    if (isProcessing || !selected) co_return;
    // A copy, because the list may be rebuilt during the wait and the selected row destroyed with
    // it.
    const MailData mail = selected->Data();
    isProcessing = true;
    RefreshClaimButtons();
    const bool claimed = co_await Mail().ClaimRewardAsync(mail.id);
    // Recorded before the buttons are refreshed, so that the refused mail's button does not come
    // back on.
    if (!claimed) refusedMailId = mail.id;
    isProcessing = false;
    RefreshClaimButtons();
    if (!claimed) co_return;

    // Looked up afresh for the same reason, and skipped if the mail no longer has a row.
    if (auto* row = RowOf(mail.id)) row->RefreshAfterClaim();
    rewardPopup->ShowWithRewards(mail.GetRewardEntries());
    AudioManager::Play(SFXType::CardDraw);
}

Task<> MailboxPanel::ClaimAllAsync() {
    // Tests and sets the flag in one step; a claim already running, single or for all, ends this
    // one here.
    if (std::exchange(isProcessing, true)) co_return;
    RefreshClaimButtons();
    const MailRewards total = co_await Mail().ClaimAllAsync();
    isProcessing = false;
    RefreshClaimButtons();

    for (auto* row : itemViews)
        if (row->Data().claimed) row->RefreshAfterClaim();
    rewardPopup->ShowWithTotals(total.gold, total.dust, total.gems, total.packs);
    // When nothing was claimed the popup is still called with the zero totals, but no sound is
    // played.
    if (total != MailRewards{}) AudioManager::Play(SFXType::SpellHeal);
}

} // namespace tessivar
