/*
 * Shows one unit, or none, in a button and passes its clicks on with the index given to Bind.
 */
#include "battle/views/flatboard/BoardCellUI.h"

#include "platform/runtime/Format.h"

namespace tessivar {

void BoardCellUI::Bind(int index, std::function<void(int)> onClick) {
    // Cancelled even when no new callback follows, so a null `onClick` simply unbinds.
    click.Cancel();
    if (onClick) click = button.OnClick(*this, [index, onClick] { onClick(index); });
}

void BoardCellUI::SetEmpty() {
    icon.SetActive(false);
    text.SetText("");
}

void BoardCellUI::SetUnit(int unitType, int hp, int atk, std::string_view sprite, Color ownerColor) {
    icon.SetActive(true);
    icon.SetSprite(sprite);
    icon.SetColor(ownerColor);
    text.SetText(Format("T{0}\n{1}/{2}", unitType, hp, atk));
}

} // namespace tessivar
