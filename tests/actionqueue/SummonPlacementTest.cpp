/*
 * Drives summon effects through resolved battle actions and checks where the units land and what
 * happens once the cells run out. The tests lay out a QueueBattle board, resolve a turn end, a
 * death or a played card, then compare the units, the warnings or the recorded calls. Where
 * placement depends on chance the battle is repeated with seeds 0 to 19, so the expected result
 * has to hold for each of those draws.
 */
#include "ResolutionCase.h"

#include <algorithm>

namespace tessivar {
namespace {

using E = EffectType;
using F = TargetFilter;
using M = TargetingMode;
using enum EffectTrigger;

constexpr int Token = QueueBattle::Token;
constexpr std::uint64_t Seeds = 20;

// A token effect carries the unit type in value and the number of tokens in value2, which is why
// the count is wrapped around Does instead of being passed to it.
CardEffectEntry Tokens(int count, M mode = M::None, F filter = F::None,
                       PatternId pattern = PatternId::Single) {
    return WithValue2(count, Does(E::SummonToken, Token, mode, filter, pattern));
}

// Side 0 starts with cells 0, 1 and 2 free, and each way must fill exactly those three, whether
// with one effect or several.
TEST(SummonPlacement, NoUnitIsLostWhileACellIsFree) {
    CardEffectEntry randomBeast = Does(E::SummonRandom, 0);
    randomBeast.searchFilter = CardSearchFilter::ByTribe(Tribe::Beast);
    const CardEffectEntry oneAtRandom = Tokens(1, M::Random, F::AllyEmpty);
    const std::vector<Effects> waysToSummonThree{
        {Tokens(3)},
        {Tokens(9)},
        {Tokens(2, M::All, F::AllyEmpty), Tokens(1, M::All, F::AllyCell)},
        {oneAtRandom, oneAtRandom, oneAtRandom},
        {randomBeast, randomBeast, randomBeast},
        {Does(E::SummonCopy, 0, M::All, F::EnemyUnit)},
        {Does(E::SummonFromDeck, 1), Tokens(2)},
    };
    for (std::size_t way = 0; way < waysToSummonThree.size(); ++way) {
        Effects effects;
        // The ways are written without a trigger. Tagging them here lets the single TurnEnd action
        // below set off the whole list from the unit on cell 3.
        for (const CardEffectEntry& effect : waysToSummonThree[way])
            effects.push_back(On(OnTurnEnd, effect));
        // Side 1 has exactly three units, so the way that copies all enemies asks for three
        // summons as well.
        std::vector<Placed> board{{0, 3, 1, 1, effects}, {1, 0, 1, 1}, {1, 1, 1, 1}, {1, 2, 1, 1}};
        for (int cell = 4; cell < CellCount; ++cell)
            board.push_back({0, cell, 1, 1});

        for (std::uint64_t seed = 0; seed < Seeds; ++seed) {
            QueueBattle battle(board, seed);
            battle.DefineSummonCard({});
            // One card in the pile gives the SummonFromDeck way one unit, and its two tokens must
            // then find the two cells that remain.
            battle.match.pile = {Token};
            battle.Resolve({GameAction::TurnEnd(0)});
            ASSERT_EQ(battle.match.CountUnitsOnSide(0), CellCount) << "way " << way << ": " << battle.Trace();
            // Nine tokens for three cells: the fourth finds none, and the rest are not tried.
            const std::vector<std::string> expected =
                way == 1 ? std::vector<std::string>{"[ActionQueue] SummonToken: no empty cell for token 4/9"}
                         : std::vector<std::string>{};
            ASSERT_EQ(battle.runtime.warnings, expected) << "way " << way;
        }
    }
}

// The summoning unit occupies cell 0 and fillers take the rest. The text 1/2 shows that the very
// first of two tokens failed, and the single warning shows that the second was not tried.
TEST(SummonPlacement, ASummonThatFindsTheBoardFullIsDroppedWithAWarning) {
    CardEffectEntry randomBeast = Does(E::SummonRandom, 0);
    randomBeast.searchFilter = CardSearchFilter::ByTribe(Tribe::Beast);
    const std::vector<std::pair<CardEffectEntry, std::string>> rows{
        {Tokens(2), "[ActionQueue] SummonToken: no empty cell for token 1/2"},
        {randomBeast, "[ActionQueue] SummonRandom: no empty cell"},
    };
    for (const auto& [effect, warning] : rows) {
        std::vector<Placed> board{{0, 0, 1, 1, {On(OnTurnEnd, effect)}}};
        for (int cell = 1; cell < CellCount; ++cell)
            board.push_back({0, cell, 1, 1});
        QueueBattle battle(board);
        battle.DefineSummonCard({});
        battle.Resolve({GameAction::TurnEnd(0)});
        EXPECT_EQ(battle.runtime.warnings, std::vector<std::string>{warning});
        EXPECT_EQ(battle.match.CountUnitsOnSide(0), CellCount);
    }
}

// Both units die in one resolution and each leaves six tokens. The second testament has to work
// around the cells that the first one took, or the side would end up with fewer units than cells.
TEST(SummonPlacement, TheTestamentsOfTwoDeathsShareTheFreeCells) {
    const Effects testament{On(OnDeath, Tokens(6))};
    for (std::uint64_t seed = 0; seed < Seeds; ++seed) {
        QueueBattle battle({{0, 0, 1, 1, testament}, {0, 1, 1, 1, testament}}, seed);
        battle.Resolve({GameAction::Death(0, 0, 1), GameAction::Death(0, 1, 2)});
        ASSERT_EQ(battle.match.CountUnitsOnSide(0), CellCount) << battle.Trace();
    }
}

// Both effects aim at the cell of the dying unit. The first one claims cell 0, so the second is
// dropped, and unlike a summon on a full board it leaves no warning.
TEST(SummonPlacement, ATriggeredSummonLeavesAClaimedCellAlone) {
    const CardEffectEntry rebirth = On(OnDeath, Does(E::Summon, Token, M::Self, F::AllyEmpty));
    QueueBattle battle({{0, 0, 5, 5, {rebirth, rebirth}}});
    battle.Resolve({GameAction::Death(0, 0, 1)});
    EXPECT_EQ(battle.Boards(), "0:0=1/1");
    EXPECT_EQ(battle.runtime.warnings, std::vector<std::string>{});
}

// Rows are four cells wide. A unit dying on cell 0 therefore leaves its tokens on 0 itself, 1 to
// the right and 4 below. In the second battle the row of cell 5 is 4 to 7: 4 is occupied and 5
// holds the played unit, so only two of the five tokens appear although other rows are empty.
TEST(SummonPlacement, TokensStayNearTheirCasterOrInsideTheirPattern) {
    for (std::uint64_t seed = 0; seed < Seeds; ++seed) {
        QueueBattle testament({{1, 0, 5, 5, {On(OnDeath, Tokens(3))}}}, seed);
        testament.Resolve({GameAction::Death(1, 0, 1)});
        ASSERT_EQ(testament.Boards(), "1:0=1/1 1:1=1/1 1:4=1/1");

        QueueBattle play({{0, 4, 9, 9}}, seed);
        play.DefineSummonCard({Tokens(5, M::Self, F::AnyCell, PatternId::Row)});
        play.Resolve({PlayOnCell5()});
        ASSERT_EQ(play.Boards(), "0:4=9/9 0:5=2/3 0:6=1/1 0:7=1/1");
    }
}

// Cell 4 is occupied, so Adjacent2H around cell 5 has only cell 6 to offer, and the other two of
// the three recruits are requested with -1 in place of a cell. Adjacent4 still has 1, 6 and 9,
// enough for all three.
TEST(SummonPlacement, AdjacentRecruitsFillTheirNeighbourhoodFirst) {
    const std::vector<std::pair<SummonAdjacent, std::vector<std::string>>> rows{
        {SummonAdjacent::Adjacent2H, {"recruit(0,-1)", "recruit(0,-1)", "recruit(0,6)"}},
        {SummonAdjacent::Adjacent2V, {"recruit(0,-1)", "recruit(0,1)", "recruit(0,9)"}},
        {SummonAdjacent::Adjacent4, {"recruit(0,1)", "recruit(0,6)", "recruit(0,9)"}},
    };
    for (const auto& [neighbourhood, expected] : rows) {
        CardEffectEntry recruits = Does(E::SummonFromDeck, 3);
        recruits.summonAdjacent = neighbourhood;
        QueueBattle battle({{0, 4, 1, 1}});
        battle.DefineSummonCard({recruits});
        battle.Resolve({PlayOnCell5()});
        // The order in which the neighbours are tried is not part of the expectation, so the calls
        // are sorted. As text, -1 comes before the digits.
        std::ranges::sort(battle.match.calls);
        EXPECT_EQ(battle.match.calls, expected);
    }
}

// The defined card matches the cost range 2 to 2, but not the range that ends at 1 or the one that
// starts at 3. A result of 0 means that no unit fits.
TEST(SummonPlacement, ARandomUnitHasACardThatFitsTheFilter) {
    QueueBattle battle;
    battle.DefineSummonCard({});
    EXPECT_EQ(battle.match.GetRandomUnitType(CardSearchFilter::ByCost(2, 2)), QueueBattle::CardUnit);
    EXPECT_EQ(battle.match.GetRandomUnitType(CardSearchFilter::ByCost(-1, 1)), 0);
    EXPECT_EQ(battle.match.GetRandomUnitType(CardSearchFilter::ByCost(3, -1)), 0);
    EXPECT_EQ(battle.match.GetRandomUnitType(CardSearchFilter::ByTribe(Tribe::Demon)), 0);
}

} // namespace
} // namespace tessivar
