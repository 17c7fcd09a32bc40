// A host ends within a few seconds, whatever its peers do as it goes: real sockets on 127.0.0.1, which the
// test closes, half-closes, stops reading or floods from threads of its own while the host's machine ends.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sodium.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <functional>
#include <list>
#include <thread>

#include "base/text.h"
#include "support/peers.h"
#include "zelm/link.h"

namespace vanteris::zelm {
namespace {

using namespace std::chrono_literals;

// Its ending needs no more than the time that it may give its last lines, and a little for the rest.
constexpr Clock::duration Bound = FlushTimeout + 1500ms;
// The last lines leave at once for a peer that is gone.
constexpr Clock::duration Prompt = 1s;

sockaddr_in Loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A client's socket that the test holds itself. Any thread may close it, once.
class RawStream final : public Stream {
public:
    RawStream(std::uint16_t port, int receiveBuffer) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // Small, so that the host's last lines cannot all wait in this end's buffer.
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        const sockaddr_in address = Loopback(port);
        connected_ = ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawStream() override { Close(false); }

    bool IsConnected() const { return connected_; }
    int Handle() const { return fd_.load(); }

    // With a reset, rather than an orderly end.
    void Close(bool abort) {
        const int fd = fd_.exchange(-1);
        if (fd < 0) return;
        if (abort) {
            const linger now{.l_onoff = 1, .l_linger = 0};
            ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &now, sizeof now);
        }
        ::close(fd);
    }

    std::optional<std::size_t> Read(std::span<std::uint8_t> buffer) override {
        return Outcome(::recv(fd_, buffer.data(), buffer.size(), MSG_DONTWAIT), true);
    }
    std::optional<std::size_t> Write(ByteView bytes) override {
        return Outcome(::send(fd_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL), false);
    }
    bool InFlight() override {
        int count = 0;
        return ::ioctl(fd_, TIOCOUTQ, &count) == 0 && count > 0;
    }

private:
    static std::optional<std::size_t> Outcome(ssize_t count, bool reading) {
        if (count > 0 || (count == 0 && !reading)) return static_cast<std::size_t>(count);
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return 0;
        return std::nullopt;
    }

    std::atomic<int> fd_;
    bool connected_ = false;
};

// Sends again and again, as fast as it goes, until it is told to stop; ten seconds at most.
class Flood {
public:
    explicit Flood(std::function<void()> send)
        : thread_([this, send = std::move(send)] {
              const Clock::time_point end = Clock::now() + 10s;
              while (!stop_ && Clock::now() < end) send();
          }) {}
    ~Flood() {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

class Shutdown : public ::testing::Test {
protected:
    Shutdown() {
        crypto_sign_keypair(publicKey_.data(), secretKey_.data());
        host.Send(R"(__VT_SERVER "Alpha" "Zeus")");
    }

    struct Client {
        RawStream* stream;  // owned by the link
        Link link;
    };

    // Seated as that god, with the number of its seat. An attacker needs no password, only a key.
    Client& Seat(std::string_view god, int godNumber) {
        auto stream = std::make_unique<RawStream>(peers.config.port, 4096);
        EXPECT_TRUE(stream->IsConnected());
        RawStream* raw = stream.get();
        Client& client = clients_.emplace_back(Client{raw, Link(std::move(stream), 30s)});
        const std::string nonce = Await(client.link).words.at(3);
        std::array<std::uint8_t, crypto_sign_BYTES> signature;
        crypto_sign_detached(signature.data(), nullptr, AsBytes(nonce).data(), nonce.size(),
                             secretKey_.data());
        client.link.Send(
            {FrameKind::Login,
             {"Alpha", std::string(god), std::string(AsText(publicKey_)), std::string(AsText(signature))}});
        EXPECT_EQ(Await(client.link).kind, FrameKind::Welcome);
        const Words request = ParseLine(host.Next());
        EXPECT_EQ(request.front(), "VT_CLIENT_PRET");
        host.Send(Format(R"(__VT_DEBUT_PARTIE "%s" "ORVANE/Alpha/DEBUT_%d.TXT" "ORVANE/Alpha/PARAMS.SAV")",
                         request.at(1), godNumber));
        EXPECT_EQ(Await(client.link).words.front(), "VT_DEBUT_PARTIE");
        seats_.push_back(request.at(1));
        return client;
    }

    // Far more than a socket's buffers hold, for every seat.
    void QueueResults() {
        host.Write("ORVANE/Alpha/R.SAV", std::string(8 << 20, 'r'));
        for (const std::string& seat : seats_)
            host.Send(Format(R"(__VT_RESULTATS_OK "%s" "ORVANE/Alpha/R.SAV" "ORVANE/Alpha/M.SAV")", seat));
    }

    Frame Await(Link& link) { return peers.AwaitFrame(link); }

    // How long the host's machine takes to end.
    Clock::duration EndHost(const std::function<void()>& meanwhile = [] {}) {
        const Clock::time_point start = Clock::now();
        std::thread other([&] {
            // The host is on its way out, or soon will be.
            while (Clock::now() - start < 2ms) std::this_thread::yield();
            meanwhile();
        });
        host.machine.reset();
        const Clock::duration taken = Clock::now() - start;
        other.join();
        return taken;
    }

    static std::function<void()> Sending(RawStream& stream, Bytes bytes) {
        return [&stream, bytes = std::move(bytes)] { stream.Write(bytes); };
    }

    test::GameFolder folder;
    test::Peers peers{folder};
    test::Peer& host = peers.Add();

private:
    std::array<std::uint8_t, crypto_sign_PUBLICKEYBYTES> publicKey_;
    std::array<std::uint8_t, crypto_sign_SECRETKEYBYTES> secretKey_;
    std::list<Client> clients_;
    std::vector<std::string> seats_;
};

TEST_F(Shutdown, AHostEndsInAFewSecondsWhateverItsPeersDo) {
    // The host gives its last lines to them in this order, so that those who do not wait come first.
    Client& leaving = Seat("Leaving", 2);
    Client& resetting = Seat("Reset", 3);
    Client& halfClosed = Seat("Half", 4);
    Client& flooding = Seat("Flood", 5);
    Seat("Silent", 6);
    QueueResults();
    EXPECT_TRUE(host.IsQuiet());

    // Strangers that never log in: one says nothing, one floods; and calls for the game, by the thousand.
    RawStream mute(peers.config.port, 4096);
    RawStream stranger(peers.config.port, 4096);
    ASSERT_TRUE(mute.IsConnected() && stranger.IsConnected());
    const std::unique_ptr<DatagramSocket> caller = OpenDatagrams("127.0.0.1", 0);
    ASSERT_TRUE(caller);
    const std::string call = Format("%s?%s", Protocol, std::string(MaxNameLength, ' '));
    const Flood calls([&] { caller->Send({"127.0.0.1", peers.config.port, call}); });
    const Flood flood(Sending(*flooding.stream, Encode({FrameKind::Alive})));
    const Flood garbage(Sending(stranger, Bytes(4096, 0xFF)));
    ::shutdown(halfClosed.stream->Handle(), SHUT_WR);

    const Clock::duration taken = EndHost([&] {
        leaving.stream->Close(false);
        resetting.stream->Close(true);
    });
    EXPECT_LT(taken, Bound) << std::chrono::duration_cast<std::chrono::milliseconds>(taken).count() << " ms";
}

TEST_F(Shutdown, AHostWhosePeersHaveGoneEndsAtOnce) {
    Client& leaving = Seat("Leaving", 2);
    Client& resetting = Seat("Reset", 3);
    Client& late = Seat("Late", 4);
    QueueResults();
    EXPECT_TRUE(host.IsQuiet());
    leaving.stream->Close(false);
    resetting.stream->Close(true);

    const Clock::duration taken = EndHost([&] { late.stream->Close(false); });
    EXPECT_LT(taken, Prompt) << std::chrono::duration_cast<std::chrono::milliseconds>(taken).count() << " ms";
}

}  // namespace
}  // namespace vanteris::zelm
