#pragma once

#include "platform/cloud/model/Path.h"

namespace tessivar {

inline constexpr std::string_view COLLECTION_CONFIG = "config";
inline constexpr std::string_view DOC_APP_VERSION = "app_version";
inline constexpr std::string_view DOC_CARD_BALANCE = "card_balance";
inline constexpr std::string_view DOC_PVP_SCHEDULE = "pvp_schedule";

// One of the documents through which the operators steer every client.
inline DocumentPath ConfigPath(std::string_view name) {
    return Collection(COLLECTION_CONFIG).Document(name);
}

} // namespace tessivar
