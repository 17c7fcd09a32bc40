#pragma once

#include <array>
#include <cstdint>

#include "base/sort_list.h"
#include "state/pop.h"
#include "state/site.h"

namespace vanteris {

// Values of `Node::cClasseNode`.
enum ClasseNode : std::int8_t {
    NodePlanete = 0,
    NodePlaneteSeconde = 1,
    NodeSpecial = 2,
    NodeNursery = 3,
    NodeCentre = 4,
};

// Planets have the terrains 1 to 10, special nodes 11 to 16.
constexpr int NbTerrainsPlanete = 10;
constexpr int NbTerrains = 16;
constexpr int TerrainAuHasard = 99;

constexpr int NbTaillesNode = 4;
constexpr int NbNiveauxNode = 4;

// The energy value and the price of a new planet: `aiPrixNode[level][size]`.
inline constexpr std::array<std::array<int, NbTaillesNode>, NbNiveauxNode> aiPrixNode = {{
    {0, 0, 0, 0},
    {50, 100, 200, 400},
    {100, 200, 400, 800},
    {200, 400, 800, 1600},
}};

constexpr bool EstNodeValide(int size, int level) {
    return size >= 0 && size < NbTaillesNode && level >= 0 && level < NbNiveauxNode;
}

// The `iTypeCarte` of the maps that `ifnCreeNode` makes.
constexpr int CarteGeneree = 3;

// The description of a node's map.
struct Carte {
    int iTypeCarte = 0;
    int iIdent = -1;
    int iVariante = 0;
    std::array<std::uint32_t, NbTerrains> uiTerrain{};  // the weight of terrain t is at t - 1
};

// A site where populations live, in a bubble or in a god's nursery.
struct Node : Site {
    int iPos_x = 0, iPos_y = 0, iPos_z = 0;
    int iAff_x = 0, iAff_y = 0, iAff_z = 0;  // kept by the views
    double dAzim = 0;                        // polar angle in the bubble, in radians
    double dTang = 0;
    int iReserveNodeA = 0, iReserveNodeB = 0;
    int iRayon = 0;  // distance from the bubble's centre
    int iReserveNodeC = 0;
    std::int8_t iTaille = 0;
    int iIdBulle = BulleNursery;
    int iNiveauNode = -1;
    std::int8_t iTypeNode = 0;  // terrain
    std::int8_t cClasseNode = NodePlanete;
    std::int8_t cEtat = 0;
    int iNiveauMana = 0;
    int iMana = 0;
    int iAncreX = 0, iAncreY = 0;  // on the node's view
    double dAncreAzim = 0, dAncreTang = 0;
    int iNiveauEau = 0;
    std::int8_t cAncre = 1;  // 1 while the node has no anchor
    RecordList<Pop> pLPop;
    RecordList<Carte> pLCarte;  // at most one
    int bDetruit = 0;           // the record stays until the end-of-turn clean-up
    int iTumul = 0;             // chaos counter
    std::array<std::uint8_t, 72> acReserveNode{};
};

// A bubble's centre does not count among its owner's nodes.
inline bool EstNodeDe(const Node& node, int iIdDieu) {
    return node.iIdDieu == iIdDieu && node.cClasseNode != NodeCentre;
}

inline Node& ifnAjouteNode(RecordList<Node>& nodes, Node node) { return nodes.Add(std::move(node)); }
// Also removes the tunnels that end at its cities.
void fnSupprimeNode(RecordList<Node>& nodes, int number, Partie& partie);
inline auto* ifnRechNode_Nr(int number, auto& nodes) {
    return SearchByNumber("ifnRechNode_Nr", number, nodes);
}
inline auto* ifnRechNode_Pos(int position, auto& nodes) {
    return SearchByPosition("ifnRechNode_Pos", position, nodes);
}

inline Carte& ifnAjouteCarte(RecordList<Carte>& cartes, const Carte& carte) { return cartes.Add(carte); }
void fnCopieListeCarte(const RecordList<Carte>& source, RecordList<Carte>& destination);
inline void fnSupprimeCarte(RecordList<Carte>& cartes, int number) { cartes.Remove(number); }
inline auto* ifnRechCarte_Nr(int number, auto& cartes) {
    return SearchByNumber("ifnRechCarte_Nr", number, cartes);
}

// A named node with its map, its value added to the bubble's. Null unless `EstNodeValide(size, level)`.
Node* ifnCreeNode(Partie& partie, int iIdDieu, Bulle& bulle, int classe, int terrain, int size, int level);
// Draws `iRayon` and `dAzim`, clear of the list's other planets if a thousand tries can find room.
void fnPlaceNode(const RecordList<Node>& nodes, Node& node);
// Its frame in the planets' sprite. A planet without a proper terrain is given one at random here.
int ifnImagePlaneteNode(Node& node);

int ifnComptePopsVivantes(const Node& node);
int ifnComptePopsVivantesDieu(const Node& node, int iIdDieu);
// Whether the god has a living population of that `iRacePop` there.
bool ifnNodeAPopRace(const Node& node, int iIdDieu, int iIdRace);
int ifnCompteNodesVivants(const RecordList<Node>& nodes);
// The god's nodes in the bubble, centre aside; in another god's bubble, a node number above 0 asks about that
// node alone.
int ifnCompteNodesDieu(int iIdDieu, int iIdBulle, int iIdNode, const RecordList<Bulle>& bulles);
// Refills `tri` with the god's nodes, centres aside, keyed by bubble and node number. Returns the count.
int ifnTriNodesDieu(int iIdDieu, const RecordList<Bulle>& bulles, ListeTri& tri);

}  // namespace vanteris
