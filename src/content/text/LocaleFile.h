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

using LocaleTable = std::map<std::string, std::string, std::less<>>;

// The entries of {"entries": [{"key": ..., "value": ...}]}, in order. Throws when the text is anything else.
std::vector<LocaleEntry> ParseLocaleEntries(const std::string& json);

// Merges the files of the asset folder Locales/locale_<code> in name order; of two equal keys the later
// wins. A missing folder or a malformed file is logged and gives an empty table.
LocaleTable LoadLocaleFile(std::string_view langCode);

} // namespace tessivar
