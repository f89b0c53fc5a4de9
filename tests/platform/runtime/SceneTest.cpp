#include <gtest/gtest.h>

#include "platform/runtime/Singleton.h"
#include "support/runtime/TestRuntime.h"

namespace tessivar {
namespace {

struct Probe : Component {
    Probe(std::string& trace, std::string name) : trace(trace), name(std::move(name)) {}
    void Awake() override { Note("wake"); }
    void OnEnable() override { Note("on"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("end"); }
    void Note(const char* step) { trace += name + "." + step + " "; }

    std::string& trace;
    std::string name;
};

struct Only : Component, Singleton<Only> {
    void Awake() override { ClaimInstance(this); }
};

struct Scenes : testing::Test {
    std::string Taken() { return std::exchange(trace, ""); }
    std::string trace;
    TestRuntime runtime;
};

TEST_F(Scenes, AllWakeBeforeAnyIsEnabledAndALoadRunsOnceOnALaterFrame) {
    runtime.scenes.Register("Lobby", [&](Scene& scene) {
        scene.Add<Probe>(trace, "a");
        scene.Add<Probe>(trace, "hidden").SetActive(false);
    });
    runtime.scenes.Load("Lobby");
    runtime.scenes.Load(1);
    EXPECT_EQ(Taken(), "");
    runtime.RunFor(1);
    EXPECT_EQ(Taken(), "a.wake hidden.wake a.on a.start ");

    const Ref lasting(&runtime.scenes.Persistent().Add<Only>());
    runtime.scenes.Load("Title");
    runtime.Step();
    EXPECT_EQ(Taken(), "a.off a.end hidden.end ");
    EXPECT_EQ(runtime.scenes.ActiveIndex(), 2);
    EXPECT_NE(lasting.Get(), nullptr);
}

TEST_F(Scenes, ChildrenFollowTheirParent) {
    auto& parent = runtime.scenes.Active().Add<Probe>(trace, "p");
    const Ref child(&runtime.scenes.Active().AddUnder<Probe>(parent, trace, "c"));
    Taken();
    parent.SetActive(false);
    EXPECT_EQ(Taken(), "p.off c.off ");
    parent.SetActive(true);
    EXPECT_EQ(Taken(), "p.on c.on ");
    parent.Destroy();
    EXPECT_EQ(Taken(), "p.off p.end c.off c.end ");
    EXPECT_EQ(child.Get(), nullptr);
    EXPECT_EQ(FindComponent<Probe>(), nullptr);
}

TEST_F(Scenes, EachRuntimeHasItsOwnInstanceAndASecondCopyDestroysItself) {
    auto& first = runtime.scenes.Active().Add<Only>();
    EXPECT_TRUE(runtime.scenes.Active().Add<Only>().IsDestroyed());
    {
        TestRuntime other;
        EXPECT_EQ(Only::Find(), nullptr);
        const auto scope = runtime.Enter();
        EXPECT_EQ(&Only::Instance(), &first);
    }
    first.Destroy();
    EXPECT_EQ(Only::Find(), nullptr);
}

TEST_F(Scenes, AServiceAskedForBeforeItStartsOrAfterItEndsStopsTheProgramNamingIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Only::Instance(), "No .*Only is running");
    auto& only = runtime.scenes.Active().Add<Only>();
    EXPECT_EQ(&Only::Instance(), &only);
    only.Destroy();
    EXPECT_DEATH(Only::Instance(), "No .*Only is running");
}

} // namespace
} // namespace tessivar
