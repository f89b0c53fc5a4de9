/*
 * Registers the embedded scene files by name, builds a scene's items in a layer of the stage when
 * the runtime loads it, and attaches the components in them to the runtime's scene. An item is
 * begun, given its parent, completed and only then woken, so components start with their
 * properties filled in. Components that QML makes by itself wait in a queue for the start of a
 * frame, and items to be deleted later are freed at a frame's end.
 */
#include "ui/scene/SceneHost.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Services.h"
#include "ui/art/ArtProvider.h"
#include "ui/scene/SceneComponent.h"
#include "ui/scene/Stage.h"

namespace tessivar {
namespace {

constexpr std::string_view SceneSuffix = "Scene.qml";

// Ties a tree of items to a scene, which frees it on unloading.
struct MountedItem : Component {
    explicit MountedItem(QQuickItem* item) : item(item) {}
    // The pointer is null if the item has already been deleted elsewhere, and deleting null does
    // nothing.
    ~MountedItem() override { delete item; }
    QPointer<QQuickItem> item;
};

void FreeDestroyedItems() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

SceneHost::SceneHost(Runtime& runtime, QQuickWindow& window)
    : runtime(runtime), stage(std::make_unique<Stage>(window)), engine(std::make_unique<QQmlEngine>()) {
    runtime.services.Provide<SceneHost>(*this, *this);
    engine->addImportPath(":/qml");
    // The engine takes ownership of the provider.
    engine->addImageProvider(ArtProvider::Name, new ArtProvider);

    QDirIterator files(":/qml", {"*" + ToQt(SceneSuffix)}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QUrl source("qrc" + files.next());
        // For example, `:/qml/Shop/ShopScene.qml` becomes `qrc:/qml/Shop/ShopScene.qml` and is
        // registered as `Shop`, with the nine characters of the suffix cut off.
        RegisterScene(FromQt(files.fileName().chopped(SceneSuffix.size())), source);
    }
    runtime.OnFrameStart.Subscribe(*this, &SceneHost::WakeWaiting);
    runtime.OnFrameStart.Subscribe(*this, [this] { stage->SetAmbientTime(Time::AmbientNow()); });
    // Ambient motion rests while nothing happens, and goes on at the first touch or the next scene.
    stage->OnInput.Subscribe(*this, [&runtime] { runtime.clock.NoteActivity(); });
    runtime.OnFrameEnd.Subscribe(*this, FreeDestroyedItems);
    // The pictures that the last scene hid are of no use to the new one, which paints its own before its
    // first frame while the last one's are still being let go.
    runtime.scenes.OnSceneLoaded.Subscribe(*this, [this, &runtime](const std::string&) {
        runtime.clock.NoteActivity();
        if (auto* art = dynamic_cast<ArtProvider*>(engine->imageProvider(ArtProvider::Name)))
            art->ForgetUnshown();
    });
}

SceneHost::~SceneHost() {
    const auto scope = runtime.Enter();
    // The scenes are cleared while the stage and the engine still exist, as members are destroyed
    // only after this body. The last call frees what the clearing left to be deleted later.
    runtime.scenes.Active().Clear();
    runtime.scenes.Persistent().Clear();
    FreeDestroyedItems();
}

SceneHost& SceneHost::Current() {
    return Instance();
}

void SceneHost::RegisterScene(std::string name, const QUrl& source) {
    // Only the recipe is stored here, with its own copy of the URL; the QML is compiled when the
    // scene is first mounted.
    runtime.scenes.Register(std::move(name),
                            [this, source](Scene& scene) { Mount(source, scene, stage->SceneLayer()); });
}

QQuickItem* SceneHost::AddPersistent(std::string_view module, std::string_view type) {
    const QUrl source(ToQt(Format("qrc:/qml/Tessivar/{0}/{1}.qml", module, type)));
    return Mount(source, runtime.scenes.Persistent(), stage->PersistentLayer());
}

QQuickItem* SceneHost::Instantiate(QQmlComponent& source, QQuickItem& parent) {
    auto* item = Create(source, parent);
    if (!item) return nullptr;
    // Completing also queues the new components through `WakeLater`. The `Wake` below attaches
    // them at once, so their turn in the queue does nothing.
    source.completeCreate();
    Wake(*item);
    return item;
}

void SceneHost::WakeLater(SceneComponent& component) {
    waiting.emplace_back(&component);
}

QQmlComponent& SceneHost::Compiled(const QUrl& source) {
    // Each URL is compiled once and kept for the life of the host. The components are held by
    // pointer, so a reference given out stays valid as the vector grows.
    for (const auto& component : compiled)
        if (component->url() == source) return *component;
    return *compiled.emplace_back(std::make_unique<QQmlComponent>(engine.get(), source));
}

// The item has its parent before its bindings first run; the caller completes it.
QQuickItem* SceneHost::Create(QQmlComponent& source, QQuickItem& parent) {
    // A component written inside a QML file brings the context it was declared in, where its ids
    // and outer names resolve; one loaded from a URL has none and uses the root context.
    auto* context = source.creationContext() ? source.creationContext() : engine->rootContext();
    auto* item = source.isReady() ? qobject_cast<QQuickItem*>(source.beginCreate(context)) : nullptr;
    if (!item) {
        Log::Error("[Ui] Cannot make {0}: {1}", FromQt(source.url().toString()),
                   FromQt(source.errorString()));
        return nullptr;
    }
    // The first parent owns the item; the second places it in the visual tree, without which it
    // would not be drawn.
    item->setParent(&parent);
    item->setParentItem(&parent);
    return item;
}

QQuickItem* SceneHost::Mount(const QUrl& source, Scene& scene, QQuickItem& layer) {
    auto& component = Compiled(source);
    auto* item = Create(component, layer);
    if (!item) return nullptr;
    // The size is set before completion, so that bindings and completion handlers already see the
    // layer's size. The anchor written afterwards makes the item follow the layer when it is
    // resized.
    item->setSize(layer.size());
    component.completeCreate();
    QQmlProperty::write(item, "anchors.fill", QVariant::fromValue(&layer));
    // From here on, clearing the scene deletes the item.
    scene.Add<MountedItem>(item);
    Wake(*item);
    return item;
}

void SceneHost::Wake(QQuickItem& root) {
    // The place of the item decides its scene: under the persistent layer it joins the scene that
    // outlives loads, anywhere else the active one.
    auto& scene =
        stage->PersistentLayer().isAncestorOf(&root) ? runtime.scenes.Persistent() : runtime.scenes.Active();
    scene.Together([&] {
        // Components already in a scene are passed over, so waking a tree that is partly awake
        // attaches none of them twice.
        for (const auto& component : SceneComponent::AllIn(root))
            if (!component->IsInScene() && !component->IsDestroyed()) scene.Attach(*component);
    });
}

void SceneHost::WakeWaiting() {
    // The queue is emptied before the loop, so components made during waking join the next frame's
    // queue instead of changing the one being walked. Waking one also wakes those below it, which
    // are then skipped, as are those deleted meanwhile.
    for (const auto& component : std::exchange(waiting, {}))
        if (component && !component->IsInScene()) Wake(*component);
}

QQuickItem* Instantiate(QQmlComponent* source, const Widget& parent) {
    return source && parent ? SceneHost::Current().Instantiate(*source, *parent.Item()) : nullptr;
}

} // namespace tessivar
