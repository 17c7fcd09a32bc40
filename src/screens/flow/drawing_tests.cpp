// Two screens for trying out the engine's drawing routines.

#include <algorithm>

#include "base/random.h"
#include "base/text.h"
#include "engine/dirty_rects.h"
#include "engine/flames.h"
#include "engine/palette_ramp.h"
#include "engine/primitives.h"
#include "engine/sphere_texture.h"
#include "screens/entries.h"
#include "ui/ecran.h"

namespace vanteris {
namespace {

// Escape and the right mouse button both leave. A derived screen that overrides OnEvent has to
// call this one, or the right button stops working there.
class TestScreen : public Ecran {
protected:
    TestScreen() {
        BackgroundBuffer.pixels.fill(0);
        AddFullScreenDirty();
    }

    void OnEscape() override { LeaveBack(); }
    void OnEvent() override {
        if (lastMessage == platform::MsgRightDown) LeaveBack();
    }
};

constexpr Point RampAt = {192, 112};
constexpr int RampWidth = 256;

class EcranTestDegrade : public TestScreen {
public:
    EcranTestDegrade() {
        std::array<int, PaletteRamp::ColourCount> weights{};
        // Each weight falls between 0 and 11 and is drawn anew whenever the screen opens, so the
        // ramp differs from visit to visit.
        for (int& weight : weights) weight = Rand() % 12;
        int y = RampAt.y;
        // One horizontal line per colour, from row 112 downwards.
        for (const Rgb colour : PaletteRamp::Build(weights))
            DrawHLine(BackgroundBuffer, RampAt.x, y++, RampWidth, colour);
    }
};

constexpr Rect Sphere = {5, 120, 630, 200};
constexpr Point LargeFireAt = {(ScreenWidth - 600) / 2, ScreenHeight - 302};
constexpr Point SmallFireAt = {40, 40};
constexpr Rect WordCapture = {10, 10, 200, 30};
constexpr Point WordStart = {150, 440};
constexpr int WordTop = 50;
constexpr int Portraits = 16;

// Four copies two pixels apart thicken the strokes. The back buffer serves as scratch space and
// loses its content, which does no harm because this runs while the screen is being constructed,
// before its first Refresh.
ScreenRegion CaptureWord() {
    BackBuffer.pixels.fill(0);
    for (const Point offset : {Point{0, 0}, {2, 0}, {0, 2}, {2, 2}}) {
        DrawFontText("Vanteris", WordCapture.x + offset.x, WordCapture.y + offset.y,
                     {.font = Font::Large, .colour = WhiteGlow});
    }
    return {BackBuffer, WordCapture};
}

class EcranTestEffets : public TestScreen {
public:
    void Run() override {
        HideMouseCursor();
        // OnFrame and Refresh use the sphere unchecked, so the loop must not start when its
        // texture failed to load.
        if (sphere) Loop();
    }

private:
    void OnEvent() override {
        TestScreen::OnEvent();
        const int step = (KeyPressed(platform::KeyDown) || KeyPressed(platform::KeyRight)) -
                         (KeyPressed(platform::KeyUp) || KeyPressed(platform::KeyLeft));
        // At either end the clamp gives back the current number, and the return below then spares
        // loading the same picture again.
        const int next = std::clamp(portrait + step, 1, Portraits);
        if (next == portrait) return;
        portrait = next;
        SetBackground(Format("DIEUX\\Dieu%d.mvq", portrait));
    }

    void OnFrame() override {
        if (turn.Due()) sphere->SetRotation(++angle);
        if (!frame.Due()) return;
        largeFire.Update();
        smallFire.Update();
        // The word climbs two rows at a time from 440 to 50; the next step would give 48, so it
        // starts again at 440.
        wordY = wordY - 2 < WordTop ? WordStart.y : wordY - 2;
    }

    // The sphere, the word and the fires go straight onto the back buffer, after Update and before
    // Draw. Later ones cover earlier ones.
    void Refresh() override {
        AddFullScreenDirty();
        Update();
        sphere->Draw(BackBuffer, Sphere.x, Sphere.y);
        word.DrawShaded(BackBuffer, WordStart.x, wordY);
        largeFire.Draw(BackBuffer, LargeFireAt.x, LargeFireAt.y, true);
        smallFire.Draw(BackBuffer, SmallFireAt.x, SmallFireAt.y, false);
        Draw();
    }

    std::optional<SphereTexture> sphere = SphereTexture::Load("TMP\\TxtCredits01.TGA", Sphere.w, Sphere.h);
    FlameField largeFire{300, 150, 80, 30};
    FlameField smallFire{40, 80, 80, 30};
    ScreenRegion word = CaptureWord();
    int wordY = WordStart.y;
    int portrait = 1;
    int angle = 0;
    Period turn{40};
    Period frame{15};
};

}  // namespace

void ExecuteTestDegrade() { Execute<EcranTestDegrade>(); }
void ExecuteTestEffets() { Execute<EcranTestEffets>(); }

}  // namespace vanteris
