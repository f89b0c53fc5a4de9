#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

struct LocaleEntry {
    std::string key;
    std::string value;
};

// The root of a locale file.
struct LocaleFileWrapper {
    std::vector<LocaleEntry> entries;
};

using LocaleTable = std::map<std::string, std::string, std::less<>>;

// Reads {"entries": [{"key": ..., "value": ...}]}, keeping the order. Throws when the text is anything else.
LocaleFileWrapper ParseLocaleEntries(const std::string& json);

// Merges the files of the asset folder Locales/locale_<code> in name order; of two equal keys the later
// wins. A missing folder or a malformed file is logged and gives an empty table.
LocaleTable LoadLocaleFile(std::string_view langCode);

} // namespace tessivar
