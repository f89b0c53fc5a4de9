/*
 * Runs the game on Qt's event loop. A timer steps the runtime with the time measured since the
 * last tick, up to a limit. Requests to quit or open a link go from the runtime to Qt, and changes
 * of the application's state come back as pauses.
 */
#include "app/GameWindow.h"

#include <csignal>

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include "app/Game.h"
#include "ui/art/ArtProvider.h"
#include "ui/audio/SdlAudioDevice.h"
#include "ui/scene/QtMessages.h"
#include "ui/widgets/Convert.h"

namespace tessivar {
namespace {

constexpr std::chrono::milliseconds FrameInterval{16};
// After a stall the game goes on from where it was instead of leaping ahead.
constexpr double LongestFrameSeconds = 0.33;

// A signal handler may do very little, so it only sets this flag, and the next tick quits.
volatile std::sig_atomic_t interrupted = 0;

// Fits a 16:9 window into 85% of the free screen, at most 1600 by 900: 1280 by 720 free gives 1088
// by 612.
void SizeForScreen(QQuickWindow& window) {
    const QSize room = window.screen()->availableSize() * 0.85;
    window.setMinimumSize({640, 360});
    window.resize(QSize(1600, 900).scaled(room.boundedTo({1600, 900}), Qt::KeepAspectRatio));
}

QIcon EmblemIcon() {
    ArtProvider art;
    QIcon icon;
    for (const int side : {16, 32, 48, 128})
        icon.addPixmap(QPixmap::fromImage(art.Render("UI/Emblem", {side, side})));
    return icon;
}

void ServeApplication(Runtime& runtime, QObject& connections) {
    runtime.application.OnQuit.Subscribe(runtime.root, [] { QGuiApplication::quit(); });
    runtime.application.OnOpenUrl.Subscribe(runtime.root, [](const std::string& url) {
        if (!QDesktopServices::openUrl(QUrl(ToQt(url)))) Log::Warning("[App] Could not open {0}", url);
    });
    // Losing the focus is no pause: on a desktop, players wait for a match in another window.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &connections,
                     [&runtime, paused = false](Qt::ApplicationState state) mutable {
                         const bool hidden =
                             state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden;
                         // Reports only a change, so going from hidden to suspended does not pause
                         // twice.
                         if (std::exchange(paused, hidden) != hidden) runtime.application.OnPause(hidden);
                     });
}

} // namespace

void PlayInWindow(const LaunchOptions& options, bool fullscreen) {
    // Qt keeps referring to the count and the arguments, so they are declared before the
    // application and outlive it.
    char name[] = "tessivar";
    char* arguments[] = {name, nullptr};
    int count = 1;
    RouteQtMessagesToLog();
    QGuiApplication application(count, arguments);

    QQuickWindow window;
    window.setTitle("Tessivar");
    SizeForScreen(window);
    Game game(window, options);
    window.setIcon(EmblemIcon());
    SdlAudioDevice::Install();

    // Declared after the game, so it is destroyed first and no tick can reach a game that is gone.
    QTimer frames;
    QElapsedTimer sinceFrame;
    ServeApplication(game.runtime, frames);
    QObject::connect(&frames, &QTimer::timeout, [&] {
        const double seconds = static_cast<double>(sinceFrame.nsecsElapsed()) / 1e9;
        // Restarted before the step, so the time the step takes counts towards the next frame.
        sinceFrame.start();
        game.runtime.Step(std::min(seconds, LongestFrameSeconds));
        if (interrupted) QGuiApplication::quit();
    });
    for (const int number : {SIGINT, SIGTERM})
        std::signal(number, [](int) { interrupted = 1; });

    game.runtime.Step(0);
    window.setVisibility(fullscreen ? QWindow::FullScreen : QWindow::Windowed);
    frames.setTimerType(Qt::PreciseTimer);
    frames.start(FrameInterval);
    sinceFrame.start();
    QGuiApplication::exec();
}

} // namespace tessivar
