#pragma once

#include "net/BattleScreen.h"
#include "net/board/AttackRules.h"
#include "net/board/Boards.h"
#include "net/board/Combat.h"
#include "net/board/EnergyPools.h"
#include "net/cards/CardPlay.h"
#include "net/cards/Dealer.h"
#include "net/cards/DeckLists.h"
#include "net/cards/DeckSources.h"
#include "net/cards/HandSync.h"
#include "net/cards/Hands.h"
#include "net/cards/PileSearch.h"
#include "net/cards/Piles.h"
#include "net/flow/Departure.h"
#include "net/flow/MatchEnd.h"
#include "net/flow/MatchStart.h"
#include "net/flow/Seating.h"
#include "net/flow/StallWatch.h"
#include "net/flow/TurnFlow.h"
#include "net/opponent/ComputerOpponent.h"
#include "net/resolution/EffectSystem.h"
#include "net/resolution/Resolution.h"
#include "net/state/BattleEvents.h"
#include "net/state/BattleSettings.h"
#include "net/state/BattleState.h"
#include "net/state/ReplicatedBattle.h"
#include "net/wire/Messenger.h"
#include "net/wire/StreamTransport.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Owner.h"

namespace tessivar {

class BattleNetGameManager;

// The parts of one battle on one peer, and the order in which they start and tick. Each part owns its own
// state and handles its own messages. Those that change the match run on the authority, and only the ones a
// request or a tick can reach check for it.
class BattleMatch {
public:
    BattleMatch(BattleNetGameManager& manager, const BattleState& state);

    void Spawn();
    void Despawn();
    void Tick();
    void AdmitPlayer(PlayerRef player);

    BattleNetGameManager& manager;
    NetworkObject& network;
    // The parts read the replicated state here and write it through the setters of `block`.
    const BattleState& state;
    ReplicatedBattle& block;
    BattleSettings& settings;
    BattleEvents& events;
    const AttackRules& rules;
    SwitchedLog log{settings.log};
    // The battle's routines and subscriptions, which end as it despawns.
    Owner& whileSpawned;

    Seating seating{block, state, network};
    Messenger messenger{network, seating};
    BattleScreen screen{log};

    Boards boards{block, state, log};
    EnergyPools energy{block, state, settings};
    Hands hands{block, state};
    Piles piles;
    DeckLists deckLists{settings};

    HandSync handSync{*this};
    Dealer dealer{*this};
    DeckSources deckSources{*this};
    PileSearch pileSearch{*this};
    CardPlay cardPlay{*this};
    Combat combat{*this};
    Resolution resolution{*this};
    EffectSystem effects{*this};
    StreamTransport stream{*this};

    MatchStart start{*this};
    TurnFlow turns{*this};
    MatchEnd end{*this};
    Departure departure{*this};
    StallWatch stallWatch{*this};
    ComputerOpponent opponent{*this};

private:
    void SpawnAsAuthority();
    void SpawnAsGuest();
    void HandOverToLocalPlayer();
    void ReportPhase();
    void TickTurn();

    GamePhase lastPhase = GamePhase::Loading;
};

} // namespace tessivar
