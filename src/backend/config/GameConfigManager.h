#pragma once

#include "backend/ServiceLog.h"
#include "backend/config/BalancePatch.h"
#include "backend/config/PvpSchedule.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Singleton.h"
#include "platform/runtime/Task.h"

namespace tessivar {

// Fetches the balance patch and the PvP hours. A patch only changes memory, so it is applied at every
// start: from its document, or from the copy on the device when that cannot be read.
class GameConfigManager : public Component, public Singleton<GameConfigManager> {
public:
    // What the device keeps of the last patch it read, as JSON under "PatchCache".
    using PatchCacheData = BalancePatch;

    // Both answer `HasNewPatch()`.
    Task<bool> CheckAndApplyPatchAsync();
    Task<bool> CheckForPatchAsync();
    void ApplyPatch();
    // Makes the device forget every patch it has seen.
    void ResetPatchVersion();

    bool IsChecked() const { return checked; }
    bool PatchApplied() const { return applied; }
    // The document that was read is newer than the last one applied on this device.
    bool HasNewPatch() const { return hasNewPatch; }
    int CurrentPatchVersion() const { return patch.version; }
    const std::string& PatchNotes() const { return patch.patchNotes; }
    const BalancePatch::Overrides& CardOverrides() const { return patch.cardOverrides; }
    const BalancePatch::Overrides& UnitOverrides() const { return patch.unitOverrides; }

    Task<> LoadPvpScheduleAsync();
    tessivar::PvpSchedule& PvpSchedule() { return schedule; }

    // Raised at the end of every check, with `HasNewPatch()`.
    Event<bool> OnPatchChecked;
    Event<> OnPatchApplied;

    bool autoApplyOnBoot = true;
    ServiceLog log{"[GameConfig] "};

private:
    void Awake() override { ClaimInstance(this); }
    void TakePatch(const DocumentSnapshot& document);
    void SaveCache();
    void LoadCache();

    BalancePatch patch;
    tessivar::PvpSchedule schedule;
    bool checked = false;
    bool applied = false;
    bool hasNewPatch = false;
};

} // namespace tessivar
