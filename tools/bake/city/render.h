#pragma once

// Pictures as the city view shows them. The hot spot is the origin on the ground.

#include <functional>

#include "bake/city/catalogue.h"
#include "bake/city/model.h"
#include "bake/picture.h"

namespace vanteris::bake::city {

struct Rendering {
    Picture body;
    Picture shadow;
};

Rendering Render(const Model& model);
// Something that lies on the ground, at most `reach` from the origin along each axis.
Picture PaintFlat(Spot reach, const std::function<Rgba(double x, double y)>& colourAt);
// With their hot spots together.
Picture Over(const Picture& top, const Picture& bottom);
Rgba Faded(Rgba colour, double opacity);

}  // namespace vanteris::bake::city
