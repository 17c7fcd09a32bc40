/*
 * Writes the sprite, font and text files that the interface loads in tests. Each frame is a solid
 * rectangle encoded row by row, and its palette entry follows from its place in the sprite, so
 * that a pixel on the screen hints at the frame it came from. `BlockSprite` reads the same
 * encoding back without going through the game folder.
 */
#include "support/ui_art.h"

#include <algorithm>

#include "base/text.h"
#include "support/sprite_file.h"

namespace vanteris::test {
namespace {

// Splits the row into runs of up to 63 pixels, each a byte of 0x40 + length and then one palette
// entry per pixel. A width of 640 gives ten runs of 63 and one of 10.
Bytes OpaqueRow(int width, int paletteEntry) {
    Bytes row;
    for (int length = 0; width > 0; width -= length) {
        length = std::min(width, 63);
        row.push_back(0x40 + length);
        row.insert(row.end(), length, paletteEntry);
    }
    return row;
}

std::vector<FrameSize> Alike(int frames, FrameSize size) { return std::vector(frames, size); }

}  // namespace

Bytes BlockSpriteFile(const std::vector<FrameSize>& frames) {
    std::vector<FrameBytes> encoded;
    encoded.reserve(frames.size());
    // `encoded.size()` is still the index of the frame being added. The low five bits of its
    // colour are the palette entry: 1 for frame 0, 31 for frame 30 and 1 again for frame 31, so
    // entry 0, which is black, stays unused.
    for (const auto& [w, h] : frames)
        encoded.push_back(
            {.width = w, .rows = std::vector(h, OpaqueRow(w, FrameColour(encoded.size()) & 31))});
    return SpriteFile(SpriteGlyph | SpriteRleBlend | SpritePalette16, encoded);
}

SpritePtr BlockSprite(int frames, int width, int height) {
    return ReadSprite(BlockSpriteFile(Alike(frames, {width, height})));
}

void WriteUiData(const GameFolder& folder) {
    constexpr FrameSize Icon = {IconSize, IconSize};
    constexpr FrameSize Across = {640, FrameBorder};
    constexpr FrameSize Down = {FrameBorder, 480};
    const std::pair<std::string_view, std::vector<FrameSize>> sprites[] = {
        {"INTER\\curseur0", Alike(3, {8, 12})},
        {"INTER\\ank1", {{180, 110}, {210, 168}, Icon, Icon}},
        {"INTER\\ank2", {{230, 140}, {270, 370}}},
        {"INTER\\ANKHBAS", Alike(120, Icon)},
        {"INTER\\ANKHHAUT", Alike(120, Icon)},
        {"INTER\\orb", {{90, 60}, {143, 118}}},
        {"INTER\\orbe", Alike(27, {OrbSize, OrbSize})},
        {"INTER\\bar1", {{132, 30}}},
        {"INTER\\Arrow", Alike(8, {ArrowSize, ArrowSize})},
        {"INTER\\BackGround", {{640, 480}, Across, Across, Down, Down}},
        {"INTER\\MenuInfoTexte", {{500, 150}}},
        {"TYPO\\halo", Alike(13, {16, 30})},
        {"TYPO\\tcredo", Alike(270, GlyphSize)},
    };
    for (const auto& [name, frames] : sprites) folder.Write(Format("%s.spr", name), BlockSpriteFile(frames));

    const Bytes font = BlockSpriteFile(Alike(137, GlyphSize));
    for (const char* name : {"typod1", "typod2", "typod3", "typo2", "typo1b", "typo1"})
        folder.Write(Format("TYPO\\%s.spr", name), font);

    std::string texts;
    for (int number = 0; number <= 500; ++number) texts += Format("|text %d\r\n", number);
    folder.Write("LOCAL\\L0\\text.txt", texts);
}

}  // namespace vanteris::test
