#pragma once

#include "bake/city/model.h"

namespace vanteris::bake::city {

// Adds a plant or a rock described as "kind size #colour #second". Size 1 is that of a grown tree.
void Grow(Model& model, Vector foot, const Value& description);

}  // namespace vanteris::bake::city
