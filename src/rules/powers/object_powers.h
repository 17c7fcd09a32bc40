#pragma once

#include "base/record_list.h"

namespace vanteris {

struct Dieu;
struct Objet;
struct Pouvoir;

// Putting a power on a divine object costs this many uses of it.
constexpr int iFacteurCoutObjet = 10;

int ObjectPrice(const Pouvoir& pouvoir, const Dieu& dieu);

// The powers of a category that the player's god knows and can afford to add to the object.
RecordList<Pouvoir> ifnListePouvObjetCategorie(int category, const Objet& objet);

}  // namespace vanteris
