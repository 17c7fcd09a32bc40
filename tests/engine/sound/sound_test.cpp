/*
 * Plays small WAV files from a test game folder through the sound engine on a headless machine
 * that records the output, then compares the recording with expected samples. The fixture starts
 * the engine afresh, `Run` alternates updates and sleeps, and `Heard` cuts the recording at its
 * silences. Two ways of playing are covered: channels refilled by the update calls and, after
 * `Start(TraceStreamedSound)` or a direct `StreamPlayFile`, threaded streams. Volumes and options
 * are globals that `Start` puts back, so a test changes them after it.
 */
#include "engine/sound/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>

#include "base/settings.h"
#include "base/text.h"
#include "base/warnings.h"
#include "engine/sound/playlist.h"
#include "engine/sound/sound_engine.h"
#include "engine/sound/streams.h"
#include "platform/headless/headless.h"
#include "support/game_folder.h"
#include "support/mutate.h"

namespace vanteris {
namespace {

using platform::headless::Machine;
using Samples = std::vector<std::int16_t>;

constexpr WaveFormat Mono{44100, 1, 16};
constexpr WaveFormat Stereo{44100, 2, 16};

// No pad byte follows data of odd length, so a reader has to step by the exact size to find the
// next chunk.
std::string Chunk(std::string_view id, std::string_view data) {
    ByteWriter writer;
    writer.Append(AsBytes(id));
    writer.Int32(data.size());
    writer.Append(AsBytes(data));
    return std::string(AsText(writer.Written()));
}

std::string FormatChunk(const WaveFormat& format, int tag = 1) {
    ByteWriter writer;
    writer.Int16(tag);
    writer.Int16(format.channelCount);
    writer.Int32(format.sampleRate);
    writer.Int32(format.BytesPerSecond());
    writer.Int16(format.BlockSize());
    writer.Int16(format.bitsPerSample);
    return Chunk("fmt ", AsText(writer.Written()));
}

std::string Riff(const std::string& chunks) { return Chunk("RIFF", "WAVE" + chunks); }

std::string Wave(const WaveFormat& format, const Samples& samples) {
    ByteWriter data;
    for (std::int16_t sample : samples) data.Int16(sample);
    return Riff(FormatChunk(format) + Chunk("data", AsText(data.Written())));
}

// Never 0, never twice the same for long, and too small for the loudest volume (-0.01 dB) to change.
Samples Pattern(std::size_t count) {
    Samples samples(count);
    for (std::size_t index = 0; index < count; ++index) {
        // Steps of 7 alone would repeat every 400 samples. The two quotients shift later repeats,
        // so a piece taken from the wrong place in a long track does not compare equal.
        samples[index] = static_cast<std::int16_t>(1 + (index * 7 + index / 401 + index / 70001) % 400);
    }
    return samples;
}

// The stretches of captured sound between silences.
std::vector<Samples> Heard() {
    std::vector<Samples> stretches;
    const Samples& sound = Machine().sound;
    for (auto end = sound.begin();;) {
        const auto begin = std::find_if(end, sound.end(), [](int sample) { return sample != 0; });
        if (begin == sound.end()) return stretches;
        // A single zero sample ends a stretch, which is why test sounds that must count as one
        // piece contain no zeros.
        end = std::find(begin, sound.end(), 0);
        stretches.emplace_back(begin, end);
    }
}

// The first sample stands for the whole stretch, so this suits sounds of one constant level. Two
// levels that meet without a silence between them count as one.
std::vector<int> HeardLevels() {
    std::vector<int> levels;
    for (const Samples& stretch : Heard()) levels.push_back(stretch.front());
    return levels;
}

class Sound : public testing::Test {
protected:
    Sound() { Start(0); }
    ~Sound() override {
        // The engine is shut down while the machine is still as the test left it. The globals are
        // cleared because they would otherwise carry over into the next test.
        SoundShutdown();
        FreeMusicList();
        cDebug = 0;
        MissingDataHook = nullptr;
        platform::headless::Reset();
    }

    // Also called inside tests to begin again with an empty recording. Shutdown comes before the
    // reset for the same reason as in the destructor, and the settings are in place before
    // `SoundInit` runs.
    static void Start(std::int8_t traceLevel) {
        SoundShutdown();
        platform::headless::Reset();
        Machine().captureSound = true;
        bSon = bMusique = true;
        bMusiqueContinue = false;
        iVolumeMusique = iVolumeSon = 16;
        cDebug = traceLevel;
        EXPECT_TRUE(SoundInit());
    }

    static void Run(int milliseconds) {
        // Time goes in whole steps of 10 ms, rounded up: 15 would run two of them. The updates
        // come before each sleep, giving the polled channels a chance to refill before more sound
        // is played.
        for (int elapsed = 0; elapsed < milliseconds; elapsed += 10) {
            UpdateMusic();
            UpdateEffects();
            platform::Sleep(10);
            StreamCatchUp();
        }
    }

    void WriteLevel(std::string_view name, std::int16_t level, std::size_t frames = 22050) {
        folder_.Write(name, Wave(Mono, Samples(frames, level)));
    }

    test::GameFolder folder_;
};

TEST_F(Sound, ATrackPlaysToItsLastSampleAndStartsAgain) {
    // Whole; streamed and ending in either half, exactly on a half, and one frame short of one.
    for (std::size_t frames : {44100, 540000, 600001, 9 * 66150, 10 * 66150 - 1}) {
        Start(0);
        const Samples track = Pattern(2 * frames);
        folder_.Write("MUS\\A.WAV", Wave(Stereo, track));
        ASSERT_TRUE(PlayMusic("mus\\a.wav"));
        // One second of stereo is 44100 * 4 = 176400 bytes and is held whole. Longer tracks share
        // a buffer of three seconds, so one half holds 66150 frames.
        EXPECT_EQ(MusicChannel.buffer->Size(), frames == 44100 ? 176400U : 3 * 176400U);
        // frames * 10 / 441 is the length in milliseconds. The extra 300 ms let the second pass
        // begin, and what is heard of it must match the start of the track.
        Run(static_cast<int>(frames * 10 / 441) + 300);
        const std::vector<Samples> heard = Heard();
        ASSERT_EQ(heard.size(), 2U) << frames;
        EXPECT_TRUE(heard[0] == track) << frames;
        EXPECT_TRUE(std::ranges::equal(heard[1], std::span(track).first(heard[1].size()))) << frames;
    }
}

TEST_F(Sound, LoopsAreCounted) {
    WriteLevel("A.WAV", 100, 8820);
    // Counts of 2 and above give one pass more than they say, and those below 2 give a single
    // pass. The sound lasts 200 ms, so 2000 ms hold ten endless passes.
    for (const auto& [count, passes] :
         {std::pair{0, 1}, {1, 1}, {-5, 1}, {2, 3}, {4, 5}, {PlayEndlessly, 10}}) {
        Start(0);
        ASSERT_TRUE(PlayEffect("A.WAV", ChannelEffect, count));
        Run(2000);
        // A single stretch means that the passes join without a gap. The recording has two samples
        // a frame, hence the 2 in the next check.
        ASSERT_EQ(Heard().size(), 1U);
        EXPECT_NEAR(static_cast<double>(Heard()[0].size()) / (2 * 8820), passes, 0.1) << count;
    }
}

TEST_F(Sound, VolumesFollowTheCurve) {
    WriteLevel("A.WAV", 10000);
    // -1, -100, -1000 (25 percent), -3548 (12 percent) and -10000 hundredths of a decibel.
    for (const auto& [volume, level] : {std::pair{16, 9988}, {8, 8913}, {4, 3162}, {2, 168}, {0, 0}}) {
        PlayEffect("A.WAV");
        SetEffectVolume(ChannelEffect, volume);
        Run(50);
        EXPECT_EQ(Machine().sound.back(), level) << volume;
    }
}

TEST_F(Sound, ChannelsAddUpAndSaturate) {
    WriteLevel("A.WAV", 100);
    WriteLevel("LOUD.WAV", -30000);
    const auto level = [] { return Run(30), Machine().sound.back(); };
    // Channels run from 0 to 3, so 4 is refused and setting its volume has no effect.
    EXPECT_FALSE(PlayEffect("A.WAV", 4));
    SetEffectVolume(4, 8);
    EXPECT_EQ(level(), 0);
    PlayEffect("A.WAV", -2);
    PlayEffect("A.WAV", 0);
    PlayEffect("A.WAV", 3);
    // Three plays give two voices of 100: the one for channel -2 adds no third.
    EXPECT_EQ(level(), 200);
    PlayEffect("LOUD.WAV", 1);
    PlayEffect("LOUD.WAV", 2);
    // The sum would be near -59700, so it must stop at the lowest 16-bit value and not wrap round
    // to a positive one.
    EXPECT_EQ(level(), -32768);
    StopEffects();
    EXPECT_EQ(level(), 0);
}

TEST_F(Sound, ASlowEightBitSoundKeepsItsPitchAndLength) {
    const auto wave = [](double seconds) { return std::sin(2 * std::numbers::pi * 441 * seconds); };
    std::string data;
    for (int index = 0; index < 11025; ++index) {
        data += static_cast<char>(std::lround(128 + 100 * wave(index / 11025.0)));
    }
    folder_.Write("A.WAV", Riff(FormatChunk({11025, 1, 8}) + Chunk("data", data)));
    PlayEffect("A.WAV");
    UpdateEffects();
    // Mixed directly, without `Run`, so that frames can be counted from the very start of the
    // sound.
    Samples mixed(2 * 44200);
    SoundMixer->Mix(mixed);
    // Eight-bit samples centre on 128 and are scaled by 256, so an amplitude of 100 becomes 25600.
    // Neighbouring source samples differ by up to about 6400, so merely repeating each one four
    // times would miss the tolerance by far.
    for (int frame = 10; frame < 44090; ++frame)
        ASSERT_NEAR(mixed[2 * frame + 1], 25600 * wave(frame / 44100.0), 230);
    EXPECT_NE(mixed[2 * 44099], 0);
    EXPECT_EQ(mixed[2 * 44100], 0);
}

TEST_F(Sound, ThePlaylistAdvancesFromItsSecondEntryWithItsOffsets) {
    WriteLevel("MUS\\A.WAV", 1000);
    WriteLevel("MUS\\B.WAV", 2000);
    WriteLevel("MUS\\C.WAV", 3000);
    // Nothing is heard of entry 6: number 5 is missing, and D.WAV is never written.
    folder_.Write("MUS\\LIST.DAT",
                  "[LIST]\n1=MUS\\C.WAV,0\n2=MUS\\A.WAV,4\n3=MUS\\B.WAV\n4=MUS\\C.WAV,20\n6=MUS\\D.WAV,8\n");
    LoadMusicList();
    bMusiqueContinue = true;
    iVolumeMusique = 8;
    PlayScreenMusic("MUS\\A.WAV");
    Run(2000);
    // Volumes 8, 16, 4 and 8 again.
    EXPECT_EQ(HeardLevels(), (std::vector{1783, 2997, 316, 1783}));
    EXPECT_EQ(MusicVolumeOffset("mus\\c.wav"), 20);
    EXPECT_EQ(MusicVolumeOffset("MUS\\A.WAV"), 8);
}

TEST_F(Sound, AReplayKeepsTheLastVolume) {
    WriteLevel("A.WAV", 1000);
    PlayMusic("A.WAV");
    SetMusicVolume(4);
    Run(800);
    StopMusic();
    Run(200);
    // The first pass, the replay cut off by `StopMusic`, and the music that the updates start
    // again afterwards. Going back to the option's 16 would give 999.
    EXPECT_EQ(HeardLevels(), (std::vector{316, 316, 316}));
}

TEST_F(Sound, OptionsAndAMissingDeviceGiveSilence) {
    WriteLevel("A.WAV", 1000);
    bSon = bMusique = false;
    EXPECT_FALSE(PlayMusic("A.WAV") || PlayEffect("A.WAV"));
    bSon = bMusique = true;
    SoundShutdown();
    Machine().hasSoundDevice = false;
    // Since each call returns false, none is skipped by the short circuit, and all three are tried
    // without a device.
    EXPECT_FALSE(SoundInit() || PlayMusic("A.WAV") || PlayEffect("A.WAV"));
    Run(200);
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(Machine().boxes.empty());
}

TEST_F(Sound, MissingFilesAreReported) {
    // Being static, it can be used by the hook's lambda without a capture. It is emptied first
    // because it outlives the test.
    static std::string reports;
    reports.clear();
    MissingDataHook = [](std::string_view what) { reports += Format("%s;", what); };
    cLangue = 2;
    bSonsVoixOffCreation = true;
    WriteLevel("B.WAV", 100);
    PlayMusic("B.WAV");
    PlayEffect("B.WAV");
    EXPECT_FALSE(PlayVoice("VOA00101") || PlayPowerSound(24) || PlayMusic("MUS\\A.WAV"));
    EXPECT_EQ(reports, "file SON\\L2\\VOIX\\VOA00101.WAV;file SON\\POUVOIRS\\P24.WAV;file MUS\\A.WAV;");
    // Loading an effect first ends the one on its channel; a missing track leaves the music alone.
    EXPECT_FALSE(EffectChannels[ChannelEffect].buffer);
    EXPECT_TRUE(MusicChannel.buffer);
}

TEST_F(Sound, AnUnplayableTrackShowsOneBox) {
    folder_.Write("A.WAV", Wave({44100, 1, 24}, Pattern(300)));
    EXPECT_FALSE(PlayMusic("A.WAV"));
    // Thirty rounds of updates follow the failed play and must not add a second box.
    Run(300);
    ASSERT_EQ(Machine().boxes.size(), 1U);
    EXPECT_EQ(Machine().boxes[0].caption, "Error DirectSound : Load - CreateSoundBuffer");
    EXPECT_EQ(Machine().boxes[0].text, "The specified wave format is not supported. ");
}

TEST_F(Sound, TheReadersWalkChunksAndRefuseDamage) {
    const std::string format = FormatChunk(Mono);
    const std::string data = Chunk("data", "abcdef");
    // The two readers differ in two cases. When the file is cut at byte 48, its RIFF size reaches
    // past the end, which the polled reader refuses while the threaded one returns four bytes.
    // Data placed before its format is likewise read by the threaded one alone. The junk chunk's
    // size is -8 as a signed number, which cancels the 8-byte header and would keep a careless
    // walk on the same spot for ever.
    const struct {
        std::string file;
        std::string_view polled;  // the samples read; empty when refused
        std::string_view threaded;
    } cases[] = {
        {Riff(Chunk("LIST", "odd") + format + Chunk("fact", "1234") + data + Chunk("cue ", "")), "abcdef",
         "abcdef"},
        {Riff(format + data.substr(0, 12)), "abcd", "abcd"},
        {Riff(format + data).substr(0, 48), "", "abcd"},
        {Riff(data + format), "", "abcdef"},
        {Riff(format), "", ""},
        {Riff(data), "", ""},
        {Riff(format + "junk\xF8\xFF\xFF\xFF" + data), "", ""},
        {Riff(FormatChunk(Mono, 2) + data), "", ""},
        {Riff(FormatChunk({0, 1, 16}) + data), "", ""},
        {Riff(FormatChunk({44100, 0, 16}) + data), "", ""},
        {Riff(FormatChunk({44100, 1, 0}) + data), "", ""},
    };
    const auto read = [](std::optional<WaveFile> wave) {
        return wave ? std::string(AsText(WavRead(*wave, 100))) : "";
    };
    for (const auto& each : cases) {
        folder_.Write("A.WAV", each.file);
        EXPECT_EQ(read(WavOpen(GamePath("A.WAV"))), each.polled) << &each - cases;
        EXPECT_EQ(read(MmioOpenWave(GamePath("A.WAV"))), each.threaded) << &each - cases;
    }
}

TEST_F(Sound, MutatedSoundsAndPlaylistsDoNoHarm) {
    const std::string wave = Wave({8000, 2, 16}, Pattern(40));
    // The offsets include the largest int and a negative number, to try the volume arithmetic at
    // its ends even where the mutation spares them.
    const std::string list = "[LIST]\r\n1=A.WAV,8\r\n2=B.WAV,2147483647\r\n3=A.WAV,-3\r\n";
    WriteLevel("B.WAV", 100, 10);
    int played = 0;
    for (unsigned seed = 0; seed < 400; ++seed) {
        Start(seed % 4 == 0 ? TraceStreamedSound : 0);
        folder_.Write("A.WAV", test::Mutate(AsBytes(wave), seed));
        folder_.Write("MUS\\LIST.DAT", test::Mutate(AsBytes(list), seed));
        LoadMusicList();
        PlayMusic(NextMusicTrack());
        played += PlayEffect("A.WAV", ChannelEffect, PlayEndlessly);
        Run(60);
    }
    // The two bounds make sure that the mutations neither spoil nearly every file nor leave nearly
    // every one playable.
    EXPECT_GT(played, 20);
    EXPECT_LT(played, 380);
}

TEST_F(Sound, ThreadedStreamsPlayWholeFilesAtFullVolume) {
    // Under a quarter of the buffer, exactly the buffer, and more than twice round.
    for (std::size_t frames : {1000, 441000, 1000003}) {
        Start(TraceStreamedSound);
        iVolumeMusique = 2;
        const Samples track = Pattern(2 * frames);
        folder_.Write("A.WAV", Wave(Stereo, track));
        ASSERT_TRUE(PlayMusic("A.WAV"));
        // Eleven seconds more than the track's length is longer than the ten-second buffer, so old
        // buffer contents or a restart would show up as extra sound. Volume 2 must have no effect
        // here.
        Run(static_cast<int>(frames * 10 / 441) + 11000);
        EXPECT_TRUE(Heard() == std::vector(1, track)) << frames;
    }
}

TEST_F(Sound, ThreadedSlotsAreReusedOnceFinished) {
    Start(TraceStreamedSound);
    // 800 samples at 8000 Hz last 100 ms. 0x81 is one above the middle, which makes 256 in 16
    // bits, so five slots add up to 1280.
    folder_.Write("A.WAV", Riff(FormatChunk({8000, 1, 8}) + Chunk("data", std::string(800, '\x81'))));
    for (int round = 0; round < 2; ++round) {
        for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(PlayEffect("A.WAV"));
        EXPECT_FALSE(PlayEffect("A.WAV"));
        Run(50);
        EXPECT_EQ(Machine().sound.back(), 5 * 256);
        Run(1000);
        EXPECT_EQ(Machine().sound.back(), 0);
        // The slots are expected back only 2650 ms after the start, well after their sound has
        // ended. The second round fails if one is still taken.
        Run(1600);
    }
}

TEST_F(Sound, ThreadedMixingRacesWithBothBackEnds) {
    folder_.Write("A.WAV", Wave({1000, 1, 16}, Pattern(12000)));
    std::atomic<int> soundingBlocks = 0;
    // The mixer is copied when the thread is made, so the thread does not read the global again
    // during shutdown. Declared after `soundingBlocks`, the thread is joined before the counter
    // goes away.
    const std::jthread device([mixer = SoundMixer, &soundingBlocks](const std::stop_token& stop) {
        Samples block(8192);
        while (!stop.stop_requested()) {
            mixer->Mix(block);
            soundingBlocks += block[0] != 0;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    // Streams beyond the fifth find a slot only when others have played to their end.
    for (int started = 0; started < 8; started += StreamPlayFile(GamePath("A.WAV"))) {
        PlayEffect("A.WAV");
        UpdateEffects();
        SetEffectVolume(ChannelEffect, started);
    }
    SoundShutdown();
    // The file lasts 12 seconds, or 529200 frames at the output rate. With 4096 frames a block,
    // one stream played to its end fills about 129 blocks.
    EXPECT_GT(soundingBlocks, 120);
}

}  // namespace
}  // namespace vanteris
