/*
 * Turns a stream into whole frames in both directions. What the stream does not take stays in
 * outgoing_, and a frame that has come in part stays in incoming_, until a later call goes on with
 * it. Closing drops the stream and both buffers, and a null stream is what marks the link as
 * closed.
 */
#include "zelm/link.h"

#include <algorithm>
#include <array>
#include <thread>

namespace vanteris::zelm {
namespace {

constexpr std::size_t SizeLength = 4;
constexpr std::size_t MaxBacklog = 2 * MaxHostFrame;
constexpr int SignsOfLifePerTimeout = 10;
// A flood of signs of life must not keep the game's thread.
constexpr int MaxFramesSkipped = 64;

}  // namespace

Link::Link(std::unique_ptr<Stream> stream, Clock::duration silenceTimeout)
    : stream_(std::move(stream)), silenceTimeout_(silenceTimeout) {}

void Link::Send(const Frame& frame) {
    if (!IsOpen()) return;
    backlog_ += outgoing_.emplace_back(Encode(frame)).size();
    lastSent_ = Clock::now();
    Write();
    if (backlog_ > MaxBacklog) Close();
}

void Link::Push() {
    if (outgoing_.empty() && Clock::now() - lastSent_ > silenceTimeout_ / SignsOfLifePerTimeout)
        Send({FrameKind::Alive});
    Write();
}

// A failure does not close the link: what the other end said before it left is still to be read.
void Link::Write() {
    while (!outgoing_.empty()) {
        const ByteView rest = ByteView(outgoing_.front()).subspan(written_);
        // A failed write counts as a complete one, which empties the queue instead of letting it
        // grow until Send closes the link.
        const std::size_t count = stream_->Write(rest).value_or(rest.size());
        backlog_ -= count;
        written_ += count;
        // If 60 of 100 bytes went out, the next call starts at byte 60 with the other 40.
        if (count < rest.size()) return;
        outgoing_.pop_front();
        written_ = 0;
    }
}

// The buffer grows with what really comes, not with what the frame announces.
bool Link::Fill(std::size_t size) {
    std::array<std::uint8_t, 64 << 10> chunk;
    while (IsOpen() && incoming_.size() < size) {
        // Asks for no more than is missing, so the start of the next frame stays in the stream and
        // Receive can discard its whole buffer.
        const auto count =
            stream_->Read(std::span(chunk).first(std::min(chunk.size(), size - incoming_.size())));
        if (!count || (*count == 0 && Clock::now() - lastHeard_ > silenceTimeout_)) Close();
        if (count.value_or(0) == 0) return false;
        incoming_.insert(incoming_.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(*count));
        lastHeard_ = Clock::now();
    }
    return IsOpen();
}

std::optional<Frame> Link::Receive(std::size_t maxSize) {
    for (int skipped = 0; skipped < MaxFramesSkipped && Fill(SizeLength); ++skipped) {
        const std::size_t size = ByteReader(incoming_).U32();
        if (size > maxSize) Close();
        // Fill fails on a closed link, so the body of an oversized frame is not waited for.
        if (!Fill(SizeLength + size)) break;
        std::optional<Frame> frame = Decode(ByteView(incoming_).subspan(SizeLength));
        incoming_ = Bytes();
        if (!frame) Close();
        if (!frame || frame->kind != FrameKind::Alive) return frame;
    }
    return std::nullopt;
}

// Incoming bytes are read and thrown away, so Receive could no longer tell where a frame starts:
// this is for links about to end.
void Link::Flush(Clock::time_point deadline) {
    std::array<std::uint8_t, 4096> ignored;
    while (IsOpen() && Clock::now() < deadline) {
        Write();
        if (outgoing_.empty() && !stream_->InFlight()) return;
        const std::optional<std::size_t> count = stream_->Read(ignored);
        if (!count) return;
        if (*count == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void Link::Close() {
    stream_.reset();
    incoming_ = Bytes();
    outgoing_.clear();
    written_ = backlog_ = 0;
}

}  // namespace vanteris::zelm
