#pragma once

#include "platform/cloud/store/Store.h"

#include <filesystem>
#include <memory>

namespace tessivar {

// Opens a SQLite file, or creates it readable by its owner only. The name ":memory:" keeps nothing.
std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file);

// Also reads the whole file and refuses a damaged one, in which a stored document could look missing.
std::unique_ptr<Store> OpenIntactSqliteStore(const std::filesystem::path& file);

} // namespace tessivar
