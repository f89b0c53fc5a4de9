/*
 * Builds each side's draw pile from its deck list, deals the opening hands, and moves cards
 * between hand, draw pile and discard pile after that. Draws go through `DrawOne`, which turns an
 * exhausted pile into fatigue damage. `InitDecksAndHandsIfAuthority` has to come first: it sets
 * the match salt used by the seeded shuffles, and `Redeal` does nothing before it. Some methods,
 * such as `SwapCards` and `ConsumeAndReplace`, leave it to the caller to sync the hand.
 */
#include "net/cards/Dealer.h"

#include <algorithm>
#include <utility>

#include "actionqueue/GameAction.h"
#include "content/campaign/CampaignDecks.h"
#include "net/BattleMatch.h"
#include "net/MatchContext.h"
#include "net/ports/IBattleInputState.h"
#include "platform/realtime/SessionRunner.h"
#include "platform/runtime/Random.h"

namespace tessivar {
namespace {

constexpr int DealSalt = 0;
constexpr int RedealSalt = 1;
constexpr int RecycleSalt = 20983;
constexpr int ShuffleSaltPerTick = 17;
constexpr int SideSalt = 1237;

std::uint32_t CurrentTick(const NetworkObject& network) {
    // The runner is asked only once the object is spawned. Before that the tick counts as 0, and
    // the salts and the side alone make the seed.
    return network.IsSpawned() ? network.Runner()->Tick() : 0;
}

} // namespace

// The match salt fills the upper 32 bits, and is widened first because a 32-bit value can't be
// shifted by 32. The lower half mixes salt, tick and side: at tick 100 with salt 0, side 0 gets
// 100 and side 1 gets 100 ^ 1237 = 1201.
std::uint64_t Dealer::MakeSeed(int side, int salt) const {
    const std::uint32_t seed = salt ^ CurrentTick(match.network) ^ (side * SideSalt);
    return std::uint64_t{matchSalt} << 32 | seed;
}

void Dealer::ShuffleDeck(int side) {
    // The tick is multiplied because `MakeSeed` mixes in the plain tick as well: unscaled, the two
    // would cancel out and each reshuffle of a side would use the same seed.
    const auto salt = static_cast<int>(CurrentTick(match.network) * ShuffleSaltPerTick);
    match.piles.draw[side].Shuffle(MakeSeed(side, salt));
}

void Dealer::InitDecksAndHandsIfAuthority() {
    // Authority is tested first, so a peer without it leaves `hasDealt` unset and can still deal
    // if it gains authority later.
    if (!match.network.HasStateAuthority() || std::exchange(hasDealt, true)) return;
    matchSalt = static_cast<std::uint32_t>(Random::Shared().Next());
    match.deckSources.LoadSelectedDeckFromUserData();
    // Reset before dealing, since a deck too short for the opening hand already causes fatigue,
    // which sets this field.
    match.block.SetLastFatigueSide(-1);
    for (const int side : BothSides)
        DealSide(side, DealSalt);
}

void Dealer::Redeal(int side) {
    if (hasDealt) DealSide(side, RedealSalt);
}

void Dealer::DealSide(int side, int salt) {
    ResetRuntimePilesFromDeckList(side, salt);
    // The old hand is dropped, not returned: the pile has just been rebuilt from the whole list,
    // so returning it would duplicate cards. Drawing then needs the empty slots.
    match.hands.Clear(side);
    const bool goesFirst = side == match.seating.ActiveSide();
    FillHandToSize(side, goesFirst ? match.settings.startingHandFirst : match.settings.startingHandSecond);
    match.handSync.SendHandSyncPrivateToSideIfAuthority(side);
}

// Each card that the piles cannot supply costs fatigue.
void Dealer::FillHandToSize(int side, int targetSize) {
    // Counts attempts and not cards gained, so it ends even on an empty pile: with 3 held and a
    // target of 5, it tries twice.
    for (int held = match.hands.CountHandCards(side); held < std::min(targetSize, MaxHandSize); ++held)
        TryDrawOneToEmptyHandSlotIfAuthority(side);
}

// The tutorial's decks and a campaign opponent's are scripted, and are drawn in the order of their lists.
void Dealer::ResetRuntimePilesFromDeckList(int side, int salt) {
    match.deckLists.BuildDefaultDeckIfNeededForSide(side);
    match.deckLists.EnsureDeckWithinLimitForSide(side);
    const auto& deck = match.deckLists.GetDeckListForSide(side);
    const int count = std::min(static_cast<int>(std::ssize(deck)), match.deckLists.GetDeckLimitClamped());
    match.piles.EnsureRuntimeCapacityForSide(side, count, count);
    auto& pile = match.piles.draw[side];
    pile.Stack(deck);
    match.piles.discard[side].Clear();

    // The pile is left as stacked for both sides of a tutorial, but only for side 1 of a campaign
    // stage. A stage without a deck of its own falls through to the shuffle.
    if (MatchContext::IsTutorial())
        match.log.Info("[Deck] Tutorial {0}fixed draw order: {1}장 (no shuffle)", side == 0 ? "" : "AI ",
                       pile.Count());
    else if (side == 1 && MatchContext::IsCampaignStage() &&
             CampaignDecks::HasStageDeck(MatchContext::CampaignStageId()))
        match.log.Info("[Deck] Campaign AI fixed draw order: {0}장 (no shuffle)", pile.Count());
    else
        pile.Shuffle(MakeSeed(side, salt));
}

void Dealer::SwapCards(int side, std::span<const std::uint8_t> slots) {
    std::vector<CardId> returned;
    for (const int slot : slots) {
        // Bad and empty slots are skipped. So is a slot listed twice, as its first mention has
        // already emptied it.
        if (!IsHandSlot(slot) || match.hands.GetHandId(side, slot) == CardId::None) continue;
        returned.push_back(match.hands.GetHandId(side, slot));
        match.hands.SetHandId(side, slot, CardId::None);
    }
    // Replacements are drawn before the returned cards go back to the deck, so a swap can't hand
    // back the card just given up.
    for (std::size_t drawn = 0; drawn < returned.size(); ++drawn)
        TryDrawOneToEmptyHandSlotIfAuthority(side);
    for (const CardId card : returned)
        match.piles.AddToBottomOfDeck(side, card);
    ShuffleDeck(side);
    match.log.Info("[Mulligan] Side {0} swapped {1} cards", side, returned.size());
}

CardId Dealer::DrawOne(int side) {
    // Recycling comes before the pop. With the setting off, an empty draw pile costs fatigue even
    // while the discard pile holds cards.
    if (match.settings.reshuffleDiscardWhenEmpty)
        match.piles.TryRecycleDiscardIntoDraw(side, MakeSeed(side, RecycleSalt));
    const CardId card = match.piles.PopDraw(side);
    if (card == CardId::None) ApplyFatigueDamageIfAuthority(side);
    return card;
}

void Dealer::ApplyFatigueDamageIfAuthority(int side) {
    if (!match.network.HasStateAuthority()) return;
    const auto& state = match.state;
    auto& block = match.block;
    // Each failed draw hurts one more than the side's last: three of them cost 1, 2 and 3, so 6 in
    // all.
    const int damage = state.fatigue[side] + 1;
    block.SetFatigueOf(side, damage);
    block.SetBaseHPOf(side, std::max(0, state.baseHp[side] - damage));
    block.SetLastFatigueSide(ClampSide(side));
    block.SetLastFatigueDamage(damage);
    block.SetFatigueEventId(state.fatigueEventId + 1);
    // Comes after the base's health is written, since this hit may decide the match.
    match.end.CheckAndEndMatchIfNeeded();
}

bool Dealer::TryDrawOneToEmptyHandSlotIfAuthority(int side) {
    // The slot is looked for before drawing, so a full hand loses no card and takes no fatigue.
    const int slot = match.hands.FindFirstEmptyHandSlot(side);
    if (slot < 0 || !match.network.HasStateAuthority()) return false;
    const CardId card = DrawOne(side);
    match.hands.SetHandId(side, slot, card);
    return card != CardId::None;
}

Dealer::DrawResult Dealer::AttemptDraw(int side, std::string_view logTag) {
    const CardId card = DrawOne(side);
    if (card == CardId::None) return DrawResult::Exhausted;
    // Here the card is drawn before room is looked for, so a full hand burns it to the discard
    // pile.
    if (match.hands.Add(side, card) >= 0) return DrawResult::Drawn;

    match.piles.PushDiscard(side, card);
    match.messenger.Send(wire::RPC_OverflowFx, side, card);
    Log::Info("[{0}] OVERFLOW: side={1} card={2}", logTag, side, card);
    return DrawResult::Burned;
}

int Dealer::DrawCards(int side, int count) {
    const int heldBefore = match.hands.GetPlayerHandCount(side);
    int drawn = 0;
    int burned = 0;
    // Burned cards count towards the request: asking for 3 with room for 1 draws one, burns two
    // and returns 1. The first failed draw ends the loop, so one call costs fatigue at most once.
    while (drawn + burned < count) {
        const auto result = AttemptDraw(side, "DrawCards");
        if (result == DrawResult::Exhausted) break;
        ++(result == DrawResult::Drawn ? drawn : burned);
    }

    if (drawn > 0) {
        if (auto* input = IBattleInputState::Find(); input && input->MySide() == side)
            input->BeginDrawAnimation();
        match.handSync.SendHandSyncPrivateToSideIfAuthority(side);
        match.messenger.Send(wire::RPC_DrawHandFx, side, drawn, heldBefore, BattleEvents::DrawFxFlag_None);
        Log::Info("[DrawCards] side={0} requested={1} actual={2} overflow={3}", side, count, drawn, burned);
    } else if (burned > 0) {
        Log::Info("[DrawCards] side={0} ALL OVERFLOW: count={1}", side, burned);
    }
    return drawn;
}

// Here an exhausted pile does not end the draw: every attempt takes its own fatigue.
void Dealer::BroadcastTurnStartDrawHandFxIfAuthority() {
    if (!match.network.HasStateAuthority()) return;
    const int side = match.seating.ActiveSide();
    const int heldBefore = match.hands.GetPlayerHandCount(side);
    int flag = BattleEvents::DrawFxFlag_None;
    for (int attempt = 0; attempt < match.settings.turnStartDrawCount; ++attempt)
        if (AttemptDraw(side, "TurnStartDraw") == DrawResult::Burned) flag = BattleEvents::DrawFxFlag_Burn;

    // Taken from the growth of the hand, so burned and failed attempts are left out: two attempts
    // with one burned give 1. The message goes out even for 0, which lets it report a burn.
    const int drawn = match.hands.GetPlayerHandCount(side) - heldBefore;
    match.handSync.SendHandSyncPrivateToSideIfAuthority(side);
    match.messenger.Send(wire::RPC_DrawHandFx, side, drawn, heldBefore, flag);
    if (drawn <= 0 || !match.resolution.Queue()) return;
    match.resolution.Enqueue(GameAction::OnCardDrawTrigger(side, drawn));
    Log::Info("[TurnStartDraw] OnCardDrawTrigger enqueued: side={0} count={1}", side, drawn);
}

bool Dealer::TryAddGeneratedCardToHandIfAuthority(int side, CardId card,
                                                  std::optional<HandOverflowRule> overflowRule) {
    if (card == CardId::None || !match.network.HasStateAuthority()) return false;
    const int heldBefore = match.hands.GetPlayerHandCount(side);
    if (match.hands.Add(side, card) < 0) {
        // The caller's rule goes before the one in the settings. Under another rule than `Discard`
        // the card reaches no pile, and the result is false either way.
        if (overflowRule.value_or(match.settings.generatedCardOverflowRule) == HandOverflowRule::Discard)
            match.piles.PushDiscard(side, card);
        return false;
    }
    match.handSync.SendHandSyncPrivateToSideIfAuthority(side);
    match.messenger.Send(wire::RPC_DrawHandFx, side, 1, heldBefore, BattleEvents::DrawFxFlag_None);
    return true;
}

// No new card is drawn into the slot; the one taken out goes to the discard pile.
CardId Dealer::ConsumeAndReplace(int side, int slot) {
    const CardId card = match.hands.ConsumeWithoutDiscard(side, slot);
    match.piles.PushDiscard(side, card);
    return card;
}

// The hand must not be empty. It may have gaps, where a mulligan ran out of cards.
CardId Dealer::TakeRandomHandCard(int side, std::string_view logTag) {
    int toSkip = Random::Shared().Range(0, match.hands.CountHandCards(side));
    int slot = 0;
    // Gaps do not use up `toSkip`, so each held card is equally likely. With cards in slots 0, 2
    // and 3 and one to skip, slot 0 is skipped, slot 1 is passed as a gap, and slot 2 is taken.
    while (match.hands.GetHandId(side, slot) == CardId::None || toSkip-- > 0)
        ++slot;
    const CardId card = match.hands.ConsumeWithoutDiscard(side, slot);
    match.log.Info("[GM] {0}: side={1} slot={2} card={3}", logTag, side, slot, card);
    return card;
}

void Dealer::DiscardRandomCards(int side, int count) {
    const int held = match.hands.CountHandCards(side);
    if (held == 0) return;
    // Unlike in `DiscardRandomFromHand`, these cards are not put on the discard pile. The limit of
    // `held` keeps `TakeRandomHandCard` from meeting an empty hand.
    for (int left = std::min(count, held); left > 0; --left)
        TakeRandomHandCard(side, "DiscardRandom");
    match.handSync.SendCurrentHandToPlayerIfAuthority(match.seating.GetPlayerBySide(side));
}

void Dealer::DiscardRandomFromHand(int side, int count) {
    const int held = match.hands.CountHandCards(side);
    if (held == 0) return;
    for (int left = std::min(count, held); left > 0; --left)
        match.piles.PushDiscard(side, TakeRandomHandCard(side, "DiscardFromHand"));
    match.handSync.SendCurrentHandToPlayerIfAuthority(match.seating.GetPlayerBySide(side));
}

void Dealer::DiscardRandomFromDeck(int side, int count) {
    auto& pile = match.piles.draw[side];
    // Stops when the pile is empty and, as it bypasses `DrawOne`, neither recycles the discard
    // pile nor costs fatigue.
    for (int left = std::min(count, pile.Count()); left > 0; --left) {
        const CardId card = pile.TakeAt(Random::Shared().Range(0, pile.Count()));
        match.piles.PushDiscard(side, card);
        match.log.Info("[GM] DiscardFromDeck: side={0} card={1} (deck {2}->{3})", side, card,
                       pile.Count() + 1, pile.Count());
    }
}

} // namespace tessivar
