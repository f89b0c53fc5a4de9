/*
 * Builds a text key from the enumerator's name and looks it up in the current language, so Dragon
 * becomes "tribe.dragon".
 */
#include "content/cards/CardTraits.h"

#include "content/text/Loc.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Text.h"

namespace tessivar {

std::string GetTribeName(Tribe tribe) {
    // Demon must remain the last tribe, or this bound has to move.
    if (tribe < Tribe::Human || tribe > Tribe::Demon) return {};
    return Loc::Get("tribe." + ToLower(EnumName(tribe)));
}

std::string GetElementName(Element element) {
    if (element < Element::Light || element > Element::Nature) return {};
    return Loc::Get("element." + ToLower(EnumName(element)));
}

} // namespace tessivar
