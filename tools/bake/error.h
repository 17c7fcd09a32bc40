#pragma once

#include <stdexcept>

namespace vanteris::bake {

// A fault in an asset's sources. The baker prints it with the declaration concerned and goes on to the rest.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vanteris::bake
