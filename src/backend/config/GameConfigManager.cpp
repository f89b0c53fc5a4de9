/*
 * Reads the balance document, keeps it as the current patch and writes it into the content, with a
 * copy in the preferences for when the read fails. `CheckForPatchAsync` fills `patch` through
 * `TakePatch` or `LoadCache`, and `ApplyPatch` works on whatever is there. The two preference keys
 * move separately: the cache is renewed when a document is read, the version only when a patch is
 * applied. The PvP schedule is loaded on its own and shares none of this state.
 */
#include "backend/config/GameConfigManager.h"

#include "backend/account/BackendManager.h"
#include "backend/config/ConfigDocuments.h"
#include "platform/cloud/client/DocumentClient.h"
#include "platform/cloud/model/ValueJson.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Task.h"

namespace tessivar {
namespace {

constexpr std::string_view PREF_PATCH_VERSION = "PatchVersion";
constexpr std::string_view PREF_PATCH_CACHE = "PatchCache";

} // namespace

Task<bool> GameConfigManager::CheckAndApplyPatchAsync() {
    const bool isNew = co_await CheckForPatchAsync();
    // `isNew` is only the answer for the caller. It does not decide whether the patch is applied,
    // because a patch known from an earlier run has to be applied again.
    if (autoApplyOnBoot) ApplyPatch();
    co_return isNew;
}

Task<bool> GameConfigManager::CheckForPatchAsync() {
    // Lowered before the first wait, so that nobody takes the last check's answer for this one. On
    // the paths through the cache `hasNewPatch` stays false, so a cached patch is not reported as
    // new.
    checked = hasNewPatch = false;
    if (auto* database = DefaultDatabase()) {
        log.Info("Checking for balance patch...");
        try {
            const DocumentSnapshot document = co_await database->Get(ConfigPath(DOC_CARD_BALANCE));
            TakePatch(document);
        } catch (const std::exception& error) {
            log.Error("Patch check failed: {0}", error.what());
            LoadCache();
        }
    } else {
        log.Info("The database is not available, trying the local cache");
        LoadCache();
    }
    // Set before the event, so that a listener already finds the check finished. Failed reads
    // arrive here too.
    checked = true;
    OnPatchChecked(hasNewPatch);
    co_return hasNewPatch;
}

void GameConfigManager::TakePatch(const DocumentSnapshot& document) {
    // A missing document is not a failed read, so the cache is not consulted and `patch` stays as
    // it was.
    if (!document.Exists()) {
        log.Info("No balance patch document found");
        return;
    }
    auto& preferences = Preferences::Current();
    const int localVersion = preferences.GetInt(PREF_PATCH_VERSION);
    patch = BalancePatch::FromFields(document.fields);
    // With version 3 applied here, a document at 4 is new and one at 3 or 2 is not. The older one
    // still replaces `patch` and the cache.
    hasNewPatch = localVersion < patch.version;
    log.Info("Patch version: server={0}, local={1}", patch.version, localVersion);
    log.Info("Parsed: {0} card overrides, {1} unit overrides", patch.cardOverrides.size(),
             patch.unitOverrides.size());

    SaveCache();
    log.Info(hasNewPatch ? "New patch found! v{0} → v{1}" : "Already up to date", localVersion,
             patch.version);
}

void GameConfigManager::SaveCache() {
    // A failed save costs only the copy for later: the patch in memory can still be applied.
    try {
        const PatchCacheData& cache = patch;
        auto& preferences = Preferences::Current();
        preferences.SetString(PREF_PATCH_CACHE, ToJson(cache.ToFields()));
        preferences.Save();
    } catch (const std::exception& error) {
        log.Warning("Cache save failed: {0}", error.what());
    }
}

void GameConfigManager::LoadCache() {
    const std::string cached = Preferences::Current().GetString(PREF_PATCH_CACHE);
    if (cached.empty()) return;
    try {
        // A cache that is not a record is no patch at all.
        const Value parsed = ValueFromJson(cached);
        const auto* fields = parsed.As<ValueMap>();
        if (!fields) return;
        // Assigned only once the text has been parsed, so a cache that cannot be read leaves
        // `patch` alone.
        patch = PatchCacheData::FromFields(*fields);
        log.Info("Loaded from cache: v{0}", patch.version);
    } catch (const std::exception& error) {
        log.Warning("Cache load failed: {0}", error.what());
    }
}

void GameConfigManager::ApplyPatch() {
    // A patch without overrides ends here: its version is not recorded, and `OnPatchApplied` is
    // not raised.
    if (patch.IsEmpty()) {
        log.Info("No overrides to apply");
        return;
    }
    const int cards = patch.ApplyToCards(log);
    const int units = patch.ApplyToUnits(log);
    // The next check compares with this number. `hasNewPatch` keeps its value until then.
    Preferences::Current().SetInt(PREF_PATCH_VERSION, patch.version);
    Preferences::Current().Save();
    applied = true;
    log.Info("★ Patch v{0} applied: {1} cards, {2} units", patch.version, cards, units);
    OnPatchApplied();
}

void GameConfigManager::ResetPatchVersion() {
    // Only the preferences are cleared. `patch` and the definitions already changed stay as they
    // are for this run.
    auto& preferences = Preferences::Current();
    preferences.DeleteKey(PREF_PATCH_VERSION);
    preferences.DeleteKey(PREF_PATCH_CACHE);
    preferences.Save();
    log.Info("Patch version reset");
}

Task<> GameConfigManager::LoadPvpScheduleAsync() {
    // Without a document the schedule keeps the hours it has, which are the built-in ones at
    // first.
    auto* database = DefaultDatabase();
    if (!database) {
        log.Info("The database is not available, using the local PvP schedule");
        co_return;
    }
    try {
        const DocumentSnapshot document = co_await database->Get(ConfigPath(DOC_PVP_SCHEDULE));
        if (!document.Exists()) {
            log.Info("No PvP schedule document, using the local one");
            co_return;
        }
        schedule.LoadFromDocument(document);
        log.Info("PvP schedule loaded: weekday={0}~{1}, weekend={2}~{3}", schedule.weekdayOpenHour,
                 schedule.weekdayCloseHour, schedule.weekendOpenHour, schedule.weekendCloseHour);
    } catch (const std::exception& error) {
        log.Warning("PvP schedule load failed: {0}", error.what());
    }
}

} // namespace tessivar
