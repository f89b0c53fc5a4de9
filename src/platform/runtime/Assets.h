#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

// The game's data files, by their path under the asset folder, such as "Databases/CardDatabase.json".
// A path that would leave the folder is absent.
class Assets {
public:
    // With an empty root only what `Put` adds is present.
    explicit Assets(std::string root) : root(std::move(root)) {}

    static Assets& Current();
    // The asset folder that was built or installed beside the running program.
    static std::string InstalledRoot();

    const std::string& Root() const { return root; }
    bool Exists(std::string_view path) const;
    std::optional<std::string> Read(std::string_view path) const;
    // The paths of the files directly in a folder, sorted.
    std::vector<std::string> List(std::string_view folder) const;
    // Where an asset is on disk, for libraries that open files themselves.
    std::optional<std::string> Locate(std::string_view path) const;

    // Stands in for a file, or hides it when given no contents. For tests.
    void Put(std::string path, std::optional<std::string> contents);

private:
    std::optional<std::string> Resolve(std::string_view path) const;

    std::string root;
    std::map<std::string, std::optional<std::string>, std::less<>> standIns;
};

} // namespace tessivar
