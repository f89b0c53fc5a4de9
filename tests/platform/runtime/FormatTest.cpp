#include <gtest/gtest.h>

#include "platform/runtime/Text.h"
#include "support/runtime/TestRuntime.h"

namespace tessivar {
namespace {

enum class Mood : unsigned char { Calm, Wild2 = 7, All = 255 };

TEST(Format, FillsInEachKindOfArgument) {
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1} {0} {{{1}}}", "a", 2), "2 a {2}"},
        {Format("{0} {1}", true, false), "True False"},
        {Format("{0} {1} {2}", Mood::Wild2, Mood::All, Mood{3}), "Wild2 All 3"},
        {Format("{0} {1} {2}", 0.1f, 2.0, std::uint8_t{65}), "0.1 2 65"},
        {Format("{0:F1} {1:F2} {2:F0}", 0.25, 3, -0.2), "0.3 3.00 0"},
        {Format("{0:N0} {1:N0} {2:N0}", 1234567, -123, 999.5), "1,234,567 -123 1,000"},
        {Format("{0:0.##} {1:0.##} {2:0.##}", 1.5, 100, 0.126), "1.5 100 0.13"},
        {Format("{0:D2}:{1:00} {2:X2}", 5, 7, 10), "05:07 0A"},
        {Format("[{0,3}|{0,-3}]", 1), "[  1|1  ]"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    for (const char* broken : {"{1}", "{0", "0}", "{x}", "{}", "{0:Q}", "{0,99999999}"})
        EXPECT_EQ(Format(broken, 1), broken);
}

TEST(Format, ALineThatIsOffFormatsNothing) {
    struct Costly {
        std::string ToString() const { return std::to_string(++calls); }
        mutable int calls = 0;
    } costly;
    TestRuntime runtime;
    Log::Info("{0}", costly);
    Log::Warning("{0}", costly);
    EXPECT_EQ(runtime.warnings, std::vector<std::string>{"1"});
}

TEST(Format, ParsesNamesNumbersAndUtf8Strictly) {
    EXPECT_EQ(ParseEnum<Mood>("wild2", true), Mood::Wild2);
    EXPECT_EQ(ParseEnum<Mood>("wild2"), std::nullopt);
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* bad : {"", "1x", "+-1", "99999999999"})
        EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
    EXPECT_EQ(DecodeUtf8("a한\xC0\x80\xE1"), U"a한\uFFFD\uFFFD");
}

TEST(Format, TheCalendarFollowsTheFramesAndTheLocalZone) {
    TestRuntime runtime;
    runtime.clock.SetLocalOffset(std::chrono::hours(9));
    runtime.Step(3 * 3600 + 61);
    EXPECT_EQ(Time::ToLocal(Time::UtcNow()).ToString("yyyy.MM.dd HH:mm"), "2026.01.06 00:01");
}

} // namespace
} // namespace tessivar
