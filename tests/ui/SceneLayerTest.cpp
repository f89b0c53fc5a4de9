/*
 * Tests the components that QML scenes are made of, from wiring and lifecycle to controls, clocks,
 * texts and the camera. Each test loads a small inline scene, finds its items and compares what
 * they show, or a trace of their callbacks in order. A runtime error or warning fails a
 * `SceneLayer` test even when its own expectations hold.
 */
#include <gtest/gtest.h>

#include <QQmlEngine>

#include "content/text/LocaleManager.h"
#include "support/ui/TestScreen.h"
#include "ui/camera/Camera.h"
#include "ui/widgets/Markup.h"
#include "ui/widgets/PointerArea.h"

namespace tessivar {

class Probe : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Label, label);
    SCENE_REF(Link<Probe>, partner);
    SCENE_LIST(Widget, others);
    SCENE_TEMPLATE(Probe, row);
    SCENE_SETTING(bool, hidesItself) = false;
    SCENE_VALUE(int, count, SetCount);

    static std::string& Trace() { return Services::Current().State<std::string>(); }

private:
    void Awake() override {
        Note("wake");
        // Switched off while it wakes, a probe gets no `OnEnable`, hence no "b.on" in the trace.
        if (hidesItself) SetActive(false);
    }
    void OnEnable() override { Note("on"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("end"); }
    void Note(const char* step) { Trace() += Self().Name() + "." + step + " "; }
};

namespace {

struct SceneLayer : testing::Test, TestScreen {
    SceneLayer() { qmlRegisterType<Probe>("Probes", 1, 0, "Probe"); }
    ~SceneLayer() override { EXPECT_EQ(runtime.errors.size() + runtime.warnings.size(), 0u) << Problems(); }

    std::string Problems() const {
        return testing::PrintToString(std::pair(runtime.errors, runtime.warnings));
    }
    // Empties the trace as well, so each check sees only the steps since the one before.
    std::string Taken() { return std::exchange(Probe::Trace(), ""); }
    template <class Handle>
    Handle Named(std::string_view name) {
        return &pilot.Expect(name);
    }

    Owner owner;
};

TEST_F(SceneLayer, ComponentsAreWiredWakeHiddenAndFollowTheirAncestors) {
    LoadQml(R"(import Probes
        Probe { id: a; objectName: "a"; label: text; partner: c; others: [box, text]
            row: Probe { objectName: "row" }
            Label { id: text; objectName: "text"; text: a.count }
            Probe { objectName: "b"; hidesItself: true }
            Item { id: box; visible: false; Probe { id: c; objectName: "c" } } })");
    // `c` wakes although its box is hidden, but is not enabled; the template `row` does not wake
    // until it is instantiated.
    EXPECT_EQ(Taken(), "a.wake b.wake c.wake a.on ");

    auto& a = *FindComponent<Probe>();
    a.SetCount(7);
    EXPECT_EQ(a.label.Text(), "7");
    a.others.at(0).SetActive(true);
    EXPECT_TRUE(a.partner->IsEnabled());
    const Ref row(a.row.Instantiate(a.others[0]));
    EXPECT_EQ(Taken(), "c.on row.wake row.on ");

    a.others[0].Destroy();
    EXPECT_EQ(Taken(), "c.off c.end row.off row.end ");
    EXPECT_EQ(row.Get(), nullptr);
    pilot.Step();
    EXPECT_FALSE(a.partner);
    // The box is gone, and the call must do nothing: the next trace holds only the unloading,
    // where `b` has no "off" as it was never on.
    a.others[0].SetActive(true);

    Load("Lobby");
    EXPECT_EQ(Taken(), "a.off a.end b.end ");
}

TEST_F(SceneLayer, ATapIsARealEventAndFailsWhereAPlayerCouldNotMakeIt) {
    LoadQml(R"(Item {
        PrimaryButton { objectName: "free"; text: "Go" }
        PrimaryButton { objectName: "hidden"; visible: false }
        PrimaryButton { objectName: "far"; x: 3000 }
        PrimaryButton { objectName: "under"; y: 500 }
        MouseArea { y: 400; width: 900; height: 400 }
        Label { width: 900; height: 300; text: "lets taps through" } })");
    int clicks = 0;
    Named<Button>("free").OnClick(owner, [&] { ++clicks; });
    pilot.Tap("free");
    Named<Button>("free").SetInteractable(false);
    // `Tap` does not ask whether the item is enabled, so this press throws nothing, and `clicks`
    // must stay at 1.
    pilot.Tap("free");
    EXPECT_EQ(clicks, 1);
    // One is hidden, one starts at x 3000 beyond the screen's right edge, one at y 500 lies under
    // the mouse area from 400 to 800, and one does not exist.
    for (const char* name : {"hidden", "far", "under", "unknown"})
        EXPECT_THROW(pilot.Tap(name), PilotError) << name;
}

TEST_F(SceneLayer, ControlsNotifyOnlyWhenAskedToOrUsed) {
    LoadQml(R"(Column { Toggle { objectName: "toggle" } Slider { objectName: "slider" }
        Dropdown { objectName: "choice" } TextField { objectName: "field" } })");
    std::string trace;
    // Only the third call may notify: the first is silent by request, and the second sets the
    // value that is already there.
    const auto exercise = [&](auto control, auto quiet, auto loud) {
        control.OnValueChanged(owner, [&](auto value) { trace += Format("{0} ", value); });
        control.SetValueWithoutNotify(quiet);
        control.SetValue(quiet);
        control.SetValue(loud);
    };
    Named<Dropdown>("choice").SetOptions({"a", "b", "c"});
    exercise(Named<Toggle>("toggle"), true, false);
    exercise(Named<Slider>("slider"), 0.25f, 0.75f);
    exercise(Named<Dropdown>("choice"), 1, 2);
    exercise(Named<TextField>("field"), "x", "y");
    // The toggle turns back on, "choice" opens its list and "choice.0" picks the first entry; the
    // field gets the focus for the typing, which appends to "y".
    for (const char* name : {"toggle", "choice", "choice.0", "field"})
        pilot.Tap(name);
    screen.Type("한");
    EXPECT_EQ(trace, "False 0.75 2 y True 0 y한 ");
}

TEST_F(SceneLayer, ALongPressAndAnimationsRunOnTheVirtualClock) {
    LoadQml(R"(PointerArea { objectName: "area"; holdSeconds: 0.5
        Item { objectName: "mover"; NumberAnimation on x { from: 0; to: 100; duration: 10000 } } })");
    auto& area = *FindComponent<PointerArea>();
    std::string trace;
    area.OnLongPress.Subscribe(owner, [&] { trace += "long "; });
    area.OnReleased.Subscribe(owner, [&] { trace += "up "; });
    area.OnTap.Subscribe(owner, [&] { trace += "tap "; });
    // Held 0.4 s, short of `holdSeconds`, the press ends as a tap; held 4.6 s it becomes a long
    // press and gives no tap. Together that is 5 of the animation's 10 s, so the mover is near 50,
    // and the leeway of 1 allows 0.1 s for the frames around the presses.
    pilot.TapAt(pilot.Reach("area"), 0.4);
    pilot.TapAt(pilot.Reach("area"), 4.6);
    EXPECT_EQ(trace, "up tap long up ");
    EXPECT_NEAR(pilot.Expect("mover").x(), 50, 1);
}

TEST_F(SceneLayer, TextsFollowTheLanguageAndOutsideTextIsNeverMarkup) {
    LoadQml(R"(Item { Label { objectName: "bound"; textKey: "element.fire" } Label { objectName: "set" }
        Label { objectName: "replaced"; textKey: "element.fire" } RichLabel { objectName: "rich" } })");
    Named<Label>("set").SetKey("element.fire");
    Named<Label>("replaced").SetText("<b>Ann</b>");
    // The colour tag drops out of the text, while `img` stays as plain characters. `EscapeMarkup`
    // breaks a tag by putting the invisible U+2060 after its "<".
    Named<Label>("rich").SetMarkup("<color=#FF8844>Hi</color> <img src=x>" + EscapeMarkup("<b>"));
    const auto english = Named<Label>("set").Text();
    LocaleManager::Instance().SetLocale(GameLanguage::Ko);
    EXPECT_NE(Named<Label>("set").Text(), english);
    pilot.Expect("bound", Named<Label>("set").Text());
    pilot.Expect("replaced", "<b>Ann</b>");
    pilot.Expect("rich", "Hi <img src=x><\u2060b>");
}

TEST_F(SceneLayer, ALabelShowsNoControlThatWouldTurnOrHideWhatFollows) {
    LoadQml(R"(Item { Label { objectName: "name" } })");
    // Direction controls, the bell and the escape character are dropped, line breaks and tabs
    // stay, and each invalid UTF-8 byte becomes U+FFFD. The second literal is split because the
    // hex escape would otherwise take the "c" as another digit.
    const std::pair<std::string, std::string> cases[] = {{"\u202Eevil\u202C 불꽃🔥", "evil 불꽃🔥"},
                                                         {"a\ab\x1B"
                                                          "c\u2066d\u2069",
                                                          "abcd"},
                                                         {"two\nlines\tand a tab", "two\nlines\tand a tab"},
                                                         {"\xff\xfe", "\uFFFD\uFFFD"}};
    for (const auto& [stored, shown] : cases) {
        Named<Label>("name").SetText(stored);
        EXPECT_EQ(Named<Label>("name").Text(), shown);
    }
}

// OpenGL cannot outline a glyph of the colour emoji font, so a text that needs another font than the game's
// is drawn plain.
TEST_F(SceneLayer, AnEdgeIsDrawnOnlyWhileTheGamesFontHasEveryCharacter) {
    enum TextStyle { Normal, Outline, Raised }; // as QML's Text.style
    LoadQml(R"(Item { Label { objectName: "edged"; outlined: true } Heading { objectName: "raised" } })");
    const std::pair<const char*, bool> cases[] = {
        {"Fire 불꽃덱 ★ 12/30", true}, {"Fire🔥", false}, {"불꽃덱🔥", false}, {"⭐", false}, {"", true}};
    for (const auto& [text, edged] : cases) {
        Named<Label>("edged").SetText(text);
        Named<Label>("raised").SetText(text);
        EXPECT_EQ(pilot.Expect("edged").property("style").toInt(), edged ? Outline : Normal) << text;
        EXPECT_EQ(pilot.Expect("raised").property("style").toInt(), edged ? Raised : Normal) << text;
    }
}

TEST_F(SceneLayer, TheCameraDrawsAndPicksInTheSamePlaceAndYIsUp) {
    LoadQml(R"(Camera { Rectangle { objectName: "tile"; width: 100; height: 100; color: "red" }
        Item { objectName: "marker"; width: 10; height: 10 } })");
    auto& camera = *FindComponent<Camera>();
    camera.Position().set({0, 6, -8});
    camera.Pitch().set(35);
    const WorldQuad quad{{3, 0, 2}, {1, 0, 0}, {0, 0, 1}};
    camera.PlaceFlat(Named<Widget>("tile"), quad);
    camera.PlaceUpright(Named<Widget>("marker"), quad.center, 100);

    const QPointF place = pilot.Reach("tile");
    EXPECT_LT((place - pilot.Reach("marker")).manhattanLength(), 0.1);
    // The quad's centre is 10 ahead of the camera and 6 below it, about 31 degrees down. A pitch
    // of 35 looks below that, so the tile appears above the middle, and x = 3 puts it to the
    // right.
    EXPECT_TRUE(place.x() > 640 && place.y() < 360);
    EXPECT_EQ(screen.Draw().pixelColor(place.toPoint()), QColor(Qt::red));
    EXPECT_TRUE(camera.Hits(pilot.Expect("tile").mapToScene({2, 98}), quad));
    EXPECT_FALSE(camera.Hits(pilot.Expect("tile").mapToScene({-2, 50}), quad));
}

TEST(Stage, FillsWindowsOfEveryShape) {
    // The scene keeps at least 1920 by 1080 and grows along one side: 1024 x 768 scales by 1920 /
    // 1024 = 1.875 to 1440 high, and 1260 x 540 by 1080 / 540 = 2 to 2520 wide.
    const std::pair<QSize, QSizeF> cases[] = {{{1024, 768}, {1920, 1440}}, {{1260, 540}, {2520, 1080}}};
    for (const auto& [window, expected] : cases) {
        TestScreen test(1, window);
        test.LoadQml(R"(Item { objectName: "root" })");
        EXPECT_EQ(test.pilot.Expect("root").size(), expected);
    }
}

} // namespace
} // namespace tessivar

#include "SceneLayerTest.moc"
#include "platform/runtime/Services.h"
