#pragma once

// Sockets that never block. Only this subject's source file sees Asio.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/bytes.h"

namespace vanteris::zelm {

class Stream {
public:
    virtual ~Stream() = default;
    // The count moved, 0 while it would block or is still connecting; nothing once the connection is over.
    virtual std::optional<std::size_t> Read(std::span<std::uint8_t> buffer) = 0;
    virtual std::optional<std::size_t> Write(ByteView bytes) = 0;
    // Some written bytes have yet to be acknowledged by the other end.
    virtual bool InFlight() = 0;
};

class Listener {
public:
    virtual ~Listener() = default;
    virtual std::uint16_t Port() const = 0;
    // Null when nobody is calling.
    virtual std::unique_ptr<Stream> Accept() = 0;
};

struct Datagram {
    std::string address;
    std::uint16_t port = 0;
    std::string content;
};

class DatagramSocket {
public:
    virtual ~DatagramSocket() = default;
    virtual void Send(const Datagram& datagram) = 0;
    virtual std::optional<Datagram> Receive() = 0;
};

// To a name or an IPv4 address. A failure shows as the end of the connection.
std::unique_ptr<Stream> Connect(const std::string& address, std::uint16_t port);
// Both give null on failure. Port 0 takes any free one.
std::unique_ptr<Listener> Listen(const std::string& address, std::uint16_t port);
std::unique_ptr<DatagramSocket> OpenDatagrams(const std::string& address, std::uint16_t port);

// The address to give other players for a host that listens on this one.
std::string ReachableAddress(const std::string& listenAddress);

}  // namespace vanteris::zelm
