/*
 * Keeps two-seat sessions and hands each seated peer's frames to the other, wrapped with the
 * sender's player number. Join runs its checks, finds or creates a session and admits the peer;
 * Forward and Leave then reach that session through sessionOf. A seat and its entry in sessionOf
 * come and go together, which is why Forward need not check its seat lookup. The raw Session
 * pointers stay valid because an unordered_map does not move its elements.
 */
#include "platform/realtime/Relay.h"

#include <algorithm>

#include "platform/realtime/LittleEndian.h"
#include "platform/realtime/RelayFrame.h"
#include "platform/realtime/SessionLink.h"

namespace tessivar {
namespace {

// Starts the names that the relay makes up, and no others, so nobody can ask for such a session by name.
constexpr char QuickMatchMark = '#';

bool IsValidName(std::string_view name) {
    return name.size() <= Relay::MaxSessionNameLength && !name.starts_with(QuickMatchMark);
}

// Numbers start at 1, since a new session's lastPlayer is 0, and pass over the computer's: after
// 998 comes 1000.
PlayerRef PlayerAfter(PlayerRef player) {
    const PlayerRef next{player.value + 1};
    return next == PlayerRef::Computer() ? PlayerRef{next.value + 1} : next;
}

void Send(RelayPeer& peer, const RelayFrame& frame) {
    std::vector<std::uint8_t> bytes;
    frame.WriteTo(bytes);
    peer.Deliver(bytes);
}

bool Refuse(RelayPeer& peer, ShutdownReason reason) {
    const std::uint8_t body[] = {static_cast<std::uint8_t>(reason)};
    Send(peer, {RelayFrame::Kind::Refusal, PlayerRef::None(), body});
    return false;
}

} // namespace

bool Relay::Join(RelayPeer& peer, std::string_view sessionName, const std::string& userId) {
    // These checks come before FindOrCreate, so a peer they refuse leaves no empty session behind.
    if (sessionOf.contains(&peer)) return Refuse(peer, ShutdownReason::ProtocolError);
    if (!IsValidName(sessionName)) return Refuse(peer, ShutdownReason::InvalidSessionName);
    if (!userId.empty() && seatOfUser.contains(userId)) return Refuse(peer, ShutdownReason::AlreadySeated);
    if (PlayerCount() >= maxPlayers) return Refuse(peer, ShutdownReason::MaxCcuReached);

    Session& session = FindOrCreate(sessionName);
    // A session just created has no seats, so this refuses entry only to one that others already
    // hold.
    if (session.seats.size() >= MaxPlayersPerSession) return Refuse(peer, ShutdownReason::SessionFull);
    Admit(peer, session, userId);
    return true;
}

bool Relay::Forward(RelayPeer& sender, std::span<const std::uint8_t> frame) {
    const auto found = sessionOf.find(&sender);
    if (found == sessionOf.end() || frame.empty() || frame.size() > MaxLinkFrameSize) return false;

    const auto& seats = found->second->seats;
    const PlayerRef player = std::ranges::find(seats, &sender, &Seat::peer)->player;
    // The buffer is a member so that its capacity is reused from frame to frame; WriteTo replaces
    // what the last call left.
    RelayFrame{RelayFrame::Kind::Data, player, frame}.WriteTo(outgoing);
    for (const Seat& seat : seats) {
        if (seat.peer != &sender) seat.peer->Deliver(outgoing);
    }
    return true;
}

void Relay::Leave(RelayPeer& peer) {
    const auto found = sessionOf.find(&peer);
    if (found == sessionOf.end()) return;
    Session& session = *found->second;
    sessionOf.erase(found);

    const auto seat = std::ranges::find(session.seats, &peer, &Seat::peer);
    // Copied now, because erasing the seat destroys it while the notices below still need the
    // number.
    const PlayerRef leaver = seat->player;
    if (!seat->userId.empty()) seatOfUser.erase(seat->userId);
    session.seats.erase(seat);
    for (const Seat& other : session.seats)
        Send(*other.peer, {RelayFrame::Kind::PlayerLeft, leaver, {}});

    if (session.seats.empty()) {
        // Cleared before the erase, or the next nameless join would follow a dangling pointer.
        if (openQuickMatch == &session) openQuickMatch = nullptr;
        sessions.erase(sessions.find(session.name));
    }
}

Relay::Session& Relay::FindOrCreate(std::string_view sessionName) {
    const bool isQuickMatch = sessionName.empty();
    if (isQuickMatch && openQuickMatch) return *openQuickMatch;

    const std::string name =
        isQuickMatch ? QuickMatchMark + std::to_string(++quickMatchCount) : std::string(sessionName);
    Session& session = sessions[name];
    session.name = name;
    if (isQuickMatch) openQuickMatch = &session;
    return session;
}

void Relay::Admit(RelayPeer& peer, Session& session, const std::string& userId) {
    // Counted per session and not taken from the seats, so a number is not reused: if player 2
    // leaves, the next is 3.
    const PlayerRef player = session.lastPlayer = PlayerAfter(session.lastPlayer);
    for (const Seat& other : session.seats)
        Send(*other.peer, {RelayFrame::Kind::PlayerJoined, player, {}});
    session.seats.push_back({&peer, player, userId});
    sessionOf[&peer] = &session;
    if (!userId.empty()) seatOfUser[userId] = &peer;
    // A full quick match is closed for good: when one player leaves later, the next nameless join
    // starts another session.
    if (openQuickMatch == &session && session.seats.size() == MaxPlayersPerSession) openQuickMatch = nullptr;

    std::vector<std::uint8_t> body;
    AppendLittleEndian(body, session.seats.front().player.value);
    body.insert(body.end(), session.name.begin(), session.name.end());
    Send(peer, {RelayFrame::Kind::Welcome, player, body});
}

} // namespace tessivar
