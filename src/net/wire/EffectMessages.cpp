/*
 * Connects the messages that announce what happens in a match to the events that the rest of the
 * game listens to. RouteEffectMessages registers the handlers with the match's messenger; on
 * arrival a handler takes the decoded arguments, converts them where the event wants another form,
 * and raises the event. The handlers keep references into the match, so it has to outlive them.
 * Two obsolete requests just get a warning.
 */
#include "net/wire/EffectMessages.h"

#include "content/audio/AudioManager.h"
#include "net/BattleMatch.h"
#include "platform/runtime/Event.h"

namespace tessivar {
namespace {

using namespace wire;

// Bit n stands for cell n: 5, binary 101, marks cells 0 and 2. Bits from CellCount up are ignored.
BattleEvents::CellMask ToCellMask(int bits) {
    BattleEvents::CellMask mask{};
    for (int cell = 0; cell < CellCount; ++cell)
        mask[cell] = (bits >> cell & 1) != 0;
    return mask;
}

// 255 becomes -1, the events' mark for the base; other numbers pass unchanged.
int ToCellOrBase(int index) {
    return index == TargetIndexNone ? -1 : index;
}

// A handler that writes the message's arguments into the log line, and then raises the event.
template <class... Args>
auto LogAndRaise(const SwitchedLog& log, const char* pattern, const Event<Args...>& event) {
    return [&log, pattern, &event](Args... args) {
        // The arguments are needed again for the event, so they must not be moved into the log
        // call.
        log.Info(pattern, args...);
        event(args...);
    };
}

void RouteMatchStart(Messenger& messenger, const BattleEvents& events, const SwitchedLog& log) {
    messenger.On(RPC_BroadcastCoinFlipResult,
                 LogAndRaise(log, "[RPC] CoinFlipResult: firstPlayerSide={0}", events.OnCoinFlipResult));
    messenger.On(RPC_BroadcastMulliganStart, LogAndRaise(log, "[RPC] MulliganStart", events.OnMulliganStart));
    messenger.On(RPC_BroadcastMulliganComplete,
                 LogAndRaise(log, "[RPC] MulliganComplete: side={0}", events.OnMulliganComplete));
    messenger.On(RPC_BroadcastMulliganAllDone,
                 LogAndRaise(log, "[RPC] MulliganAllDone", events.OnMulliganAllDone));
}

void RouteCards(Messenger& messenger, const BattleEvents& events, const SwitchedLog& log) {
    // std::cref hands over a reference to the event itself, so a message reaches the listeners it
    // has at that moment, not those of a copy made while routing.
    messenger.On(RPC_PlayCardFx, std::cref(events.CardPlayedFx));
    messenger.On(RPC_DrawHandFx, std::cref(events.DrawHandFx));
    messenger.On(RPC_OverflowFx,
                 LogAndRaise(log, "[Cards] RPC_OverflowFx: side={0} cardId={1}", events.OverflowFx));
    messenger.On(RPC_CardSearchedFx, std::cref(events.CardSearchedFx));
    messenger.On(RPC_SummonedFx, std::cref(events.SummonedFx));
    messenger.On(RPC_DiscardRemovedFx, std::cref(events.DiscardRemovedFx));
    messenger.On(RPC_SearchFailedFx, std::cref(events.SearchFailedFx));
    messenger.On(RPC_SpellFizzle, [&](int side, CardId card) {
        log.Info("[Card] ★ RPC_SpellFizzle: side={0}, cardId={1}", side, ToInt(card));
        events.OnSpellFizzle(side, card);
        AudioManager::Play(SFXType::CardDiscard);
    });
}

void RouteBoardEffects(Messenger& messenger, const BattleEvents& events) {
    messenger.On(RPC_BaseAttackFx, std::cref(events.OnBaseAttacked));
    messenger.On(RPC_GrantKeywordFx, std::cref(events.OnGrantKeywordFx));
    messenger.On(RPC_FullHealFx, std::cref(events.OnFullHealFx));
    messenger.On(RPC_SpellDamageFx, std::cref(events.OnSpellDamage));
    messenger.On(RPC_SpellHealFx, std::cref(events.OnSpellHeal));
    // The outcome, which is damage, killed and unit type, goes through untouched. This is the one
    // handler that applies ToCellOrBase to its target.
    messenger.On(RPC_AttackFx, [&](int side, int index, int targetSide, int targetIndex, auto... outcome) {
        events.OnAttackExecuted(side, index, targetSide, ToCellOrBase(targetIndex), outcome...);
    });
    messenger.On(RPC_AreaSpellDamageFx, [&](int side, int targets, int killed, int damage) {
        // The message has the killed cells before the damage, the event after it. All are plain
        // ints on arrival, so the compiler would not notice a mix-up in the parameter list.
        events.OnAreaSpellDamage(side, ToCellMask(targets), damage, ToCellMask(killed));
    });
    // Becomes a single-cell heal for each marked cell, in rising order: targets 6 raises
    // OnSpellHeal for cell 1 and then cell 2, each with the full amount.
    messenger.On(RPC_AreaSpellHealFx, [&](int side, int targets, int amount) {
        for (int cell = 0; const bool isTarget : ToCellMask(targets)) {
            if (isTarget) events.OnSpellHeal(side, cell, amount);
            ++cell;
        }
    });
}

// What is left of an earlier way to aim a unit's play effect.
void RoutePlayTargeting(BattleMatch& match) {
    match.messenger.On(RPC_RequestPlayTargeting, [&](int side, int cell, CardId card, int unitType,
                                                     int filter) {
        // Asked anew for each message, so a seat assigned after routing still counts.
        const int localSide = match.seating.LocalSide();
        match.log.Info("[GM] RPC_RequestPlayTargeting: side={0}, cell={1}", side, cell);
        if (side != localSide)
            return match.log.Info("[GM] Not my Play (localSide={0}, casterSide={1})", localSide, side);
        match.log.Info("[GM] ★ This is my Play! Showing targeting UI");
        match.events.OnPlayTargetingRequired(side, cell, card, unitType, static_cast<TargetFilter>(filter));
    });
    // The message numbers must run without a gap, so these two cannot simply be dropped from the
    // middle of the list.
    match.messenger.On(RPC_CompletePlay, [](auto...) { Log::Warning("[GM] RPC_CompletePlay is obsolete"); });
    match.messenger.On(RPC_SkipPlay, [](PlayerRef) { Log::Warning("[GM] RPC_SkipPlay is obsolete"); });
}

} // namespace

void RouteEffectMessages(BattleMatch& match) {
    RouteMatchStart(match.messenger, match.events, match.log);
    RouteCards(match.messenger, match.events, match.log);
    RouteBoardEffects(match.messenger, match.events);
    RoutePlayTargeting(match);
}

} // namespace tessivar
