/*
 * Makes outgoing "wss" connections: TCP first, then the TLS handshake, then the WebSocket upgrade,
 * each begun once the one before has succeeded. `ConnectSecurely` prepares the TLS settings and
 * hands back the socket while it is still connecting.
 */
#include "platform/cloud/socket/BeastSocket.h"

#include <boost/asio/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace tessivar {
namespace {

class SecureSocket final : public BeastSocket<asio::ssl::stream<TcpSocket>> {
public:
    // The stream keeps what it needs of `tls`.
    SecureSocket(asio::io_context& io, asio::ssl::context& tls) : BeastSocket(io.get_executor(), tls) {}

    void Connect(const ServerUrl& server, const std::string& target, std::shared_ptr<SocketHandler> chosen) {
        handler = std::move(chosen);
        auto& tls = stream.next_layer();
        // Verification is set up before dialling so that it governs the handshake. The chain and
        // the host name are both checked.
        tls.set_verify_mode(asio::ssl::verify_peer);
        tls.set_verify_callback(asio::ssl::host_name_verification(server.address.host));
        // Names the host in the handshake, so that a server with several certificates can pick the
        // matching one.
        SSL_set_tlsext_host_name(tls.native_handle(), server.address.host.c_str());
        Dial(server.address, [this, server, target] {
            stream.next_layer().async_handshake(asio::ssl::stream_base::client, Then([this, server, target] {
                                                    RequestUpgrade(server, target);
                                                }));
        });
    }
};

} // namespace

std::shared_ptr<LoopSocket> ConnectSecurely(asio::io_context& io, const ServerUrl& server,
                                            std::string_view target, std::shared_ptr<SocketHandler> handler) {
    asio::ssl::context tls(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    beast::error_code failsVerification;
    // The error is not looked at, because without trusted roots the handshake itself fails under
    // `verify_peer`.
    tls.set_default_verify_paths(failsVerification);
    const auto socket = std::make_shared<SecureSocket>(io, tls);
    socket->Connect(server, std::string(target), std::move(handler));
    return socket;
}

} // namespace tessivar
