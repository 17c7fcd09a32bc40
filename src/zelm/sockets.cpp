/*
 * Implements the stream, listener and datagram interfaces over non-blocking Asio sockets that
 * share one context. No thread runs that context: the handlers that finish a look-up or a
 * connection run when a Read or Write of a stream not yet connected polls it, so a connection
 * advances only while somebody keeps calling. Once connected, a stream moves its bytes straight
 * through its socket. Listeners and datagram sockets need no handlers and are handed out only
 * after they have opened.
 */
#include "zelm/sockets.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/ioctl.h>

#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <cstring>

namespace vanteris::zelm {
namespace {

using asio::error_code;
using asio::ip::tcp;
using asio::ip::udp;

// Every socket shares it. It is never destroyed, so it outlives them all, even those of a static machine, and
// the program's end never waits for its resolver's thread: destroying it would join that thread, which may be
// inside the system's look-up of a name for as long as the system takes.
asio::io_context& Context() {
    // A union does not destroy its member unless told to.
    union Undying {
        Undying() : context() {}
        ~Undying() {}
        asio::io_context context;
    };
    static Undying undying;
    return undying.context;
}

class TcpStream final : public Stream {
public:
    // An accepted socket is connected already, so an empty error takes it straight to its options.
    // If setting one fails, the stream starts out as failed.
    explicit TcpStream(tcp::socket socket) : state_(std::make_shared<State>(std::move(socket))) {
        state_->Ready({});
    }

    TcpStream(const std::string& address, std::uint16_t port)
        : state_(std::make_shared<State>(tcp::socket(Context()))), resolver_(Context()) {
        // The handlers hold the state and not the stream, so they may run after the stream is
        // destroyed.
        const auto connect = [state = state_](const error_code& error, const auto& endpoints) {
            // The destructor sets `failed` too. Without this test, a look-up that ends late would
            // open the closed socket again for a stream that is gone.
            if (error || state->failed) return state->Ready(error);
            asio::async_connect(state->socket, endpoints,
                                [state](const error_code& outcome, const auto&) { state->Ready(outcome); });
        };
        // Only a name needs the resolver, and with it a thread.
        error_code notNumeric;
        const auto numeric = asio::ip::make_address_v4(address, notNumeric);
        if (notNumeric) {
            resolver_->async_resolve(tcp::v4(), address, std::to_string(port), connect);
        } else {
            // An array of one endpoint stands in for the list that a look-up gives.
            connect({}, std::array{tcp::endpoint(numeric, port)});
        }
    }

    ~TcpStream() override {
        error_code ignored;
        // Set before closing, so that a handler still to run finds the state failed and cannot
        // mark it connected.
        state_->failed = true;
        state_->socket.close(ignored);
    }

    std::optional<std::size_t> Read(std::span<std::uint8_t> buffer) override {
        return Transfer([&](error_code& error) {
            return state_->socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
        });
    }

    std::optional<std::size_t> Write(ByteView bytes) override {
        return Transfer([&](error_code& error) {
            return state_->socket.write_some(asio::buffer(bytes.data(), bytes.size()), error);
        });
    }

    bool InFlight() override {
        int count = 0;
        // On Linux this counts what is left in the send queue, including bytes sent but not
        // acknowledged. If the call itself fails, nothing counts as in flight.
        return ::ioctl(state_->socket.native_handle(), TIOCOUTQ, &count) == 0 && count > 0;
    }

private:
    // Shared with the handlers, which may run after the stream is gone.
    struct State {
        explicit State(tcp::socket given) : socket(std::move(given)) {}

        // Every way of connecting ends here. The first error skips the remaining steps, and
        // `failed` stays set once it is, so a refused connection leaves `connected` false and the
        // next Transfer reports the end.
        void Ready(error_code error) {
            if (!error) socket.non_blocking(true, error);
            if (!error) socket.set_option(tcp::no_delay(true), error);
            failed = failed || error;
            connected = !failed;
        }

        tcp::socket socket;
        bool connected = false;
        bool failed = false;
    };

    // What Read and Write share: it advances a pending connection, then calls `move` and sorts its
    // errors.
    std::optional<std::size_t> Transfer(auto move) {
        if (!state_->connected) {
            // A context that has run out of work stops, and poll then returns at once until it is
            // restarted.
            Context().restart();
            Context().poll();
        }
        if (state_->failed) return std::nullopt;
        if (!state_->connected) return 0;
        error_code error;
        const std::size_t count = move(error);
        // These two errors leave the count at 0, which tells the caller to try again. Any other
        // ends the connection, including the end of file that a peer's orderly close gives.
        if (error && error != asio::error::would_block && error != asio::error::interrupted)
            return std::nullopt;
        return count;
    }

    std::shared_ptr<State> state_;
    // Empty for an accepted stream. Destroying it cancels a look-up still under way.
    std::optional<tcp::resolver> resolver_;
};

// `option` is set before the address is taken.
template <class Socket>
bool Bind(Socket& socket, const std::string& address, std::uint16_t port, const auto& option) {
    error_code error;
    // Takes a numeric IPv4 address only: a name, which Connect would look up, is an error here.
    const typename Socket::endpoint_type endpoint(asio::ip::make_address_v4(address, error), port);
    if (!error) socket.open(endpoint.protocol(), error);
    // Address reuse, for one, has an effect only on a bind that comes after it.
    if (!error) socket.set_option(option, error);
    if (!error) socket.non_blocking(true, error);
    if (!error) socket.bind(endpoint, error);
    return !error;
}

class TcpListener final : public Listener {
public:
    bool Open(const std::string& address, std::uint16_t port) {
        if (!Bind(acceptor_, address, port, tcp::acceptor::reuse_address(true))) return false;
        error_code error;
        acceptor_.listen(tcp::acceptor::max_listen_connections, error);
        return !error;
    }

    // Asks the socket rather than keeping the requested port, so after opening port 0 it gives the
    // one that the system chose.
    std::uint16_t Port() const override { return acceptor_.local_endpoint().port(); }

    std::unique_ptr<Stream> Accept() override {
        error_code error;
        tcp::socket socket = acceptor_.accept(error);
        // Having no caller shows as a would-block error, so it gives null just as a real failure
        // does.
        return error ? nullptr : std::make_unique<TcpStream>(std::move(socket));
    }

private:
    tcp::acceptor acceptor_{Context()};
};

class UdpSocket final : public DatagramSocket {
public:
    bool Open(const std::string& address, std::uint16_t port) {
        // Without this option the system refuses to send to a broadcast address.
        return Bind(socket_, address, port, udp::socket::broadcast(true));
    }

    // Losses are silent: a destination that is not a numeric IPv4 address, or a send that fails,
    // drops the datagram.
    void Send(const Datagram& datagram) override {
        error_code error;
        const udp::endpoint destination(asio::ip::make_address_v4(datagram.address, error), datagram.port);
        if (!error) socket_.send_to(asio::buffer(datagram.content), destination, 0, error);
    }

    std::optional<Datagram> Receive() override {
        // A longer datagram is cut to these 256 bytes and its rest is discarded.
        std::array<char, 256> buffer;
        udp::endpoint sender;
        error_code error;
        const std::size_t count = socket_.receive_from(asio::buffer(buffer), sender, 0, error);
        if (error) return std::nullopt;
        return Datagram{sender.address().to_string(), sender.port(), {buffer.data(), count}};
    }

private:
    udp::socket socket_{Context()};
};

template <class Socket>
std::unique_ptr<Socket> Opened(const std::string& address, std::uint16_t port) {
    auto socket = std::make_unique<Socket>();
    return socket->Open(address, port) ? std::move(socket) : nullptr;
}

}  // namespace

std::unique_ptr<Stream> Connect(const std::string& address, std::uint16_t port) {
    return std::make_unique<TcpStream>(address, port);
}

std::unique_ptr<Listener> Listen(const std::string& address, std::uint16_t port) {
    return Opened<TcpListener>(address, port);
}

std::unique_ptr<DatagramSocket> OpenDatagrams(const std::string& address, std::uint16_t port) {
    return Opened<UdpSocket>(address, port);
}

std::string ReachableAddress(const std::string& listenAddress) {
    if (listenAddress != "0.0.0.0") return listenAddress;
    ifaddrs* first = nullptr;
    ::getifaddrs(&first);
    // If the list cannot be had, `first` stays null: nothing is freed, the loop does not run and
    // the loopback address is returned.
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> interfaces(first, ::freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // Both flags are tested at once: running must be set and loopback clear. The first such
        // interface with an IPv4 address wins.
        const bool outward = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (!outward || !entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        udp::endpoint endpoint;
        // A default endpoint is an IPv4 one, so its storage has the layout and size of a
        // sockaddr_in.
        std::memcpy(endpoint.data(), entry->ifa_addr, sizeof(sockaddr_in));
        return endpoint.address().to_string();
    }
    return "127.0.0.1";
}

}  // namespace vanteris::zelm
