/*
 * Touches each content source once and remembers whether all of them loaded.
 */
#include "app/boot/ContentBootstrap.h"

#include "content/campaign/CampaignConfigSO.h"
#include "content/cards/CardContent.h"
#include "content/decks/AIDeckPoolSO.h"
#include "content/decks/StarterDeckConfigSO.h"
#include "platform/runtime/Log.h"

namespace tessivar {

Routine ContentBootstrap::InitializeCo() {
    // The flag is set before loading, so a second call returns at once, even after a failure.
    if (std::exchange(initialized, true)) co_return;
    if (log) Log::Info("[ContentBootstrap] Loading the content");
    // The chain stops at the first source that fails, leaving the later ones untried.
    succeeded = CardContent::Database() && StarterDeckConfigSO::Shipped() && CampaignConfigSO::Shipped() &&
                AIDeckPoolSO::Shipped();
    if (succeeded) {
        if (log) Log::Info("[ContentBootstrap] Content loaded");
    } else {
        Log::Error("[ContentBootstrap] The content could not be loaded: check the asset folder");
    }
}

} // namespace tessivar
