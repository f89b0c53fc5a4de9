#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/Application.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dispatcher.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/RuntimeLog.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Services.h"

namespace tessivar {

class Tweener;

struct RuntimeOptions {
    // Where the preferences are kept; in memory when empty.
    std::string dataDir = {};
    std::string assetRoot = Assets::InstalledRoot();
    // Without one, every run differs.
    std::optional<std::uint64_t> seed = {};
};

// Everything that a running game shares. Each thread has a current runtime, which the static facades and
// every `Instance()` read: the newest one, or the one that is stepping or entered.
class Runtime {
public:
    // The length of a frame on the virtual clock.
    static constexpr double FrameSeconds = 1.0 / 60;

    // Makes a runtime the current one while it lasts.
    class Scope {
    public:
        explicit Scope(Runtime& runtime);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        Runtime* entered;
    };

    explicit Runtime(const RuntimeOptions& options = {});
    Runtime(const Runtime&) = delete;
    ~Runtime();

    // There must be one.
    static Runtime& Current();
    static Runtime* CurrentOrNull();
    [[nodiscard]] Scope Enter() { return Scope(*this); }

    // Runs one frame: a pending scene load, posted calls, `OnFrameStart`, the components' start and
    // update, tweens, routines, the late update, `OnFrameEnd`, and the freeing of what was destroyed.
    void Step(double realSeconds = FrameSeconds);

    // Runs one frame on the virtual clock, which first lets other threads finish their work.
    void StepVirtual(double realSeconds = FrameSeconds);
    void RunFor(double seconds);
    // Steps until the condition holds; false if it still does not after `limit` virtual seconds.
    bool RunUntil(const std::function<bool()>& condition, double limit = 60);

    Tweener& Tweens() { return *tweener; }

private:
    // First, so that the runtime is current while its parts are built and destroyed.
    Scope current{*this};

public:
    RuntimeLog log;
    // How long a frame on the virtual clock waits for other threads. Beyond it the clock moves on, and keeps
    // moving without waiting until their work has ended: a link that never answers cannot freeze the game.
    std::chrono::milliseconds longestWorkWait{15'000};
    Clock clock;
    Random random;
    Assets assets;
    Preferences preferences;
    Application application;
    Dispatcher dispatcher;
    Scheduler scheduler{clock};
    Services services;
    SceneManager scenes;
    // Owns what should last as long as the runtime.
    Owner root;

    // Where links take in what has arrived, and send what the frame produced.
    Event<> OnFrameStart, OnFrameEnd;

private:
    std::unique_ptr<Tweener> tweener;
    bool workOverdue = false;
};

} // namespace tessivar
