#pragma once

// What the two screens that make nodes share.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "state/node.h"

namespace vanteris {

class Ecran;

// For a terrain from 1 to `NbTerrains`: its view through a carousel's window, and its name.
std::string TerrainPicture(int terrain);
const std::string& TerrainName(int terrain);

// Over the last picture shown, darkened. The node's present name is the one proposed.
void EnterNodeName(Ecran& screen, Node& node, std::string_view narration = {});

// An editor of a planet's ground as a blend: the weight of each terrain, or nothing when it is given up. No
// screen leads to it, as a new planet has a single terrain.
std::optional<std::array<int, NbTerrainsPlanete>> ChooseTerrainOther();

}  // namespace vanteris
