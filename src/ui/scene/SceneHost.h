#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QUrl>

#include "platform/runtime/Owner.h"
#include "platform/runtime/Singleton.h"

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace tessivar {

class Runtime;
class Scene;
class SceneComponent;
class Stage;

// Shows a runtime's scenes in a window. Every QML file of the program that is named `<Name>Scene.qml` is
// the scene `Name`. The runtime and the window outlive the host, which unloads the scenes as it ends.
class SceneHost : public Owner, public Singleton<SceneHost> {
public:
    SceneHost(Runtime& runtime, QQuickWindow& window);
    ~SceneHost();

    static SceneHost& Current();

    void RegisterScene(std::string name, const QUrl& source);

    // Makes an item of a module's type, such as ("Routing", "FadeOverlay"), that fills the stage above every
    // scene and survives their loads.
    QQuickItem* AddPersistent(std::string_view module, std::string_view type);

    // Makes an item in `parent`, and wakes its components. Logs an error and gives null on failure.
    QQuickItem* Instantiate(QQmlComponent& source, QQuickItem& parent);
    // For a component that QML made by itself, as a repeater does: it wakes on the next frame.
    void WakeLater(SceneComponent& component);

    QQmlEngine& Engine() { return *engine; }
    Stage& GetStage() { return *stage; }

private:
    QQmlComponent& Compiled(const QUrl& source);
    QQuickItem* Create(QQmlComponent& source, QQuickItem& parent);
    QQuickItem* Mount(const QUrl& source, Scene& scene, QQuickItem& layer);
    void Wake(QQuickItem& root);
    void WakeWaiting();

    Runtime& runtime;
    std::unique_ptr<Stage> stage;
    std::unique_ptr<QQmlEngine> engine;
    std::vector<std::unique_ptr<QQmlComponent>> compiled;
    std::vector<QPointer<SceneComponent>> waiting;
};

} // namespace tessivar
