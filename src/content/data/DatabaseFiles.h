#pragma once

#include "content/cards/CardDatabaseSO.h"
#include "content/cards/UnitDatabaseSO.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tessivar {

// The authored records of the two database files; nothing when a file is missing or malformed.
// A unit or a spell that names no picture gets its DefaultCardSprite, and a search filter's omitted
// bounds are open.
std::optional<std::vector<UnitDefSO>> LoadUnitDatabase(std::string_view path);
// The units with the number of empty entries of the list, which define nothing but are authored entries.
struct UnitFile {
    std::vector<UnitDefSO> units;
    int nulls = 0;
};
std::optional<UnitFile> LoadUnitFile(std::string_view path);
std::optional<CardDatabaseSO> LoadCardDatabase(std::string_view path);

// Whether an animation clip's path names a file of the asset folder, extension included. One that would
// leave the folder names none.
bool IsLiveClip(std::string_view path);

// "Cards/Sprites/Card_<id>", for a card identifier or a unit type.
std::string DefaultCardSprite(int id);

} // namespace tessivar
