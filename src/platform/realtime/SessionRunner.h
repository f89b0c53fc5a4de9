#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/realtime/PlayerRef.h"
#include "platform/realtime/SessionListener.h"
#include "platform/realtime/ShutdownReason.h"

namespace tessivar {

enum class SessionMode : std::uint8_t { SinglePlayer, Shared };

// One session in the current runtime, from its start to its shutdown; a runner is not started twice.
class SessionRunner {
public:
    // Called once: with `ShutdownReason::Ok` when the session runs, otherwise with why it does not.
    using StartCallback = std::function<void(ShutdownReason)>;

    SessionRunner();
    ~SessionRunner();

    // Running when the call returns.
    void StartSinglePlayer();

    // Joins or creates the session through the runtime's `SessionLinkFactory`; an empty name takes any open
    // one.
    void StartShared(const std::string& sessionName, StartCallback onDone = {});

    // Sends what is waiting, tells the listeners, despawns the object and leaves. Safe inside any callback.
    void Shutdown(ShutdownReason reason = ShutdownReason::Ok);

    // Master only: both peers load the scene, even if it is the active one. A repeat of a pending load counts
    // once.
    void LoadScene(int buildIndex);

    void AddListener(SessionListener& listener);
    void RemoveListener(SessionListener& listener);

    bool IsRunning() const;
    bool HasShutDown() const;
    SessionMode Mode() const;
    bool IsSinglePlayer() const;
    bool IsMasterClient() const;
    const std::string& SessionName() const;
    PlayerRef LocalPlayer() const;
    PlayerRef Master() const;
    std::span<const PlayerRef> ActivePlayers() const; // the master first
    int Tick() const;                                 // at least 1 while running
};

} // namespace tessivar
