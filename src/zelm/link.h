#pragma once

#include <deque>

#include "zelm/config.h"
#include "zelm/frame.h"
#include "zelm/sockets.h"

namespace vanteris::zelm {

// Frames over a connection. It closes on a malformed or oversized frame, on silence, and when the other end
// leaves too much unread.
class Link {
public:
    Link(std::unique_ptr<Stream> stream, Clock::duration silenceTimeout);

    bool IsOpen() const { return stream_ != nullptr; }
    Clock::duration Age() const { return Clock::now() - opened_; }
    // Bytes waiting to be written.
    std::size_t Backlog() const { return backlog_; }

    void Send(const Frame& frame);
    // Writes what it can, and a sign of life when it is time.
    void Push();
    // The next whole frame, if it has come. Nothing is read, and silence goes unnoticed, between two calls.
    std::optional<Frame> Receive(std::size_t maxSize);
    // Waits, until then at most, for everything to reach the other end.
    void Flush(Clock::time_point deadline);
    void Close();

private:
    void Write();
    // Whether the buffer now holds that many bytes.
    bool Fill(std::size_t size);

    std::unique_ptr<Stream> stream_;
    Clock::duration silenceTimeout_;
    Clock::time_point opened_ = Clock::now();
    Clock::time_point lastHeard_ = opened_;
    Clock::time_point lastSent_ = opened_;
    Bytes incoming_;
    std::deque<Bytes> outgoing_;
    std::size_t written_ = 0;  // of the first outgoing frame
    std::size_t backlog_ = 0;
};

// How long ending a machine may wait for its last lines to leave.
constexpr std::chrono::seconds FlushTimeout{3};

}  // namespace vanteris::zelm
