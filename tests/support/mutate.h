#pragma once

#include "base/bytes.h"

namespace vanteris::test {

// The bytes with a few seeded injuries: flipped bits, extreme words, a piece cut out, a lost tail.
Bytes Mutate(ByteView bytes, unsigned seed);

}  // namespace vanteris::test
