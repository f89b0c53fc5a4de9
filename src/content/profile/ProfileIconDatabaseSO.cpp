#include "content/profile/ProfileIconDatabaseSO.h"

#include "content/data/AssetRecord.h"
#include "content/text/Loc.h"

namespace tessivar {

namespace {

using ProfileIcon = ProfileIconDatabaseSO::ProfileIcon;

void ReadIcon(AssetRecord& record, ProfileIcon& icon) {
    record.Read("name", icon.name);
    record.Read("sprite", icon.sprite);
    record.Read("unlockDescription", icon.unlockDescription);
    record.Read("unlockedByDefault", icon.unlockedByDefault);
}

void ReadDatabase(AssetRecord& root, ProfileIconDatabaseSO& database) {
    // A table that lists no icons keeps the one default icon.
    if (root.Has("icons")) {
        // The default icon must not take up an index among the listed ones, because the index is
        // the identifier.
        database.icons.clear();
        if (root.ReadList("icons", database.icons, ReadIcon) > 0)
            root.Reject("icons", "a null entry would renumber the icons after it");
    }
    root.Read("fallbackSprite", database.fallbackSprite);
}

} // namespace

std::string ProfileIcon::LocalizedName() const {
    // The name is both key and fallback, so a name without a translation is shown as written.
    return Loc::GetOr(name, name);
}

const ProfileIconDatabaseSO* ProfileIconDatabaseSO::Instance() {
    return LoadShipped(ReadDatabase);
}

const std::string& ProfileIconDatabaseSO::GetSprite(int iconId) const {
    // The range check has to come before the indexing. The returned reference points into this
    // database.
    return IsValidId(iconId) && !icons[iconId].sprite.empty() ? icons[iconId].sprite : fallbackSprite;
}

ProfileIcon ProfileIconDatabaseSO::GetIcon(int iconId) const {
    return IsValidId(iconId) ? icons[iconId] : ProfileIcon{.name = "Unknown", .sprite = fallbackSprite};
}

} // namespace tessivar
