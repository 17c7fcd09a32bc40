/*
 * Runs the video players on small MVQ files: stills, clips held in memory for animations, and
 * video played from disc, along with screenshots. The fixture paints both screen buffers grey 20,
 * so untouched pixels can be told from drawn ones, and writes A.MVQ with four frames whose greys
 * identify them. A clip is opened, which draws its first frame, and then stepped until 0 comes
 * back. Buffers, dirty rectangles, the current screen and the open clips are global, so the
 * fixture resets or closes them.
 */
#include "engine/video/video.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/files.h"
#include "base/warnings.h"
#include "engine/dirty_rects.h"
#include "platform/headless/headless.h"
#include "state/dieu.h"
#include "state/screen_ids.h"
#include "state/selection.h"
#include "support/game_folder.h"
#include "support/mutate.h"
#include "support/mvq_streams.h"

namespace vanteris {
namespace {

using test::GreyMvqFrame;
using test::MvqFile;

// 0x421 has a 1 at the bottom of each five-bit channel, so level 1 is 0x421 and level 31 is white.
constexpr Pixel Grey(int level) { return static_cast<Pixel>(level * 0x421); }

bool IsGrey(const ScreenBuffer& buffer, int level) {
    return std::ranges::count(buffer.pixels, Grey(level)) == ScreenPixels;
}

// With one index that nothing reads, so that the chunk needs padding.
Bytes UnchangedFrame() {
    return test::MvqStreams{.modes = test::Repeated("110", test::MvqBlocks), .indices = {0}}.Frame();
}

Bytes FourFrames() {
    return MvqFile({{GreyMvqFrame(1)}, {GreyMvqFrame(2)}, {UnchangedFrame()}, {GreyMvqFrame(4)}});
}

class Video : public testing::Test {
protected:
    Video() {
        BackgroundBuffer.pixels.fill(Grey(20));
        BackBuffer.pixels.fill(Grey(20));
        DirtyRects.clear();
        ErrorText.reset();
        cInter = InterAucun;
        folder.Write("A.MVQ", FourFrames());
    }
    // The body of a destructor runs before the members are destroyed, so both players let go of
    // their files while the folder still exists.
    ~Video() override {
        CloseAnimation();
        StopVideo();
    }

    test::GameFolder folder;
};

TEST_F(Video, AStillIsTheFirstFrame) {
    EXPECT_TRUE(ShowVideoStill("a.mvq"));
    EXPECT_TRUE(IsGrey(BackgroundBuffer, 1));
    EXPECT_TRUE(DirtyRects.empty());
}

TEST_F(Video, ABadStillGivesTheBoxAndKeepsThePicture) {
    // The sub-chunk size includes a header of 8 bytes, so the frame gets 8 less. Resizing pads a
    // short frame with zeros and cuts a long one.
    const auto sized = [](std::size_t subChunkSize) {
        Bytes frame = GreyMvqFrame(3);
        frame.resize(subChunkSize - 8);
        return MvqFile({{frame}});
    };
    Bytes truncated = sized(30'000);
    // The headers still promise 30'000 bytes, and the file ends one byte before that.
    truncated.pop_back();
    folder.Write("LARGE.MVQ", sized(350'005));
    folder.Write("TRUNCATED.MVQ", truncated);
    folder.Write("UNFINISHED.MVQ", sized(23'000));
    // An inter frame builds on an earlier picture, and a still has none.
    folder.Write("INTER.MVQ", MvqFile({{UnchangedFrame()}}));
    for (const char* name : {"MISSING.MVQ", "LARGE.MVQ", "TRUNCATED.MVQ", "UNFINISHED.MVQ", "INTER.MVQ"}) {
        ErrorText.reset();
        platform::headless::Reset();
        EXPECT_FALSE(ShowVideoStill(name));
        EXPECT_NE(platform::headless::Machine().boxes.at(0).text.find(name), std::string::npos);
        EXPECT_TRUE(IsGrey(BackgroundBuffer, 20)) << name;
    }
    // The largest size accepted, one byte below that of LARGE.MVQ.
    folder.Write("LARGEST.MVQ", sized(350'004));
    EXPECT_TRUE(ShowVideoStill("LARGEST.MVQ"));
}

TEST_F(Video, AClipCountsItsFramesDown) {
    OpenAnimation("A.MVQ", BackgroundBuffer);
    EXPECT_TRUE(IsGrey(BackgroundBuffer, 1));
    EXPECT_EQ(AnimRect, (Rect{0, 0, 640, 480}));
    // Each pair is the number returned and the grey then seen. The number counts the frames from
    // the current one to the end, leaving out the first: 3 comes with the second of four. At 0
    // nothing is drawn and the 20 stays.
    for (const auto& [left, grey] : {std::pair{3, 2}, {2, 2}, {1, 4}, {0, 20}}) {
        // Repainting shows where the unchanged frame comes from: it gives grey 2 from the clip's
        // own picture, not what the screen held.
        BackgroundBuffer.pixels.fill(Grey(20));
        EXPECT_EQ(NextAnimationFrame(BackgroundBuffer), left);
        EXPECT_TRUE(IsGrey(BackgroundBuffer, grey)) << left;
    }
    // One rectangle from opening and three from stepping; the call that returned 0 adds none.
    EXPECT_EQ(DirtyRects, std::vector<Rect>(4, {0, 0, 640, 480}));

    // A count of 0 still shows the first frame, and nothing after it.
    Bytes uncounted = FourFrames();
    uncounted[16] = 0;
    folder.Write("B.MVQ", uncounted);
    OpenAnimation("B.MVQ", BackgroundBuffer);
    EXPECT_TRUE(IsGrey(BackgroundBuffer, 1));
    EXPECT_EQ(NextAnimationFrame(BackgroundBuffer), 0);
    EXPECT_TRUE(IsGrey(BackgroundBuffer, 1));
}

TEST_F(Video, TheClipHeldIsReusedUntilClosed) {
    OpenAnimation("A.MVQ", BackgroundBuffer);
    // The file changes on disc while the clip is held, so the 3 below can only come from the old
    // four frames in memory. The missing file leaves nothing playing but does not push that clip
    // out, and the name matches in either case.
    folder.Write("A.MVQ", MvqFile({{GreyMvqFrame(9)}}));
    OpenAnimation("MISSING.MVQ", BackgroundBuffer);
    EXPECT_EQ(NextAnimationFrame(BackgroundBuffer), 0);
    OpenAnimation("a.mvq", BackgroundBuffer);
    EXPECT_EQ(NextAnimationFrame(BackgroundBuffer), 3);

    CloseAnimation();
    EXPECT_EQ(NextAnimationFrame(BackgroundBuffer), 0);
    OpenAnimation("A.MVQ", BackgroundBuffer);
    EXPECT_TRUE(IsGrey(BackgroundBuffer, 9));
    // The new file has a single frame, which opening has already shown.
    EXPECT_EQ(NextAnimationFrame(BackgroundBuffer), 0);
}

TEST_F(Video, OverlaysAccumulateOnTheDestination) {
    // Skip a pixel, then one at half alpha. The second overlay is not padded.
    folder.Write("A.MVQ", MvqFile({{GreyMvqFrame(0), Bytes{0, 1, 0, 0, 1, 1, 128, 0}},
                                   {UnchangedFrame(), Bytes{0, 1, 0, 0, 1, 1, 128}},
                                   {GreyMvqFrame(30), Bytes{}}}));
    OpenAnimation("A.MVQ", BackgroundBuffer);
    // The clip's picture is black, so half alpha halves the pixel: 20 becomes 10 here and 5 after
    // the second overlay. The empty third overlay changes nothing, and the picture itself is not
    // drawn around the overlay.
    EXPECT_EQ(BackgroundBuffer.At(1, 0), Grey(10));
    EXPECT_EQ(NextAnimationFrame(BackgroundBuffer), 2);
    EXPECT_EQ(NextAnimationFrame(BackgroundBuffer), 1);
    EXPECT_EQ(BackgroundBuffer.At(1, 0), Grey(5));
    EXPECT_EQ(std::ranges::count(BackgroundBuffer.pixels, Grey(20)), ScreenPixels - 1);
}

TEST_F(Video, ABadChunkEndsTheClip) {
    folder.Write("A.MVQ", MvqFile({{GreyMvqFrame(1)}, {Bytes(24)}, {GreyMvqFrame(3)}}));
    OpenAnimation("A.MVQ", BackgroundBuffer);
    // The second frame is refused and the clip stops there: asking again does not go on to the
    // good third frame.
    EXPECT_EQ(NextAnimationFrame(BackgroundBuffer), 0);
    EXPECT_EQ(NextAnimationFrame(BackgroundBuffer), 0);
    EXPECT_TRUE(IsGrey(BackgroundBuffer, 1));
}

TEST_F(Video, GodClipsAreFoundByClass) {
    folder.Write("ANIM\\D3\\attack1.mvq", MvqFile({{GreyMvqFrame(6)}}));
    Dieu god;
    god.cClasseDieu = 3;
    // The class number picks the folder, D3 here, and the clip number picks the file in it.
    OpenGodAnimation(GodClip{4}, god, BackgroundBuffer);
    EXPECT_TRUE(IsGrey(BackgroundBuffer, 6));
}

TEST_F(Video, PlayingFromDiscStopsBeforeTheLastFrame) {
    EXPECT_EQ(PlayVideoFrame("MISSING.MVQ", true), VideoStep::Failed);
    EXPECT_EQ(PlayVideoFrame("A.MVQ", true), VideoStep::Shown);
    EXPECT_EQ(PlayVideoFrame("A.MVQ", false), VideoStep::Shown);
    EXPECT_EQ(PlayVideoFrame("A.MVQ", false), VideoStep::Shown);
    // Frames 1, 2 and the unchanged one are shown, and the step that would reach the fourth ends
    // the video instead, leaving grey 2.
    EXPECT_EQ(PlayVideoFrame("A.MVQ", false), VideoStep::Ended);
    EXPECT_TRUE(IsGrey(BackBuffer, 2));

    cInter = InterCombat;
    // In combat the video loops: the fourth frame is shown as well, and the next step begins again
    // with the first.
    for (int grey : {1, 2, 2, 4, 1}) {
        PlayVideoFrame("A.MVQ", false);
        EXPECT_TRUE(IsGrey(BackBuffer, grey));
    }
}

TEST_F(Video, ScreenshotsAreNumbered) {
    folder.WriteMedia("TMP\\TUMUL0.TGA", "");
    SaveScreenshot();
    SaveScreenshot();
    cInter = InterCombat;
    SaveScreenshot();
    // A TGA header takes 18 bytes and a pixel takes 3, so 640 by 480 pixels make 921,618 bytes.
    EXPECT_EQ(FileGetDataLen("TMP\\TUMUL1.TGA"), 18U + 3 * ScreenPixels);
    EXPECT_EQ(FileGetDataLen("TMP\\TUMUL2.TGA"), 0U);
}

TEST_F(Video, PlayersSurviveMutations) {
    const Bytes overlay{0, 200, 0, 0, 2, 2, 9, 99, 1, 255, 255, 0};
    const Bytes file = MvqFile({{GreyMvqFrame(1)}, {UnchangedFrame(), overlay}, {UnchangedFrame(), overlay}});
    // The second chunk starts after 64 bytes of file header, 12 bytes of chunk headers and the
    // first frame.
    const std::size_t second = 64 + 12 + GreyMvqFrame(1).size();
    ErrorText = "";
    for (unsigned seed = 0; seed < 90; ++seed) {
        Bytes damaged = file;
        if (seed % 3 == 0) {
            damaged = test::Mutate(file, seed);
        } else {  // the headers are too small a part of the file to be hit by chance
            const std::size_t start = seed % 3 == 1 ? 64 : second;
            std::ranges::copy(test::Mutate(ByteView(file).subspan(start, 40), seed), &damaged[start]);
        }
        folder.Write("A.MVQ", damaged);
        ShowVideoStill("A.MVQ");
        // Without this the clip held from the round before would be used again and the damaged
        // file would not be read.
        CloseAnimation();
        OpenAnimation("A.MVQ", BackgroundBuffer);
        int shown = 0;
        while (NextAnimationFrame(BackgroundBuffer) > 0) ASSERT_LT(++shown, 3);
    }
}

}  // namespace
}  // namespace vanteris
