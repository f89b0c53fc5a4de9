#pragma once

#include <deque>

#include "actionqueue/CellSet.h"
#include "battle/views/clips/EffectClips.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Singleton.h"
#include "ui/scene/SceneComponent.h"

namespace tessivar {

class BoardWorldCellView;
class BoardWorldView;
class UnitView;

// The battle's effects: which clip plays where, the popups, and the entrances of units that come straight
// from a pile. Sides are the battle's and indexes are data indexes. Whatever is missing is passed over.
class BattleVFXManager : public tessivar::SceneComponent, public Singleton<BattleVFXManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using SceneComponent::SceneComponent;

    SCENE_SETTING(float, popupYOffset) = 0.8f;
    SCENE_SETTING(float, preSummonFxDuration) = 0.35f;
    SCENE_SETTING(bool, logEvents) = true;
    // The stand-alone objects that play clips where no unit stands: this many at start, and one more
    // whenever all of them are busy.
    SCENE_SETTING(int, cellFxPoolSize) = 12;

    // One of those objects; it waits in the pool while it plays nothing.
    struct PooledCellFX {
        QPointer<QQuickItem> go;
    };

    // Null until the boards are bound, unless given here; either may be null. A given board answers for the
    // side it shows before the bound ones are asked.
    void SetBoardViews(BoardWorldView* localBoard, BoardWorldView* enemyBoard);
    BoardWorldView* GetBoardView(int side) const;
    BoardWorldCellView* GetTargetCell(int side, int index) const;
    // The same view whether or not a unit stands there.
    UnitView* GetUnitView(int side, int index) const;
    const EffectClips& Clips() const;

    void SpawnDamagePopup(Vec3 pos, int damage, bool critical = false) const;
    void SpawnHealPopup(Vec3 pos, int amount) const;
    void SpawnCustomPopup(Vec3 pos, std::string_view text, Color color) const;

    void PlayFXOnUnit(const UnitView& unit, std::string_view clip, Element element = Element::None) const;
    void PlayHitFX(const UnitView& unit) const { PlayFXOnUnit(unit, "hit"); }
    void PlayHealFX(const UnitView& unit) const { PlayFXOnUnit(unit, "heal"); }
    void PlayDeathFX(const UnitView& unit) const;
    void PlayBuffFX(const UnitView& unit) const { PlayFXOnUnit(unit, "buff"); }
    void PlayDebuffFX(const UnitView& unit) const { PlayFXOnUnit(unit, "debuff"); }
    void PlaySummonFX(const UnitView& unit) const { PlayOrBuff(unit, "summon"); }
    void PlayKeywordFX(const UnitView& unit, std::string_view keywordClip) const {
        PlayOrBuff(unit, keywordClip);
    }
    void PlaySpellFX(const UnitView& unit) const { PlayFXOnUnit(unit, "spell"); }
    void PlaySpellFX(const UnitView& unit, Element element) const;
    void PlayImpactFX(const UnitView& unit, Tribe tribe, Element element) const;
    void PlayImpactFX(const UnitView& unit, Element element) const;
    // A card's own spell clip, or else the plain spell, the default impact or the hit, in that order.
    void PlaySpellFX(const UnitView& unit, const EffectClip* cardSpellClip) const;
    // A card's own spell clip, or else the element's.
    void PlaySpellFX(const UnitView& unit, const EffectClip* cardSpellClip, Element element) const;
    static std::string GetClipName(const EffectClip* clip) { return clip ? clip->name : "null"; }
    // The unit's own launch, or the default one.
    void PlayLaunchFX(const UnitView& unit, const EffectClip* customClip = nullptr) const;

    // The first two need a unit in the cell.
    void PlayFXOnCell(int side, int index, std::string_view clip) const;
    void PlayImpactFXOnCell(int side, int index, Tribe tribe, Element element) const;
    void PlayFXOnCellPosition(int side, int index, std::string_view clip);
    // On the next idle object of the pool.
    void PlayFXAtPosition(Vec3 position, std::string_view clip, Element element = Element::None);
    void InitCellFXPool();
    PooledCellFX CreatePooledCellFX(int index);

    // The element's spell clip on each of the cells, but with `skipOccupied` only on the empty ones.
    void PlayAreaSpellFX(int side, Element element, bool skipOccupied = false) const;
    void PlayFilteredAreaFX(int casterSide, TargetFilter filter, Element element,
                            bool skipOccupied = false) const;
    void PlayPatternFX(int side, int originCell, PatternId pattern, Element element,
                       bool skipOccupied = false) const;

    void OnGrantKeyword(UnitView& unit, int side, int cellIndex, int keywordId) const;
    void ShowFullHeal(UnitView& unit) const;
    // Lets in the next units that were announced as coming from a pile. The other peer hears of them before
    // it has played back what led to them, so they wait for their action.
    void AdmitRecruits(int count);

private:
    struct Recruit {
        int side, cellIndex, unitType, sourceType;
    };

    void Awake() override { ClaimInstance(this); }
    void Start() override;
    void OnEnable() override { WhileEnabled().StartRoutine(SubscribeCo()); }
    // Waits for the battle to be spawned, then listens to the effects it announces.
    Routine SubscribeCo();
    Routine RecruitCo(Recruit recruit) const;
    // Hides the view, plays the element's summon clip, and lets the unit appear with its printed values.
    Routine PlayEntrance(UnitView* unit, int side, int index, int unitType) const;
    void OnSummoned(int side, int cellIndex, int unitType, int sourceType);
    void OnFullHeal(int side, int cellIndex, int healAmount) const;
    void PlayOrBuff(const UnitView& unit, std::string_view clip) const;
    struct Played {
        int played = 0, skipped = 0;
    };
    Played PlayOnCells(int side, CellSet cells, Element element, bool skipOccupied) const;
    // Owns the object from the start of the clip until it is back in the pool.
    Routine PlayPooledCellFX(PooledCellFX fx, const EffectClip* clip, Vec3 position);

    std::deque<Recruit> announcedRecruits;
    std::deque<PooledCellFX> cellFxPool;
    bool cellFxPoolReady = false;
    Link<BoardWorldView> localBoardView, enemyBoardView;
    const SwitchedLog lines{logEvents};
};

} // namespace tessivar
