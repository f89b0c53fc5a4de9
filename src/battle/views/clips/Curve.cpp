/*
 * Turns a line of text into keys and reads a smooth value between them. Parse accepts only rising
 * times and at least one key, FitSlopes then gives the keys their slopes, and At blends two
 * neighbouring keys with a cubic. At and the slopes rely on that order of the keys and do not
 * check it.
 */
#include "battle/views/clips/Curve.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "content/data/AssetRecord.h"
#include "platform/runtime/Text.h"

namespace tessivar {
namespace {

// The whole text has to be a finite number, so "1x", "inf" and an empty text give nothing.
std::optional<float> ToNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end() && std::isfinite(number) ? std::optional(number)
                                                                              : std::nullopt;
}

} // namespace

std::optional<Curve> Curve::Parse(std::string_view text) {
    const auto words = Split(text, ' ');
    // At least 1, so that a lone value gets time 0 and not 0 / 0. "0 1 0" gets the times 0, 0.5
    // and 1.
    const auto lastIndex = static_cast<float>(std::max<std::ptrdiff_t>(1, std::ssize(words) - 1));
    Curve curve;
    curve.keys.clear();
    for (const std::string_view word : words) {
        const auto colon = word.find(':');
        const auto time = colon == word.npos ? static_cast<float>(curve.keys.size()) / lastIndex
                                             : ToNumber(word.substr(0, colon));
        const auto value = ToNumber(colon == word.npos ? word : word.substr(colon + 1));
        // Equal times are refused too, because FitSlopes and At divide by the distance between
        // keys.
        if (!time || !value || (!curve.keys.empty() && *time <= curve.keys.back().time)) return std::nullopt;
        curve.keys.push_back({*time, *value});
    }
    if (curve.keys.empty()) return std::nullopt;
    curve.FitSlopes();
    return curve;
}

void Curve::ReadFrom(AssetRecord& record, std::string_view key) {
    std::string text;
    record.Read(key, text);
    if (text.empty()) return;
    const auto parsed = Parse(text);
    if (!parsed) record.Reject(key, "\"" + text + "\" is not a curve");
    *this = *parsed;
}

// The harmonic mean of the two neighbouring slopes, and none at a turning point, keeps each piece monotone.
void Curve::FitSlopes() {
    if (keys.size() < 2) return;
    const auto secant = [this](std::size_t from) {
        return (keys[from + 1].value - keys[from].value) / (keys[from + 1].time - keys[from].time);
    };
    keys.front().slope = secant(0);
    keys.back().slope = secant(keys.size() - 2);
    for (std::size_t index = 1; index + 1 < keys.size(); ++index) {
        // Slopes of 1 and 3 give 1.5, nearer the flatter side; 2 and -2 give 0.
        const float before = secant(index - 1), after = secant(index);
        keys[index].slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
}

float Curve::At(float progress) const {
    // Finds the first key later than `progress`. Before the first key and from the last one on,
    // the end values hold.
    const auto next = std::ranges::upper_bound(keys, progress, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;

    const Key &from = *(next - 1), &to = *next;
    const float span = to.time - from.time;
    const float t = (progress - from.time) / span;
    // A Hermite cubic, with slopes scaled by `span`. "0 1" at 0.25 gives 0.15625 + 0.09375 = 0.25,
    // a straight line.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * (1 - t) * (from.slope * (1 - t) - to.slope * t);
}

} // namespace tessivar
