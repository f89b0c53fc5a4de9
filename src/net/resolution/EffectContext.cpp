/*
 * Gives card effects their view of a running match and the means to change it. Reads come from the
 * resolution context, the match state and the match's other parts, and work with or without state
 * authority. Every write first checks that authority and does nothing without it. Changes to a
 * single unit mostly follow one path: EditUnit hands out a copy, the method alters it, and the
 * board's SetCell stores it again.
 */
#include "net/resolution/EffectContext.h"

#include "content/cards/UnitContent.h"
#include "net/BattleMatch.h"

namespace tessivar {

bool EffectContext::MayWrite() const {
    return match.network.HasStateAuthority();
}

// Returns a copy, so a change is lost unless the caller writes it back with SetCell. An empty
// result tells the caller to stop, whether the authority or the unit is lacking.
std::optional<BoardCell> EffectContext::EditUnit(int side, int cellIndex) const {
    return MayWrite() ? match.boards.CopyUnit(side, cellIndex) : std::nullopt;
}

int EffectContext::CellCount() const {
    // The qualification is needed here and in the next two methods: inside the class the bare name
    // means the member function, not the constant.
    return tessivar::CellCount;
}

int EffectContext::BoardCols() const {
    return tessivar::BoardCols;
}

int EffectContext::BoardRows() const {
    return tessivar::BoardRows;
}

bool EffectContext::IsOccupied(int side, int cellIndex) const {
    return match.resolution.Context().IsCellOccupied(side, cellIndex);
}

// Leaves out the flags and the maximum hit points, which SetCell therefore has to recover from the
// board.
EffectContext::Cell EffectContext::GetCell(int side, int cellIndex) const {
    const BoardCell cell = match.resolution.Context().GetCell(side, cellIndex);
    return {cell.unitType, cell.owner, cell.hp, cell.atk};
}

// An empty cell reads as 0, here and in the next two methods. A 0 for attack or hit points is thus
// no proof that the cell is empty; ask IsOccupied for that.
int EffectContext::GetUnitType(int side, int cellIndex) const {
    return IsOccupied(side, cellIndex) ? GetCell(side, cellIndex).unitType : 0;
}

int EffectContext::GetUnitHp(int side, int cellIndex) const {
    return IsOccupied(side, cellIndex) ? GetCell(side, cellIndex).hp : 0;
}

int EffectContext::GetUnitAtk(int side, int cellIndex) const {
    return IsOccupied(side, cellIndex) ? GetCell(side, cellIndex).atk : 0;
}

int EffectContext::GetUnitCount(int side) const {
    return match.resolution.Context().CountUnitsOnSide(side);
}

// The type is checked first, so an invalid one gives 0 and is not looked up.
int EffectContext::GetUnitMaxHp(int unitType) const {
    return UnitContent::IsValid(unitType) ? UnitContent::GetMaxHp(unitType) : 0;
}

int EffectContext::GetHandCount(int side) const {
    return match.hands.GetPlayerHandCount(side);
}

void EffectContext::SetCell(int side, int cellIndex, Cell cell) {
    if (!MayWrite()) return;
    // The effect's cell carries no flags or maximum, so both are taken from what stands there now.
    // The maximum is worked out last because MaxHpOf needs the finished cell, old maximum
    // included.
    const BoardCell before = match.resolution.Context().GetCell(side, cellIndex);
    BoardCell after{cell.unitType, cell.owner, cell.hp, cell.atk, before.flags, before.maxHp};
    after.maxHp = ToCellValue(Boards::MaxHpOf(after));
    match.boards.SetCell(side, cellIndex, after);
}

void EffectContext::ClearCell(int side, int cellIndex) {
    if (!MayWrite()) return;
    match.boards.ClearCell(side, cellIndex);
    match.log.Info("[Effects] ClearCell: ({0},{1})", side, cellIndex);
}

// Logged only when the board reports that the summon took place.
void EffectContext::SummonUnit(int side, int cellIndex, int unitType) {
    if (MayWrite() && match.boards.Summon(side, cellIndex, unitType))
        match.log.Info("[Effects] SummonUnit: type={0} at ({1},{2})", unitType, side, cellIndex);
}

void EffectContext::SilenceUnit(int side, int cellIndex) {
    if (MayWrite()) match.boards.SilenceUnit(side, cellIndex);
}

void EffectContext::BounceUnit(int side, int cellIndex) {
    if (MayWrite()) match.resolution.Context().BounceUnitToHand(side, cellIndex);
}

void EffectContext::TransformUnit(int side, int cellIndex, int newUnitType) {
    if (MayWrite()) match.boards.TransformUnit(side, cellIndex, newUnitType);
}

void EffectContext::GrantKeyword(int side, int cellIndex, int keywordId) {
    // Indexed by keyword id. A keyword added to the board's GrantKeyword needs its name here too,
    // or `at` throws after the unit has already been changed.
    constexpr std::array KeywordNames{"", "Charge", "Taunt", "Stealth"};
    // The copy is not used; the call only checks for authority and a unit. The board makes the
    // change itself.
    if (!EditUnit(side, cellIndex)) return;
    // An unknown id ends here, before the name lookup and before any message goes out.
    if (!match.boards.GrantKeyword(side, cellIndex, keywordId))
        return match.log.Warning("[Effects] Unknown keywordId: {0}", keywordId);
    match.log.Info("[Effects] GrantKeyword: {0} at ({1},{2})", KeywordNames.at(keywordId), side, cellIndex);
    match.messenger.Send(wire::RPC_GrantKeywordFx, side, cellIndex, keywordId);
}

void EffectContext::FullHeal(int side, int cellIndex) {
    auto unit = EditUnit(side, cellIndex);
    if (!unit) return;
    const int gain = ToCellValue(UnitContent::GetMaxHp(unit->unitType)) - unit->hp;
    // A unit at or above its type's maximum is left alone, and no effect is announced. With a
    // maximum of 5 and 2 hit points left, the gain is 3, and that gain is what the message
    // carries.
    if (gain <= 0) return;
    unit->hp = ToCellValue(unit->hp + gain);
    match.boards.SetCell(side, cellIndex, *unit);
    match.log.Info("[Effects] FullHeal: ({0},{1}) +{2} hp={3}", side, cellIndex, gain, unit->hp);
    match.messenger.Send(wire::RPC_FullHealFx, side, cellIndex, gain);
}

int EffectContext::GetBaseHp(int side) const {
    return match.state.baseHp[side];
}

void EffectContext::SetBaseHp(int side, int hp) {
    if (!MayWrite()) return;
    // Stops at 0 but sets no upper limit; HealBase is the method that takes the maximum into
    // account.
    match.block.SetBaseHPOf(side, std::max(0, hp));
    match.log.Info("[Effects] SetBaseHp: side={0} hp={1}", side, hp);
}

// The starting value serves as the maximum, the same for both sides.
int EffectContext::GetMaxBaseHp(int /*side*/) const {
    return match.settings.startingBaseHP;
}

int EffectContext::GetEnergy(int side) const {
    return match.energy.Of(side);
}

void EffectContext::SetEnergy(int side, int energy) {
    if (MayWrite()) match.energy.SetEnergy(side, energy);
}

int EffectContext::GetEnergyCap(int side) const {
    return match.state.energyCap[side];
}

// Tries `count` times and returns how many cards were really drawn, which may be fewer. The hand
// is sent once after the loop, and not at all if nothing was drawn.
int EffectContext::DrawCards(int side, int count) {
    if (!MayWrite()) return 0;
    int drawn = 0;
    for (int attempt = 0; attempt < count; ++attempt)
        drawn += match.dealer.TryDrawOneToEmptyHandSlotIfAuthority(side);
    if (drawn > 0) match.handSync.SendHandSyncPrivateToSideIfAuthority(side);
    return drawn;
}

int EffectContext::FindRandomEmptyCell(int side) {
    return match.resolution.Context().FindRandomEmptyCell(side);
}

int EffectContext::FindRandomEmptyAdjacentCell(int side, int originCell) {
    return match.resolution.Context().FindRandomEmptyAdjacentCell(side, originCell);
}

int EffectContext::GetRandomUnitType(const CardSearchFilter& filter) {
    return IActionQueueContext::GetRandomUnitType(filter);
}

// Only lowers the hit points. It does not clear the cell, even when the damage uses them all up;
// KillUnit does that.
void EffectContext::DealDamage(int side, int cellIndex, int damage) {
    auto unit = EditUnit(side, cellIndex);
    if (!unit) return;
    unit->hp = ToCellValue(unit->hp - damage);
    match.boards.SetCell(side, cellIndex, *unit);
    match.log.Info("[Effects] Damage: ({0},{1}) -{2} hp={3}", side, cellIndex, damage, unit->hp);
}

void EffectContext::Heal(int side, int cellIndex, int amount) {
    auto unit = EditUnit(side, cellIndex);
    if (!unit) return;
    // The limit is the maximum of the unit's type: 3 hit points healed by 4 with a maximum of 5
    // give 5.
    unit->hp = ToCellValue(std::min(UnitContent::GetMaxHp(unit->unitType), unit->hp + amount));
    match.boards.SetCell(side, cellIndex, *unit);
    match.log.Info("[Effects] Heal: ({0},{1}) +{2} hp={3}", side, cellIndex, amount, unit->hp);
}

// The amount may be negative, which is how ApplyDebuff lowers the attack.
void EffectContext::BuffAtk(int side, int cellIndex, int amount) {
    auto unit = EditUnit(side, cellIndex);
    if (!unit) return;
    unit->atk = ToCellValue(unit->atk + amount);
    match.boards.SetCell(side, cellIndex, *unit);
    match.log.Info("[Effects] BuffAtk: ({0},{1}) +{2} atk={3}", side, cellIndex, amount, unit->atk);
}

void EffectContext::BuffHp(int side, int cellIndex, int amount) {
    auto unit = EditUnit(side, cellIndex);
    if (!unit) return;
    // Not limited by the type's maximum, unlike Heal, so a buff can lift a unit above it.
    // ApplyDebuff passes a negative amount, having dealt with lethal ones itself.
    unit->hp = ToCellValue(unit->hp + amount, 1);
    match.boards.SetCell(side, cellIndex, *unit);
    match.log.Info("[Effects] BuffHp: ({0},{1}) +{2} hp={3}", side, cellIndex, amount, unit->hp);
}

// Parts that are zero or negative are skipped; lowering values is left to ApplyDebuff. Attack and
// hit points are two separate writes to the board.
void EffectContext::ApplyBuff(int side, int cellIndex, UnitStats buff) {
    if (buff.attack > 0) BuffAtk(side, cellIndex, buff.attack);
    if (buff.hp > 0) BuffHp(side, cellIndex, buff.hp);
}

void EffectContext::ApplyDebuff(int side, int cellIndex, UnitStats debuff) {
    const auto unit = EditUnit(side, cellIndex);
    if (!unit) return;
    // Tested before anything is lowered, as a killed unit needs no further change. A debuff of 3
    // kills a unit with 3 hit points and leaves one with 4 at 1. Requiring at least 1 keeps a pure
    // attack debuff from killing.
    if (debuff.hp >= 1 && debuff.hp >= unit->hp) return KillUnit(side, cellIndex);
    if (debuff.attack > 0) BuffAtk(side, cellIndex, -debuff.attack);
    if (debuff.hp > 0) BuffHp(side, cellIndex, -debuff.hp);
}

void EffectContext::KillUnit(int side, int cellIndex) {
    // Without this check an empty cell would be logged as a kill.
    if (!EditUnit(side, cellIndex)) return;
    match.log.Info("[Effects] Kill: ({0},{1})", side, cellIndex);
    match.boards.ClearCell(side, cellIndex);
}

void EffectContext::DamageBase(int side, int damage) {
    if (!MayWrite()) return;
    // Extra damage is dropped: 5 damage to a base with 3 hit points leaves 0.
    match.block.SetBaseHPOf(side, std::max(0, GetBaseHp(side) - damage));
    match.log.Info("[Effects] DamageBase: side={0} -{1}", side, damage);
}

void EffectContext::HealBase(int side, int amount) {
    if (!MayWrite()) return;
    match.block.SetBaseHPOf(side, HealedBaseHp(GetBaseHp(side), amount, GetMaxBaseHp(side)));
    match.log.Info("[Effects] HealBase: side={0} +{1}", side, amount);
}

// Has no check of its own, because SetEnergy makes it.
void EffectContext::GainEnergy(int side, int amount) {
    SetEnergy(side, GetEnergy(side) + amount);
}

void EffectContext::SpendEnergy(int side, int amount) {
    // Rejecting zero and negative amounts keeps a spend from turning into a gain.
    if (!MayWrite() || amount <= 0) return;
    match.energy.Spend(side, amount);
    match.log.Info("[Effects] SpendEnergy: side={0} amount={1}", side, amount);
}

} // namespace tessivar
