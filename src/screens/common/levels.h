#pragma once

// A bubble's levels are its flat nodes. Their terrain, the level's code, gives their place in the stack.

#include <algorithm>
#include <vector>

#include "state/bulle.h"

namespace vanteris {

constexpr int FirstLevelCode = NbTerrainsPlanete + 1;

constexpr bool IsLevelCode(int code) { return code >= FirstLevelCode && code <= NbTerrains; }

// From the top of the stack down, destroyed ones included. After a merge of bubbles, a code may come twice.
inline std::vector<Node*> LevelsOf(Bulle& bulle) {
    std::vector<Node*> levels;
    for (Node& node : bulle.pLNodes) {
        if (node.cClasseNode == NodeSpecial) levels.push_back(&node);
    }
    std::ranges::stable_sort(levels, {}, &Node::iTypeNode);
    return levels;
}

}  // namespace vanteris
