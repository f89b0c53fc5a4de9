#include "battle/views/world/BattleStage.h"

#include "content/audio/SceneAudioTrigger.h"
#include "content/cards/CardTraits.h"
#include "net/BattleComponents.h"
#include "net/BattleNetGameManager.h"
#include "net/MatchContext.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Scene.h"

namespace tessivar {

void BattleStage::Awake() {
    if (!BattleNetGameManager::Instance()) AddBattleComponents(GetScene());
    GetScene().Add<SceneAudioTrigger>(BGMType::Battle);

    const Element element = ParseEnum<Element>(MatchContext::AiDeckElement()).value_or(Element::None);
    const bool hasCountry = MatchContext::IsSinglePlayer() && element != Element::All;
    SetRegion(ToQt(EnumName(hasCountry ? element : Element::None)));
}

} // namespace tessivar
