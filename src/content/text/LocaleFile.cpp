/*
 * Builds one language's text table from the JSON files in its folder. LoadLocaleFile picks and
 * merges the files, while ParseLocaleEntries checks the form of each and reports trouble by
 * throwing.
 */
#include "content/text/LocaleFile.h"

#include "platform/runtime/Assets.h"
#include "platform/runtime/Log.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace tessivar {

LocaleFileWrapper ParseLocaleEntries(const std::string& json) {
    const auto root = nlohmann::json::parse(json);
    // contains is also false for a root that is no object, so that case ends in the same error.
    if (!root.contains("entries") || !root["entries"].is_array())
        throw std::runtime_error("there is no \"entries\" array");

    LocaleFileWrapper file;
    for (const auto& entry : root["entries"]) {
        const auto hasText = [&](const char* name) {
            return entry.contains(name) && entry[name].is_string();
        };
        if (!hasText("key") || !hasText("value"))
            throw std::runtime_error("a text for \"key\" or \"value\" is lacking in " + entry.dump());
        file.entries.push_back({entry["key"], entry["value"]});
    }
    return file;
}

LocaleTable LoadLocaleFile(std::string_view langCode) {
    const auto& assets = Assets::Current();
    const auto folder = "Locales/locale_" + std::string(langCode);
    auto files = assets.List(folder);
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(".json"); });
    if (files.empty()) {
        Log::Error("[Locale] Locale file not found: {0}", folder);
        return {};
    }

    LocaleTable table;
    for (const auto& file : files) {
        try {
            // A file that cannot be read becomes an empty text, which the JSON parser refuses, so
            // it ends in the catch like a malformed one.
            for (auto& [key, value] : ParseLocaleEntries(assets.Read(file).value_or("")).entries)
                table.insert_or_assign(std::move(key), std::move(value));
        } catch (const std::exception& error) {
            Log::Error("[Locale] Parse error for '{0}': {1}: {2}", langCode, file, error.what());
            // Entries already merged from earlier files are dropped too: a language loads
            // completely or not at all.
            return {};
        }
    }
    Log::Info("[Locale] Loaded '{0}': {1} entries", langCode, table.size());
    return table;
}

} // namespace tessivar
