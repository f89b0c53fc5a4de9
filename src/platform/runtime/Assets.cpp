#include "platform/runtime/Assets.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

namespace tessivar {

namespace fs = std::filesystem;

Assets& Assets::Current() {
    return Runtime::Current().assets;
}

std::string Assets::InstalledRoot() {
    std::error_code ignored;
    // A program at /opt/game/bin/run gives /opt/game/share/tessivar.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share" / "tessivar";
}

bool Assets::Exists(std::string_view path) const {
    const auto standIn = standIns.find(path);
    return standIn != standIns.end() ? standIn->second.has_value() : Locate(path).has_value();
}

std::optional<std::string> Assets::Read(std::string_view path) const {
    if (const auto standIn = standIns.find(path); standIn != standIns.end()) return standIn->second;
    const auto file = Resolve(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder) const {
    std::set<std::string> candidates;
    std::error_code ignored;
    if (const auto onDisk = Resolve(folder))
        for (const auto& entry : fs::directory_iterator(*onDisk, ignored))
            candidates.insert(fs::path(folder) / entry.path().filename());
    // Keeps direct children: for folder "A", "A/b" equals "A" plus its file name, while "A/B/c"
    // does not equal "A/c".
    for (const auto& [path, contents] : standIns)
        if (path == fs::path(folder) / fs::path(path).filename()) candidates.insert(path);

    std::vector<std::string> paths;
    // Drops hidden files, and subfolders too, as `Locate` accepts regular files only.
    std::ranges::copy_if(candidates, std::back_inserter(paths),
                         [this](const auto& path) { return Exists(path); });
    return paths;
}

std::optional<std::string> Assets::Locate(std::string_view path) const {
    std::error_code ignored;
    const auto file = Resolve(path);
    return file && !standIns.contains(path) && fs::is_regular_file(*file, ignored) ? file : std::nullopt;
}

void Assets::Put(std::string path, std::optional<std::string> contents) {
    standIns.insert_or_assign(std::move(path), std::move(contents));
}

std::optional<std::string> Assets::Resolve(std::string_view path) const {
    const fs::path relative(path);
    // Checked part by part: "a..b" passes, "a/../b" does not. An absolute path would replace the
    // root when joined to it.
    const bool escapes = relative.is_absolute() || std::ranges::find(relative, "..") != relative.end();
    if (root.empty() || escapes) return std::nullopt;
    return fs::path(root) / relative;
}

} // namespace tessivar
