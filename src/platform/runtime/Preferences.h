#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tessivar {

// Small settings kept on the device. A key holds one type; read as another, it gives the fallback.
class Preferences {
public:
    // Without a file the settings live in memory. A corrupt file is set aside with a warning.
    explicit Preferences(std::string file = {});

    static Preferences& Current();

    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = {}) const {
        return Get(key, fallback);
    }
    bool HasKey(std::string_view key) const { return values.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);

    // Writes what has changed; the runtime also does when it is paused and when it ends. A failure is
    // logged, and the changes stay for the next save.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, const T& fallback) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
    void Set(std::string_view key, Value value);
    bool Parse(const std::string& text);
    void SetAside();

    std::string file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

} // namespace tessivar
