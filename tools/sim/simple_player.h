#pragma once

namespace vanteris {
struct Dieu;
}

namespace vanteris::sim {

// One turn of a sensible player, within what the screens allow and what a person would have the patience for.
// It gives up the planets that lose flux, buys what it needs, founds a people or two, tends its cities, and
// fights any god that it can outlast.
void PlaySensibly(Dieu& dieu);

}  // namespace vanteris::sim
