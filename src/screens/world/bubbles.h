#pragma once

// What the views know of bubbles: where they lie in the universe, who may enter them, and how they look.

#include <map>

#include "engine/projection.h"
#include "engine/sprite.h"
#include "state/lieu.h"
#include "ui/widgets.h"

namespace vanteris {

// What the player's god has seen, as kept in `pLIdEvents`. Some powers are only sold after one of these.
enum Sight : int { SawNeighbour = 0, SawUniverse = 1, SawForeignBubble = 3, SawChaos = 4 };

// Above this `iTumul`, a bubble is red whoever owns it.
constexpr int TumulOfRedBubble = 30000;
// On the universe map and on the ring.
constexpr int BubbleRadius = 30;

// Each number from 1 to 42 has its place. A higher one takes the first that no living bubble holds.
Point3 UniversePosition(const Bulle& bulle);

// Whether the player's god gets past the shields that others have put on the bubble. A breach is paid here,
// each time.
bool PassShields(const Bulle& bulle);

bool SeesUniverse();

// The backdrop of the sphere and of the plan: black until the god can see the universe, then the bubble's
// wall and its neighbours. False when that still is missing.
bool ShowInsideOf(Bulle& bulle);
// Into the background, where the other bubbles lie in line with this one.
void DrawNeighbourMarkers(const Bulle& bulle);

// The node number of each living level that is not masked from the player, by its code.
std::map<int, int> VisibleLevels(const Bulle& bulle);
// The top of a level's plate, in either view. Its front half is drawn lower.
int PlateY(int code);
constexpr int PlateFrontDrop = 60;
enum PlateFrame : int { PlateBack, PlateFront };

// A glass sphere in one of the colours "yel", "red", "bleu" and "white".
SpritePtr LoadBubbleSprite(std::string_view colour);
SpritePtr LoadProtectionSprite();
void PaintProtections(const SpritePtr& sprite, Point at, bool shield, bool ward);

}  // namespace vanteris
