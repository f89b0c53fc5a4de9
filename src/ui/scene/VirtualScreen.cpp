#include "ui/scene/VirtualScreen.h"

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>

#include "platform/runtime/Runtime.h"
#include "ui/scene/QtMessages.h"

namespace tessivar {
namespace {

// Qt wants one application for the life of the process, so this one is never destroyed. A real window
// takes the X display and OpenGL, whatever the environment of the tests asks for.
void EnsureApplication(VirtualScreen::Kind kind) {
    if (qGuiApp) return;
    const bool shown = kind == VirtualScreen::Kind::Window;
    qputenv("QT_QPA_PLATFORM", shown ? "xcb" : "offscreen");
    if (shown) qunsetenv("QT_QUICK_BACKEND");
    QQuickWindow::setGraphicsApi(shown ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software);
    RouteQtMessagesToLog();
    static char name[] = "tessivar";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    new QGuiApplication(count, arguments);
}

} // namespace

class VirtualScreen::Animations : public QAnimationDriver {
public:
    Animations() { install(); }

    void Advance(double bySeconds) {
        seconds += bySeconds;
        if (isRunning()) advance();
    }
    qint64 Milliseconds() const { return qRound64(seconds * 1000); }

private:
    void start() override {
        startedAt = Milliseconds();
        QAnimationDriver::start();
    }
    qint64 elapsed() const override { return Milliseconds() - startedAt; }

    double seconds = 0;
    qint64 startedAt = 0;
};

VirtualScreen::VirtualScreen(QSize size, Kind kind) : picture(size, QImage::Format_RGB32) {
    EnsureApplication(kind);
    animations = std::make_unique<Animations>();
    if (kind == Kind::Window) {
        window = std::make_unique<QQuickWindow>();
        window->setFlag(Qt::FramelessWindowHint);
        window->setGeometry({{0, 0}, size});
        window->show();
    } else {
        renderer = std::make_unique<QQuickRenderControl>();
        for (const auto signal : {&QQuickRenderControl::sceneChanged, &QQuickRenderControl::renderRequested})
            QObject::connect(renderer.get(), signal, [this] { changed = true; });
        window = std::make_unique<QQuickWindow>(renderer.get());
        window->resize(size);
        window->setRenderTarget(QQuickRenderTarget::fromPaintDevice(&picture));
    }
    window->contentItem()->setSize(size);
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(window.get(), &focus);
}

VirtualScreen::~VirtualScreen() = default;

void VirtualScreen::Step(Runtime& runtime) {
    const auto scope = runtime.Enter();
    const bool loadsScene = runtime.scenes.IsLoadPending();
    runtime.StepVirtual();
    animations->Advance(Runtime::FrameSeconds);
    QCoreApplication::processEvents();
    if (!renderer) return;
    // The scene graph lets the removed items' nodes go, and the pictures they show, only as it syncs. A
    // window does so in its next frame; this screen may not draw for many steps, and would hold the last
    // scene's pictures beside the new one's until it does.
    if (loadsScene) renderer->sync();
    renderer->polishItems();
}

const QImage& VirtualScreen::Draw() {
    if (!renderer) {
        picture = window->grabWindow();
    } else {
        renderer->polishItems();
        renderer->sync();
        renderer->render();
    }
    changed = false;
    return picture;
}

void VirtualScreen::Press(QPointF place) {
    SendMouse(QEvent::MouseButtonPress, place, Qt::LeftButton, Qt::LeftButton);
}

void VirtualScreen::Move(QPointF place) {
    SendMouse(QEvent::MouseMove, place, Qt::NoButton, Qt::LeftButton);
}

void VirtualScreen::Release(QPointF place) {
    SendMouse(QEvent::MouseButtonRelease, place, Qt::LeftButton, Qt::NoButton);
}

void VirtualScreen::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers);
        QCoreApplication::sendEvent(window.get(), &event);
    }
}

void VirtualScreen::Type(const QString& text, const QString& composing) {
    QInputMethodEvent event(composing, {});
    event.setCommitString(text);
    if (auto* field = window->activeFocusItem()) QCoreApplication::sendEvent(field, &event);
}

void VirtualScreen::SendMouse(int type, QPointF place, Qt::MouseButton button, Qt::MouseButtons down) {
    QMouseEvent event(static_cast<QEvent::Type>(type), place, place, place, button, down, Qt::NoModifier);
    event.setTimestamp(static_cast<quint64>(animations->Milliseconds()));
    QCoreApplication::sendEvent(window.get(), &event);
}

} // namespace tessivar
