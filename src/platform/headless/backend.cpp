/*
 * Simulates a whole machine in memory, with no real window, sound device or clock. Time moves only
 * when the game reads the clock, sleeps, presents a picture or looks for input, so a run does not
 * depend on the real speed. Each advance also plays the sound blocks that have fallen due. What
 * the game does is recorded in `machine`, whose callbacks and prepared answers play the user's
 * part.
 */
#include "platform/headless/backend.h"

#include <array>
#include <utility>

#include "platform/headless/headless.h"

namespace vanteris::platform::headless {
namespace {

// The clock counts microseconds.
constexpr std::uint64_t Millisecond = 1000;
// Even a look at the clock costs a microsecond, so a loop that waits by polling Ticks() ends: 1000
// readings make a millisecond.
constexpr std::uint64_t ReadingTime = 1;
// A game that polls for input without presenting anything still gives the user a turn after one
// simulated second.
constexpr std::uint64_t LongestStall = 1000 * Millisecond;
constexpr int SoundBlocksPerSecond = 100;
constexpr std::uint64_t SoundBlockTime = 1000 * Millisecond / SoundBlocksPerSecond;

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(std::uint32_t ticks = 0) : now_(ticks * Millisecond), lastTurn_(now_) {}

    std::uint32_t Ticks() override {
        Advance(ReadingTime);
        return static_cast<std::uint32_t>(now_ / Millisecond);
    }
    void Sleep(std::uint32_t milliseconds) override { Advance(milliseconds * Millisecond); }
    std::uint32_t CalendarTime() override { return machine.calendarTime; }

    BoxAnswer ShowBox(std::string_view caption, std::string_view text, BoxKind kind,
                      std::span<const std::string> buttons) override {
        const Box box{std::string(caption), std::string(text), kind, {buttons.begin(), buttons.end()}};
        machine.boxes.push_back(box);
        // The callback runs before the answers are looked at, so it can supply the answer to this
        // very box. It receives the local copy, which stays valid even if it changes
        // `machine.boxes`.
        if (machine.onBox) machine.onBox(box);
        if (kind != BoxKind::RetryCancel) return BoxAnswer::Ok;
        if (machine.answers.empty()) return BoxAnswer::Cancel;
        const BoxAnswer answer = machine.answers.front();
        machine.answers.pop_front();
        return answer;
    }
    void Beep() override { ++machine.beeps; }
    void SetCursorVisible(bool visible) override { machine.cursorVisible = visible; }
    bool OpenWebPage(std::string_view address) override {
        machine.webPages.emplace_back(address);
        return true;
    }

    bool OpenWindow(std::string_view caption, bool fullScreen) override {
        if (!machine.hasDisplay) {
            SetLastError(ErrorNoDisplay);
            return false;
        }
        machine.windowOpen = true;
        machine.caption = caption;
        machine.fullScreen = fullScreen;
        return true;
    }
    void CloseWindow() override { machine.windowOpen = false; }

    void Present(Picture picture) override {
        machine.picture.assign(picture.begin(), picture.end());
        ++machine.frames;
        // The frame's time, with its sound, passes before the user's turn, so onFrame sees the
        // machine as it is at the end of the frame.
        Sleep(FrameMilliseconds);
        GiveUserTurn();
    }

    void CollectInput() override {
        Advance(ReadingTime);
        if (now_ - lastTurn_ >= LongestStall) GiveUserTurn();
    }

    bool OpenSound(SoundSource source) override {
        if (!machine.hasSoundDevice) return false;
        source_ = std::move(source);
        nextSoundBlock_ = now_ + SoundBlockTime;
        return true;
    }
    void CloseSound() override { source_ = nullptr; }

    MachineState machine;

private:
    // A long step catches up block by block: 35 ms after the sound was opened, blocks have played
    // for 10, 20 and 30 ms, and the next is due at 40.
    void Advance(std::uint64_t time) {
        now_ += time;
        while (source_ && now_ >= nextSoundBlock_) PlaySoundBlock();
    }

    void PlaySoundBlock() {
        // Moved on before the source is called: a source that reads the clock comes back into
        // Advance, which must not find the same block still due.
        nextSoundBlock_ += SoundBlockTime;
        std::array<std::int16_t, 2 * SoundRate / SoundBlocksPerSecond> block{};
        source_(block);
        if (machine.captureSound) machine.sound.insert(machine.sound.end(), block.begin(), block.end());
    }

    void GiveUserTurn() {
        // Noted before the callback, so that input polled from within it does not count the old
        // stall and start another turn.
        lastTurn_ = now_;
        if (machine.onFrame) machine.onFrame();
    }

    std::uint64_t now_;
    std::uint64_t lastTurn_;
    std::uint64_t nextSoundBlock_ = 0;
    SoundSource source_;
};

// Never destroyed, because other globals close their window or sound device as the process ends.
HeadlessBackend& Instance() {
    // A union does not destroy its members by itself, and the empty destructor leaves the backend
    // alive. It is built at the first call.
    static union Immortal {
        Immortal() : backend() {}
        ~Immortal() {}  // NOLINT(modernize-use-equals-default): a defaulted one would be deleted
        HeadlessBackend backend;
    } immortal;
    return immortal.backend;
}

}  // namespace

Backend& TheBackend() { return Instance(); }
MachineState& Machine() { return Instance().machine; }
bool InputTaken() { return Instance().queue.empty(); }
// Assigns a fresh backend over the old one, which clears the queue, the records, the callbacks and
// the sound source. The object stays in place, so references from TheBackend and Machine remain
// valid.
void Reset(std::uint32_t ticks) { Instance() = HeadlessBackend(ticks); }

}  // namespace vanteris::platform::headless
