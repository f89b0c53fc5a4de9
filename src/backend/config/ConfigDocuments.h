#pragma once

#include "platform/cloud/model/Path.h"

namespace tessivar {

/// One of the documents through which the operators steer every client.
inline DocumentPath ConfigPath(std::string_view name) {
    return Collection("config").Document(name);
}

} // namespace tessivar
