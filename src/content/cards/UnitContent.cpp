/*
 * Loads the unit database on the first lookup and answers from it afterwards. Nearly every getter
 * goes through DefOrFallback, which swaps in one constant definition when the unit or the whole
 * database is absent. The database and its flags live in the current services, and Install,
 * ForceReload and ResetStatics are what replace them. UpdateDef changes a single definition inside
 * the database that is already there.
 */
#include "content/cards/UnitContent.h"

#include "content/cards/UnitDatabaseSO.h"
#include "content/data/DatabaseFiles.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/Text.h"

namespace tessivar {

namespace {

// Answers every question about a unit type that the database does not hold.
const UnitDef UnknownUnit{.cost = UnitContent::UnknownUnitCost, .maxHp = 1};

// Three situations matter: not loaded yet, loaded with a database, and loaded without one after a
// failure. When installed is set, the database is present too, and ForceReload relies on that.
struct UnitState {
    bool loaded = false; // also after a failed load, which is not tried again
    bool installed = false;
    std::optional<UnitDatabaseSO> database;
};

UnitState& State() {
    return Services::Current().State<UnitState>();
}

// One tag for each matching effect, in list order, for the log. Two OnPlay effects and one OnDeath
// give "Play+Play+Testament"; other triggers add nothing.
std::string TriggerTags(const UnitDefSO& unit) {
    std::vector<std::string> tags;
    for (const auto& effect : unit.effects) {
        if (effect.trigger == EffectTrigger::OnDeath) tags.emplace_back("Testament");
        if (effect.trigger == EffectTrigger::OnPlay) tags.emplace_back("Play");
    }
    return Join(tags, "+");
}

void Load(UnitState& state) {
    constexpr auto Path = UnitContent::ResourcesPath;
    // Set before the read, so that every early return below still counts as a finished attempt.
    state.loaded = true;
    Log::Info("[UnitContent] Loading from: {0}", Path);
    auto file = LoadUnitFile(Path);
    if (!file) {
        // The loader's empty answer does not tell the two failures apart; this check only chooses
        // the message.
        if (Assets::Current().Exists(std::string(Path) + ".json")) {
            Log::Error("[UnitContent] ❌ No units: assets/{0}.json is malformed", Path);
            return;
        }
        Log::Error("[UnitContent] ❌ UnitDatabaseSO NOT FOUND at Resources/{0}", Path);
        Log::Error("[UnitContent] 유닛 데이터베이스는 assets/{0}.json 에 있어야 합니다", Path);
        return;
    }

    // Only the units are moved out of the file, so its count of nulls can still be read on the
    // next line.
    auto& database = state.database.emplace(std::move(file->units));
    database.emptyEntries = file->nulls;
    // Spares building a line and its tags for every unit when they would not be logged. The
    // database must be filled before this return.
    if (!Log::IsOn(LogLevel::Info)) return;
    Log::Info("[UnitContent] ✅ Loaded: UnitDatabase, units={0}", database.AuthoredCount());
    for (const auto& unit : database.Units())
        Log::Info("[UnitContent] → [{0}] {1}: {2}/{3} {4}", unit.unitType, unit.displayName, unit.atk,
                  unit.maxHp, TriggerTags(unit));
}

// Null without a database.
UnitDatabaseSO* EnsureLoaded() {
    auto& state = State();
    if (!state.loaded) [[unlikely]]
        Load(state);
    // After a failed load this is null on every call, without another read or error message.
    return state.database ? &*state.database : nullptr;
}

// Returns a reference, because getters such as GetSpriteCellSize's neighbours lend out parts of
// the definition. The fallback is a constant that outlives any reload.
const UnitDef& DefOrFallback(int unitType) {
    const auto* def = UnitContent::TryGetDef(unitType);
    return def ? *def : UnknownUnit;
}

} // namespace

// Null has two causes that the caller cannot tell apart: no database, or a database without this
// type.
const UnitDef* UnitContent::TryGetDef(int unitType) {
    const auto* database = EnsureLoaded();
    return database ? database->TryGet(unitType) : nullptr;
}

std::optional<UnitDef> UnitContent::GetDef(int unitType) {
    const auto* def = TryGetDef(unitType);
    return def ? std::optional(*def) : std::nullopt;
}

bool UnitContent::Has(int unitType) {
    // Zero and negative types are refused first, so they do not cause a load.
    return unitType > 0 && TryGetDef(unitType);
}

int UnitContent::RegisteredUnitCount() {
    const auto* database = EnsureLoaded();
    return database ? database->AuthoredCount() : 0;
}

int UnitContent::GetCost(int unitType) {
    // An unknown type costs 999, while GetMaxHp gives it 1.
    return DefOrFallback(unitType).cost;
}

int UnitContent::GetMaxHp(int unitType) {
    return DefOrFallback(unitType).maxHp;
}

int UnitContent::GetAtk(int unitType) {
    return DefOrFallback(unitType).atk;
}

PatternId UnitContent::GetAttackPattern(int unitType) {
    return DefOrFallback(unitType).attackPattern;
}

Tribe UnitContent::GetTribe(int unitType) {
    return DefOrFallback(unitType).tribe;
}

Element UnitContent::GetElement(int unitType) {
    return DefOrFallback(unitType).element;
}

bool UnitContent::HasCharge(int unitType) {
    return DefOrFallback(unitType).hasCharge;
}

bool UnitContent::HasTaunt(int unitType) {
    return DefOrFallback(unitType).hasTaunt;
}

bool UnitContent::HasStealth(int unitType) {
    return DefOrFallback(unitType).hasStealth;
}

bool UnitContent::HasOverflow(int unitType) {
    return DefOrFallback(unitType).hasOverflow;
}

EffectSpan UnitContent::GetEffects(int unitType) {
    return DefOrFallback(unitType).effects;
}

TriggeredEffects UnitContent::GetPlayEffects(int unitType) {
    return DefOrFallback(unitType).GetPlayEffects();
}

TriggeredEffects UnitContent::GetTestamentEffects(int unitType) {
    return DefOrFallback(unitType).GetTestamentEffects();
}

bool UnitContent::HasPlay(int unitType) {
    return DefOrFallback(unitType).HasPlay();
}

bool UnitContent::HasTestament(int unitType) {
    return DefOrFallback(unitType).HasTestament();
}

const std::string& UnitContent::GetAnimatorOverride(int unitType) {
    return DefOrFallback(unitType).animatorOverride;
}

const std::string& UnitContent::GetAbilityFXClip(int unitType) {
    return DefOrFallback(unitType).abilityFXClip;
}

const std::string& UnitContent::GetSummonSound(int unitType) {
    return DefOrFallback(unitType).summonSound;
}

const std::string& UnitContent::GetAttackSound(int unitType) {
    return DefOrFallback(unitType).attackSound;
}

const std::string& UnitContent::GetHitSound(int unitType) {
    return DefOrFallback(unitType).hitSound;
}

const std::string& UnitContent::GetDeathSound(int unitType) {
    return DefOrFallback(unitType).deathSound;
}

TriggeredEffects UnitContent::GetEffectsByTrigger(int unitType, EffectTrigger trigger) {
    return DefOrFallback(unitType).GetEffectsByTrigger(trigger);
}

bool UnitContent::HasTrigger(int unitType, EffectTrigger trigger) {
    return DefOrFallback(unitType).HasTrigger(trigger);
}

const std::string& UnitContent::GetSprite(int unitType) {
    // Looks the unit up directly, to tell an unknown type from a known unit without a sprite. Each
    // has its own warning, repeated on every call, and both return an empty or default path that
    // the caller must handle.
    const auto* def = TryGetDef(unitType);
    if (!def) {
        Log::Warning("[UnitContent] ⚠️ unitType={0} NOT FOUND!", unitType);
        return UnknownUnit.sprite;
    }
    if (def->sprite.empty()) Log::Warning("[UnitContent] ⚠️ unitType={0} has NULL sprite!", unitType);
    return def->sprite;
}

float UnitContent::GetSpriteCellSize(int unitType) {
    const float size = DefOrFallback(unitType).spriteCellSize;
    // A stored size of zero or less counts as not set, also for a known unit.
    return size > 0 ? size : UnitDef::DefaultSpriteCellSize;
}

// A clip is an asset path without its extension, as the sound device opens it.
bool UnitContent::HasCustomSound(int unitType, UnitSoundType kind) {
    const auto isThere = [](const std::string& clip) {
        // The empty test comes first; otherwise the question would be about a file called just
        // ".ogg".
        return !clip.empty() && Assets::Current().Exists(clip + ".ogg");
    };
    switch (kind) {
    case UnitSoundType::Summon: return isThere(GetSummonSound(unitType));
    case UnitSoundType::Attack: return isThere(GetAttackSound(unitType));
    case UnitSoundType::Hit: return isThere(GetHitSound(unitType));
    case UnitSoundType::Death: return isThere(GetDeathSound(unitType));
    }
    // Reached only by a kind outside the four cases.
    return false;
}

void UnitContent::UpdateDef(int unitType, UnitDef def) {
    // Loads the database first if need be, so a patch that comes before any lookup is not
    // overwritten by a later first load. Without a database the patch is dropped and nothing is
    // logged.
    auto* database = EnsureLoaded();
    if (!database) return;
    // Must come before the update, which moves the definition away together with its name.
    Log::Info("[UnitContent] ★ Patched unit {0}: {1}", unitType, def.name);
    database->UpdateDef(unitType, std::move(def));
}

void UnitContent::Install(std::vector<UnitDefSO> units) {
    // Replaces the whole state, so earlier patches go as well. With loaded set, the next lookup
    // uses these units and does not read the asset.
    State() = {.loaded = true, .installed = true, .database = UnitDatabaseSO(std::move(units))};
}

void UnitContent::ForceReload() {
    auto& state = State();
    // Installed units have no asset to go back to, so the database is built again from the units
    // it holds.
    if (state.installed) return state.database->Build();
    // The old database goes before the new one is read. If that read fails, none is left and
    // lookups give the fallback.
    state = {};
    Load(state);
}

void UnitContent::ResetStatics() {
    // Clears both flags too, which is what lets the next lookup load again.
    State() = {};
}

void UnitContent::DebugPrintStatus() {
    // Asking for the status can itself start the first load, whose messages then come before
    // these.
    const auto* database = EnsureLoaded();
    Log::Info("[UnitContent] === Status ===");
    Log::Info("[UnitContent] Database loaded: {0}", database != nullptr);
    if (!database) return;

    Log::Info("[UnitContent] Total units: {0}", database->AuthoredCount());
    // Name, attack and health are the authored values, while Play and Testament are looked up in
    // the current definitions, patches included.
    for (const auto& unit : database->Units())
        Log::Info("[UnitContent] - [{0}] {1}: {2}/{3}, Play={4}, Testament={5}", unit.unitType,
                  unit.displayName, unit.atk, unit.maxHp, HasPlay(unit.unitType),
                  HasTestament(unit.unitType));
}

} // namespace tessivar
