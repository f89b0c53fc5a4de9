/*
 * On waking, adds the battle components if the scene has no BattleNetGameManager, starts the
 * battle music and stores the match's element as the region's name.
 */
#include "battle/views/world/BattleStage.h"

#include "content/audio/SceneAudioTrigger.h"
#include "content/campaign/CampaignConfigSO.h"
#include "net/BattleComponents.h"
#include "net/BattleNetGameManager.h"
#include "net/MatchContext.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Scene.h"

namespace tessivar {
namespace {

Element CountryOfMatch() {
    // The order matters: a player match ends here, so the computer's deck is read only for other
    // matches outside the campaign.
    if (MatchContext::IsPvp()) return Element::None;
    if (!MatchContext::IsCampaignStage())
        return ParseEnum<Element>(MatchContext::AiDeckElement()).value_or(Element::None);
    const auto* campaign = CampaignConfigSO::Shipped();
    const auto* chapter = campaign ? campaign->GetChapterByStage(MatchContext::CampaignStageId()) : nullptr;
    return chapter ? chapter->element : Element::None;
}

} // namespace

void BattleStage::Awake() {
    if (!BattleNetGameManager::Find()) AddBattleComponents(GetScene());
    GetScene().Add<SceneAudioTrigger>(BGMType::Battle);
    const Element country = CountryOfMatch();
    // All is no single country, so it is stored under the name of None.
    SetRegion(ToQt(EnumName(country == Element::All ? Element::None : country)));
}

} // namespace tessivar
