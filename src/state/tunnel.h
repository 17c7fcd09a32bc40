#pragma once

#include "base/record_list.h"
#include "state/lieu.h"

namespace vanteris {

// A link between two places. Each end goes as far down as its numbers are not 0.
struct Tunnel {
    int iIdent = -1;
    int iIdBulle1 = 0, iIdNode1 = 0, iIdPop1 = 0, iIdVille1 = 0;
    int iIdBulle2 = 0, iIdNode2 = 0, iIdPop2 = 0, iIdVille2 = 0;
    int iIdDieu = -1;  // who made it
    int iReserveTunnel = 0;

    Adresse Bout1() const { return {iIdBulle1, iIdNode1, iIdPop1, iIdVille1}; }
    Adresse Bout2() const { return {iIdBulle2, iIdNode2, iIdPop2, iIdVille2}; }
};

// The common add, except that only the first tunnel of a list keeps a number of its own choosing.
Tunnel& ifnAjouteTunnel(RecordList<Tunnel>& tunnels, Tunnel tunnel);
inline void fnSupprimeTunnel(RecordList<Tunnel>& tunnels, int number) { tunnels.Remove(number); }

// The first tunnel with an end at the city, or anywhere in the node or the bubble.
const Tunnel* fnRechTunnelVille(const Ville& ville, const RecordList<Tunnel>& tunnels);
const Tunnel* fnRechTunnelNode(const Node& node, const RecordList<Tunnel>& tunnels);
const Tunnel* fnRechTunnelBulle(const Bulle& bulle, const RecordList<Tunnel>& tunnels);

// Copies of the tunnels with an end in the bubble; with a node above 0, on that node; with a population above
// 0 as well, in one of its cities. The copies are renumbered, and a tunnel whose two ends match may come
// twice.
RecordList<Tunnel> fnListeTunnels(int iIdBulle, int iIdNode, int iIdPop, const RecordList<Tunnel>& tunnels);

}  // namespace vanteris
