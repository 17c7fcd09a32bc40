#pragma once

// What places bring a god each turn (faith) and what they cost it. Asking for a faith value creates the god's
// faith record where it is missing, which is why the places are not const.

#include "state/lieu.h"

namespace vanteris {

double dfnValeurFoiPop(Pop& pop, const Dieu& dieu);
double dfnValeurCoutPop(const Pop& pop);
double dfnValeurNettePop(Pop& pop, const Dieu& dieu);

// 0 when the city is not of that population.
double dfnValeurFoiVille(const Pop& pop, Ville& ville, const Dieu& dieu);
double dfnValeurCoutVille(const Pop& pop, const Ville& ville);
double dfnValeurNetteVille(const Pop& pop, Ville& ville, const Dieu& dieu);

// Over all the node's populations, whoever owns them, dead ones included.
double dfnSommeFoiNode(Node& node, const Dieu& dieu);
double dfnSommeCoutNode(const Node& node);

// Over the nodes that are not destroyed.
double dfnSommeFoiBulle(Bulle& bulle, const Dieu& dieu);
double dfnSommeCoutBulle(const Bulle& bulle);

// Over the god's own bubbles of `PartieEnCours` that are not destroyed.
double dfnSommeFoiDieu(const Dieu& dieu);
double dfnSommeCoutDieu(const Dieu& dieu);

}  // namespace vanteris
