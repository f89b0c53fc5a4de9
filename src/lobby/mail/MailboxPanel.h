#pragma once

#include "platform/runtime/TaskFwd.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class MailItemView;
class RewardPopupController;
class RewardPreviewGroup;
struct MailData;

// The mailbox: the list of mail beside the opened one, whose rewards can be claimed.
class MailboxPanel : public tessivar::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Widget, mailListContent);
    SCENE_TEMPLATE(MailItemView, mailItemTemplate);
    SCENE_REF(Widget, emptyNotice);
    SCENE_REF(Widget, loadingIndicator);
    SCENE_REF(Label, detailTitleText);
    SCENE_REF(Label, detailBodyText);
    SCENE_REF(Label, detailDateText);
    SCENE_REF(Label, detailTypeText);
    SCENE_REF(Link<RewardPreviewGroup>, rewardPreview);
    SCENE_REF(Button, claimButton);
    SCENE_REF(Label, titleText);
    SCENE_REF(Button, claimAllButton);
    SCENE_REF(Button, closeButton);
    SCENE_REF(Link<RewardPopupController>, rewardPopup);

    Task<> Show();
    void Hide() { SetActive(false); }

private:
    void OnEnable() override;
    void SetLoading(bool loading);
    void RebuildList();
    void Select(const std::string& mailId);
    void ShowSelection();
    void ShowDetail(const MailData* mail);
    void RefreshClaimButtons();
    MailItemView* RowOf(const std::string& mailId) const;
    Task<> ClaimAsync();
    Task<> ClaimAllAsync();

    std::vector<MailItemView*> itemViews;
    std::string selectedMailId;
    // A claim of this mail was refused: its button stays off until the mail is opened again.
    std::string refusedMailId;
    bool isProcessing = false;
};

} // namespace tessivar
