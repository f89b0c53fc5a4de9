#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/realtime/PlayerRef.h"

namespace tessivar {

// The relay's end of one link.
class RelayPeer {
public:
    virtual ~RelayPeer() = default;

    // Queues one frame for the peer. It must copy the bytes and must not call back into the relay.
    virtual void Deliver(std::span<const std::uint8_t> frame) = 0;
};

// Seats peers in named sessions and passes each one's frames to the other, stamped with the sender.
// It has no clock, thread or socket: the transport authenticates peers and notices the silent ones.
class Relay {
public:
    static constexpr std::size_t MaxPlayersPerSession = 2;
    static constexpr std::size_t MaxSessionNameLength = 128;

    explicit Relay(std::size_t maxPlayers = 10'000) : maxPlayers(maxPlayers) {}

    // Joins or creates the session; an empty name takes any open nameless one. The peer is sent a welcome or
    // a refusal. After a refusal (false) the transport sends that frame and closes. An admitted peer must
    // `Leave` before it is destroyed. A user, when the transport knows who it is, holds one seat at a time.
    bool Join(RelayPeer& peer, std::string_view sessionName, const std::string& userId = {});

    // False when the peer broke the protocol (not seated, frame empty or too long) and is to be disconnected.
    bool Forward(RelayPeer& sender, std::span<const std::uint8_t> frame);

    // Does nothing for a peer that is not seated.
    void Leave(RelayPeer& peer);

    std::size_t PlayerCount() const { return sessionOf.size(); }

private:
    struct Seat {
        RelayPeer* peer;
        PlayerRef player;
        std::string userId;
    };

    struct Session {
        std::string name;
        std::vector<Seat> seats; // in order of arrival: the first is the master
        PlayerRef lastPlayer;
    };

    Session& FindOrCreate(std::string_view sessionName);
    void Admit(RelayPeer& peer, Session& session, const std::string& userId);

    std::size_t maxPlayers;
    std::unordered_map<std::string, Session> sessions;
    std::unordered_map<const RelayPeer*, Session*> sessionOf;
    std::unordered_map<std::string, const RelayPeer*> seatOfUser;
    Session* openQuickMatch = nullptr; // the nameless session that waits for its second player
    std::uint64_t quickMatchCount = 0;
    std::vector<std::uint8_t> outgoing;
};

} // namespace tessivar
