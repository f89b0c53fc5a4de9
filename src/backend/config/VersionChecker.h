#pragma once

#include "backend/ServiceLog.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Singleton.h"
#include "platform/runtime/Task.h"

namespace tessivar {

struct DocumentSnapshot;

enum class VersionCheckResult { UpToDate, UpdateAvailable, ForceUpdate, Maintenance, CheckFailed };

// The gate before the title screen: maintenance, and the versions that the operators still admit.
class VersionChecker : public Component, public Singleton<VersionChecker> {
public:
    Task<VersionCheckResult> CheckVersionAsync();
    // Opens `StoreUrl()`, provided that it is a web or store address.
    void OpenStore() const;

    // -1, 0 or 1 for dotted versions. A part that is missing or is no number counts as 0.
    static int CompareVersions(std::string_view a, std::string_view b);

    bool IsChecked() const { return checked; }
    VersionCheckResult Result() const { return result; }
    bool CanProceed() const;
    const std::string& MinVersion() const { return minVersion; }
    const std::string& LatestVersion() const { return latestVersion; }
    const std::string& StoreUrl() const { return storeUrl; }
    const std::string& MaintenanceMessage() const { return maintenanceMessage; }
    const std::string& UpdateMessage() const { return updateMessage; }

    // Raised once at the end of every check.
    Event<VersionCheckResult> OnVersionChecked;

    // Whether a check that cannot be made counts as up to date.
    bool allowOnFailure = true;
    ServiceLog log{"[VersionChecker] "};

private:
    void Awake() override { ClaimInstance(this); }
    void TakeTexts(const DocumentSnapshot& document);
    VersionCheckResult Judge(const DocumentSnapshot& document) const;

    bool checked = false;
    VersionCheckResult result = VersionCheckResult::CheckFailed;
    std::string minVersion, latestVersion, storeUrl, maintenanceMessage, updateMessage;
};

} // namespace tessivar
