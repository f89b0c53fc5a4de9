#include "platform/runtime/Files.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace tessivar {
namespace {

bool WriteAll(int file, std::string_view contents) {
    while (!contents.empty()) {
        const auto written = ::write(file, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file) == 0;
}

// A rename lasts through a power cut only once the folder that holds the name is on disk too. The file is
// already replaced when this fails, so a failure here is not reported.
void SyncFolderOf(const std::string& path) {
    const auto folder = std::filesystem::path(path).parent_path();
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

} // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string contents(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return contents;
}

void ReplaceFile(const std::string& path, std::string_view contents) {
    auto draft = path + ".XXXXXX";
    const int file = ::mkstemp(draft.data());
    if (file < 0) throw std::system_error(errno, std::generic_category(), path);

    const bool replaced = WriteAll(file, contents) && ::rename(draft.c_str(), path.c_str()) == 0;
    const int error = errno;
    ::close(file);
    if (replaced) return SyncFolderOf(path);
    ::unlink(draft.c_str());
    throw std::system_error(error, std::generic_category(), path);
}

} // namespace tessivar
