/*
 * Creates nodes, places planets inside a bubble, and counts or lists the nodes and populations a
 * god has. Creation fills the fields, places a planet, adds its energy value to the bubble's,
 * draws a map, and only then puts the node in the bubble's list. Positions are stored as radius
 * and angle, but distances are measured in x and y. Records marked dead or destroyed stay in the
 * lists, so each count has to choose whether to skip them.
 */
#include "state/node.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/names.h"
#include "base/random.h"
#include "base/saturate.h"
#include "state/partie.h"

namespace vanteris {
namespace {

constexpr std::array<int, NbTaillesNode> PlanetRadius = {20, 30, 40, 50};
constexpr double HalfDegree = 0.008726646259972222;
constexpr int PlacementTries = 1000;
constexpr int Clearance = 100;  // between two planets, and around the centre
constexpr int OrbitSpread = 150;

constexpr std::uint32_t MainTerrainWeight = 24;

struct Position {
    double x, y;
};

Position PositionOf(const Node& node) {
    return {node.iRayon * std::cos(node.dAzim), node.iRayon * std::sin(node.dAzim)};
}

bool IsClear(Position a, Position b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy) >= Clearance;
}

bool IsPlanet(int classe) { return classe == NodePlanete || classe == NodePlaneteSeconde; }

int DrawTerrain() { return Rand() % NbTerrainsPlanete + 1; }

// Size and level index the price table and must already be checked: a planet of level 2 and size 3
// is worth 800. A special node is worth the usage cost of the power that creates it, or 0 when the
// table lacks that power.
int InitialValue(const Partie& partie, int classe, int size, int level) {
    if (IsPlanet(classe)) return aiPrixNode[level][size];
    if (classe != NodeSpecial) return 0;
    const Pouvoir* creation = ifnRechPouv_Nr(PouvCreationNodeSpecial, partie.pLPouvoirs);
    return creation ? creation->iCoutUsage : 0;
}

Carte DrawMap(const Partie& partie, int classe, int terrain) {
    if (terrain == TerrainAuHasard) terrain = DrawTerrain();
    Carte carte{.iTypeCarte = CarteGeneree};
    carte.iVariante = Rand() % (partie.iNbVariantesCarte + 1) + 1;
    // The clamp keeps the index within the planet terrains: terrain 4 puts the weight at index 3,
    // and 12 counts as 10, at index 9.
    if (IsPlanet(classe)) carte.uiTerrain[std::clamp(terrain, 1, NbTerrainsPlanete) - 1] = MainTerrainWeight;
    return carte;
}

}  // namespace

void fnCopieListeCarte(const RecordList<Carte>& source, RecordList<Carte>& destination) {
    for (const Carte& carte : source) destination.Add(carte);
}

Node* ifnCreeNode(Partie& partie, int iIdDieu, Bulle& bulle, int classe, int terrain, int size, int level) {
    // Checked before anything is drawn or added, so a refusal leaves the bubble as it was.
    if (!EstNodeValide(size, level)) return nullptr;
    Node node;
    node.szNom = fnNomAleatoire(GenreNom::Node);
    node.iIdDieu = iIdDieu;
    node.iIdBulle = bulle.iIdent;
    node.cClasseNode = static_cast<std::int8_t>(classe);
    node.iTypeNode = static_cast<std::int8_t>(terrain);
    node.iTaille = static_cast<std::int8_t>(size);
    node.iNiveauNode = level;
    node.iAncreX = 320;
    node.iAncreY = 200;
    node.cAncre = 0;
    if (IsPlanet(classe)) fnPlaceNode(bulle.pLNodes, node);
    node.iDegenes = InitialValue(partie, classe, size, level);
    AddTo(bulle.iDegenes, node.iDegenes);
    node.pLCarte.Add(DrawMap(partie, classe, terrain));
    node.OuvreA(iIdDieu);
    return &bulle.pLNodes.Add(std::move(node));
}

// Redraws radius and angle until the spot is clear of the obstacles. A planet of size 0 lands 120
// to 269 from the centre, one of size 3 lands 150 to 299. When no try succeeds, the last draw
// stays, even if it is too close to another node.
void fnPlaceNode(const RecordList<Node>& nodes, Node& node) {
    if (node.cClasseNode == NodeCentre) {
        node.iRayon = 0;
        return;
    }
    std::vector<Position> obstacles;
    for (const Node& other : nodes) {
        const bool inOrbit = other.cClasseNode != NodeSpecial && other.cClasseNode != NodeNursery;
        // Skipping its own number lets a node already in the list be placed again without blocking
        // itself.
        if (inOrbit && other.iIdent != node.iIdent) obstacles.push_back(PositionOf(other));
    }
    const int innermost = PlanetRadius[std::clamp<int>(node.iTaille, 0, NbTaillesNode - 1)] + Clearance;
    for (int tries = 0; tries < PlacementTries; ++tries) {
        IdleTick();
        node.iRayon = Rand() % OrbitSpread + innermost;
        node.dAzim = Rand() % 720 * HalfDegree;
        const auto clear = [place = PositionOf(node)](Position obstacle) {
            IdleTick();
            return IsClear(place, obstacle);
        };
        // An empty list accepts nothing, and uses up every draw.
        if (!nodes.empty() && std::ranges::all_of(obstacles, clear)) return;
    }
}

int ifnImagePlaneteNode(Node& node) {
    switch (node.cClasseNode) {
        case NodePlanete:
            if (node.iTypeNode < 1 || node.iTypeNode > NbTerrainsPlanete) {
                node.iTypeNode = static_cast<std::int8_t>(DrawTerrain());
            }
            // Four frames per terrain: terrain 1 with size 0 gives 6, terrain 10 with size 3 gives
            // 45. This stays clear of the centres' 2 to 5 and of `NodePlaneteSeconde`'s 50 to 53.
            return node.iTaille + NbTaillesNode * node.iTypeNode + 2;
        case NodePlaneteSeconde: return node.iTaille + 50;
        case NodeCentre: return node.iTaille + 2;
        default: return 0;
    }
}

int ifnComptePopsVivantes(const Node& node) {
    return node.pLPop.CountIf([](const Pop& pop) { return !pop.bMorte; });
}

int ifnComptePopsVivantesDieu(const Node& node, int iIdDieu) {
    return node.pLPop.CountIf([=](const Pop& pop) { return !pop.bMorte && pop.iIdDieu == iIdDieu; });
}

bool ifnNodeAPopRace(const Node& node, int iIdDieu, int iIdRace) {
    return node.pLPop.FindIf(
        [=](const Pop& pop) { return !pop.bMorte && pop.iIdDieu == iIdDieu && pop.iIdRace == iIdRace; });
}

int ifnCompteNodesVivants(const RecordList<Node>& nodes) {
    return nodes.CountIf([](const Node& node) { return !node.bDetruit; });
}

// In the god's own bubble the node number is ignored and the whole bubble is counted.
int ifnCompteNodesDieu(int iIdDieu, int iIdBulle, int iIdNode, const RecordList<Bulle>& bulles) {
    const Bulle* bulle = ifnRechBulle_Nr(iIdBulle, bulles);
    if (!bulle) return 0;
    if (iIdNode > 0 && bulle->iIdDieu != iIdDieu) {
        const Node* node = ifnRechNode_Nr(iIdNode, bulle->pLNodes);
        return node && node->iIdDieu == iIdDieu ? 1 : 0;
    }
    return bulle->pLNodes.CountIf([=](const Node& node) { return EstNodeDe(node, iIdDieu); });
}

int ifnTriNodesDieu(int iIdDieu, const RecordList<Bulle>& bulles, ListeTri& tri) {
    tri.Clear();
    for (const Bulle& bulle : bulles) {
        for (const Node& node : bulle.pLNodes) {
            if (EstNodeDe(node, iIdDieu)) fnAjouteTri(tri, bulle.iIdent, node.iIdent, 0, tri.Count() + 1);
        }
    }
    return tri.Count();
}

}  // namespace vanteris
