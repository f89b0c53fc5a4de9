/*
 * Keeps typed settings in a map that is loaded from a JSON file once, at construction, and written
 * back by `Save`. `Set` and `DeleteKey` raise `changed` only when the map really differs, and
 * `Save` does nothing without it. Loading fills the map directly, so it leaves the flag down.
 */
#include "platform/runtime/Preferences.h"

#include <cmath>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

namespace tessivar {

Preferences::Preferences(std::string path) : file(std::move(path)) {
    std::error_code ignored;
    if (file.empty() || !std::filesystem::exists(file, ignored)) return;
    // A file that exists but cannot be read counts as empty text, which is not valid JSON, so it
    // is set aside too.
    if (!Parse(ReadFile(file).value_or(""))) SetAside();
}

Preferences& Preferences::Current() {
    return Runtime::Current().preferences;
}

void Preferences::Set(std::string_view key, Value value) {
    // JSON has no way to write these.
    if (const auto* number = std::get_if<float>(&value); number && !std::isfinite(*number)) return;
    const auto found = values.find(key);
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

void Preferences::DeleteKey(std::string_view key) {
    changed |= values.erase(std::string(key)) > 0;
}

void Preferences::Save() {
    if (!changed || file.empty()) return;
    auto json = nlohmann::json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    try {
        // Invalid UTF-8 in a string is replaced, since `dump` would otherwise throw an exception
        // that the handler below does not catch.
        ReplaceFile(file, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        // Reached only when the file was replaced; after a failure the flag stays up.
        changed = false;
    } catch (const std::system_error& error) {
        Log::Error("[Preferences] Could not save {0}", error.what());
    }
}

bool Preferences::Parse(const std::string& text) {
    // With exceptions off, bad JSON gives a discarded value, which is not an object.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return false;
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer())
            values[key] = value.get<int>();
        else if (value.is_number_float())
            values[key] = value.get<float>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
        else
            return false;
    }
    return true;
}

void Preferences::SetAside() {
    // `Parse` may have stored some entries before it met a bad one.
    values.clear();
    const auto aside = file + ".corrupt";
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    Log::Warning("[Preferences] {0} cannot be read and {1}; starting with the default settings", file,
                 error ? "could not be moved" : "was moved to " + aside);
}

} // namespace tessivar
