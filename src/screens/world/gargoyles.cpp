/*
 * Draws six beasts, each with a niche picture laid over it, and plays them back and forth at
 * random intervals. Show must run before Animate, as it fills in the sprites, widgets and start
 * times that Animate compares with the clock. Animate decides which beasts are moving and hands
 * those to Step, which turns a beast round at either end of its run.
 */
#include "screens/world/gargoyles.h"

#include "base/random.h"
#include "ui/ecran.h"

namespace vanteris {
namespace {

struct Niche {
    std::string_view sprite;
    Point place;
};

constexpr auto Niches = std::to_array<Niche>({
    {"GARG\\cn.spr", {16, 6}},
    {"GARG\\cp.spr", {16, 181}},
    {"GARG\\cpr.spr", {16, 359}},
    {"GARG\\fcr.spr", {547, 6}},
    {"GARG\\fnc.spr", {547, 181}},
    {"GARG\\fnp.spr", {547, 359}},
});
constexpr Point Inset = {3, 3};
constexpr int FirstNicheFrame = 3;

constexpr int AwakeFrame = 17;
constexpr int ShortestRest = 3000;
constexpr int RestSpread = 8000;

}  // namespace

void Gargoyles::Show(const SpritePtr& niches) {
    for (int i = 0; i < std::ssize(Niches); ++i) {
        Gargoyle& gargoyle = gargoyles[i];
        gargoyle.sprite = LoadSprite(Niches[i].sprite);
        gargoyle.image = screen.AddImage(gargoyle.sprite, 0, Niches[i].place + Inset);
        // Already reached at the first Animate, so all six set off together.
        gargoyle.nextStart = platform::Ticks();
        screen.AddImage(niches, FirstNicheFrame + i, Niches[i].place);
    }
}

void Gargoyles::Animate() {
    const std::uint32_t now = platform::Ticks();
    const bool due = step.Due();
    for (Gargoyle& gargoyle : gargoyles) {
        if (now >= gargoyle.nextStart) {
            gargoyle.active = true;
            gargoyle.nextStart = now + ShortestRest + Rand() % RestSpread;
        }
        if (due && gargoyle.active) Step(gargoyle);
    }
}

void Gargoyles::Step(Gargoyle& gargoyle) {
    gargoyle.frame += gargoyle.direction;
    screen.SetImage(gargoyle.image, gargoyle.sprite, gargoyle.frame);
    // From frame 0 it takes 17 steps to reach AwakeFrame; the beast then holds that frame until
    // its next start takes it back down.
    if (gargoyle.frame > 0 && gargoyle.frame < AwakeFrame) return;
    gargoyle.direction = -gargoyle.direction;
    gargoyle.active = false;
}

}  // namespace vanteris
