#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tessivar {

class AssetRecord;

// A value over a clip's progress from 0 to 1. It passes smoothly through its keys and never overshoots them.
class Curve {
public:
    Curve(float constant = 0) : keys{{0, constant}} {}

    // Values apart by blanks, spread evenly ("0 1 0") or at a time of their own ("0 0.2:1 0"). Nothing if
    // the text is not that, or its times do not rise.
    static std::optional<Curve> Parse(std::string_view text);
    // Leaves the curve as it is when the record lacks the key.
    void ReadFrom(AssetRecord& record, std::string_view key);

    float At(float progress) const;

private:
    struct Key {
        float time, value, slope = 0;
    };

    void FitSlopes();

    std::vector<Key> keys;
};

} // namespace tessivar
