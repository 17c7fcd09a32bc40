#pragma once

#include <map>
#include <string>

namespace vanteris {
struct Partie;
}

namespace vanteris::test {

// A line for each population, node or bubble, nurseries included, whose `iPopu` is not the sum of what it
// holds; empty when all agree. A destroyed city has left the sums; any other place counts while it is listed.
std::string InhabitantFaults(const Partie& partie);

// A node or a bubble has a value of its own besides that of what it holds, so its `iDegenes` can only be
// checked against an earlier state: whatever happens below, that own value must not move.
class OwnValues {
public:
    explicit OwnValues(const Partie& partie);
    // A line for each place of both states whose own value has moved by more than `rounding`. A migration
    // needs a few units of it, for it values its populations afresh.
    std::string Faults(const Partie& later, int rounding = 0) const;

private:
    std::map<std::string, long long> values_;
};

// Whether some sum has reached the limit of an int, after which it no longer follows what it holds.
bool HasSaturatedSum(const Partie& partie);

}  // namespace vanteris::test
