/*
 * Changes a unit by copying its cell, editing the copy and writing the whole cell back through
 * SetCell, so a half-edited cell never reaches the replicated block. Attacks used are kept apart
 * from the cell, in one counter per board position, and have to be set separately when a unit's
 * readiness changes. MakeUnit supplies the printed values that summoning, transforming and
 * silencing work from.
 */
#include "net/board/Boards.h"

#include "content/cards/UnitContent.h"

namespace tessivar {
namespace {

constexpr int UnknownUnitCost = 999;

void ClearFlags(BoardCell& cell, int flags) {
    cell.flags &= static_cast<std::uint8_t>(~flags);
}

} // namespace

BoardCell Boards::MakeUnit(int owner, int unitType) {
    const auto maxHp = ToCellValue(UnitContent::GetMaxHp(unitType));
    const int stealth = UnitContent::HasStealth(unitType) ? CellFlags::Stealthed : 0;
    return {.unitType = static_cast<std::uint16_t>(unitType),
            .owner = static_cast<std::uint8_t>(owner),
            .hp = maxHp,
            .atk = GetUnitAtk(unitType),
            .flags = static_cast<std::uint8_t>(CellFlags::JustSummoned | stealth),
            .maxHp = maxHp};
}

int Boards::MaxHpOf(const BoardCell& cell) {
    // Type 0 gives back its stored value without a content lookup. A 0 on any other type means
    // that no maximum was stored, so the type's own is used, capped at 255.
    if (cell.maxHp != 0 || cell.unitType == 0) return cell.maxHp;
    return ToCellValue(UnitContent::GetMaxHp(cell.unitType));
}

std::uint8_t Boards::GetUnitAtk(int unitType) {
    return ToCellValue(UnitContent::GetAtk(unitType));
}

int Boards::GetUnitCostInternal(int unitType) {
    return std::max(0, UnitContent::GetCost(unitType));
}

int Boards::GetUnitCost(int unitType) {
    return UnitContent::IsValid(unitType) ? std::max(0, UnitContent::GetCost(unitType)) : UnknownUnitCost;
}

void Boards::InitBoardsIfAuthority() {
    for (const int side : BothSides)
        for (int index = 0; index < CellCount; ++index)
            SetCell(side, index, {});
}

const BoardCell* Boards::FindUnit(int side, int index) const {
    return IsCellIndex(index) && !IsFree(side, index) ? &state.board[side][index] : nullptr;
}

std::optional<BoardCell> Boards::CopyUnit(int side, int index) const {
    const BoardCell* unit = FindUnit(side, index);
    return unit ? std::optional(*unit) : std::nullopt;
}

int Boards::FindFirstEmptyCell(int side) const {
    for (int index = 0; index < CellCount; ++index)
        if (IsFree(side, index)) return index;
    return -1;
}

void Boards::SetCell(int side, int index, BoardCell cell) {
    if (IsCellIndex(index)) block.SetBoardOf(side, index, cell);
}

bool Boards::Summon(int side, int index, int unitType) {
    if (!IsFree(side, index) || !UnitContent::IsValid(unitType)) return false;
    SetCell(side, index, MakeUnit(side, unitType));
    // The counter belongs to the position, so a count left by an earlier occupant would otherwise
    // pass to the new unit.
    SetAttacksUsed(side, index, 0);
    return true;
}

void Boards::SpawnUnitDirect(int side, int index, int unitType, bool skipPlay) {
    if (!IsFree(side, index)) return;
    const auto* def = UnitContent::TryGetDef(unitType);
    if (!def) {
        log.Warning("[SpawnUnitDirect] Unknown unitType={0}", unitType);
        return;
    }
    BoardCell unit = MakeUnit(side, unitType);
    // With a maximum of 0, MaxHpOf looks it up by type until a heal, buff or silence stores one.
    unit.flags = unit.maxHp = 0;
    SetCell(side, index, unit);
    // Without the summoned flag IsSummoningSick does not hold the unit back, so the counter does:
    // with one attack per turn, 1 used leaves 0 until the counter is reset.
    SetAttacksUsed(side, index, def->hasCharge ? 0 : 1);
    log.Info("[SpawnUnitDirect] side={0} cell={1} unit={2} skipPlay={3}", side, index, def->name, skipPlay);
}

void Boards::TransformUnit(int side, int index, int newUnitType) {
    auto unit = CopyUnit(side, index);
    if (!unit) return;
    *unit = MakeUnit(unit->owner, newUnitType);
    // The owner and the position's attack counter carry over, while damage, buffs and granted
    // keywords are lost. The new form does not count as just summoned, so it can attack if it has
    // attacks left.
    ClearFlags(*unit, CellFlags::JustSummoned);
    SetCell(side, index, *unit);
    log.Info("[Board] TransformUnit: ({0},{1}) -> type={2}", side, index, newUnitType);
}

void Boards::ApplyHeal(int side, int index, int amount) {
    auto unit = CopyUnit(side, index);
    if (!unit) return;
    const int before = unit->hp;
    const int maxHp = MaxHpOf(*unit);
    // The cap is the larger of the maximum and the current hit points, so a unit above its maximum
    // is not cut down. With a maximum of 5, a heal of 4 takes 3 to 5 and leaves 7 at 7.
    unit->hp = ToCellValue(std::min(before + amount, std::max(maxHp, before)));
    unit->maxHp = ToCellValue(maxHp, 1);
    SetCell(side, index, *unit);
    log.Info("[GM] ApplyHeal: ({0},{1}) heal={2} hp={3}->{4} maxHp={5}", side, index, amount, before,
             unit->hp, unit->maxHp);
}

void Boards::ApplyBuff(int side, int index, UnitStats buff) {
    auto unit = CopyUnit(side, index);
    if (!unit) return;
    unit->atk = ToCellValue(unit->atk + buff.attack);
    // Maximum and current hit points move by the same amount, so damage already taken stays: 2 of
    // 5 with +2 becomes 4 of 7. The floor of 1 applies to both: 2 of 3 with -5 becomes 1 of 1.
    unit->maxHp = ToCellValue(MaxHpOf(*unit) + buff.hp, 1);
    unit->hp = ToCellValue(unit->hp + buff.hp, 1);
    SetCell(side, index, *unit);
    log.Info("[GM] ApplyBuff: ({0},{1}) atk+{2} hp+{3}", side, index, buff.attack, buff.hp);
}

void Boards::SilenceUnit(int side, int index) {
    auto unit = CopyUnit(side, index);
    if (!unit) return;
    const BoardCell printed = MakeUnit(unit->owner, unit->unitType);
    unit->atk = printed.atk;
    unit->maxHp = printed.maxHp;
    // Damage stays but hit points gained above the printed maximum go: with a printed 5, 7 drops
    // to 5 and 3 remains 3.
    unit->hp = std::min(unit->hp, printed.maxHp);
    ClearFlags(*unit, CellFlags::Stealthed | CellFlags::GrantedTaunt | CellFlags::GrantedCharge);
    SetCell(side, index, *unit);
    log.Info("[Board] SilenceUnit: ({0},{1}) type={2} -> ATK={3} HP={4}/{5}", side, index, unit->unitType,
             unit->atk, unit->hp, unit->maxHp);
}

void Boards::BreakStealth(int side, int index) {
    auto unit = CopyUnit(side, index);
    if (!unit || !unit->HasFlag(CellFlags::Stealthed)) return;
    ClearFlags(*unit, CellFlags::Stealthed);
    SetCell(side, index, *unit);
    log.Info("[Board] Stealth broken: side={0} index={1}", side, index);
}

bool Boards::GrantKeyword(int side, int index, int keywordId) {
    using KeywordId = CardEffectEntry::KeywordId;
    auto unit = CopyUnit(side, index);
    if (!unit) return false;
    switch (keywordId) {
    case KeywordId::Stealth: unit->flags |= CellFlags::Stealthed; break;
    case KeywordId::Taunt: unit->flags |= CellFlags::GrantedTaunt; break;
    case KeywordId::Charge:
        // Charge readies the unit at once. The summoned flag goes and the counter returns to 0, so
        // a unit that has already attacked this turn can attack again.
        ClearFlags(*unit, CellFlags::JustSummoned);
        unit->flags |= CellFlags::GrantedCharge;
        SetAttacksUsed(side, index, 0);
        break;
    default: return false;
    }
    SetCell(side, index, *unit);
    return true;
}

void Boards::SetAttacksUsed(int side, int index, int value) {
    if (IsCellIndex(index)) block.SetAttacksUsedOf(side, index, ToCellValue(value));
}

void Boards::IncrementAttacksUsed(int side, int index) {
    // The index is tested before the array is read. ToCellValue holds the count at 255 instead of
    // letting it wrap to 0.
    if (IsCellIndex(index)) SetAttacksUsed(side, index, state.attacksUsed[side][index] + 1);
}

void Boards::ResetAttacksUsedForSide(int side) {
    for (int index = 0; index < CellCount; ++index)
        SetAttacksUsed(side, index, 0);
    ClearAllJustSummoned(side);
}

void Boards::ClearAllJustSummoned(int side) {
    for (int index = 0; index < CellCount; ++index)
        ClearJustSummoned(side, index);
    log.Info("[Board] ClearAllJustSummoned: side={0}", side);
}

void Boards::ClearJustSummoned(int side, int index) {
    auto unit = CopyUnit(side, index);
    if (!unit || !unit->HasFlag(CellFlags::JustSummoned)) return;
    ClearFlags(*unit, CellFlags::JustSummoned);
    SetCell(side, index, *unit);
}

} // namespace tessivar
