/*
 * Compares the running app's version with the operators' document and settles on one result for
 * the gate. `CheckVersionAsync` reads the document, lets `TakeTexts` copy its texts into the
 * members and then asks `Judge`, which reads the versions from those members, so the two must run
 * in this order. The result is published once at the end, with an event, whether or not the read
 * succeeded.
 */
#include "backend/config/VersionChecker.h"

#include "backend/account/BackendManager.h"
#include "backend/config/ConfigDocuments.h"
#include "platform/cloud/client/DocumentClient.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/Text.h"

#include <algorithm>

namespace tessivar {
namespace {

// The address comes from the network, and other schemes can open local files or start programs.
bool IsWebOrStoreAddress(std::string_view url) {
    constexpr std::string_view Schemes[] = {"https://", "http://", "market://"};
    const std::string lowered = ToLower(url);
    // Letters are compared as `unsigned char`, because with a signed `char` the bytes of non-ASCII
    // text would be negative and count as blanks. Spaces and control characters anywhere in the
    // address rule it out.
    return std::ranges::any_of(Schemes, [&](auto scheme) { return lowered.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' '; });
}

int VersionPart(const std::vector<std::string_view>& parts, std::size_t index) {
    return index < parts.size() ? ParseInt(parts[index]).value_or(0) : 0;
}

} // namespace

Task<VersionCheckResult> VersionChecker::CheckVersionAsync() {
    checked = false;
    result = VersionCheckResult::CheckFailed;
    log.Info("Current app version: {0}", Application::Version());

    // The outcome when there is no database or the read throws; only `Judge` replaces it.
    auto outcome = allowOnFailure ? VersionCheckResult::UpToDate : VersionCheckResult::CheckFailed;
    if (auto* database = DefaultDatabase()) {
        try {
            const DocumentSnapshot document = co_await database->Get(ConfigPath(DOC_APP_VERSION));
            TakeTexts(document);
            outcome = Judge(document);
        } catch (const std::exception& error) {
            log.Error("Check failed: {0}", error.what());
        }
    } else {
        log.Info("The database is not available");
    }

    // The result and the mark are both set before the event, so a listener that asks this object
    // gets the new answer.
    result = outcome;
    checked = true;
    OnVersionChecked(outcome);
    co_return outcome;
}

void VersionChecker::TakeTexts(const DocumentSnapshot& document) {
    // Each text falls back on the value it already has, so a field the document lacks does not
    // erase an earlier one.
    minVersion = document["minVersion"].Or(minVersion);
    latestVersion = document["latestVersion"].Or(latestVersion);
    storeUrl = document["storeUrl"].Or(storeUrl);
    maintenanceMessage = document["maintenanceMessage"].Or(maintenanceMessage);
    updateMessage = document["updateMessage"].Or(updateMessage);
}

VersionCheckResult VersionChecker::Judge(const DocumentSnapshot& document) const {
    if (!document.Exists()) {
        log.Info("No version config found, allowing access");
        return VersionCheckResult::UpToDate;
    }
    // Maintenance comes before the versions, so an outdated app is told of the maintenance first.
    if (document["maintenanceMode"].Or(false)) {
        log.Info("★ MAINTENANCE MODE: {0}", maintenanceMessage);
        return VersionCheckResult::Maintenance;
    }
    const std::string_view current = Application::Version();
    // The minimum must be tested before the latest version. An app at 1.0 with a minimum of 1.1
    // and a latest of 1.2 is below both, and has to be forced, not merely invited, to update.
    if (CompareVersions(current, minVersion) < 0) {
        log.Info("★ FORCE UPDATE: {0} < minVersion {1}", current, minVersion);
        return VersionCheckResult::ForceUpdate;
    }
    if (CompareVersions(current, latestVersion) < 0) {
        log.Info("Update available: {0} < latestVersion {1}", current, latestVersion);
        return VersionCheckResult::UpdateAvailable;
    }
    log.Info("App is up to date");
    return VersionCheckResult::UpToDate;
}

bool VersionChecker::CanProceed() const {
    // `CheckFailed` does not close the gate, and it is also the value before and during a check,
    // so `IsChecked()` tells whether this answer is final.
    return result != VersionCheckResult::ForceUpdate && result != VersionCheckResult::Maintenance;
}

void VersionChecker::OpenStore() const {
    if (storeUrl.empty())
        log.Warning("No store URL configured");
    else if (!IsWebOrStoreAddress(storeUrl))
        log.Warning("The store URL is not a web or store address: {0}", storeUrl);
    else
        Application::OpenUrl(storeUrl);
}

int VersionChecker::CompareVersions(std::string_view a, std::string_view b) {
    // An empty version ranks below every other, so a minimum that was never set forces nobody to
    // update.
    if (a.empty()) return b.empty() ? 0 : -1;
    if (b.empty()) return 1;
    const auto partsOfA = Split(a, '.');
    const auto partsOfB = Split(b, '.');
    // Parts are compared as numbers from the left, so 1.10 is above 1.9, and 1.2 equals 1.2.0.
    for (std::size_t i = 0; i < std::max(partsOfA.size(), partsOfB.size()); ++i) {
        const int left = VersionPart(partsOfA, i);
        const int right = VersionPart(partsOfB, i);
        if (left != right) return left < right ? -1 : 1;
    }
    return 0;
}

} // namespace tessivar
