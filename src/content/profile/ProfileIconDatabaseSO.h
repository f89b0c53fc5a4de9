#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

// The icons a player can show. An icon's identifier is its index, which profiles store: only append.
struct ProfileIconDatabaseSO {
    struct ProfileIcon {
        std::string name{}; // a text key in the shipped table
        std::string sprite{};
        std::string unlockDescription{};
        bool unlockedByDefault = true;

        std::string LocalizedName() const;
    };

    static constexpr std::string_view ResourcesPath = "ProfileIconDatabase";

    // The shipped asset; null while it is missing or malformed.
    static const ProfileIconDatabaseSO* Instance();

    std::vector<ProfileIcon> icons{{.name = "기본"}};
    std::string fallbackSprite{};

    int Count() const { return static_cast<int>(icons.size()); }
    bool IsValidId(int iconId) const { return iconId >= 0 && iconId < Count(); }
    const std::string& FallbackSprite() const { return fallbackSprite; }

    // The fallback picture for an unknown icon or one without a picture.
    const std::string& GetSprite(int iconId) const;
    // A stand-in named "Unknown" for an unknown icon.
    ProfileIcon GetIcon(int iconId) const;

    const std::vector<ProfileIcon>& GetAllIcons() const { return icons; }
    // Every icon is available from the start.
    const std::vector<ProfileIcon>& GetUnlockedIcons() const { return icons; }
};

} // namespace tessivar
