/*
 * Lists a hand's occupied slots in order as card(number), leaving a separator after the last.
 */
#include "net/cards/Hand.h"

#include "platform/runtime/Format.h"

namespace tessivar {

std::string HandListing::ToString() const {
    std::string text;
    for (const CardId card : hand)
        if (card != CardId::None) text += Format("{0}({1}), ", card, ToInt(card));
    return text;
}

} // namespace tessivar
