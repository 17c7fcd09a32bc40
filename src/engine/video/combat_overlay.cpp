/*
 * Plays one sprite animation at a fixed screen position, chosen by kind. Opening loads the sprite
 * and places its first frame, after which the caller advances, draws and invalidates. The
 * rectangle outlives the sprite so that the area can still be repainted after the overlay is
 * freed.
 */
#include "engine/video/combat_overlay.h"

#include "base/text.h"
#include "engine/blitters.h"
#include "engine/dirty_rects.h"
#include "engine/sprite.h"

namespace vanteris {
namespace {

struct OverlayKind {
    std::string_view file;
    int x = 0;
    int y = 0;
};

// Kinds index the table from here: kind 40 is entry 2, AttObj1.spr.
constexpr int FirstKind = 38;
constexpr OverlayKind Kinds[] = {
    {"Eclair.spr", 320, 479},       {"Bouclier.spr", 0, 479},       {"AttObj1.spr", 639, 479},
    {"AttObj2.spr", 639, 479},      {"AttObj3.spr", 639, 479},      {"AttObj4.spr", 639, 479},
    {"AttObj5.spr", 639, 479},      {"AttObj6.spr", 639, 479},      {"DrainEnergie.spr", 320, 479},
    {"DrainPouvoir.spr", 320, 479}, {"ImageMirroir.spr", 320, 240}, {"ProjectionGuerre.spr", 320, 479},
};

struct CombatOverlay {
    SpritePtr sprite;
    OverlayKind kind;
    bool hold = false;
    int frame = 0;
    Rect rect;

    void Place() { rect = SpriteFrameRect(sprite, kind.x, kind.y, frame); }
};
CombatOverlay overlay;

}  // namespace

void OpenCombatOverlay(int kind, bool hold) {
    FreeCombatOverlay();
    overlay.frame = 0;
    if (kind < FirstKind || kind >= FirstKind + std::ssize(Kinds)) return;
    overlay.kind = Kinds[kind - FirstKind];
    overlay.sprite = LoadSprite(Format("ANIM\\COMBAT\\%s", overlay.kind.file));
    overlay.hold = hold;
    // This replaces the rectangle of the previous overlay, which can no longer be invalidated
    // afterwards.
    overlay.Place();
}

void ReleaseCombatOverlayHold() { overlay.hold = false; }

bool AdvanceCombatOverlay() {
    // A held overlay returns before the increment. With three frames, successive calls give true,
    // true and false.
    if (overlay.hold || FindSpriteFrame(overlay.sprite, ++overlay.frame)) return true;
    overlay.frame = 0;
    return false;
}

void DrawCombatOverlay(ScreenBuffer& buffer) {
    // Returning before `Place` keeps the last rectangle for `InvalidateCombatOverlay`.
    if (!overlay.sprite) return;
    DrawSpriteFrame(overlay.sprite, buffer, overlay.kind.x, overlay.kind.y, overlay.frame);
    overlay.Place();
}

void InvalidateCombatOverlay() { AddDirtyRect(overlay.rect); }

void FreeCombatOverlay() { overlay.sprite = nullptr; }

void ResetCombatOverlay() {
    FreeCombatOverlay();
    overlay.rect = {};
}

}  // namespace vanteris
