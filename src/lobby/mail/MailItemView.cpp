/*
 * Shows one mail from the copy that Setup stores, and reports a click by the mail's id. Setup must
 * come first, because the colours and the reported id are read from that copy.
 */
#include "lobby/mail/MailItemView.h"

#include "lobby/mail/MailTexts.h"

namespace tessivar {

void MailItemView::Awake() {
    // The id is copied, so it stays valid for the listeners even if one of them replaces this
    // row's data.
    selectButton.OnClick(*this, [this] { OnSelected(std::string(data.id)); });
}

void MailItemView::Setup(MailData mail) {
    data = std::move(mail);
    titleText.SetText(data.title);
    dateText.SetMarkup(MailRowDateMarkup(data));
    unreadDot.SetActive(data.CanClaim());
    expiryIcon.SetActive(!data.claimed && ExpiresSoon(data));
    claimedIcon.SetActive(data.claimed);
    SetSelected(false);
}

void MailItemView::SetSelected(bool selected) {
    MarkSelected(selected);
    // The first match wins: selection hides the claimed colour, and claimed hides the expiry
    // colour.
    background.SetColor(FromQt(selected            ? selectedColor
                               : data.claimed      ? claimedColor
                               : ExpiresSoon(data) ? expiryColor
                                                   : normalColor));
}

void MailItemView::RefreshAfterClaim() {
    Tween::Punch(Self().Scale(), 0.04f, 0.25f, 4, 0.5f);
}

} // namespace tessivar
