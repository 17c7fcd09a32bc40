#pragma once

// Records refer to places by numbers, never by pointers. This is the way from the numbers to the records.

#include <cstdint>

namespace vanteris {

struct Action;
struct Bulle;
struct Dieu;
struct Node;
struct Partie;
struct Pop;
struct Site;
struct Ville;

// The bubble number of whatever lies in a god's nursery.
constexpr int BulleNursery = 0;
// As a city number, in a selection or a target: the node's anchor.
constexpr int VilleAncre = -2;

struct Adresse {
    int iIdBulle = -1;
    int iIdNode = -1;
    int iIdPop = -1;
    int iIdVille = -1;

    bool operator==(const Adresse&) const = default;
};

Adresse AdresseDe(const Node& node);
Adresse AdresseDe(const Pop& pop);
Adresse AdresseDe(const Ville& ville);
Adresse AdresseCible(const Action& action);
// Sets the action's four target places.
void ViseAdresse(Action& action, const Adresse& adresse);

// A path down the tree of places: null from the first number that names nothing. In a nursery there is no
// bubble. Destroyed and dead places are found like the others.
struct Lieu {
    Bulle* bulle = nullptr;
    Node* node = nullptr;
    Pop* pop = nullptr;
    Ville* ville = nullptr;

    // Adds to the running sums `iPopu` and `iDegenes` of every place of the path.
    void AjouteAuxSommes(std::int64_t popu, std::int64_t degenes) const;
};

// With a bubble number of 0 or below, the node is looked for in the nursery of `dieuNursery`, if one is
// given.
Lieu TrouveLieu(Partie& partie, const Adresse& adresse, Dieu* dieuNursery = nullptr);
inline Lieu TrouveCible(Partie& partie, const Action& action, Dieu* dieuNursery = nullptr) {
    return TrouveLieu(partie, AdresseCible(action), dieuNursery);
}

}  // namespace vanteris
