/*
 * Turns a card identifier into text by finding its range first and then its name within that
 * range.
 */
#include "content/cards/CardId.h"

#include "platform/runtime/Enum.h"

namespace tessivar {

std::string ToString(CardId id) {
    constexpr int NamesPerRange = 100;
    const int number = ToInt(id);

    std::string_view name;
    if (CardIdHelper::IsUnit(number))
        name = EnumNames::Of<CardId, CardIdHelper::UNIT_MIN, NamesPerRange>().NameOf(number);
    else if (CardIdHelper::IsSpell(number))
        name = EnumNames::Of<CardId, CardIdHelper::SPELL_MIN, NamesPerRange>().NameOf(number);
    else if (CardIdHelper::IsSpecial(number))
        name = EnumNames::Of<CardId, CardIdHelper::SPECIAL_MIN, NamesPerRange>().NameOf(number);
    else if (id == CardId::None)
        name = "None";
    // 125 lies in the unit range but has no enumerator, and 500 lies in no range; they give "125"
    // and "500".
    return name.empty() ? std::to_string(number) : std::string(name);
}

} // namespace tessivar
