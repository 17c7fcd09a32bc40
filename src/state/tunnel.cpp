/*
 * Finds tunnels by the places their two ends touch, and adds tunnels to lists. The three single
 * searches run one shared scan that puts both ends of a tunnel to the test, and differ only in the
 * test they pass. `fnListeTunnels` has its own test, which narrows step by step, and fills a new
 * list through `ifnAjouteTunnel`.
 */
#include "state/tunnel.h"

#include "state/bulle.h"

namespace vanteris {
namespace {

template <class Predicate>
const Tunnel* FindByEnd(const RecordList<Tunnel>& tunnels, Predicate matches) {
    return tunnels.FindIf(
        [&](const Tunnel& tunnel) { return matches(tunnel.Bout1()) || matches(tunnel.Bout2()); });
}

// Without a node above 0 the whole bubble matches and the population is ignored. A population
// matches only through a city: an end that stops at the population has city 0 and is refused.
bool LiesIn(const Adresse& end, int iIdBulle, int iIdNode, int iIdPop) {
    if (end.iIdBulle != iIdBulle) return false;
    if (iIdNode <= 0) return true;
    return end.iIdNode == iIdNode && (iIdPop <= 0 || (end.iIdPop == iIdPop && end.iIdVille != 0));
}

}  // namespace

Tunnel& ifnAjouteTunnel(RecordList<Tunnel>& tunnels, Tunnel tunnel) {
    if (!tunnels.empty() && !tunnels.Find(tunnel.iIdent)) tunnel.iIdent = -1;
    return tunnels.Add(tunnel);
}

const Tunnel* fnRechTunnelVille(const Ville& ville, const RecordList<Tunnel>& tunnels) {
    return FindByEnd(tunnels, [&](const Adresse& end) { return end == AdresseDe(ville); });
}

const Tunnel* fnRechTunnelNode(const Node& node, const RecordList<Tunnel>& tunnels) {
    return FindByEnd(tunnels, [&](const Adresse& end) {
        return end.iIdBulle == node.iIdBulle && end.iIdNode == node.iIdent;
    });
}

const Tunnel* fnRechTunnelBulle(const Bulle& bulle, const RecordList<Tunnel>& tunnels) {
    return FindByEnd(tunnels, [&](const Adresse& end) { return end.iIdBulle == bulle.iIdent; });
}

RecordList<Tunnel> fnListeTunnels(int iIdBulle, int iIdNode, int iIdPop, const RecordList<Tunnel>& tunnels) {
    RecordList<Tunnel> found;
    for (const Tunnel& tunnel : tunnels) {
        for (const Adresse& end : {tunnel.Bout1(), tunnel.Bout2()}) {
            if (LiesIn(end, iIdBulle, iIdNode, iIdPop)) ifnAjouteTunnel(found, tunnel);
        }
    }
    return found;
}

}  // namespace vanteris
