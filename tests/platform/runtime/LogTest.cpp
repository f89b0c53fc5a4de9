#include <gtest/gtest.h>

#include "platform/runtime/Log.h"
#include "support/runtime/TestRuntime.h"

namespace tessivar {
namespace {

struct Costly {
    std::string ToString() const { return std::to_string(++calls); }
    mutable int calls = 0;
};

TEST(SwitchedLog, WritesUnderItsTagWhileItsSwitchIsOn) {
    TestRuntime runtime;
    runtime.log.threshold = LogLevel::Info;
    bool on = true;
    const SwitchedLog tagged(on, "[Deck] ");
    const SwitchedLog plain(on);
    tagged.Info("drew {0}", 2);
    tagged.Info("{{raw}}");
    plain.Info("{0} left", 3);
    EXPECT_FALSE(tagged.Refuse("refused {0}", "x"));
    EXPECT_EQ(runtime.infos, (std::vector<std::string>{"[Deck] drew 2", "[Deck] {{raw}}", "3 left"}));
    EXPECT_EQ(runtime.warnings, std::vector<std::string>{"[Deck] refused x"});
}

TEST(SwitchedLog, ReadsItsSwitchAtEachLineAndFormatsNothingWhileOff) {
    TestRuntime runtime;
    runtime.log.threshold = LogLevel::Info;
    bool on = false;
    const SwitchedLog log(on, "[Deck] ");
    Costly costly;
    log.Info("{0}", costly);
    log.Warning("{0}", costly);
    EXPECT_EQ(costly.calls, 0);
    on = true;
    log.Warning("{0}", costly);
    runtime.log.threshold = LogLevel::Error;
    log.Warning("{0}", costly);
    EXPECT_EQ(costly.calls, 1);
    EXPECT_TRUE(runtime.infos.empty());
    EXPECT_EQ(runtime.warnings, std::vector<std::string>{"[Deck] 1"});
}

} // namespace
} // namespace tessivar
