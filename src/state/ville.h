#pragma once

#include <array>
#include <cstdint>

#include "state/site.h"

namespace vanteris {

// A city: where the inhabitants live and believe.
struct Ville : Communaute {
    int iCoordx = 0;  // on the node's view
    int iCoordy = 0;
    double dAzim = 0;  // on a spherical node, in radians
    double dTang = 0;
    int iIdPop = 0;
    int iTypePop = 0;  // the population's `iIdRace`
    std::int8_t cTaille = 0;
    int iStyle = 0;     // building set
    int bDetruite = 0;  // the record stays until the end-of-turn clean-up
    std::array<std::uint8_t, 12> acReserveVille{};
};

inline Ville& ifnAjouteVille(RecordList<Ville>& villes, Ville ville) { return villes.Add(std::move(ville)); }
// Also removes the tunnels that end there.
void fnSupprimeVille(RecordList<Ville>& villes, int number, Partie& partie);
inline auto* ifnRechVille_Nr(int number, auto& villes) {
    return SearchByNumber("ifnRechVille_Nr", number, villes);
}
inline auto* ifnRechVille_Pos(int position, auto& villes) {
    return SearchByPosition("ifnRechVille_Pos", position, villes);
}

inline int ifnCompteDemandesVille(const Ville& ville) { return ville.pLDemandes.Count(); }

// The founders are all pious. The first city of a population fixes its building set.
Ville& ifnFondeVille(Node& node, Pop& pop, int founders, Partie& partie);
// Applies a change of one god's believers, and what it means for the other gods, to a city and its
// population.
void ChangeFoiVille(Pop& pop, Ville& ville, const Foi& change);
// Takes the path's living city out of every sum and marks it destroyed.
void RaseVille(const Lieu& lieu);
// The same for a city of `PartieEnCours`, by number; a population left empty dies.
void fnDetruitVille(Pop& pop, int iIdVille);
// Removes at most the city's inhabitants, from every level of faith in proportion. No bubble in a nursery.
void fnRetireHabitantsVille(Bulle* bulle, Node& node, Pop& pop, Ville& ville, int count);
// Moves people, with their faiths, between the cities of two paths. False when nobody moved.
bool DeplaceHabitants(int count, const Lieu& from, const Lieu& to);
// The same between two cities of the game. The source lies in its god's nursery when its node's class says
// so; the target never does. Cities that the source's population is left with empty are marked destroyed.
void fnMigreHabitants(int count, Ville& source, Ville& target, Partie& partie, int cClasseNodeSource);

}  // namespace vanteris
