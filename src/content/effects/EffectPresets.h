/*
 * Declares free functions that each build one CardEffectEntry and return it by value, so a
 * definition in code can list its effects as plain calls. Nothing here runs an effect or touches a
 * game: a record takes effect when an executor such as CardEffectExecutor reads its type, trigger,
 * targeting and values.
 */
#pragma once

#include "content/cards/UnitStats.h"
#include "content/effects/CardEffectEntry.h"

// Ready-made effect records, for definitions that are written in code.
namespace tessivar::EffectPresets {

CardEffectEntry Summon(int unitType);

// The executor spreads a selection only for patterns other than Single, so the default keeps the
// effect on the one chosen cell.
CardEffectEntry DamageSelect(int amount, PatternId pattern = PatternId::Single);
CardEffectEntry DamageRandom(int amount, int hitCount = 1);
CardEffectEntry DamageAllEnemies(int amount);
CardEffectEntry DamageAll(int amount);
CardEffectEntry HealSelect(int amount);
CardEffectEntry HealAllAllies(int amount);
CardEffectEntry FullHealSelect();
CardEffectEntry BuffSelect(UnitStats buff);
CardEffectEntry BuffAllAllies(UnitStats buff);
CardEffectEntry Draw(int count);
CardEffectEntry Kill();
CardEffectEntry GrantCharge();
CardEffectEntry GrantTaunt();
CardEffectEntry GrantStealth();

CardEffectEntry PlayDamageSelect(int amount, PatternId pattern = PatternId::Single);
CardEffectEntry PlayDamageRandom(int amount);
CardEffectEntry PlayDamageRandomWithBase(int amount);
CardEffectEntry PlayDamageAllEnemies(int amount);
CardEffectEntry PlayDraw(int count);
CardEffectEntry PlayBuffSelect(UnitStats buff);
CardEffectEntry PlayBuffAllAllies(UnitStats buff);
CardEffectEntry PlaySearchByTribe(Tribe tribe);
CardEffectEntry PlaySearchByElement(Element element);

// Testament is the players' word for EffectTrigger::OnDeath. CardEffectExecutor::ExecuteCard
// passes over records with that trigger; ExecuteTriggerEffects runs them when it is given OnDeath.
CardEffectEntry TestamentDamageAllEnemies(int amount);
CardEffectEntry TestamentDamageRandom(int amount);
CardEffectEntry TestamentDraw(int count);
CardEffectEntry TestamentSummon(int unitType);
// A separate overload, not a default argument: TestamentSummon(0) still calls the version above
// with unit type 0.
CardEffectEntry TestamentSummon(); // any unit from the discard pile
CardEffectEntry TestamentSummonByTribe(Tribe tribe);

CardEffectEntry OnTurnEndDamageRandom(int amount);
CardEffectEntry OnTurnEndHealSelf(int amount);
CardEffectEntry OnTurnStartDraw(int count);

CardEffectEntry SearchDeckByTribe(Tribe tribe);
CardEffectEntry SearchDeckHuman();
CardEffectEntry SearchDeckMachine();
CardEffectEntry SearchDeckBeast();
CardEffectEntry SearchDeckDragon();
CardEffectEntry SearchDeckUndead();
CardEffectEntry SearchDeckElemental();
CardEffectEntry SearchDeckDemon();
CardEffectEntry SearchDeckByElement(Element element);
CardEffectEntry SearchDeckLight();
CardEffectEntry SearchDeckDark();
CardEffectEntry SearchDeckWater();
CardEffectEntry SearchDeckFire();
CardEffectEntry SearchDeckNature();
CardEffectEntry SearchDiscardAnyUnit();
CardEffectEntry SearchDiscardByTribe(Tribe tribe);

CardEffectEntry SummonByTribe(Tribe tribe);
CardEffectEntry SummonByCost(int maxCost);
CardEffectEntry SummonFromDiscard();
CardEffectEntry SummonFromDiscardByTribe(Tribe tribe);

} // namespace tessivar::EffectPresets
