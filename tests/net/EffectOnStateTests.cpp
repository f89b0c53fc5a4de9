/*
 * Checks what card effects do to units, bases and energy, and that the routes to the state keep
 * their rules. Changes arrive through the queue's context, the manager's direct methods, the
 * stand-alone effect queue or a plain EffectContext, and in one test through messages. Most tests
 * place a unit at cell 5 of side 1, apply a change and read that cell back. The routes differ on
 * purpose in places: a buff through the queue's context raises the maximum too, while a direct one
 * leaves it alone.
 */
#include <functional>

#include <gmock/gmock.h>

#include "content/effects/EffectPresets.h"
#include "content/executor/EffectQueueSystem.h"
#include "net/resolution/EffectContext.h"
#include "support/net/PracticeCards.h"

namespace tessivar {
namespace {

using namespace practice;
using Keyword = CardEffectEntry::KeywordId;

class EffectsOnState : public testing::Test {
protected:
    std::tuple<int, int, int> Stats() const { return {unit.atk, unit.hp, unit.maxHp}; }

    TestMatch match{SinglePlayer()};
    BattleMatch& parts = match.Host().Manager().Match();
    QueueContext& context = parts.resolution.Context();
    // A reference into the live state, so Stats and each comparison see the cell as it is at that
    // moment.
    const BoardCell& unit = parts.state.board[1][5];
};

TEST_F(EffectsOnState, BuffsAndHealsStayWithinTheCellsLimits) {
    match.Place(1, 5, Guard);
    // 1 + 300 and 4 + 300 both stop at 255, and the maximum rises with the hit points. Silence
    // then brings back the Guard's own 1/4/4.
    context.ApplyBuff(1, 5, {.attack = 300, .hp = 300});
    EXPECT_EQ(Stats(), std::tuple(255, 255, 255));
    context.SilenceUnit(1, 5);
    EXPECT_EQ(Stats(), std::tuple(1, 4, 4));
    // The state is read-only here, so a wound is made by changing a copy and writing the whole
    // cell back through the block.
    BoardCell wounded = unit;
    wounded.hp = 1;
    parts.block.SetBoard1(5, wounded);
    context.ApplyHeal(1, 5, 9);
    EXPECT_EQ(Stats(), std::tuple(1, 4, 4));
    // A negative buff stops at 0 attack but at 1 hit point, so it cannot kill.
    context.ApplyBuff(1, 5, {.attack = -9, .hp = -9});
    EXPECT_EQ(Stats(), std::tuple(0, 1, 1));
}

TEST_F(EffectsOnState, KeywordsAreGrantedSilencedAndLostInATransformation) {
    std::vector<int> announced;
    parts.events.OnGrantKeywordFx.Subscribe(parts.whileSpawned,
                                            [&](int, int, int id) { announced.push_back(id); });
    context.SummonUnitForQueue(1, 5, Squire);
    context.IncrementAttacksUsed(1, 5);
    for (const int keyword : {Keyword::Charge, Keyword::Taunt, Keyword::Stealth, Keyword::Overflow})
        context.GrantKeyword(1, 5, keyword);
    // Overflow sets no flag on the cell and so is not announced.
    EXPECT_THAT(announced, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(unit.flags, CellFlags::GrantedCharge | CellFlags::GrantedTaunt | CellFlags::Stealthed);
    // An attack was counted before the grant, yet Charge lets the unit attack.
    EXPECT_TRUE(parts.rules.CanUnitAttack(1, 5));

    context.SilenceUnit(1, 5);
    EXPECT_EQ(unit.flags, 0);
    // Taunt is granted anew to give the transformation something to remove. Only the Shade's own
    // stealth is left afterwards.
    context.GrantKeyword(1, 5, Keyword::Taunt);
    context.TransformUnit(1, 5, Shade);
    EXPECT_EQ(unit, (BoardCell{Shade, 1, 2, 2, CellFlags::Stealthed, 2}));
}

TEST_F(EffectsOnState, ABouncedUnitsCardReturnsUnlessTheHandIsFull) {
    match.SetHand(1, std::vector(9, Bolt));
    // The first bounce fills the tenth place. The second finds the hand full: the unit still
    // leaves the board and its card is still returned as the result, but the hand does not grow.
    for (int bounce = 0; bounce < 2; ++bounce) {
        match.Place(1, 5, Guard);
        EXPECT_EQ(context.BounceUnitToHand(1, 5), ToInt(CardOf(Guard)));
        EXPECT_EQ(unit, BoardCell{});
        EXPECT_EQ(parts.state.handCount[1], 10);
    }
    // The cell is empty by now, and -1 reports that, not a full hand.
    EXPECT_EQ(context.BounceUnitToHand(1, 5), -1);
}

TEST_F(EffectsOnState, ABaseHealsToItsNormalMaximumAndIsNeverLowered) {
    const auto setBases = [&] {
        parts.block.SetBaseHP0(20);
        parts.block.SetBaseHP1(30);
    };
    setBases();
    context.ApplyBaseHeal(0, 9);
    context.ApplyBaseHeal(1, 9);
    // 20 + 9 stops at 24, while 30 is already above the maximum and stays.
    EXPECT_EQ(parts.state.baseHp, (PerSide<int>{24, 30}));

    setBases();
    match.Host()->HealBase(0, 9);
    match.Host()->HealBase(1, 9);
    EXPECT_EQ(parts.state.baseHp, (PerSide<int>{24, 30}));
}

TEST_F(EffectsOnState, TheManagersDirectEffectsChangeOnlyWhatIsThere) {
    auto manager = match.Host().operator->();
    match.Place(1, 5, Guard);
    manager->DealDamage(1, 5, 3);
    EXPECT_EQ(manager->GetUnitHp(1, 5), 1);
    manager->BuffHp(1, 5, 6);
    manager->Heal(1, 5, 1);
    manager->BuffAtk(1, 5, -5);
    EXPECT_EQ(Stats(), std::tuple(0, 4, 4));
    manager->DealDamage(1, 5, 9);
    // A unit at 0 hit points counts as gone for the getters, although its cell still names the
    // Guard. KillUnit below empties the cell itself.
    EXPECT_EQ(std::tuple(manager->GetUnitType(1, 5), manager->GetUnitAtk(1, 5), unit.unitType),
              std::tuple(0, 0, Guard));
    match.Place(1, 5, Guard);
    manager->KillUnit(1, 5);
    EXPECT_EQ(unit, BoardCell{});

    parts.block.SetBaseHP0(20);
    parts.block.SetBaseHP1(3);
    manager->DamageBase(1, 9);
    manager->GainEnergy(0, 99);
    manager->SpendEnergy(0, 3);
    // A negative amount is ignored, so spending cannot be used to gain energy. The gain of 99
    // stopped at the maximum, and only the 3 come off.
    manager->SpendEnergy(0, -5);
    EXPECT_EQ(parts.state.baseHp, (PerSide<int>{20, 0}));
    EXPECT_EQ(parts.state.energy[0], manager->MaxEnergy() - 3);
}

// The manager's stat changes and the stand-alone executor's context are one rule: only gains count, at most
// 255, and a debuff that leaves no hit points empties the cell.
TEST_F(EffectsOnState, DirectStatChangesFollowOneRuleWhicheverWayTheyCome) {
    BattleNetGameManager& manager = *match.Host().operator->();
    EffectContext direct(parts);
    using Change = std::function<void(UnitStats)>;
    const std::pair<const char*, Change> buffs[] = {
        {"manager", [&](UnitStats buff) { manager.ApplyBuff(1, 5, buff); }},
        {"context", [&](UnitStats buff) { direct.ApplyBuff(1, 5, buff); }},
    };
    const std::pair<const char*, Change> debuffs[] = {
        {"manager", [&](UnitStats debuff) { manager.ApplyDebuff(1, 5, debuff); }},
        {"context", [&](UnitStats debuff) { direct.ApplyDebuff(1, 5, debuff); }},
    };
    // Each row runs on a fresh Guard of 1/4/4. A debuff of 5/3 gives 0 attack and 4 - 3 = 1 hit
    // point, and a negative change does nothing in either direction.
    const struct {
        bool isDebuff;
        UnitStats change;
        std::tuple<int, int, int> stats; // attack, hit points, maximum
    } cases[] = {
        {false, {.attack = 300, .hp = 300}, {255, 255, 4}},
        {false, {.attack = -9, .hp = -9}, {1, 4, 4}},
        {true, {.attack = 5, .hp = 3}, {0, 1, 4}},
        {true, {.attack = -9, .hp = -9}, {1, 4, 4}},
        {true, {.hp = 4}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Both tables must have the same number of rows: arrays of different sizes would turn into
        // pointers here, which the loop cannot walk.
        for (const auto& [name, apply] : c.isDebuff ? debuffs : buffs) {
            match.Place(1, 5, Guard);
            apply(c.change);
            EXPECT_EQ(Stats(), c.stats) << name << ' ' << c.change.attack << '/' << c.change.hp;
            if (std::get<1>(c.stats) == 0) {
                // Stats covers three fields; this compares the type and the flags as well.
                EXPECT_EQ(unit, BoardCell{}) << name;
            }
        }
    }
}

TEST_F(EffectsOnState, TheStandAloneSystemChangesTheBoardWithoutTheQueue) {
    int executed = 0;
    parts.events.OnEffectExecuted.Subscribe(parts.whileSpawned, [&] { ++executed; });
    match.Place(1, 5, Guard);
    match.Place(1, 6, Squire);
    auto& queue = *match.Host().Manager().EffectQueue();
    queue.Enqueue(EffectRequest::FromCard(EffectPresets::DamageAllEnemies(2), 1005, 0));
    queue.ProcessAll();
    EXPECT_EQ(executed, 1);
    EXPECT_EQ(Stats(), std::tuple(1, 2, 4));
    EXPECT_EQ(parts.state.board[1][6], BoardCell{});
    EXPECT_FALSE(parts.state.isQueueProcessing);

    int healed = 0;
    parts.events.OnFullHealFx.Subscribe(parts.whileSpawned, [&](int, int, int amount) { healed += amount; });
    EffectContext direct(parts);
    direct.FullHeal(1, 5);
    // The second call finds the Guard at its maximum and adds nothing, so the sum stays at the 2
    // that the spell took.
    direct.FullHeal(1, 5);
    EXPECT_EQ(healed, 2);
    direct.ApplyDebuff(1, 5, {.hp = 4});
    EXPECT_EQ(unit, BoardCell{});
}

// The executor aims at 1 - the caster's side; a side below 0 reads side 0's base, so a caster's own base and
// its enemy's stay two bases even for a side out of range.
TEST_F(EffectsOnState, ACasterSideOutOfRangeStillHitsTheOtherBase) {
    const CardEffectEntry hitEnemy{
        .type = EffectType::DamageBase, .value = 3, .targetFilter = TargetFilter::EnemyBase};
    const CardEffectEntry hitOwn{
        .type = EffectType::DamageBase, .value = 1, .targetFilter = TargetFilter::AllyBase};
    auto& queue = *match.Host().Manager().EffectQueue();
    for (const auto& effect : {hitEnemy, hitOwn})
        queue.Enqueue(EffectRequest::FromCard(effect, 1005, 2));
    queue.ProcessAll();
    // For side 2 the enemy is 1 - 2 = -1, which reads base 0: 24 - 3 = 21. Its own base is read as
    // side 1's: 24 - 1 = 23.
    EXPECT_EQ(parts.state.baseHp, (PerSide<int>{21, 23}));
}

TEST_F(EffectsOnState, TheManagerEmptiesACellOfWhicheverBoardASideNames) {
    match.Place(1, 5, Guard);
    match.Place(1, 6, Guard);
    // Side 7 is taken as side 1. Cell 12 lies beyond the board, so the next call changes nothing.
    match.Host()->ClearCellInternal(7, 5);
    match.Host()->ClearCellInternal(1, 12);
    EXPECT_EQ(unit, BoardCell{});
    EXPECT_TRUE(parts.state.board[1][6].IsOccupied());

    // The queue's state is logged at Info, so the threshold has to let that level through.
    match.Host().runtime.log.threshold = LogLevel::Info;
    match.Host()->DebugLogEffectQueue();
    EXPECT_TRUE(match.Host().runtime.Logged("[EffectQueue] State=Idle, Count=0"));
}

TEST_F(EffectsOnState, AreaMessagesNameTheirCellsByBit) {
    std::vector<int> healed;
    BattleEvents::CellMask killed{};
    parts.events.OnSpellHeal.Subscribe(parts.whileSpawned,
                                       [&](int, int cell, int) { healed.push_back(cell); });
    parts.events.OnAreaSpellDamage.Subscribe(
        parts.whileSpawned,
        [&](int, const BattleEvents::CellMask&, int, const BattleEvents::CellMask& mask) { killed = mask; });
    // 0xF805 has bits 0, 2, 11 and 12 to 15 set. The last four name no cell and are dropped. In
    // the damage message, 0x4 marks cell 2 as killed.
    parts.messenger.Send(wire::RPC_AreaSpellHealFx, 0, 0xF805, 1);
    parts.messenger.Send(wire::RPC_AreaSpellDamageFx, 0, 0x5, 0x4, 1);
    EXPECT_THAT(healed, testing::ElementsAre(0, 2, 11));
    EXPECT_EQ(killed, (BattleEvents::CellMask{false, false, true}));
}

TEST_F(EffectsOnState, AChangeOutsideTheQueueRedrawsTheBoardsOnce) {
    // Set before the restart, so that the new match comes up with a board view.
    match.Host().hasBoardView = true;
    match.Restart();
    const auto& redraws = match.Host().boardView->redraws;
    EXPECT_EQ(redraws, 1);
    match.Place(0, 0, Squire);
    match.RunFor(0.1);
    EXPECT_EQ(redraws, 2);
}

} // namespace
} // namespace tessivar
