/*
 * Chooses and carries out single moves for the computer's side. Each attempt answers whether it
 * made a move, and makes at most one, so the caller can fall back to another kind. Candidates are
 * filtered by the match rules, scored, in most cases with some random noise, and picked from the
 * best; for attack and spell targets a lower skill makes a weaker pick more likely. Cards leave
 * through PlayCardForAI, attacks through the resolution queue.
 */
#include "net/opponent/OpponentMoves.h"

#include <utility>

#include "content/cards/CardContent.h"
#include "net/BattleMatch.h"
#include "net/board/ScanOrder.h"
#include "net/cards/SpellTargets.h"
#include "net/opponent/Shortlist.h"
#include "platform/runtime/Random.h"

namespace tessivar {
namespace {

constexpr float AttackNoise = 0.5f;

// The opponent can aim at nothing else, so a spell that selects anything else would always fizzle.
bool CanAim(TargetFilter filter) {
    using enum TargetFilter;
    return filter == None || filter == AllyUnit || filter == EnemyUnit || filter == EnemyUnitOrBase;
}

// How a unit's play effect is aimed, as the log names it; empty for a filter that is not aimed.
std::string_view PlayTargetLabel(TargetFilter filter) {
    using enum TargetFilter;
    switch (filter) {
    case EnemyUnit:
    case AnyUnit: return "EnemyUnit";
    case EnemyUnitOrBase: return "EnemyUnitOrBase";
    case AllyUnit: return "AllyUnit";
    default: return {};
    }
}

} // namespace

OpponentMoves::OpponentMoves(BattleMatch& match, OpponentProfile& profile)
    : match(match), profile(profile), scores(profile, match.rules), random(Random::Shared()) {}

float OpponentMoves::Noise(float width) {
    return random.Range(-width, width);
}

// Both CheckLethal's sum and the strike in TryAIAttack use this test, so that the units counted
// are the ones that attack.
bool OpponentMoves::CanHitBase(int attacker) const {
    return match.rules.CanUnitAttack(AI_SIDE, attacker) &&
           match.rules.CanAttackBaseFromPosition(AI_SIDE, attacker);
}

// Adds up the attack of the units that can hit the base. Units of 3 and 4 are lethal against 7 hit
// points but not against 8. A profile below Diamond+ gets false whatever the board, and so does
// any profile once the base is at 0.
bool OpponentMoves::CheckLethal() const {
    const int enemyHp = GetEnemyBaseHp(match.state);
    if (!profile.IsDiamondPlus() || enemyHp <= 0) return false;
    int total = 0;
    for (int cell = 0; cell < CellCount; ++cell)
        if (CanHitBase(cell)) total += match.state.board[AI_SIDE][cell].atk;
    if (total >= enemyHp)
        match.log.Info("[AI] ★ LETHAL DETECTED! totalFaceAtk={0} >= enemyHp={1}", total, enemyHp);
    return total >= enemyHp;
}

// Queues one attack and returns, so a lethal turn is worked out again at each step: with 3 and 4
// against 7, once the first strike has taken 3, the other unit's 4 still meets the remaining 4. In
// a lethal turn only units that reach the base are used; otherwise the first cell that finds
// something to attack is taken.
bool OpponentMoves::TryAIAttack() {
    match.log.Info("[AI] TryAIAttack: checking AI_SIDE={0}", AI_SIDE);
    const bool isLethal = CheckLethal();
    for (int cell = 0; cell < CellCount; ++cell) {
        if (isLethal && CanHitBase(cell)) {
            match.log.Info("[AI] Lethal attack from cell {0}", cell);
            match.resolution.AttackBaseViaQueue(AI_SIDE, cell);
            return true;
        }
        if (!isLethal && match.rules.CanUnitAttack(AI_SIDE, cell) && TryAttackWith(cell)) return true;
    }
    return false;
}

bool OpponentMoves::TryAttackWith(int attacker) {
    const auto targets = match.rules.GetAttackableTargets(AI_SIDE, attacker);
    // The chance is drawn only when the base can be attacked. A target of -1 stands for the base,
    // whether chosen or left over because no unit qualified, and when the base is closed too the
    // unit makes no attack.
    const bool goesForBase =
        targets.canAttackBase && random.Value() < profile.GetFaceAttackChance(match.state);
    const int target = goesForBase ? -1 : ChooseAttackTarget(attacker, targets);
    if (target >= 0) {
        match.log.Info("[AI] Attack: {0} -> {1}", attacker, target);
        match.resolution.AttackViaQueue(AI_SIDE, attacker, HUMAN_SIDE, target);
    } else if (targets.canAttackBase) {
        match.log.Info("[AI] Attack: {0} -> base ({1})", attacker,
                       goesForBase ? "lane open" : "no unit target");
        match.resolution.AttackBaseViaQueue(AI_SIDE, attacker);
    }
    return target >= 0 || targets.canAttackBase;
}

// A weak opponent often takes the alternative, which is the last target to be outbid or else the first that
// never led: not always the second best.
int OpponentMoves::ChooseAttackTarget(int attacker, const AttackTargets& targets) {
    int best = -1;
    int alternative = -1;
    float bestScore = 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (!targets.cells[cell] || !match.rules.IsVisibleUnit(HUMAN_SIDE, cell)) continue;
        const int attack = match.state.board[AI_SIDE][attacker].atk;
        const float score =
            scores.ScoreAttackTarget(match.state.board[HUMAN_SIDE][cell], attack) + Noise(AttackNoise);
        // The test for no leader yet lets the first target in even when its score is negative.
        // Scores of 5, 7 and 6 in turn leave 7 as best and 5 as alternative, since the 6 finds
        // that place taken.
        if (best < 0 || score > bestScore) {
            alternative = std::exchange(best, cell);
            bestScore = score;
        } else if (alternative < 0) {
            alternative = cell;
        }
    }
    // At skill 0.3 a draw of 0.2 takes the best target and a draw of 0.5 the alternative.
    if (alternative < 0 || random.Value() <= profile.skill) return best;
    match.log.Info("[AI] Suboptimal attack! Chose {0} instead of {1}", alternative, best);
    return alternative;
}

bool OpponentMoves::IsAffordableSummon(const CardDef& def) const {
    return def.IsSummonCard() && def.cost <= match.energy.Of(AI_SIDE) &&
           match.boards.FindFirstEmptyCell(AI_SIDE) >= 0;
}

bool OpponentMoves::IsSpellPlayable(const CardDef& def) const {
    const bool hasAllies = match.rules.HasAnyUnitInternal(AI_SIDE);
    const bool hasEnemies = match.rules.HasAnyUnitInternal(HUMAN_SIDE);
    const auto findsTargets = [&](const CardEffectEntry& effect) {
        if (effect.targetingMode == TargetingMode::None || effect.targetingMode == TargetingMode::Self)
            return true;
        switch (effect.targetFilter) {
        case TargetFilter::AllyUnit: return hasAllies;
        case TargetFilter::EnemyUnit: return hasEnemies;
        case TargetFilter::AnyUnit: return hasAllies || hasEnemies;
        default: return true;
        }
    };
    // One effect without a unit to select rules out the whole spell. This is a first sieve:
    // ExecuteAISpell tests the target it has chosen once more.
    return CanAim(def.GetTargetFilter()) && std::ranges::all_of(def.effects, findsTargets);
}

bool OpponentMoves::TryAIPlayCard() {
    const int energy = match.energy.Of(AI_SIDE);
    if (energy < 1) return false;

    Shortlist playable;
    for (int slot = 0; slot < MaxHandSize; ++slot) {
        const auto* def = CardContent::TryGet(match.hands.GetHandId(AI_SIDE, slot));
        if (!def || def->cost > energy) continue;
        if (def->IsSummonCard() ? IsAffordableSummon(*def) : IsSpellPlayable(*def))
            playable.Add(slot, scores.ScoreCardPriority(*def, energy) + Noise(profile.CardPriorityNoise()));
    }
    const int slot = playable.WeightedSelectFromTop(profile.SelectionPoolSize(), random);
    if (slot < 0) return false;
    const auto& def = CardContent::Get(match.hands.GetHandId(AI_SIDE, slot));
    // The chosen card can still fail here, for lack of a valid target; no other card is then tried
    // in this call.
    return def.IsSummonCard() ? ExecuteAISummon(def, slot) : ExecuteAISpell(def, slot);
}

bool OpponentMoves::TryAISummonOnly() {
    if (match.energy.Of(AI_SIDE) < 1) return false;
    // The cost is negated to put the cheapest card first: costs 2 and 5 score -2 and -5.
    Shortlist cheapest;
    for (int slot = 0; slot < MaxHandSize; ++slot)
        if (const auto& def = CardContent::Get(match.hands.GetHandId(AI_SIDE, slot)); IsAffordableSummon(def))
            cheapest.Add(slot, static_cast<float>(-def.cost));
    if (cheapest.At(0) < 0) return false;

    const auto& def = CardContent::Get(match.hands.GetHandId(AI_SIDE, cheapest.At(0)));
    match.log.Info("[AI] TryAISummonOnly: {0} (cost={1})", def.name, def.cost);
    return ExecuteAISummon(def, cheapest.At(0));
}

bool OpponentMoves::TryExecuteScriptedSummon(CardId card, int scriptedCell) {
    const auto fail = [&](std::string_view pattern, const auto&... args) {
        match.log.Info(pattern, args...);
        return false;
    };
    const int slot = match.hands.Find(AI_SIDE, card);
    const auto* def = CardContent::TryGet(card);
    const int energy = match.energy.Of(AI_SIDE);
    if (slot < 0) return fail("[AI] ScriptedSummon: card {0} not in hand!", card);
    if (!def) return fail("[AI] ScriptedSummon: card def not found for {0}", card);
    if (def->cost > energy)
        return fail("[AI] ScriptedSummon: not enough energy ({0} > {1})", def->cost, energy);
    if (!def->IsSummonCard()) return fail("[AI] ScriptedSummon: {0} is not a summon card", card);

    // An unusable scripted cell is replaced by one that FindBestPlacementCell picks, so the summon
    // fails for its cell only when no free one is found.
    const bool isFree = IsCellIndex(scriptedCell) && !match.rules.IsOccupied(AI_SIDE, scriptedCell);
    const int cell = isFree ? scriptedCell : FindBestPlacementCell(def->SummonUnitType());
    if (cell < 0) return fail("[AI] ScriptedSummon: no available cell");
    if (!isFree && scriptedCell >= 0)
        match.log.Info("[AI] ScriptedSummon: target cell {0} occupied, using {1}", scriptedCell, cell);

    const auto filter = GetUnitPlayTargetFilter(def->SummonUnitType());
    match.log.Info("[AI] ScriptedSummon: {0} -> cell {1} (scripted={2})", def->name, cell, scriptedCell);
    // A play effect that accepts the base goes for the base here, while ExecuteAISummon would
    // prefer a visible enemy unit.
    PlayCardForAI(*def, cell, slot,
                  filter == TargetFilter::EnemyUnitOrBase ? Target{} : ChooseTarget(filter));
    return true;
}

bool OpponentMoves::ExecuteAISummon(const CardDef& def, int slot) {
    const int cell = FindBestPlacementCell(def.SummonUnitType());
    if (cell < 0) return false;
    match.log.Info("[AI] Summon: {0} -> cell {1} (row={2}, col={3})", def.name, cell, ToRow(cell),
                   ToCol(cell));
    const auto filter = GetUnitPlayTargetFilter(def.SummonUnitType());
    // The target is chosen before the card is played, so the new unit is not among the candidates.
    const Target target = ChooseTarget(filter);
    if (const auto aim = PlayTargetLabel(filter); !aim.empty())
        match.log.Info("[AI] Play target ({0}): {1} filter={2}", aim, target.index, filter);
    PlayCardForAI(def, cell, slot, target);
    return true;
}

bool OpponentMoves::ExecuteAISpell(const CardDef& def, int slot) {
    match.log.Info("[AI] Spell: {0}", def.name);
    const auto filter = def.GetTargetFilter();
    const Target target = ChooseTarget(filter);
    // Failing here comes before PlayCardForAI, so the card has not been played and the caller may
    // try something else.
    if (!IsValidSpellTargetOnServer(match.rules, AI_SIDE, target.side, target.index, filter)) return false;
    PlayCardForAI(def, TargetIndexNone, slot, target);
    return true;
}

void OpponentMoves::PlayCardForAI(const CardDef& def, int summonCell, int slot, Target target) {
    match.cardPlay.PlayCardInternal(AI_SIDE, {def.Id(), summonCell, slot, target.side, target.index});
}

// With no unit to aim at, it answers the player's base, which most filters read as no target.
OpponentMoves::Target OpponentMoves::ChooseTarget(TargetFilter filter) {
    using enum TargetFilter;
    Target target{.index = -1};
    if (filter == AllyUnit)
        target = {AI_SIDE, FindBestBuffTarget()};
    else if (filter == EnemyUnit || filter == AnyUnit || filter == EnemyUnitOrBase)
        target = {HUMAN_SIDE, FindBestSpellTarget()};
    return target.index < 0 ? Target{} : target;
}

int OpponentMoves::FindBestPlacementCell(int unitType) {
    // The list is a member that WeightedSelectPlacement reads, so cells from an earlier summon
    // have to be cleared first.
    placementCandidates = {};
    for (int cell = 0; cell < CellCount; ++cell)
        if (!match.rules.IsOccupied(AI_SIDE, cell))
            placementCandidates.Add(cell,
                                    scores.ScorePlacement(cell, unitType) + Noise(profile.PlacementNoise()));
    return WeightedSelectPlacement(profile.SelectionPoolSize());
}

int OpponentMoves::WeightedSelectPlacement(int poolSize) {
    return placementCandidates.WeightedSelectFromTop(poolSize, random);
}

int OpponentMoves::FindBestSpellTarget() {
    Shortlist targets;
    for (int cell = 0; cell < CellCount; ++cell)
        if (match.rules.IsVisibleUnit(HUMAN_SIDE, cell))
            targets.Add(cell, scores.ScoreSpellTarget(match.state.board[HUMAN_SIDE][cell]));
    // With fewer than two visible units there is no alternative, so the first entry is returned at
    // once; it is negative when there are none, which ChooseTarget turns into the base.
    if (targets.At(1) < 0 || random.Value() <= profile.skill) return targets.At(0);
    match.log.Info("[AI] Suboptimal spell target! {0} instead of {1}", targets.At(1), targets.At(0));
    return targets.At(1);
}

// Noise alone varies this choice; unlike for a spell target, no draw against skill is made.
int OpponentMoves::FindBestBuffTarget() {
    Shortlist allies;
    for (int cell = 0; cell < CellCount; ++cell)
        if (const auto& ally = match.state.board[AI_SIDE][cell]; ally.IsOccupied())
            allies.Add(cell, OpponentScores::ScoreBuffTarget(ally) + Noise(profile.CardPriorityNoise()));
    return allies.At(0);
}

} // namespace tessivar
