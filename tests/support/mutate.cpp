/*
 * Damages a copy of the bytes one to four times, each injury working on the result of the one
 * before. The generator is seeded by the caller, so the same bytes and seed give the same mutant
 * again.
 */
#include "support/mutate.h"

#include <algorithm>
#include <array>
#include <random>

namespace vanteris::test {

Bytes Mutate(ByteView bytes, unsigned seed) {
    constexpr std::array<std::uint32_t, 6> ExtremeWords = {0, 1, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
    std::mt19937 random(seed);
    Bytes mutant(bytes.begin(), bytes.end());
    for (auto injuries = 1 + random() % 4; injuries > 0 && !mutant.empty(); --injuries) {
        const std::size_t at = random() % mutant.size();
        const auto kind = random() % 16;
        // Of 16 equal chances, 5 flip a bit, 4 replace a byte, 5 write an extreme word, 1 cuts a
        // piece out and 1 drops the tail.
        if (kind < 5) {
            mutant[at] ^= 1U << random() % 8;
        } else if (kind < 9) {
            mutant[at] = static_cast<std::uint8_t>(random());
        } else if (kind < 14) {
            std::uint32_t word = ExtremeWords[random() % ExtremeWords.size()];
            // Position 7 becomes 4, and the word goes in low byte first, clipped if the data end
            // inside it.
            const std::size_t aligned = at / 4 * 4;
            for (std::size_t i = aligned; i < std::min(aligned + 4, mutant.size()); ++i, word >>= 8) {
                mutant[i] = static_cast<std::uint8_t>(word);
            }
        } else if (kind < 15) {
            const auto first = mutant.begin() + static_cast<std::ptrdiff_t>(at);
            mutant.erase(first, first + std::min<std::ptrdiff_t>(1 + random() % 16, mutant.end() - first));
        } else {
            // Position 0 leaves nothing, which the loop condition catches before the next modulo
            // by the size.
            mutant.resize(at);
        }
    }
    return mutant;
}

}  // namespace vanteris::test
