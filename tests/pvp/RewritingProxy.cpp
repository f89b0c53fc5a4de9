/*
 * Carries bytes between games and the server and lets a test alter the master's packets on their
 * way to a guest. Run passes a game's bytes on unchanged and reads the request line to tell relay
 * links from others. On a relay link the server's bytes are gathered, cut into WebSocket frames,
 * offered to RewriteFrame and framed anew. The rewrite is shared with the caller's thread under
 * the mutex; the packet counter and the stop flag are atomic.
 */
#include "RewritingProxy.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <tuple>
#include <unistd.h>

#include "platform/realtime/LittleEndian.h"
#include "platform/realtime/RelayFrame.h"
#include "support/server/LoopbackProxy.h"

namespace tessivar {
namespace {

constexpr std::string_view EndOfHeaders = "\r\n\r\n";

// The size of the header and of the payload of the frame at the start of `bytes`, once all of it is there.
// The server's frames are never masked.
std::optional<std::pair<std::size_t, std::size_t>> WholeFrame(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 2) return std::nullopt;
    // Seven bits give the length itself up to 125; 126 and 127 announce a big-endian length in the
    // next 2 or 8 bytes. After 126, the bytes 1 and 0 give a payload of 256 and a header of 4, so
    // the frame is whole at 260 bytes.
    std::size_t header = 2, payload = bytes[1] & 0x7F;
    if (payload == 126 || payload == 127) {
        const std::size_t width = payload == 126 ? 2 : 8;
        if (bytes.size() < 2 + width) return std::nullopt;
        payload = 0;
        for (std::size_t i = 0; i < width; ++i)
            payload = payload << 8 | bytes[2 + i];
        header += width;
    }
    if (bytes.size() < header + payload) return std::nullopt;
    return std::pair{header, payload};
}

void AppendFrame(std::vector<std::uint8_t>& out, std::uint8_t first,
                 const std::vector<std::uint8_t>& payload) {
    out.push_back(first);
    // WebSocket wants the shortest form of the length that fits: 5 bytes of payload take a single
    // length byte, while 300 give 126, 1, 44.
    if (payload.size() < 126) {
        out.push_back(static_cast<std::uint8_t>(payload.size()));
    } else if (payload.size() <= 0xFFFF) {
        out.push_back(126);
        out.push_back(static_cast<std::uint8_t>(payload.size() >> 8));
        out.push_back(static_cast<std::uint8_t>(payload.size()));
    } else {
        out.push_back(127);
        for (int shift = 56; shift >= 0; shift -= 8)
            out.push_back(static_cast<std::uint8_t>(payload.size() >> shift));
    }
    out.insert(out.end(), payload.begin(), payload.end());
}

} // namespace

struct RewritingProxy::Link {
    int game, server;
    std::string request;            // the game's bytes until its headers end
    bool isRelay = false;           // known once the request's headers have come
    bool serverHeadersDone = false; // the server's answer to the upgrade has been passed on
    Bytes fromServer;               // received and not yet passed on
    // Both are empty until the relay's welcome has come on this link, and no packet is rewritten
    // before that.
    std::optional<PlayerRef> receiver, master;
};

RewritingProxy::RewritingProxy(std::uint16_t serverPort) : serverPort(serverPort) {
    // Listening starts before the thread does, so Port() is valid as soon as the constructor
    // returns.
    std::tie(listener, port) = ListenOnLoopback();
    thread = std::thread([this] { Run(); });
}

RewritingProxy::~RewritingProxy() {
    // The flag must be set before the join, which waits for the loop to end. The listener is
    // closed last, when the thread no longer uses it.
    stopping = true;
    thread.join();
    close(listener);
}

void RewritingProxy::SetRewrite(Rewrite replacement) {
    // RewriteFrame holds the same lock while a rewrite runs, so the old one is no longer running
    // when this returns. A rewrite must not call SetRewrite itself, as it would wait for its own
    // lock.
    const std::lock_guard lock(mutex);
    rewrite = std::move(replacement);
}

void RewritingProxy::RewriteFrame(Link& link, Bytes& payload) {
    const auto frame = RelayFrame::Parse(payload);
    if (!frame) return;
    if (frame->kind == RelayFrame::Kind::Welcome && frame->body.size() >= 4) {
        link.receiver = frame->player;
        link.master = PlayerRef{LoadLittleEndian<std::int32_t>(frame->body.data())};
    }
    // The welcome itself, data that comes before it, data from other players and everything on the
    // master's own link leave the payload as it is.
    if (frame->kind != RelayFrame::Kind::Data || !link.master || link.receiver == link.master ||
        frame->player != *link.master)
        return;
    // A copy of its own lets the rewrite change the packet's length before the payload is written
    // over.
    Bytes packet(frame->body.begin(), frame->body.end());
    {
        const std::lock_guard lock(mutex);
        if (rewrite) rewrite(packet);
    }
    // Counts with or without a rewrite set, so a test can wait for traffic before it changes
    // anything.
    ++mastersPackets;
    RelayFrame{RelayFrame::Kind::Data, frame->player, packet}.WriteTo(payload);
}

bool RewritingProxy::PassServersBytes(Link& link) {
    Bytes out;
    if (!link.serverHeadersDone) {
        // The answer may come in pieces: until the blank line is there, nothing is passed on and
        // the link stays up. Bytes behind it belong to frames and remain for the loop below.
        const auto end = std::search(link.fromServer.begin(), link.fromServer.end(), EndOfHeaders.begin(),
                                     EndOfHeaders.end());
        if (end == link.fromServer.end()) return true;
        out.assign(link.fromServer.begin(), end + EndOfHeaders.size());
        link.fromServer.erase(link.fromServer.begin(), end + EndOfHeaders.size());
        link.serverHeadersDone = true;
    }
    // A frame that is still incomplete stays in `fromServer` until a later call brings the rest.
    while (const auto whole = WholeFrame(link.fromServer)) {
        const auto [header, size] = *whole;
        const std::uint8_t first = link.fromServer[0];
        Bytes payload(link.fromServer.begin() + static_cast<std::ptrdiff_t>(header),
                      link.fromServer.begin() + static_cast<std::ptrdiff_t>(header + size));
        link.fromServer.erase(link.fromServer.begin(),
                              link.fromServer.begin() + static_cast<std::ptrdiff_t>(header + size));
        // A whole binary message; fragments and control frames pass as they are.
        if (first == 0x82) RewriteFrame(link, payload);
        AppendFrame(out, first, payload);
    }
    return WriteAll(link.game, out.data(), out.size());
}

void RewritingProxy::Run() {
    RunProxy<Link>(listener, serverPort, stopping,
                   [this](Link& link, bool fromGame, std::span<const std::uint8_t> bytes) {
                       if (!fromGame && link.isRelay) {
                           link.fromServer.insert(link.fromServer.end(), bytes.begin(), bytes.end());
                           return PassServersBytes(link);
                       }
                       // The request stops growing once its headers are complete, so later frames
                       // from the game are not collected. Only the first line is searched, so
                       // "/relay/" in another header does not make a link a relay.
                       if (fromGame && link.request.find(EndOfHeaders) == std::string::npos) {
                           link.request.append(bytes.begin(), bytes.end());
                           link.isRelay = link.request.substr(0, link.request.find('\n')).find("/relay/") !=
                                          std::string::npos;
                       }
                       return WriteAll(fromGame ? link.server : link.game, bytes.data(), bytes.size());
                   });
}

} // namespace tessivar
