/*
 * Loads and frees the shared interface sprites through one table that pairs each global with its
 * file. Loading then measures the arrows and frame pieces, so the sizes depend on the sprites just
 * loaded and on the current `ClipRect`.
 */
#include "engine/ui_sprites.h"

#include <string_view>

namespace vanteris {

SpritePtr CursorSprite;
SpritePtr Ank2Sprite;
SpritePtr AnkhTopSprite;
SpritePtr Ank1Sprite;
SpritePtr AnkhBottomSprite;
SpritePtr OrbSprite;
SpritePtr OrbeSprite;
SpritePtr BarSprite;
SpritePtr ArrowSprite;
SpritePtr BackGroundSprite;
std::array<FrameSize, 4> ArrowFrameSizes;
std::array<FrameSize, 4> FramePieceSizes;

namespace {

// Holds references, so assigning through a constant entry still sets the global itself.
constexpr struct {
    SpritePtr& sprite;
    std::string_view file;
} UiSprites[] = {
    {CursorSprite, "INTER\\curseur0.spr"},    {Ank2Sprite, "INTER\\ank2.spr"},
    {AnkhTopSprite, "INTER\\ANKHHAUT.SPR"},   {Ank1Sprite, "INTER\\ank1.spr"},
    {AnkhBottomSprite, "INTER\\ANKHBAS.SPR"}, {OrbSprite, "INTER\\orb.spr"},
    {OrbeSprite, "INTER\\orbe.spr"},          {BarSprite, "INTER\\bar1.spr"},
    {ArrowSprite, "INTER\\Arrow.spr"},        {BackGroundSprite, "INTER\\BackGround.spr"},
};

// What the screen shows of a frame drawn at (x, y).
FrameSize Measure(const SpritePtr& sprite, int frame, int x = 0, int y = 0) {
    const Rect rect = SpriteFrameRect(sprite, x, y, frame);
    return {rect.w, rect.h};
}

}  // namespace

void LoadUiSprites() {
    for (const auto& [sprite, file] : UiSprites) sprite = LoadSprite(file);
    for (int i = 0; i < std::ssize(ArrowFrameSizes); ++i) ArrowFrameSizes[i] = Measure(ArrowSprite, 2 * i);
    // The pieces are measured at the middle of the left and top edges because a hot spot can push
    // part of a frame off the screen: 20 pixels wide with `hotX` 5, drawn at x = 0, it measures
    // 15. A missing sprite measures 0 by 0.
    FramePieceSizes = {
        Measure(BackGroundSprite, 1, 0, ScreenHeight / 2),
        Measure(BackGroundSprite, 2, 0, ScreenHeight / 2),
        Measure(BackGroundSprite, 3, ScreenWidth / 2, 0),
        Measure(BackGroundSprite, 4, ScreenWidth / 2, 0),
    };
}

void FreeUiSprites() {
    for (const auto& entry : UiSprites) entry.sprite = nullptr;
}

}  // namespace vanteris
