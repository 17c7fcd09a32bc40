// The life of permanent powers from turn to turn.

#include "rules/powers/effects.h"
#include "rules/turn/phases.h"
#include "rules/turn/walks.h"

namespace vanteris {
namespace {

constexpr int FullEnergy = 100;

// Only the given god's powers change. A reducible one takes the percentage in place of its last
// one, not on top of it: at 60 it holds 60, whatever it held before. One that cannot be reduced is
// switched off instead.
void fnReduitPouvPermListe(RecordList<PouvPerm>& list, int iIdDieu, int percentage) {
    for (PouvPerm& pouvPerm : list) {
        if (pouvPerm.iIdDieu != iIdDieu) continue;
        if (pouvPerm.bReduisible == 1) {
            pouvPerm.iPourcentActif = percentage;
        } else {
            pouvPerm.bActif = 0;
        }
    }
}

// A reduced power stays reduced.
void fnActivePouvPermListe(RecordList<PouvPerm>& list) {
    for (PouvPerm& pouvPerm : list) pouvPerm.bActif = 1;
}

// A negative duration never ends.
void fnDecompteDureePouvPerm(RecordList<PouvPerm>& list) {
    // Removal comes before the countdown, so a power that drops from 1 to 0 here stays in its list
    // until the next call removes it. The other way round, it would go one call sooner.
    list.RemoveIf([](const PouvPerm& pouvPerm) { return pouvPerm.iDuree == 0; });
    for (PouvPerm& pouvPerm : list) {
        if (pouvPerm.iDuree > 0) --pouvPerm.iDuree;
    }
}

// The lists of the world, of the gods and of their nurseries.
void ForEachList(Partie& partie, void (*visit)(RecordList<PouvPerm>&)) {
    const auto visitSite = [visit](Site& site, const Adresse&) { visit(site.pLPouvPerm); };
    for (Bulle& bulle : partie.pLBulles) ForEachSite(bulle, visitSite);
    for (Dieu& dieu : partie.pLDieux) {
        visit(dieu.pLIdPouvPerm);
        // Nursery nodes hang from their god, not from a bubble of the world, so the walk above
        // does not reach them.
        for (Node& node : dieu.pLNursery) ForEachSite(BulleNursery, node, visitSite);
    }
}

}  // namespace

void fnFinTour_ReduitPouvPerm(Partie& partie) {
    for (Bulle& bulle : partie.pLBulles) {
        // At 100 or more the powers are left as they are, including a percentage set earlier.
        if (bulle.iNrjImpos >= FullEnergy) continue;
        ForEachSite(bulle, [&](Site& site, const Adresse&) {
            fnReduitPouvPermListe(site.pLPouvPerm, bulle.iIdDieu, bulle.iNrjImpos);
        });
    }
}

void fnFinTour_EffetsPouvPerm(Partie& partie) {
    const auto applyEffects = [&](const Site& site, const Adresse& adresse) {
        for (const PouvPerm& pouvPerm : site.pLPouvPerm) {
            // A power whose god is no longer in the list is passed over, but keeps its record.
            if (!partie.pLDieux.Find(pouvPerm.iIdDieu)) continue;
            Action action;
            action.iIdPouvoir = pouvPerm.iIdPouv;
            action.iIdDieu = pouvPerm.iIdDieu;
            ViseAdresse(action, adresse);
            fnPouvPermTour(pouvPerm.iIdPouv, partie, action);
        }
    };
    for (Bulle& bulle : partie.pLBulles) ForEachSite(bulle, applyEffects);
}

void fnFinTour_ActivePouvPerm(Partie& partie) { ForEachList(partie, fnActivePouvPermListe); }

void fnFinTour_DureePouvPerm(Partie& partie) { ForEachList(partie, fnDecompteDureePouvPerm); }

void fnFinTour_MajPouvPerm(Partie& partie) {
    fnFinTour_ReduitPouvPerm(partie);
    fnFinTour_DureePouvPerm(partie);
}

}  // namespace vanteris
