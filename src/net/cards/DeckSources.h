#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/ports/IPlayerDecks.h"
#include "net/state/Sides.h"
#include "platform/realtime/PlayerRef.h"

namespace tessivar {

class BattleMatch;

// Decides which deck each side plays: by the kind of match, then by a chain of fallbacks. In a two-player
// session side 1 mirrors side 0 until its own deck arrives.
class DeckSources {
public:
    explicit DeckSources(BattleMatch& match);

    void LoadSelectedDeckFromUserData();
    // On the peer without authority.
    void SubmitLocalDeckToHost();

private:
    void LoadCampaignDeck(const std::string& stageId);
    bool TryLoadSavedDeck();
    bool TryLoadStarterDeck();
    void LogSavedDecks(const std::optional<PlayerDecks>& saved) const;

    void SetupAIDeckIfNeeded();
    bool TryLoadPoolDeckForAI();
    bool TryLoadStarterDeckForAI();

    void HandleSubmission(PlayerRef sender, const std::vector<std::uint16_t>& cardIds);
    void ApplyReceivedDeckForSide(int side, std::span<const int> cardIds);
    void UseChecked(int side, std::span<const int> cardIds, std::string_view source);

    BattleMatch& match;
    PerSide<bool> hasSubmitted;
};

} // namespace tessivar
