/*
 * Runs one session from the runtime's frame callbacks. At the start of a frame it lets the object
 * spawn, takes in the link's frames and counts ticks; at the end it sends what the session and the
 * replicator wrote into the packet they share. Received bytes are parsed as a relay frame, then as
 * a packet, whose ticks and scene loads from the master are handled here while other records go to
 * the replicator. The front of the player list is the master, so authority passes to the survivor
 * when the master's entry is erased. A broken link ends in Disconnect, and that in Shutdown.
 */
#include "platform/realtime/SessionRunner.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/realtime/LittleEndian.h"
#include "platform/realtime/RelayFrame.h"
#include "platform/realtime/SessionLink.h"
#include "platform/realtime/TickTimer.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Runtime.h"

namespace tessivar {
namespace {

constexpr double JoinTimeoutSeconds = 15;
constexpr double TickLength = 1.0 / TicksPerSecond;
// After a longer hitch the ticks that were missed are skipped.
constexpr double MaxCatchUpSeconds = 1;
constexpr int TicksBetweenAnnouncements = 15;
// How far the other peer counts on by itself before it waits for the master's next announcement.
constexpr int MaxTickLead = TicksPerSecond;
// Leaves room below the largest 32-bit integer, so that adding a lead or a step to a shared tick
// does not overflow.
constexpr int MaxTick = 2'000'000'000;
// The most that an honest master's announcements move on from one to the next: it announces at the end of a
// frame once `TicksBetweenAnnouncements` have passed, and a frame runs at most a catch-up's worth of ticks.
constexpr int MaxTickStep =
    TicksBetweenAnnouncements + static_cast<int>(MaxCatchUpSeconds * TicksPerSecond) + 1;

struct CurrentSession {
    SessionRunner* runner = nullptr;
};

// A byte outside the known failures is reported as ProtocolError.
ShutdownReason ReasonOfRefusal(std::span<const std::uint8_t> body) {
    const auto reason = body.empty() ? ShutdownReason::Ok : static_cast<ShutdownReason>(body[0]);
    const bool isFailure = reason >= ShutdownReason::NoServer && reason <= ShutdownReason::AlreadySeated;
    return isFailure ? reason : ShutdownReason::ProtocolError;
}

} // namespace

SessionRunner::SessionRunner(bool providesInput)
    : runtime(Runtime::Current()), providesInput(providesInput) {}

// Neither the listeners nor the start callback hear of this; only Shutdown tells them. After a
// shutdown the link is gone, so the flush sends nothing.
SessionRunner::~SessionRunner() {
    const auto scope = runtime.Enter();
    Forget();
    replicator.Despawn();
    Flush();
}

SessionRunner* SessionRunner::Current() {
    const auto* current = Services::Current().Find<CurrentSession>();
    return current ? current->runner : nullptr;
}

void SessionRunner::Forget() {
    // Another runner may have become the current one since, and its entry must stay.
    if (auto* current = runtime.services.Find<CurrentSession>(); current && current->runner == this)
        current->runner = nullptr;
}

void SessionRunner::AddListener(SessionListener& listener) {
    if (std::ranges::count(listeners, &listener) == 0) listeners.push_back(&listener);
}

void SessionRunner::RemoveListener(SessionListener& listener) {
    std::erase(listeners, &listener);
}

// A listener may remove others, so each is looked up again before it is called.
template <class... Args>
void SessionRunner::Notify(void (SessionListener::*callback)(Args...), Args... args) {
    // Walks a copy, because a callback may change the list. When a callback shuts the session
    // down, the remaining listeners get OnShutdown from the nested call and then miss the event
    // that was under way.
    for (auto* listener : std::vector(listeners))
        if (!HasShutDown() && std::ranges::count(listeners, listener) > 0) (listener->*callback)(args...);
}

bool SessionRunner::IsOtherPeer(PlayerRef player) const {
    return player != localPlayer && std::ranges::count(players, player) > 0;
}

void SessionRunner::Start(SessionMode startMode, Stage firstStage) {
    if (stage != Stage::New) throw std::logic_error("A session runner cannot be started twice");
    mode = startMode;
    stage = firstStage;
    tick = 1;
    runtime.services.State<CurrentSession>().runner = this;
    runtime.OnFrameStart.Subscribe(subscriptions, [this] { BeginFrame(); });
    runtime.OnFrameEnd.Subscribe(subscriptions, [this] { EndFrame(); });
}

void SessionRunner::StartSinglePlayer() {
    Start(SessionMode::SinglePlayer, Stage::Running);
    localPlayer = {1};
    players = {localPlayer};
    Notify(&SessionListener::OnPlayerJoined, localPlayer);
}

void SessionRunner::StartShared(const std::string& sessionName, StartCallback onDone) {
    Start(SessionMode::Shared, Stage::Joining);
    name = sessionName;
    onStarted = std::move(onDone);
    joinDeadline = runtime.clock.Now(TimeBase::Real) + JoinTimeoutSeconds;
    // Without a factory the callback runs before StartShared returns.
    if (auto* factory = runtime.services.Find<SessionLinkFactory>())
        link = factory->Open(sessionName);
    else
        Shutdown(ShutdownReason::NoServer);
}

void SessionRunner::Shutdown(ShutdownReason reason) {
    // A listener that calls Shutdown again from OnShutdown returns here, and the first reason
    // stands. The stage changes only further down, so listeners still find the session as it was
    // and what they send goes out with the flush.
    if (std::exchange(isShuttingDown, true)) return;
    const auto scope = runtime.Enter();
    Notify(&SessionListener::OnShutdown, reason);
    replicator.Despawn();
    Flush();

    stage = Stage::ShutDown;
    Forget();
    link.reset();
    players.clear();
    subscriptions.Release();
    // A start that is called off must not pass for one that succeeded.
    if (const auto onDone = std::exchange(onStarted, {}))
        onDone(reason == ShutdownReason::Ok ? ShutdownReason::Replaced : reason);
}

void SessionRunner::Disconnect(ShutdownReason reason) {
    // A link that fails while still joining raises no OnDisconnected, as no connection was
    // announced.
    if (IsRunning()) Notify(&SessionListener::OnDisconnected, reason);
    Shutdown(reason);
}

void SessionRunner::LoadScene(int buildIndex) {
    if (!IsMasterClient() || (isLoadingScene && sessionScene == buildIndex)) return;
    FollowSceneLoad(buildIndex);
    // Written ahead of the load record, because the receiver handles records in order and must not
    // take these for changes to the new scene.
    replicator.SendBlockChanges();
    if (players.size() > 1) outgoing.Add(SessionRecord::Kind::LoadScene, buildIndex);
}

void SessionRunner::FollowSceneLoad(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(SceneManager::BuildOrder)) return;
    sessionScene = buildIndex;
    isLoadingScene = true;
    replicator.ForgetBlock();
    runtime.scenes.Load(buildIndex);
}

void SessionRunner::FollowMastersSceneLoad(int buildIndex) {
    const bool isShared = std::ranges::any_of(SharedScenes, [&](std::string_view scene) {
        return SceneManager::BuildIndexOf(scene) == buildIndex;
    });
    if (!isShared) return RefuseRecord(Master(), Format("a load of scene {0}", buildIndex));
    if (!replicator.AllowsSceneLoad(buildIndex))
        return RefuseRecord(Master(), Format("a load of scene {0} in the middle of a match", buildIndex));
    FollowSceneLoad(buildIndex);
}

// The first announcement is taken as it is, however long the session has run. A later one far ahead would
// make every timer of the session run out at once.
void SessionRunner::FollowMastersTick(int announced) {
    // Compared with the last announcement and not with this peer's own tick, which may have run
    // ahead by itself.
    if (hasSharedTick && announced > sharedTick + MaxTickStep)
        return RefuseRecord(Master(), Format("a tick {0} ahead of the last one", announced - sharedTick));
    hasSharedTick = true;
    // Neither value goes back: after 300, an announcement of 290 leaves the shared tick at 300,
    // and a local tick of 310 stays too.
    sharedTick = std::clamp(announced, sharedTick, MaxTick);
    tick = std::max(tick, sharedTick);
}

// Only the master's records count: were the guest's, a guest could make an honest master give up its match.
void SessionRunner::RefuseRecord(PlayerRef sender, std::string_view why, bool canGoOn) {
    Log::Warning("[Session] Dropped {0} from {1}", why, sender);
    // The order of the conditions matters: the count rises only for a master's record that the
    // peer can go on without. The first eight are dropped and the ninth leaves the session.
    if (sender != Master() || IsMasterClient() || (canGoOn && ++refusedRecords <= MaxRefusedRecords)) return;
    Log::Warning("[Session] The master {0}: leaving the session",
                 canGoOn ? "keeps sending records that break their rules"
                         : "sent what this peer cannot go on without");
    Disconnect(ShutdownReason::ProtocolError);
}

// A pending load has run by now: the runtime does that first.
void SessionRunner::BeginFrame() {
    // This can only lower the flag, so a pending load that the session did not ask for does not
    // hold up its frames.
    isLoadingScene = runtime.scenes.IsLoadPending() && isLoadingScene;
    replicator.SpawnIfReady();
    // Frames are read before the deadline is checked, so a welcome that has already arrived wins
    // over the timeout.
    if (link) ReceiveFrames();
    if (stage == Stage::Joining && runtime.clock.Now(TimeBase::Real) >= joinDeadline)
        Shutdown(ShutdownReason::ConnectionTimeout);
    if (IsRunning()) RunTicks();
}

void SessionRunner::RunTicks() {
    untickedSeconds = std::min(untickedSeconds + runtime.clock.Delta(TimeBase::Real), MaxCatchUpSeconds);
    // The tolerance counts a tick that rounding left a hair short; the remainder, which may then
    // dip below zero, carries over to the next frame.
    for (; IsRunning() && untickedSeconds + Clock::Tolerance >= TickLength; untickedSeconds -= TickLength) {
        // The guest's count stops at the lead, but the replicator is still ticked, so its work
        // does not stall with the number.
        if (IsMasterClient() || tick < sharedTick + MaxTickLead) ++tick;
        replicator.Tick();
    }
}

void SessionRunner::EndFrame() {
    // Comes first so that the replicator's last changes travel in this frame's packet.
    replicator.EndFrame();
    if (players.size() < 2) return outgoing.Clear();
    // The master's packets sent here carry its tick, and a quiet master still announces: with 40
    // announced last, tick 55 goes out alone. On the master, sharedTick is its own last
    // announcement.
    if (IsMasterClient() && (!outgoing.IsEmpty() || tick - sharedTick >= TicksBetweenAnnouncements)) {
        sharedTick = tick;
        outgoing.Add(SessionRecord::Kind::Tick, tick);
    }
    Flush();
}

void SessionRunner::Flush() {
    if (link && !outgoing.IsEmpty()) link->Send(outgoing.Bytes());
    outgoing.Clear();
}

// What comes after a scene load is meant for the new scene, and waits for it.
void SessionRunner::ReceiveFrames() {
    // Handling a frame can change both conditions: a shutdown resets the link, and following a
    // scene load raises the flag.
    while (link && !isLoadingScene) {
        const auto bytes = link->Receive();
        if (!bytes) {
            // Asked only once no frame is left, so what arrived before the break is still handled.
            if (const auto failure = link->Failure()) Disconnect(*failure);
            return;
        }
        if (const auto frame = RelayFrame::Parse(*bytes))
            HandleFrame(*frame);
        else
            Disconnect(ShutdownReason::ProtocolError);
    }
}

void SessionRunner::HandleFrame(const RelayFrame& frame) {
    using enum RelayFrame::Kind;
    if (frame.kind == Refusal) return Disconnect(ReasonOfRefusal(frame.body));
    // Holds both ways: anything but a welcome while joining is an error, and so is a second
    // welcome later.
    if ((frame.kind == Welcome) != (stage == Stage::Joining))
        return Disconnect(ShutdownReason::ProtocolError);
    if (frame.kind == Welcome)
        HandleWelcome(frame);
    else if (frame.kind == PlayerJoined)
        HandlePlayerJoined(frame.player);
    else if (frame.kind == PlayerLeft && IsOtherPeer(frame.player))
        HandlePlayerLeft(frame.player);
    else if (frame.kind == Data && IsOtherPeer(frame.player))
        HandlePacket(frame.body, frame.player);
}

void SessionRunner::HandleWelcome(const RelayFrame& frame) {
    if (frame.body.size() < sizeof(PlayerRef)) return Disconnect(ShutdownReason::ProtocolError);
    localPlayer = frame.player;
    // The master goes in first, as Master() relies on. Player 2 joining player 1 gets {1, 2};
    // whoever opens the session gets just itself.
    players = {{LoadLittleEndian<std::int32_t>(frame.body.data())}};
    if (Master() != localPlayer) players.push_back(localPlayer);
    name.assign(frame.body.begin() + sizeof(PlayerRef), frame.body.end());
    stage = Stage::Running;

    Notify(&SessionListener::OnConnectedToServer);
    // A copy, since a listener may shut the session down, which clears the list.
    for (const PlayerRef player : std::vector(players))
        Notify(&SessionListener::OnPlayerJoined, player);
    // If a listener has shut the session down above, Shutdown has already taken the callback and
    // this finds it empty.
    if (const auto onDone = std::exchange(onStarted, {})) onDone(ShutdownReason::Ok);
}

// The newcomer follows into the session's scene, and gets the block in a packet of its own after that.
void SessionRunner::HandlePlayerJoined(PlayerRef player) {
    players.push_back(player);
    // An unset sessionScene equals no index, so nothing is sent before the session has loaded a
    // scene.
    if (IsMasterClient() && sessionScene == runtime.scenes.ActiveIndex()) {
        outgoing.Add(SessionRecord::Kind::LoadScene, *sessionScene);
        Flush();
    }
    replicator.SendSpawn();
    Notify(&SessionListener::OnPlayerJoined, player);
}

void SessionRunner::HandlePlayerLeft(PlayerRef player) {
    std::erase(players, player);
    // What was waiting was meant for the player who left. The list is already updated, so the
    // replicator and the listeners see this peer as master.
    outgoing.Clear();
    replicator.HandlePlayerLeft(player);
    Notify(&SessionListener::OnPlayerLeft, player);
}

void SessionRunner::HandlePacket(std::span<const std::uint8_t> bytes, PlayerRef sender) {
    const auto records = SessionPacket::Parse(bytes);
    if (!records) return RefuseRecord(sender, "a malformed packet");
    for (const auto& record : *records) {
        // An earlier record may have ended the session, and the rest must not be applied then.
        if (!IsRunning()) return;
        if (record.kind == SessionRecord::Kind::Tick && sender == Master()) {
            FollowMastersTick(LoadLittleEndian<std::int32_t>(record.body.data()));
        } else if (record.kind == SessionRecord::Kind::LoadScene && sender == Master()) {
            FollowMastersSceneLoad(LoadLittleEndian<std::int32_t>(record.body.data()));
        } else {
            replicator.Apply(record, sender);
        }
    }
}

} // namespace tessivar
