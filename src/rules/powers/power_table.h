#pragma once

#include <array>
#include <initializer_list>

#include "state/power_ids.h"

namespace vanteris {

// A routine for each power number, built at compile time from rows of powers that share one.
template <class Routine>
class PowerTable {
public:
    struct Row {
        Routine routine;
        std::initializer_list<PowerId> powers;
    };

    constexpr PowerTable(std::initializer_list<Row> rows) {
        for (const Row& row : rows) {
            for (PowerId power : row.powers) routines_[power] = row.routine;
        }
    }

    // Null for any number that no row lists.
    constexpr Routine operator[](int power) const {
        return power >= 0 && power <= LastPowerId ? routines_[power] : nullptr;
    }

private:
    std::array<Routine, LastPowerId + 1> routines_{};
};

}  // namespace vanteris
