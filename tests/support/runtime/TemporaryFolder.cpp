/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it when the
 * object goes.
 */
#include "support/runtime/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace tessivar {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "tessivar-XXXXXX") {
    // mkdtemp writes the real name over the X's, in `path` itself.
    if (!::mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace tessivar
