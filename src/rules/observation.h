#pragma once

namespace vanteris {

struct Dieu;

// Enters the screen `next` and returns it. A world view is observed, at the god's expense even when it cannot
// pay; `journal` also files that observation. The screen joins the global history and the god's, and the god
// may fall asleep. Without a god only the global history moves.
int ifnChangeInter(int current, int next, int bulle, int node, int pop, int ville, Dieu* dieu, bool journal);

}  // namespace vanteris
