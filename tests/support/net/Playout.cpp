/*
 * Plays a freshly spawned match to its end with the autoplayer and reports the outcome, or the
 * first fault met on the way. Run takes the match past the mulligan, then alternates between
 * ComeToRest, which steps until nothing is pending and checks the invariants, and Advance, which
 * makes one move or gives the computer a frame. A subscription to the host's action queue counts
 * the moves, and that count reveals both stalls and refused moves. The free functions after it
 * gather decks and build setups for such matches.
 */
#include "support/net/Playout.h"

#include "content/campaign/CampaignConfigSO.h"
#include "content/campaign/CampaignDecks.h"
#include "content/decks/AIDeckPoolSO.h"
#include "content/decks/StarterDeckConfigSO.h"
#include "net/MatchContext.h"
#include "net/ports/ICampaignStages.h"
#include "support/net/Autoplayer.h"
#include "support/net/MatchInvariants.h"

namespace tessivar {
namespace {

constexpr int MaxTurns = 1000;
// Two minutes of ticks, twice the 60 second turn of QuickBattleSettings, so a turn can time out
// before the match counts as stalled.
constexpr int MaxFramesWithoutAMove = 2 * 60 * TicksPerSecond;

class Referee {
public:
    Referee(TestMatch& match, const PlayoutOptions& options)
        : match(match), options(options), random(options.seed) {}

    Playout Run() {
        // Subscribed before the match is stepped here, so that no move escapes the count. The
        // host's queue is enough, because the host is the authority for both sides.
        match.Host().Components().actionQueue.OnActionEnqueued.Subscribe(
            subscriptions, [this](const GameAction& action) { Count(action); });
        match.RunToMulligan();
        if (options.checksInvariants) invariants.emplace(match);
        // HasGuest converts to 0 or 1, so this visits side 0 alone, or sides 0 and 1.
        for (int side = 0; side <= match.HasGuest(); ++side)
            Mulligan(match.PeerOf(side));
        match.StartPlaying();

        // ComeToRest runs before matchEnded is tested, so the final position is checked too, and
        // an end reached while settling stops the loop before another move is asked for.
        while (!result.fault && ComeToRest() && !state.matchEnded)
            Advance();
        result.turns = state.turnCount;
        if (!state.winner.IsNone()) result.winnerSide = match.Host()->GetSideOfPlayer(state.winner);
        return result;
    }

private:
    // Only a move, or the turn that it began, puts an action into the queue from outside.
    void Count(const GameAction& action) {
        if (action.type == GameActionType::TurnStart || action.type == GameActionType::OnCardDrawTrigger)
            return;
        ++result.moves;
        idleFrames = 0;
        // Multiplying before each addition makes the order count: from 0, the values 1 then 2 give
        // 1000005, but 2 then 1 give 2000007. The arithmetic is unsigned and wraps, so a value of
        // -1 simply subtracts one.
        for (const int value : {action.cardId, action.sourceIndex, action.targetIndex, action.summonIndex})
            result.fingerprint = result.fingerprint * 1'000'003 + static_cast<std::uint64_t>(value);
    }

    void Mulligan(TestPeer& peer) {
        const auto scope = peer.runtime.Enter();
        auto& battle = peer.Manager();
        battle.RequestMulligan(options.style == PlayStyle::Greedy ? ChooseGreedyMulligan(battle)
                                                                  : ChooseRandomMulligan(random));
    }

    bool Step() {
        match.Step();
        // Count puts idleFrames back to 0, so the limit runs from the last counted move. Turn 1000
        // may still be played; turn 1001 is a fault.
        if (++idleFrames > MaxFramesWithoutAMove || state.turnCount > MaxTurns)
            result.fault = Format("The match stalled in turn {0}", state.turnCount);
        return !result.fault;
    }

    // A turn that times out meanwhile sets things moving again.
    bool ComeToRest() {
        // IsQuiet does not see messages under way. A guest whose turn count differs from the
        // host's has yet to receive the new turn, and would choose its move from an old position.
        while (!match.IsQuiet() || (match.HasGuest() && match.Guest().State().turnCount != state.turnCount))
            if (!Step()) return false;
        if (invariants) result.fault = invariants->FindBroken();
        return !result.fault;
    }

    void Advance() {
        const int side = state.currentTurnSide;
        // The computer has no TestPeer, and PeerOf(1) would dereference null. One frame is run
        // instead, and only the limits in Step catch a computer that does nothing.
        if (side == 1 && !match.HasGuest()) {
            Step();
            return;
        }
        const int movesBefore = result.moves;
        const Move move = MakeMoveOf(match.PeerOf(side));
        // A guest's request has to cross the network before the host can queue it, so the count is
        // compared only after settling. In single player the move must be queued within MakeMove
        // itself.
        if (match.HasGuest()) match.Settle();
        if (result.moves == movesBefore)
            result.fault = Format(
                "Turn {0}, side {1}: {2} with card {3}, cell {4} and target ({5},{6}) came to nothing",
                state.turnCount, side, move.kind, move.card, move.cell, move.targetSide, move.targetIndex);
    }

    Move MakeMoveOf(TestPeer& peer) {
        const auto scope = peer.runtime.Enter();
        auto& battle = peer.Manager();
        const Move move =
            options.style == PlayStyle::Greedy ? ChooseGreedyMove(battle) : ChooseRandomMove(battle, random);
        MakeMove(battle, move);
        return move;
    }

    TestMatch& match;
    const BattleState& state = match.State();
    PlayoutOptions options;
    // Both sides draw from this one generator, so changing the number or order of draws changes
    // the rest of the playout for a given seed.
    Random random;
    std::optional<MatchInvariants> invariants;
    Playout result;
    int idleFrames = 0;
    Owner subscriptions;
};

struct ShippedStages : ICampaignStages {
    const CampaignStage* GetStageConfig(std::string_view stageId) const override {
        return CampaignConfigSO::Shipped()->GetStage(stageId);
    }
};

} // namespace

Playout PlayOut(TestMatch& match, const PlayoutOptions& options) {
    return Referee(match, options).Run();
}

std::vector<NamedDeck> AllShippedDecks() {
    std::vector<NamedDeck> decks;
    const auto& starters = *StarterDeckConfigSO::Shipped();
    if (starters.basicDeck) decks.push_back({"basic", starters.basicDeck->cardIds});
    for (const auto* deck : starters.ValidDecks())
        decks.push_back({deck->element, deck->cardIds});
    for (const auto* deck : AIDeckPoolSO::Shipped()->GetValidDecks())
        decks.push_back({deck->deckId, deck->ToCardIdList()});
    for (const auto& chapter : CampaignConfigSO::Shipped()->chapters) {
        for (const auto& stage : chapter.stages) {
            // The entry goes in first and its cards are then appended in place through
            // decks.back().
            decks.push_back({stage.stageId});
            std::ranges::transform(CampaignDecks::GetStageDeck(stage.stageId),
                                   std::back_inserter(decks.back().cards), ToInt);
        }
    }
    return decks;
}

MatchSetup RandomMatchSetup(std::uint64_t seed, const std::vector<NamedDeck>& decks, bool twoPeers) {
    Random random(seed);
    // Braced initialisers are evaluated in order, so the draws are too. The delay is drawn only
    // for two peers, which means that the same seed can pick other decks in single player.
    MatchSetup setup{.seed = seed,
                     .twoPeers = twoPeers,
                     .delaySeconds = twoPeers ? random.Range(0.f, 0.15f) : 0,
                     .speedMode = random.Range(0, 4) == 0,
                     .hostDeck = random.Pick(decks).cards,
                     .guestDeck = random.Pick(decks).cards};
    setup.settings.log = true;
    // The lambda owns a copy of the generator as it stands after the draws above, and advances it
    // with each call. The guest therefore gets other values than the host, and a setup used for a
    // second match does not repeat the first; build a new one from the seed for that.
    setup.prepare = [random](TestPeer&) mutable {
        const auto strategies = EnumValues<AIStrategyType>();
        MatchContext::AiSkillLevel() = random.Value();
        MatchContext::AiStrategy() = random.Pick(strategies);
        MatchContext::PlayerRating() = random.Range(0, 1600);
    };
    return setup;
}

void EnterCampaignStage(TestPeer& peer, const std::string& stageId) {
    auto& services = peer.runtime.services;
    services.Provide<ICampaignStages>(peer.runtime.root, services.State<ShippedStages>());
    // The stage must exist, as the result is dereferenced unchecked. Called from
    // MatchSetup::prepare, this replaces the context that TestMatch has just set.
    const auto& stage = *CampaignConfigSO::Shipped()->GetStage(stageId);
    MatchContext::SetCampaignContext("", 0, stageId, "", stage.aiSkillLevel, stage.aiStrategy,
                                     stage.aiNoMisplay, stage.aiNoEarlyEnd, 0, stage.playerBaseHp,
                                     stage.aiBaseHp, false);
}

} // namespace tessivar
