// Deleting a place, or a god with its nursery, takes the tunnels of its cities along.

#include "state/partie.h"

namespace vanteris {
namespace {

void CutTunnels(Partie& partie, const Ville& ville) {
    if (!fnRechTunnelVille(ville, partie.pLTunnels)) return;
    // A remembered copy has the numbers of the real city.
    const Adresse adresse = AdresseDe(ville);
    if (TrouveLieu(partie, adresse, partie.pLDieux.Find(ville.iIdDieu)).ville != &ville) return;

    partie.pLTunnels.RemoveIf([&](const Tunnel& tunnel) {
        // Every nursery is bubble 0: there, only the tunnel's maker tells whose city is meant.
        if (adresse.iIdBulle == BulleNursery && tunnel.iIdDieu != ville.iIdDieu) return false;
        return tunnel.Bout1() == adresse || tunnel.Bout2() == adresse;
    });
}

const auto& Children(const Pop& pop) { return pop.pLVilles; }
const auto& Children(const Node& node) { return node.pLPop; }
const auto& Children(const Bulle& bulle) { return bulle.pLNodes; }
const auto& Children(const Dieu& dieu) { return dieu.pLNursery; }

template <class Parent>
void CutTunnels(Partie& partie, const Parent& parent) {
    for (const auto& child : Children(parent)) CutTunnels(partie, child);
}

template <class T>
void Delete(RecordList<T>& list, int number, Partie& partie) {
    if (const T* record = list.Find(number)) {
        CutTunnels(partie, *record);
        list.Erase(*record);
    }
}

}  // namespace

void fnSupprimeVille(RecordList<Ville>& villes, int number, Partie& partie) {
    Delete(villes, number, partie);
}
void fnSupprimePop(RecordList<Pop>& pops, int number, Partie& partie) { Delete(pops, number, partie); }
void fnSupprimeNode(RecordList<Node>& nodes, int number, Partie& partie) { Delete(nodes, number, partie); }
void fnSupprimeBulle(RecordList<Bulle>& bulles, int number, Partie& partie) {
    Delete(bulles, number, partie);
}
void fnSupprimeDieu(RecordList<Dieu>& dieux, int number, Partie& partie) { Delete(dieux, number, partie); }

}  // namespace vanteris
