#pragma once

// The backdrop and the text looks that many screens share.

#include <string_view>

#include "ui/widgets.h"

namespace vanteris {

// A calm night sky, on which every font and colour can be read.
constexpr std::string_view NightSky = "INTER\\multbleu.mvq";

// The game's emblem, about its centre: an ornament for a bare sky.
constexpr std::string_view EmblemSprite = "INTER\\emblem.spr";

// The round seal at the top of a screen. Its first frames are a cross.
constexpr std::string_view SealSprite = "INTER\\newgame.spr";
constexpr ButtonStates SealTickFrames = {3, 4, 4};
constexpr int SealSparkFrame = 5;

// Text colours, and the shade of a picture that is out of use.
constexpr int HalfGlow = 15;
constexpr int HalfGold = GoldTint | HalfGlow;
constexpr int FullGold = GoldTint | WhiteGlow;

constexpr TextLook CentredText(Font font, int colour = OwnColour) {
    return {font, Align::Centre, NoHalo, colour};
}

constexpr TextButtonLook LargeButton = {.font = Font::Large};

// A text button that cannot be pressed, and one of several among which the selected one stands out.
constexpr ButtonStates DisabledColours = {HalfGlow, OwnColour, OwnColour};
constexpr ButtonStates ChoiceColours = {HalfGlow, HalfGlow, OwnColour};

}  // namespace vanteris
