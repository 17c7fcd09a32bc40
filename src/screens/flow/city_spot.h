#pragma once

namespace vanteris {

struct Node;

// Lets the player pick the place of a city on a grid, clear of the node's cities, and leaves it in
// `dAzimFondation` and `dTangFondation`. It cannot be cancelled: Escape keeps the spot pointed at last.
// Nodes that are neither planets nor levels offer no choice.
void ChooseSpot(Node& node);

}  // namespace vanteris
