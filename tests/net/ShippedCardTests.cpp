/*
 * Checks the shipped cards against a table that says what each ability changes. A card is played
 * on a prepared board and its trigger provoked, then the same is done with that ability removed,
 * and the difference between the two counts must match the table. Anything that happens in both
 * runs cancels out, so the table names nothing but the ability's own work. Further tests ask that
 * no ability is missing from the table and that units arrive with the right numbers, keywords and
 * reach.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "content/effects/PatternResolver.h"
#include "platform/runtime/Text.h"
#include "support/net/PlayerView.h"
#include "support/net/TestMatch.h"

namespace tessivar {
namespace {

using enum EffectTrigger;

// The prepared board. Dummies have 2 attack and 15 of 20 hit points. Eleven enemies fill cells 0 to 10, and
// the one in cell 0 has been raised to 5 attack; four exhausted allies stand in cells 0, 1, 4 and 7. Both
// bases are at 14. A unit is played into cell 5, and a selection takes the enemy in cell 5 or the ally in
// cell 4.
constexpr int Dummy = 250;
constexpr int Centre = 5;
constexpr int ChosenAlly = 4;

// FrailTarget leaves the enemy in the centre with 1 hit point, so that a small blow kills it.
// EmptyHand leaves no card besides the one being played.
enum Situation { Usual, FrailTarget, EmptyHand };

// What an ability changes, compared with the same card without it; `|` separates the outcomes of chance. The
// attack and hit points of "foe" and "own" are sums over the dummies, and "self" is the card's unit.
struct Promise {
    int card;
    // Words separated by spaces, in no particular order, each a total and its change: "foe.hp-2"
    // means the enemy dummies lost 2 hit points in sum. An empty outcome promises that nothing
    // changes.
    std::string outcome;
    // Names both the event to provoke and the effects that the comparison run goes without.
    EffectTrigger trigger = OnPlay;
    Situation situation = Usual;
};

// The leading space lets it be added to another outcome. Where it stands alone, the space is
// trimmed.
const std::string Draws = " hand+1 deck-1";
// The loss of an ordinary dummy with its 2 attack and 15 hit points. Had the raised enemy in cell
// 0 died instead, it would read foe.atk-5.
const std::string Kills = "foe.units-1 foe.atk-2 foe.hp-15";
// The frail target has 1 hit point left to lose, but its attack is still 2.
const std::string KillsFrail = "foe.units-1 foe.atk-2 foe.hp-1";
const std::string Grows = "self.atk+1 self.hp+1";
const std::string Pings = "foe.hp-1|foe.base-1";

// clang-format off
const std::vector<Promise> Promises{
    {105, "self.atk+1", OnDamaged},       {106, "foe.base-2"},               {108, "foe.hp-2"},
    {109, "foe.base-1", OnEnemyPlayed},   {110, "own.units+1", OnDeath},     {111, "own.base-3"},
    {112, "foe.base-2", OnTurnEnd},       {113, "self.atk+1", OnAttack},     {114, "own.units+1", OnDeath},
    {116, "own.units+1", OnDeath},        {117, Draws, OnDeath},             {118, "hand-1 discard+1"},
    {120, "foe.hp-11", OnDeath},          {121, Grows, OnAllyDeath},         {122, "hand+1 discard-1"},
    {123, "own.base+2", OnEnemyDeath},    {124, "foe.hp-6"},                 {127, "foe.atk-1"},
    {130, "foe.hp-2", OnTurnEnd},         {132, Draws, OnKill, FrailTarget}, {133, Pings, OnSpellCast},
    {134, Kills},                         {135, "foe.atk-11"},               {136, Draws},
    {137, "foe.atk-2 foe.hp-15"},         {138, Pings, OnCardDraw},          {143, "self.hp+2", OnTurnEnd},
    {145, "own.units+1", OnDamaged},      {146, Grows, OnTurnStart},         {147, Grows, OnHealed},
    {147, "own.hp+4 self.atk+1 self.hp+2", OnTurnEnd},                       {148, "own.base+2"},
    {150, "own.units+1"},                 {151, "own.atk+1 own.hp+1|" + Grows, OnEnemyTurnEnd},
    {154, "own.atk+2"},                   {156, "self.hp+1", OnEnemyTurnStart},
    {160, "own.atk+1 own.hp+1"},          {161, Grows, OnAllyPlayed},        {162, "own.hp+2", OnTurnEnd},
    {165, "own.units+1 own.atk+2 own.hp+20"},                                {170, "ready+1", OnKill, FrailTarget},
    {171, Kills},                         {171, "foe.base-1", OnAllyDeath},  {172, "foe.hp-11"},
    {173, "foe.atk-11", OnTurnEnd},       {174, "own.units+1 discard-1"},    {174, "own.units+1 discard-1", OnDeath},
    {175, "own.atk+5 self.atk+1", OnAllyPlayed},                             {176, "own.units+1", OnTurnEnd},
    {177, "own.atk+4 own.hp+8"},          {177, "own.base+2", OnTurnEnd},

    {1000, "foe.hp-1"},                   {1000, KillsFrail + Draws, OnPlay, FrailTarget},
    {1001, "foe.hp-2"},                   {1002, "foe.atk-2 foe.hp-1"},      {1003, "foe.hp-3"},
    {1004, "foe.hp-3"},                   {1004, "foe.units-1 foe.atk-2 foe.hp-11", OnPlay, FrailTarget},
    {1005, "foe.hp-6"},                   {1006, "foe.hp-6 own.base-2"},     {1007, "foe.atk-3 foe.hp-11"},
    {1008, "foe.hp-4"},                   {1008, KillsFrail + " energy+1", OnPlay, FrailTarget},
    {1009, "foe.base-5"},                 {1010, "foe.hp-6"},                {1011, "foe.atk-11 foe.hp-11"},
    {1012, "foe.hp-2" + Draws},           {1013, "foe.hp-4"},                {1014, "foe.hp-15"},
    {1015, "foe.hp-15"},                  {1016, "foe.hp-6"},
    {1017, "foe.hp-5|foe.hp-4 foe.base-1|foe.hp-3 foe.base-2"},              {1018, "foe.hp-33 foe.base-2"},
    {1019, "foe.hp-12"},                  {1020, "foe.hp-9"},                {1021, "foe.hp-6"},
    {1022, "foe.atk-11 foe.hp-22"},       {1023, "foe.hp-33 own.hp-12"},     {1024, "foe.hp-16"},
    {1025, "foe.hp-45"},                  {1026, ""},                        {1026, KillsFrail, OnPlay, FrailTarget},
    {1027, Kills},                        {1028, Kills},
    {1029, "foe.units-11 foe.atk-25 foe.hp-165 own.units-4 own.atk-8 own.hp-60"},
    {1030, "own.atk+3"},                  {1031, "own.hp+4"},                {1032, "own.atk+1 own.hp+2"},
    {1033, "own.atk+4" + Draws},          {1034, "own.atk+4 own.hp+1 own.base-2"},
    {1035, "own.atk+2 own.hp+3"},         {1036, "own.atk+3 own.hp+3" + Draws},
    {1037, "ready+1"},                    {1038, "stealth+1" + Draws},       {1039, "taunt+1" + Draws},
    {1040, "own.atk+2 own.hp+2"},         {1041, "own.hp+6"},                {1042, "own.atk+4 own.hp+4"},
    {1043, "own.units+2 deck-2 discard+2"},                                  {1044, "own.atk+8 own.hp+4"},
    {1045, "own.atk+8 own.hp+8"},         {1046, "own.hp+4 own.base+2"},     {1047, "own.hp+12 own.base+4"},
    {1048, "own.hp+5" + Draws},           {1049, "own.units+3 own.hp+8"},    {1050, "own.hp+8 own.base+6"},
    {1051, "hand+2 deck-2"},              {1052, "hand+3 deck-3"},           {1053, "own.base-3 hand+2 deck-2"},
    {1054, Draws},                        {1055, Draws + "|hand+2 deck-2"},  {1056, "own.units+1 discard-1"},
    {1057, "own.atk+3 own.hp+1 deck-2 discard+2"},                           {1058, "foe.hp-3 own.base+3"},
    {1059, "own.atk+2 own.hp+1 foe.base-2"},                                 {1060, "foe.base-4"},
    {1060, "foe.base-8", OnPlay, EmptyHand},                                 {1061, "foe.hp-44"},
    {1075, "own.units+2"},                {1079, "own.units+2"}};
// clang-format on

using Totals = std::map<std::string, int>;

class ShippedCards : public testing::Test {
protected:
    // Static, because it is called to initialise the match. The dummy's definition is registered
    // in the prepare step, so that the boards can use it.
    static MatchSetup WithDummies() {
        MatchSetup setup{.prepare = [](TestPeer&) {
            UnitContent::UpdateDef(Dummy, {.unitType = Dummy, .maxHp = 20, .atk = 2});
        }};
        setup.settings.enableAI = false;
        return setup;
    }

    // Asked for anew on each call, so no reference is carried across the restart in Prepare.
    BattleMatch& Parts() const { return match.Host().Manager().Match(); }

    // Both runs of a comparison begin here, so whatever is set must come out the same each time.
    // The restart comes first, since the lines after it write into the new match.
    void Prepare(Situation situation) {
        match.Restart();
        match.StartPlaying();
        match.GiveTurnTo(0);
        auto& block = Parts().block;
        // Leaves the last enemy cell, 11, empty for the unit that Provoke summons there. The sums
        // start at 25 attack and 165 hit points, which is what card 1029 takes away when it clears
        // the board.
        for (int cell = 0; cell < CellCount - 1; ++cell)
            block.SetBoard1(cell, {.unitType = Dummy, .owner = 1, .hp = 15, .atk = 2, .maxHp = 20});
        for (const int cell : {0, 1, ChosenAlly, 7}) {
            block.SetBoard0(cell, {.unitType = Dummy, .hp = 15, .atk = 2, .maxHp = 20});
            // An ally that has used its attack is not ready, so an ability that lets it attack
            // again shows as ready+1.
            block.SetAttacksUsed0(cell, 1);
        }
        block.SetBoard1(0, {.unitType = Dummy, .owner = 1, .hp = 15, .atk = 5, .maxHp = 20});
        if (situation == FrailTarget)
            block.SetBoard1(Centre, {.unitType = Dummy, .owner = 1, .hp = 1, .atk = 2, .maxHp = 20});
        // Low enough to leave room for healing: card 1050 takes the own base from 14 to 20.
        block.SetBaseHP0(14);
        block.SetBaseHP1(14);

        std::vector<CardId> deck;
        for (const int id : {153, 153, 102, 163, 107, 1001})
            deck.push_back(ToCardId(id));
        // A known pile, so that draws and discards from the deck meet the same cards in both runs.
        Parts().piles.draw[0].Stack(deck);
        // Gives something to take back to cards such as 122, whose outcome is hand+1 discard-1.
        Parts().piles.discard[0].Stack(std::vector(5, ToCardId(140)));
        // The one card is there to be discarded by 118. Without it card 1060 deals 8 to the base
        // instead of 4.
        match.SetHand(0, std::vector(situation == EmptyHand ? 0 : 1, ToCardId(1001)));
    }

    void Play(const CardDef& card) {
        const auto* selected = PlayerView::SelectedEffect(card);
        // A card with no selected effect is aimed at the enemy. This also holds for a spell
        // stripped of its effects in the comparison run.
        const bool aimsAtAlly = selected && TargetSideOf(selected->targetFilter, 0) == 0;
        const int slot = Parts().hands.Add(0, card.Id());
        // A summon goes into the centre cell and a spell passes -1 for its cell. The slot is the
        // one that Add returned, since the hand may already hold a card.
        match.Host()->RequestPlayCardWithPlay(card.Id(), card.IsSummonCard() ? Centre : -1, slot,
                                              aimsAtAlly ? 0 : 1, aimsAtAlly ? ChosenAlly : Centre);
        match.Settle();
    }

    // The unit is made sturdy and wounded first, so that it outlasts a blow and has room for a heal.
    void Provoke(EffectTrigger trigger) {
        BoardCell self = Parts().state.board[0][Centre];
        // Ten more hit points and twenty more at most, so the unit now has at least ten to regain.
        // The gain is the same in both runs and drops out of the difference.
        self.hp += 10;
        self.maxHp += 20;
        Parts().block.SetBoard0(Centre, self);
        const auto hit = [](int side, int cell, int damage) {
            return GameAction::TakeDamage(side, cell, damage, 0, false, 0, -1);
        };
        // One cause for each trigger that an action can set off. The deaths of others happen in
        // cell 0, away from the unit in the centre, and 99 damage far exceeds a dummy's 15. New
        // units go into cell 11, which is free on both sides.
        const std::map<EffectTrigger, GameAction> causes{{OnDeath, hit(0, Centre, 99)},
                                                         {OnDamaged, hit(0, Centre, 1)},
                                                         {OnHealed, GameAction::TakeHeal(0, Centre, 1, 0)},
                                                         {OnTurnStart, GameAction::TurnStart(0)},
                                                         {OnTurnEnd, GameAction::TurnEnd(0)},
                                                         {OnEnemyTurnStart, GameAction::TurnStart(1)},
                                                         {OnEnemyTurnEnd, GameAction::TurnEnd(1)},
                                                         {OnAllyDeath, hit(0, 0, 99)},
                                                         {OnEnemyDeath, hit(1, 0, 99)},
                                                         {OnAllyPlayed, GameAction::Summon(0, 11, Dummy)},
                                                         {OnEnemyPlayed, GameAction::Summon(1, 11, Dummy)},
                                                         {OnCardDraw, GameAction::DrawCard(0, 1)},
                                                         {OnSpellCast, GameAction::Spell(0, 1001, 1, 0)}};
        // Attacking and killing share one blow at the enemy in the centre, so OnKill needs the
        // FrailTarget situation for that blow to kill. The blow does not ask whether the unit is
        // ready: the arrival test expects it to land for units without charge too.
        if (trigger == OnAttack || trigger == OnKill)
            Parts().resolution.AttackViaQueue(0, Centre, 1, Centre);
        else
            Parts().resolution.Enqueue(GameAction(causes.at(trigger)));
        // A trigger with no entry in the map makes at() throw above, so a new trigger needs a
        // cause before it can be promised.
        match.Settle();
    }

    // Sums the board and piles into named numbers. Names that are never touched are absent, and
    // reading them through the index operator gives 0.
    Totals Count(int ownUnitType) const {
        const auto& parts = Parts();
        Totals totals{{"own.base", parts.state.baseHp[0]},   {"foe.base", parts.state.baseHp[1]},
                      {"hand", parts.state.handCount[0]},    {"energy", parts.state.energy[0]},
                      {"deck", parts.piles.draw[0].Count()}, {"discard", parts.piles.discard[0].Count()}};
        for (const int side : BothSides) {
            for (int cell = 0; cell < CellCount; ++cell) {
                const auto& unit = parts.state.board[side][cell];
                // An empty cell must not pass for the card's unit, so occupancy is part of the
                // test. When the unit has died, the totals have no self entries at all.
                const bool isSelf =
                    side == 0 && cell == Centre && unit.IsOccupied() && unit.unitType == ownUnitType;
                const std::string owner = side == 0 ? "own" : "foe";
                totals[owner + ".units"] += unit.IsOccupied();
                // Other units are counted above but their numbers are left out. A token therefore
                // reads as own.units+1, while card 165 brings a full dummy and adds own.atk+2
                // own.hp+20 as well.
                if (!isSelf && unit.unitType != Dummy) continue;
                totals[(isSelf ? "self" : owner) + ".atk"] += unit.atk;
                totals[(isSelf ? "self" : owner) + ".hp"] += unit.hp;
                totals["taunt"] += parts.rules.IsCellTaunt(side, cell);
                totals["stealth"] += parts.rules.IsCellStealthed(side, cell);
                // Enemies are left out, so this counts how many own units could attack now.
                totals["ready"] += side == 0 && parts.rules.CanUnitAttack(side, cell);
            }
        }
        return totals;
    }

    // Looks up the definition at the time of the call, which is how the same steps serve for the
    // changed card. An OnPlay ability has already done its work once the card is played, so there
    // is nothing left to provoke.
    Totals Observe(const Promise& promise) {
        Prepare(promise.situation);
        const auto& card = CardContent::Get(promise.card);
        Play(card);
        if (promise.trigger != OnPlay) Provoke(promise.trigger);
        return Count(card.SummonUnitType());
    }

    Totals ObserveWithoutTheAbility(const Promise& promise) {
        // Copies, because the definitions are about to be replaced and have to be put back as they
        // were.
        const CardDef card = CardContent::Get(promise.card);
        const auto unit = UnitContent::GetDef(card.SummonUnitType());
        if (unit) {
            UnitDef plain = *unit;
            // Effects on other triggers stay and happen in both runs. For card 171 on OnAllyDeath
            // the kill it makes when played cancels out, and foe.base-1 is left.
            std::erase_if(plain.effects, FiresOn{promise.trigger});
            UnitContent::UpdateDef(unit->unitType, plain);
        } else {
            // The bare card keeps its cost, so both runs spend the same energy and a promise such
            // as energy+1 stays visible.
            CardContent::UpdateDef(card.cardId, {.cardId = card.cardId, .cost = card.cost});
        }
        auto totals = Observe(promise);
        // The definitions are shared by the promises that follow, so they are restored before
        // returning.
        if (unit) UnitContent::UpdateDef(unit->unitType, *unit);
        CardContent::UpdateDef(card.cardId, card);
        return totals;
    }

    TestMatch match{WithDummies()};
};

// Turns an outcome into a set, so the order of its words does not matter. Empty text gives an
// empty set and not a set with one empty word, which would never equal "no changes".
std::set<std::string> Words(std::string_view text) {
    const auto words = Split(Trim(text), ' ');
    return text.empty() ? std::set<std::string>{} : std::set<std::string>(words.begin(), words.end());
}

TEST_F(ShippedCards, EveryAbilityDoesWhatItsTextSays) {
    for (const auto& promise : Promises) {
        // Starts as the run with the ability, and the loop takes the other run away. With a dummy
        // killed, 150 hit points less 165 give -15.
        auto difference = Observe(promise);
        for (const auto& [name, value] : ObserveWithoutTheAbility(promise))
            difference[name] -= value;
        std::set<std::string> changes;
        // Unchanged totals are dropped, and a minus sign comes with the number itself, so only a
        // gain needs its sign added.
        for (const auto& [name, value] : difference)
            if (value != 0) changes.insert(Format("{0}{1}{2}", name, value > 0 ? "+" : "", value));

        std::vector<std::set<std::string>> allowed;
        std::ranges::transform(Split(promise.outcome, '|'), std::back_inserter(allowed), Words);
        // The complete set must equal one of the alternatives, so an extra change fails as surely
        // as a missing one. Where chance decides, one run shows one outcome, and any listed one
        // will do.
        EXPECT_THAT(changes, testing::AnyOfArray(allowed))
            << promise.card << " " << EnumName(promise.trigger);
    }
}

// Works from the content to the table, the opposite way to the test above, so a new ability
// without an entry is noticed.
TEST_F(ShippedCards, EveryAbilityHasItsPromise) {
    for (const auto& card : CardContent::GetAllCards()) {
        for (const auto& effect :
             card.IsSummonCard() ? UnitContent::GetEffects(card.SummonUnitType()) : card.effects) {
            // Card and trigger are compared, not the single effect: two effects on the same
            // trigger share one promise that describes them together.
            const auto covers = [&](const Promise& promise) {
                return promise.card == card.cardId && promise.trigger == effect.trigger;
            };
            EXPECT_TRUE(std::ranges::any_of(Promises, covers))
                << card.cardId << " " << EnumName(effect.trigger);
        }
    }
}

TEST_F(ShippedCards, EveryUnitArrivesWithItsNumbersKeywordsAndReach) {
    for (const auto& card : CardContent::GetAllCards()) {
        if (card.IsSpellCard()) continue;
        SCOPED_TRACE(card.cardId);
        UnitDef unit = *UnitContent::GetDef(card.SummonUnitType());
        // Without effects the unit shows nothing but its own numbers and keywords, and its attack
        // changes nothing else.
        unit.effects.clear();
        UnitContent::UpdateDef(unit.unitType, unit);
        Prepare(Usual);
        // Fills the last enemy cell, so all twelve are occupied and the reach of an attack meets
        // no gap.
        match.Place(1, 11, Dummy);
        Play(card);

        const auto& rules = Parts().rules;
        const auto& cell = rules.GetCell(0, Centre);
        // The turn begins with 10 energy, so what is missing from 10 is the cost that was paid.
        EXPECT_EQ(std::tuple(10 - Parts().state.energy[0], cell.atk, cell.hp),
                  std::tuple(card.cost, unit.atk, unit.maxHp));
        // Taunt is read from the ally in cell 4, which is protected when the new unit beside it
        // has taunt.
        EXPECT_EQ(std::tuple(rules.CanUnitAttack(0, Centre), rules.IsCellProtectedByTaunt(0, ChosenAlly),
                             rules.IsCellStealthed(0, Centre)),
                  std::tuple(unit.hasCharge, unit.hasTaunt, unit.hasStealth));

        // Only the difference matters, so the type passed to Count can be 0: the own unit is left
        // out and the enemy dummies are still summed.
        const int hpBefore = Count(0)["foe.hp"];
        Provoke(OnAttack);
        // Each cell reached loses the unit's attack: 3 attack over 4 cells makes 12. This holds
        // while no blow exceeds the 15 hit points of a dummy, since a dead one takes no more than
        // it had out of the sum.
        EXPECT_EQ(hpBefore - Count(0)["foe.hp"],
                  unit.atk *
                      PatternResolver::GetAffectedCount(Centre, unit.attackPattern, BoardCols, BoardRows));
    }
}

} // namespace
} // namespace tessivar
