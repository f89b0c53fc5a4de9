#pragma once

#include "platform/cloud/store/Store.h"

#include <memory>

namespace tessivar {

// Connects to the database at a "postgresql://" URL, and again whenever the connection has been lost.
std::unique_ptr<Store> OpenPostgresStore(const std::string& url);

} // namespace tessivar
