/*
 * Turns battle events and direct calls into clips, popups and sounds on the board. A side and a
 * data index lead through the board view and the cell to the unit view, while clips come from the
 * shipped set by name and element. Clips at a bare position play on pooled items that return to
 * the pool afterwards. Recruits take two steps: the network event only queues them, and
 * AdmitRecruits later starts their entrances in the order of announcement. Start fills the pool,
 * and SubscribeCo attaches the listeners once the battle is spawned.
 */
#include "battle/views/effects/BattleVFXManager.h"

#include "battle/views/board/BoardWorldCellView.h"
#include "battle/views/board/BoardWorldView.h"
#include "battle/views/board/BoardWorldViewBinder.h"
#include "battle/views/effects/EffectPlayer.h"
#include "battle/views/effects/Popups.h"
#include "battle/views/unit/UnitView.h"
#include "content/audio/AudioManager.h"
#include "content/cards/UnitContent.h"
#include "content/text/Loc.h"
#include "net/BattleNetGameManager.h"
#include "net/LocalPlayerState.h"
#include "platform/runtime/Log.h"

namespace tessivar {
namespace {

using KeywordId = CardEffectEntry::KeywordId;

constexpr Color Green{0, 1, 0};
constexpr Color PlainKeywordColor{0.2f, 0.8f, 0.6f};
// SpawnCustomPopup adds popupYOffset on top of this. With the default 0.8, the heal number is
// placed at y + 0.8 and this text at y + 1.2.
constexpr Vec3 AboveHealPopup{0, 0.4f, 0};
constexpr double ManagerPollSeconds = 0.1;
// More than any one run of the authority's queue can place.
constexpr std::size_t MostAnnouncedRecruits = 1024;

// How a granted keyword is shown: `textKey` gives the popup its text, `clip` plays on the unit,
// and `name` serves only the log.
struct KeywordLook {
    int keywordId;
    std::string_view name, textKey, clip;
    Color color;
};

// OnGrantKeyword searches this by id. A keyword that is not listed gets the colour and clip of
// Overflow, with its number as the text.
constexpr std::array KeywordLooks{
    KeywordLook{KeywordId::Charge, "Charge", "battle.vfx.rush", "grantCharge", {1, 0.6f, 0}},
    KeywordLook{KeywordId::Taunt, "Taunt", "battle.vfx.taunt", "grantTaunt", {0.8f, 0.8f, 0.2f}},
    KeywordLook{KeywordId::Stealth, "Stealth", "battle.vfx.stealth", "grantStealth", {0.5f, 0.2f, 0.8f}},
    KeywordLook{KeywordId::Overflow, "Overflow", "battle.vfx.overflow", "buff", PlainKeywordColor},
};

} // namespace

void BattleVFXManager::Start() {
    // The clips are read now, before the first effect; each paints its pictures as it starts to play.
    lines.Info("[BattleVFX] Preloaded {0} FX clips", Clips().clips.size());
    InitCellFXPool();
}

void BattleVFXManager::InitCellFXPool() {
    // PlayFXAtPosition calls this as well as Start, so an effect asked for before Start still
    // finds a filled pool, and the later call adds nothing.
    if (cellFxPoolReady) return;
    for (int index = 0; index < cellFxPoolSize; ++index)
        cellFxPool.push_back(CreatePooledCellFX(index));
    cellFxPoolReady = true;
    lines.Info("[BattleVFX] Cell FX pool initialized with {0} objects", cellFxPool.size());
}

BattleVFXManager::PooledCellFX BattleVFXManager::CreatePooledCellFX(int index) {
    // The manager is the item's parent and so owns it; the QPointer in the pool only refers to it.
    auto* go = new QQuickItem(this);
    go->setObjectName(ToQt(Format("CellFX_{0}", index)));
    go->setVisible(false);
    return {go};
}

Routine BattleVFXManager::PlayPooledCellFX(PooledCellFX fx, const EffectClip* clip, Vec3 position) {
    fx.go->setVisible(true);
    EffectPlayer::PlayFor(fx.go.data(), clip, position);
    co_await Seconds(clip->Length());
    EffectPlayer::StopFor(fx.go.data());
    fx.go->setVisible(false);
    // Goes to the back while PlayFXAtPosition takes from the front, so the item that has been idle
    // longest is used next. During the wait it was in neither place, so no second effect could
    // take it over.
    cellFxPool.push_back(fx);
}

Routine BattleVFXManager::SubscribeCo() {
    // Polls every 0.1 seconds until there is a manager, then checks each frame until it is
    // spawned. The second loop also ends if the manager goes away, which is why it is looked up
    // once more below and may be null.
    while (!BattleNetGameManager::Find())
        co_await Seconds(ManagerPollSeconds);
    while (BattleNetGameManager::Find() && !BattleNetGameManager::Find()->IsNetSpawned())
        co_await NextFrame();
    auto* gm = BattleNetGameManager::Find();
    if (!gm) co_return;
    // OnEnable starts this routine anew each time, so the subscriptions belong to the owner from
    // WhileEnabled and not to the manager as a whole.
    Owner& owner = WhileEnabled();
    gm->SummonedFx.Subscribe(owner, [this](int side, int cell, int unitType, int sourceType) {
        OnSummoned(side, cell, unitType, sourceType);
    });
    gm->OnFullHealFx.Subscribe(owner,
                               [this](int side, int cell, int amount) { OnFullHeal(side, cell, amount); });
    // A search is only logged here. Every source other than the deck is written as "Discard".
    gm->CardSearchedFx.Subscribe(owner, [this](int side, CardId card, int sourceType) {
        lines.Info("[BattleVFX] OnCardSearched: side={0} cardId={1} source={2}", side, ToInt(card),
                   sourceType != BattleEvents::SearchSource_Deck ? "Discard" : "Deck");
    });
    lines.Info("[BattleVFX] Subscribed to Search/Recruit/Keyword/FullHeal events");
    lines.Info("[BattleVFX] Initialized (API provider mode)");
}

void BattleVFXManager::SetBoardViews(BoardWorldView* localBoard, BoardWorldView* enemyBoard) {
    localBoardView = localBoard;
    enemyBoardView = enemyBoard;
    const auto name = [](const BoardWorldView* board) {
        return board ? FromQt(board->objectName()) : "null";
    };
    lines.Info("[BattleVFX] SetBoardViews: local={0}, enemy={1}", name(localBoard), name(enemyBoard));
}

BoardWorldView* BattleVFXManager::GetBoardView(int side) const {
    // Matched by the side each board shows at this moment, not by which argument it was given as.
    // If neither fits, for example before SetBoardViews is called, the binder is asked.
    for (auto* board : {localBoardView.Get(), enemyBoardView.Get()})
        if (board && board->GetViewedSide() == side) return board;
    const auto* binder = BoardWorldViewBinder::Find();
    return binder ? binder->GetBoardView(side) : nullptr;
}

// Null passes down the chain: no board gives no cell, and no cell gives no unit view in
// GetUnitView, so callers need to test only the last result.
BoardWorldCellView* BattleVFXManager::GetTargetCell(int side, int index) const {
    const auto* board = GetBoardView(side);
    return board ? board->GetCellByDataIndex(index) : nullptr;
}

UnitView* BattleVFXManager::GetUnitView(int side, int index) const {
    const auto* cell = GetTargetCell(side, index);
    return cell ? cell->GetUnitView() : nullptr;
}

const EffectClips& BattleVFXManager::Clips() const {
    // Stands in while the asset cannot be had. Its map is empty and finds nothing, so callers test
    // the clip but never the set. It is static because a reference to it is returned.
    static const EffectClips none;
    const EffectClips* shipped = EffectClips::Shipped();
    return shipped ? *shipped : none;
}

// All three popup methods add the same offset, so callers pass the plain place of the unit or
// cell.
void BattleVFXManager::SpawnDamagePopup(Vec3 pos, int damage, bool critical) const {
    if (auto* popup = DamagePopup::CreateDynamic(pos + Vec3{0, popupYOffset, 0}))
        popup->ShowDamage(damage, critical);
}

void BattleVFXManager::SpawnHealPopup(Vec3 pos, int amount) const {
    if (auto* popup = DamagePopup::CreateDynamic(pos + Vec3{0, popupYOffset, 0})) popup->ShowHeal(amount);
}

void BattleVFXManager::SpawnCustomPopup(Vec3 pos, std::string_view text, Color color) const {
    if (auto* popup = DamagePopup::CreateDynamic(pos + Vec3{0, popupYOffset, 0}))
        popup->ShowCustom(text, color);
}

void BattleVFXManager::PlayFXOnUnit(const UnitView& unit, std::string_view clip, Element element) const {
    unit.PlayFX(Clips().Find(clip, element));
}

void BattleVFXManager::PlayOrBuff(const UnitView& unit, std::string_view clip) const {
    // "grantCharge", for example, turns into "buff" when the set has no clip of that name.
    PlayFXOnUnit(unit, Clips().Find(clip) ? clip : "buff");
}

void BattleVFXManager::PlayDeathFX(const UnitView& unit) const {
    PlayFXOnUnit(unit, "death");
}

void BattleVFXManager::PlaySpellFX(const UnitView& unit, Element element) const {
    unit.PlayFX(Clips().GetSpellClipByElement(element));
    lines.Info("[BattleVFX] PlaySpellFX: element={0} on {1}", element, FromQt(unit.objectName()));
}

void BattleVFXManager::PlaySpellFX(const UnitView& unit, const EffectClip* cardSpellClip) const {
    const EffectClip* clip = cardSpellClip ? cardSpellClip : Clips().Find("spell");
    if (!clip) clip = Clips().Find("impact");
    if (!clip) clip = Clips().Find("hit");
    if (!clip) return;
    unit.PlayFX(clip);
    lines.Info("[BattleVFX] PlaySpellFX on {0}, clip={1}", FromQt(unit.objectName()), GetClipName(clip));
}

void BattleVFXManager::PlaySpellFX(const UnitView& unit, const EffectClip* cardSpellClip,
                                   Element element) const {
    // Goes no further than the spell clip, unlike the overload without an element, which tries the
    // impact and the hit too. The element lookup itself already falls back to the plain "spell".
    const EffectClip* clip = cardSpellClip ? cardSpellClip : Clips().GetSpellClipByElement(element);
    if (!clip) return;
    unit.PlayFX(clip);
    // Names the card's own clip and not the one played, so "customClip=null" means that the
    // element's clip was used.
    lines.Info("[BattleVFX] PlaySpellFX on {0}, customClip={1}, element={2}", FromQt(unit.objectName()),
               GetClipName(cardSpellClip), element);
}

void BattleVFXManager::PlayImpactFX(const UnitView& unit, Tribe tribe, Element element) const {
    // The lookup already ends at the default impact and the hit, so null means that none of them
    // exists.
    const EffectClip* clip = Clips().GetImpactClip(tribe, element);
    if (!clip) return;
    unit.PlayFX(clip);
    lines.Info("[BattleVFX] PlayImpactFX: Tribe={0}, Element={1} on {2}", tribe, element,
               FromQt(unit.objectName()));
}

void BattleVFXManager::PlayImpactFX(const UnitView& unit, Element element) const {
    const EffectClip* clip = Clips().GetImpactClipByElement(element);
    if (!clip) return;
    unit.PlayFX(clip);
    lines.Info("[BattleVFX] PlayImpactFX: Element={0} on {1}", element, FromQt(unit.objectName()));
}

void BattleVFXManager::PlayLaunchFX(const UnitView& unit, const EffectClip* customClip) const {
    const EffectClip* clip = customClip ? customClip : Clips().Find("launch");
    if (!clip) return;
    unit.PlayFX(clip);
    lines.Info("[BattleVFX] PlayLaunchFX on {0}", FromQt(unit.objectName()));
}

// A unit view that is switched off draws nothing; one kept unseen until its entrance still shows the clip.
void BattleVFXManager::PlayFXOnCell(int side, int index, std::string_view clip) const {
    // The clip is tested here because PlayFXOnUnit hands the unit whatever its lookup gives, null
    // included.
    if (const UnitView* unit = GetUnitView(side, index); unit && unit->IsActiveSelf() && Clips().Find(clip))
        PlayFXOnUnit(*unit, clip);
}

void BattleVFXManager::PlayImpactFXOnCell(int side, int index, Tribe tribe, Element element) const {
    if (const UnitView* unit = GetUnitView(side, index); unit && unit->IsActiveSelf())
        PlayImpactFX(*unit, tribe, element);
}

// On the cell's unit view while it is switched on, else where the cell lies.
void BattleVFXManager::PlayFXOnCellPosition(int side, int index, std::string_view clip) {
    const auto* cell = GetTargetCell(side, index);
    // Tested before either path is chosen, so a missing clip is passed over quietly and does not
    // reach the warning in PlayFXAtPosition.
    if (!cell || !Clips().Find(clip)) return;
    if (const UnitView* unit = cell->GetUnitView(); unit && unit->IsActiveSelf())
        PlayFXOnUnit(*unit, clip);
    else
        PlayFXAtPosition(cell->WorldPosition(), clip);
}

void BattleVFXManager::PlayFXAtPosition(Vec3 position, std::string_view clip, Element element) {
    const EffectClip* found = Clips().Find(clip, element);
    if (!found) return Log::Warning("[BattleVFX] PlayFXAtPosition: clip is null!");
    InitCellFXPool();
    PooledCellFX fx;
    // With every item busy the pool grows by one for good. From the default 12, the items CellFX_0
    // to CellFX_11 are joined by CellFX_12 and the size becomes 13, so the next new name differs
    // again.
    if (cellFxPool.empty()) {
        fx = CreatePooledCellFX(cellFxPoolSize);
        ++cellFxPoolSize;
    } else {
        fx = cellFxPool.front();
        cellFxPool.pop_front();
    }
    StartRoutine(PlayPooledCellFX(fx, found, position));
}

void BattleVFXManager::PlayAreaSpellFX(int side, Element element, bool skipOccupied) const {
    // Tested before the cells are walked, so a missing board gives one warning here instead of one
    // per cell from PlayOnCells.
    if (!GetBoardView(side)) {
        const auto* local = LocalPlayerState::Find();
        return Log::Warning("[BattleVFX] PlayAreaSpellFX: BoardView null for side={0}! local={1} mySide={2}",
                            side, local != nullptr, local ? local->MySide() : -1);
    }
    // Without a spell clip for the element the call ends here, so the empty cells get no ground
    // clip either.
    if (!Clips().GetSpellClipByElement(element))
        return Log::Warning("[BattleVFX] PlayAreaSpellFX: No clip for element={0}! spellClip도 null",
                            element);
    const Played count = PlayOnCells(side, CellSet().set(), element, skipOccupied);
    lines.Info("[BattleVFX] PlayAreaSpellFX: side={0}, element={1}, played={2}, skipped={3}", side, element,
               count.played, count.skipped);
}

void BattleVFXManager::PlayFilteredAreaFX(int casterSide, TargetFilter filter, Element element,
                                          bool skipOccupied) const {
    lines.Info("[BattleVFX] PlayFilteredAreaFX: caster={0}, filter={1}, element={2}", casterSide, filter,
               element);
    using enum TargetFilter;
    // The caster's side asks `hitsAlly` and any other side `hitsEnemy`. With caster 0 and
    // EnemyCell, side 0 is passed over and side 1 is played. A filter in none of the three groups
    // plays nothing.
    const bool hitsBoth = filter == AnyUnit || filter == AnyCell;
    const bool hitsEnemy = filter == EnemyUnit || filter == EnemyUnitOrBase || filter == EnemyCell;
    const bool hitsAlly = filter == AllyUnit || filter == AllyCell;
    for (int side = 0; side < SideCount; ++side)
        if (hitsBoth || (side == casterSide ? hitsAlly : hitsEnemy))
            PlayAreaSpellFX(side, element, skipOccupied);
}

void BattleVFXManager::PlayPatternFX(int side, int originCell, PatternId pattern, Element element,
                                     bool skipOccupied) const {
    if (!Clips().GetSpellClipByElement(element))
        return Log::Warning("[BattleVFX] PlayPatternFX: No clip for element={0}! spellClip도 null", element);
    const Played count = PlayOnCells(side, PatternCells(originCell, pattern), element, skipOccupied);
    lines.Info("[BattleVFX] PlayPatternFX: side={0}, origin={1}, pattern={2}, element={3}, played={4}, "
               "skipped={5}",
               side, originCell, pattern, element, count.played, count.skipped);
}

// An empty cell gets a lighter clip, so that the units stand out in a large area.
auto BattleVFXManager::PlayOnCells(int side, CellSet cells, Element element, bool skipOccupied) const
    -> Played {
    Played count;
    for (int index = 0; index < CellCount; ++index) {
        if (!cells[index]) continue;
        const auto* cell = GetTargetCell(side, index);
        if (!cell) {
            Log::Warning("[BattleVFX] PlayPatternFX: GetTargetCell({0},{1}) returned null!", side, index);
            continue;
        }
        // A cell counts as empty when its unit view is not shown. It then gets the ground clip
        // whatever `skipOccupied` says.
        if (const UnitView& unit = *cell->GetUnitView(); !unit.IsShown()) {
            cell->PlayCellFX(Clips().Find("spellOnGround", element));
        } else if (skipOccupied) {
            ++count.skipped;
            continue;
        } else {
            PlaySpellFX(unit, element);
        }
        // Counts cells, the empty ones included. With three cells set, one of them occupied, and
        // `skipOccupied` on, the result is 2 played and 1 skipped; a cell without a view counts as
        // neither.
        ++count.played;
    }
    return count;
}

Routine BattleVFXManager::PlayEntrance(UnitView* unit, int side, int index, int unitType) const {
    const UnitDef* def = UnitContent::TryGetDef(unitType);
    const Element element = def ? def->element : Element::None;
    // Hidden first, so that the summon clip plays before the unit is seen.
    unit->ForceHide();
    if (const EffectClip* clip = Clips().GetSummonClip(element)) {
        unit->PlayFX(clip);
        lines.Info("[BattleVFX] OnSummoned: PreSummonFX element={0} at ({1},{2})", element, side, index);
        // The wait belongs to the clip: without one, the unit appears at once.
        co_await Seconds(preSummonFxDuration);
    }
    // An unknown unit type has no values to show, so its entrance ends after the clip.
    if (!def) co_return;
    // The board may have shown the unit meanwhile, with newer values.
    if (!unit->IsAlive()) unit->ShowUnit(*def, {.attack = def->atk, .hp = def->maxHp});
    const auto* local = LocalPlayerState::Find();
    // Mirrors the units of the other side. While there is no local player, none are mirrored.
    unit->SetFlipX(local && local->MySide() != side);
    unit->PlaySpawnAnimation();
    unit->PlaySummonSound();
}

void BattleVFXManager::OnSummoned(int side, int cellIndex, int unitType, int sourceType) {
    // A full queue drops the new announcement, so the queue cannot grow past the limit however
    // long it waits to be admitted.
    if (announcedRecruits.size() < MostAnnouncedRecruits)
        announcedRecruits.push_back({side, cellIndex, unitType, sourceType});
}

void BattleVFXManager::AdmitRecruits(int count) {
    // Stops early when the queue runs out: a count of 3 with 2 waiting starts 2, and the third is
    // not made up for later.
    for (; count > 0 && !announcedRecruits.empty(); --count) {
        // RecruitCo takes its recruit by value, so the routine's copy outlives the removal from
        // the queue.
        StartRoutine(RecruitCo(announcedRecruits.front()));
        announcedRecruits.pop_front();
    }
}

Routine BattleVFXManager::RecruitCo(Recruit recruit) const {
    const auto* cell = GetTargetCell(recruit.side, recruit.cellIndex);
    if (!cell) {
        lines.Warning("[BattleVFX] OnSummoned: cell is NULL for side={0}, index={1}", recruit.side,
                      recruit.cellIndex);
        co_return;
    }
    // Waits for the whole entrance, so the popup comes after the unit has appeared.
    co_await PlayEntrance(cell->GetUnitView(), recruit.side, recruit.cellIndex, recruit.unitType);
    const bool fromDeck = recruit.sourceType == BattleEvents::SearchSource_Deck;
    SpawnCustomPopup(cell->WorldPosition(),
                     Loc::Get(fromDeck ? "battle.vfx.recruit" : "battle.vfx.resurrect"), Green);
    lines.Info("[BattleVFX] OnSummoned: side={0} cell={1} unit={2} source={3}", recruit.side,
               recruit.cellIndex, recruit.unitType, fromDeck ? "Recruit!" : "Resurrect!");
}

void BattleVFXManager::OnGrantKeyword(UnitView& unit, int side, int cellIndex, int keywordId) const {
    const auto look = std::ranges::find(KeywordLooks, keywordId, &KeywordLook::keywordId);
    if (look != KeywordLooks.end()) {
        SpawnCustomPopup(unit.WorldPosition(), Loc::Get(look->textKey), look->color);
        PlayKeywordFX(unit, look->clip);
    } else {
        SpawnCustomPopup(unit.WorldPosition(), Format("Keyword#{0}", keywordId), PlainKeywordColor);
        PlayBuffFX(unit);
    }
    AudioManager::Play(SFXType::SpellBuff);
    // Only Stealth and Taunt also change the state of the view; for other keywords the popup, clip
    // and sound are all there is.
    if (keywordId == KeywordId::Stealth) unit.SetStealthed(true);
    if (keywordId == KeywordId::Taunt) unit.SetTaunt(true);
    // These three ids are in KeywordLooks, so `look` points at an entry. For an unlisted id it is
    // the end iterator and must not be read.
    if (keywordId == KeywordId::Charge || keywordId == KeywordId::Taunt || keywordId == KeywordId::Stealth)
        lines.Info("[BattleVFX] GrantKeyword: {0} at ({1},{2})", look->name, side, cellIndex);
}

void BattleVFXManager::OnFullHeal(int side, int cellIndex, int healAmount) const {
    const auto* cell = GetTargetCell(side, cellIndex);
    if (!cell) return;
    const Vec3 place = cell->WorldPosition();
    // Both popups are placed by the cell, so they need no unit view.
    SpawnHealPopup(place, healAmount);
    SpawnCustomPopup(place + AboveHealPopup, Loc::Get("battle.vfx.max"), Green);
    if (UnitView* unit = cell->GetUnitView()) {
        PlayHealFX(*unit);
        // Health goes to the definition's maximum while attack keeps the value on display. Without
        // a positive unit type there is no definition to ask, and the numbers stay as they are.
        if (const UnitDef* def = unit->UnitType() > 0 ? UnitContent::TryGetDef(unit->UnitType()) : nullptr)
            unit->UpdateStats({.attack = unit->DisplayedAtk(), .hp = def->maxHp}, true);
    }
    AudioManager::Play(SFXType::SpellHeal);
    lines.Info("[BattleVFX] FullHeal: ({0},{1}) +{2}", side, cellIndex, healAmount);
}

void BattleVFXManager::ShowFullHeal(UnitView& unit) const {
    // Works the amount out from the view, while OnFullHeal is told it. A base of 30 with 22
    // displayed heals 8; at 30 displayed there is no number, but the text, clip and sound still
    // come.
    if (const int missing = unit.BaseHp() - unit.DisplayedHp(); missing > 0) {
        SpawnHealPopup(unit.WorldPosition(), missing);
        unit.Heal(missing);
    }
    SpawnCustomPopup(unit.WorldPosition() + AboveHealPopup, Loc::Get("battle.vfx.max"), Green);
    PlayHealFX(unit);
    AudioManager::Play(SFXType::SpellHeal);
}

} // namespace tessivar
