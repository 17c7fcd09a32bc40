#pragma once

#include <cstdint>

#include "state/node.h"
#include "state/site.h"

namespace vanteris {

// Eight degrees.
constexpr double TangInitialeBulle = 0.13962634015955555;

// A bubble: a disc of nodes around a centre node.
struct Bulle : Site {
    int iPos_x = -1, iPos_y = 0, iPos_z = 0;
    int iAff_x = 0, iAff_y = 0, iAff_z = 0;  // kept by the views
    double dAzim = 0;                        // the angles it is viewed at, in radians
    double dTang = TangInitialeBulle;
    std::int8_t cInitcoord = 0;  // 1 once placed in the universe
    int iReserveBulle = 0;
    int iCodeLoisPhysiques = 0;
    std::int8_t iTypeBulle = 0;
    std::int8_t cCouleur = 0;
    std::int8_t cNumAnim = 0;
    std::int8_t cCptAnim = 0;
    std::int8_t cEtat = 0;
    int iTumul = 0;  // chaos counter
    int iNrjImpos = 0;
    RecordList<Node> pLNodes;
    int bDetruite = 0;  // the record stays until the end-of-turn clean-up
};

inline Bulle& ifnAjouteBulle(RecordList<Bulle>& bulles, Bulle bulle) { return bulles.Add(std::move(bulle)); }
// Also removes the tunnels that end at its cities.
void fnSupprimeBulle(RecordList<Bulle>& bulles, int number, Partie& partie);
inline auto* ifnRechBulle_Nr(int number, auto& bulles) {
    return bulles.empty() ? nullptr : SearchByNumber("ifnRechBulle_Nr", number, bulles);
}
inline auto* ifnRechBulle_Pos(int position, auto& bulles) {
    return SearchByPosition("ifnRechBulle_Pos", position, bulles);
}

// A named bubble with its centre node, open to every god. Number -1 takes the next free one; a number in use
// replaces that bubble.
Bulle& ifnCreeBulle(Partie& partie, int iIdDieu, int iDegenes, int number);

// The three node counts include destroyed nodes.
int ifnCompteNodesBulle(const Bulle& bulle, bool withCentre);
int ifnCompteNodesClasse2(const Bulle& bulle);
// Neither special nor the centre.
int ifnCompteNodesAutres(const Bulle& bulle);
// The two bubble counts leave out destroyed bubbles.
int ifnCompteBulles(const RecordList<Bulle>& bulles);
int ifnCompteBullesDieu(int iIdDieu, const RecordList<Bulle>& bulles);

}  // namespace vanteris
