#pragma once

#include <memory>

#include <QImage>
#include <QPointF>

class QQuickItem;
class QQuickRenderControl;
class QQuickWindow;

namespace tessivar {

class Runtime;

// A window without a display, whose animations follow the virtual clock and which draws only when asked.
// It brings its own `QGuiApplication` if the process has none. As a `Window` it is a real window on the
// display instead, drawn by OpenGL on Qt's own render loop (a render thread where the driver allows one),
// whenever its scene changes: the path that players' machines take, which the software renderer does not.
class VirtualScreen {
public:
    enum class Kind { Virtual, Window };

    explicit VirtualScreen(QSize size = {1280, 720}, Kind kind = Kind::Virtual);
    ~VirtualScreen();

    QQuickWindow& Window() { return *window; }

    // One virtual frame of the runtime and of the scene's own animations and layouts.
    void Step(Runtime& runtime);
    // Draws what has changed since the last call, and gives the whole picture.
    const QImage& Draw();
    // Whether anything has changed since the last drawing. A window drawn by OpenGL draws a frame only then,
    // and then the whole of it.
    bool Changed() const { return changed; }

    // Real input events. Places are in the window.
    void Press(QPointF place);
    void Move(QPointF place);
    void Release(QPointF place);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Arrives as from an input method, so any script works: the text that it commits, then the syllable
    // that it goes on composing, which replaces the one composed before.
    void Type(const QString& text, const QString& composing = {});

private:
    class Animations;
    void SendMouse(int type, QPointF place, Qt::MouseButton button, Qt::MouseButtons down);

    std::unique_ptr<Animations> animations;
    std::unique_ptr<QQuickRenderControl> renderer;
    std::unique_ptr<QQuickWindow> window;
    QImage picture;
    bool changed = true;
};

} // namespace tessivar
