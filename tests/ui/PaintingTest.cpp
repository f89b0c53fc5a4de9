#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QThreadPool>

#include "support/ui/TestScreen.h"
#include "ui/scene/PaintedWindow.h"

namespace tessivar {
namespace {

// Whether each frame was drawn on one of the threads of Qt's pool, from which Qt's raster engine fills at
// once instead of handing its fills to that pool and waiting.
struct PaintingThreads {
    explicit PaintingThreads(QQuickWindow& window) {
        QObject::connect(
            &window, &QQuickWindow::afterRendering, &window,
            [this] {
                ++frames;
                if (!QThreadPool::globalInstance()->contains(QThread::currentThread())) ++elsewhere;
            },
            Qt::DirectConnection);
    }
    int frames = 0;
    int elsewhere = 0;
};

TEST(Painting, AVirtualScreenDrawsOnAThreadOfQtsPool) {
    TestScreen test;
    PaintingThreads threads(test.screen.Window());
    test.LoadQml(R"(Rectangle { anchors.fill: parent; color: "teal" })");
    test.screen.Draw();
    test.pilot.Step();
    test.screen.Draw();
    EXPECT_GE(threads.frames, 1);
    EXPECT_EQ(threads.elsewhere, 0);
}

// The software renderer shows a layered item one drawing late: what the drawing thread asks of the item
// for it reaches the item before the next drawing, however soon.
TEST(Painting, ALayerShowsInTheSecondDrawing) {
    TestScreen test;
    test.LoadQml(R"(Rectangle { anchors.fill: parent; color: "white"
        Item { x: 10; y: 10; width: 100; height: 100; opacity: 0.5; layer.enabled: true
            Rectangle { anchors.fill: parent; color: "red" } } })");
    test.pilot.Step();
    test.screen.Draw();
    EXPECT_EQ(test.screen.Draw().pixelColor(50, 50), QColor("#ff8080"));
}

// A window on the display without a GPU: what it shows is what the display has, and a tap changes it.
struct WindowWithoutGpu : testing::Test {
    WindowWithoutGpu() {
        engine.setBaseUrl(QUrl("qrc:/"));
        QQmlComponent component(&engine);
        component.setData(R"(import QtQuick
            Item { anchors.fill: parent
                Rectangle { width: parent.width / 2; height: parent.height; color: "#208040" }
                Rectangle { objectName: "right"; x: parent.width / 2; width: parent.width / 2
                    height: parent.height; color: "#c02020"
                    MouseArea { anchors.fill: parent; onClicked: parent.color = "#2040c0" } } })",
                          {});
        scene.reset(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_TRUE(scene) << component.errorString().toStdString();
        scene->setParentItem(painted.Window().contentItem());
        painted.Window().resize(320, 180);
        painted.Window().show();
    }

    // The display's picture once the window has drawn `frames` more frames, or after a second.
    QImage Shown(int frames = 1) {
        const int until = threads.frames + frames;
        QElapsedTimer waited;
        waited.start();
        while (threads.frames < until && waited.elapsed() < 1000)
            QCoreApplication::processEvents();
        return painted.Window().screen()->grabWindow(painted.Window().winId()).toImage();
    }

    void Tap(QPointF place) {
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, place, place, place, Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(&painted.Window(), &event);
        }
    }

    VirtualScreen application;
    PaintedWindow painted;
    PaintingThreads threads{painted.Window()};
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> scene;
};

TEST_F(WindowWithoutGpu, ShowsItsSceneDrawnOnAThreadOfQtsPoolAndRedrawsWhatChanges) {
    ASSERT_TRUE(PaintedWindow::Wanted());
    QImage shown = Shown();
    ASSERT_EQ(shown.size(), QSize(320, 180));
    EXPECT_EQ(shown.pixelColor(80, 90), QColor("#208040"));
    EXPECT_EQ(shown.pixelColor(240, 90), QColor("#c02020"));

    Tap({240, 90});
    shown = Shown();
    EXPECT_EQ(shown.pixelColor(240, 90), QColor("#2040c0"));
    // Only the right half was drawn again; the left is what the window kept from the first frame.
    EXPECT_EQ(shown.pixelColor(80, 90), QColor("#208040"));
    EXPECT_GE(threads.frames, 2);
    EXPECT_EQ(threads.elsewhere, 0);

    painted.Window().resize(400, 200);
    shown = Shown();
    ASSERT_EQ(shown.size(), QSize(400, 200));
    EXPECT_EQ(shown.pixelColor(100, 100), QColor("#208040"));
    EXPECT_EQ(shown.pixelColor(300, 100), QColor("#2040c0"));
}

} // namespace
} // namespace tessivar
