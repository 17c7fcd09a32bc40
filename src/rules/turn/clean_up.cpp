// What the turn leaves behind: destroyed places, eliminated gods and the journals of actions.

#include <vector>

#include "rules/messages/message_files.h"
#include "rules/turn/phases.h"
#include "rules/turn/walks.h"
#include "state/reseau.h"

namespace vanteris {
namespace {

// The record of an eliminated god outlives so many clean-ups, which its `cEtat` counts.
constexpr int CleanUpsOutlived = 3;
constexpr int NoOwner = -1;

void AnnounceDeparture(const Dieu& departed, Partie& partie) {
    for (const Dieu& dieu : partie.pLDieux) {
        if (!dieu.pLIdDieuxConnus.Contains(departed.iIdent)) continue;
        fnRazVarMsg(partie.iCptTour);
        VarMsg.iIdDieuA = departed.iIdent;
        EcrireVarMsg(dieu.iIdent, "IN001001", partie);
    }
}

class CleanUp {
public:
    explicit CleanUp(Partie& partie) : partie_(partie) {}

    void Run() {
        for (const Dieu& dieu : partie_.pLDieux) {
            if (!dieu.bElimine || dieu.cEtat != 0) continue;
            departed_.Add(dieu.iIdent);
            AnnounceDeparture(dieu, partie_);
        }
        Sweep(partie_.pLBulles, fnSupprimeBulle);
        Sweep(partie_.pLDieux, fnSupprimeDieu);
    }

private:
    // Cleans every record, then deletes those that are not to stay.
    template <class Record>
    void Sweep(RecordList<Record>& list, void (*remove)(RecordList<Record>&, int, Partie&)) {
        std::vector<int> gone;
        ForEach(list, [&](Record& record) {
            if (!CleanAndKeep(record)) gone.push_back(record.iIdent);
        });
        for (int number : gone) remove(list, number, partie_);
    }

    bool CleanAndKeep(Bulle& bulle) {
        if (bulle.bDetruite) return false;
        CleanLand(bulle);
        // Unlike a city, a destroyed node stays in the running sums for as long as it is listed.
        for (const Node& node : bulle.pLNodes) {
            if (node.bDetruit)
                Lieu{.bulle = &bulle}.AjouteAuxSommes(-std::int64_t{node.iPopu},
                                                      -std::int64_t{node.iDegenes});
        }
        Sweep(bulle.pLNodes, fnSupprimeNode);
        return true;
    }

    bool CleanAndKeep(Node& node) {
        if (node.bDetruit) return false;
        CleanLand(node);
        Sweep(node.pLPop, fnSupprimePop);
        return true;
    }

    bool CleanAndKeep(Pop& pop) {
        if (pop.bMorte) return false;
        CleanPeople(pop);
        Sweep(pop.pLVilles, fnSupprimeVille);
        return true;
    }

    bool CleanAndKeep(Ville& ville) {
        CleanPeople(ville);
        return !ville.bDetruite;
    }

    bool CleanAndKeep(Dieu& dieu) {
        if (!dieu.bElimine) {
            DropPowers(dieu.pLIdPouvPerm);
            return true;
        }
        // A beaten host goes on resolving the turns of the others.
        if (dieu.cEtat >= CleanUpsOutlived) return bServeur && dieu.iIdent == iIdDieuReseau;
        ++dieu.cEtat;
        return true;
    }

    void CleanLand(Site& site) {
        site.bNouveau = 0;
        DropPowers(site.pLPouvPerm);
        if (!partie_.pLDieux.Find(site.iIdDieu)) site.iIdDieu = NoOwner;
    }

    void CleanPeople(Communaute& people) {
        people.bNouveau = 0;
        DropPowers(people.pLPouvPerm);
        for (int iIdDieu : departed_) fnSupprimeFoi(people.pLFoi, iIdDieu);
    }

    void DropPowers(RecordList<PouvPerm>& list) const {
        list.RemoveIf([this](const PouvPerm& pouvPerm) { return departed_.Contains(pouvPerm.iIdDieu); });
    }

    Partie& partie_;
    Ident departed_;  // eliminated this turn
};

void EmptyJournals(RecordList<Node>& nodes) {
    for (Node& node : nodes) {
        if (node.cClasseNode == NodeCentre) continue;
        ForEachSite(node.iIdBulle, node, [](Site& site, const Adresse&) { site.pLActions.Clear(); });
    }
}

void fnVideActionsBulles(RecordList<Bulle>& bulles) {
    for (Bulle& bulle : bulles) {
        EmptyJournals(bulle.pLNodes);
        bulle.pLActions.Clear();
    }
}

}  // namespace

void fnFinTour_Nettoyage(Partie& partie) { CleanUp(partie).Run(); }

// The gods' own journals and those of the centres are kept.
void fnFinTour_VideActions(Partie& partie) {
    fnVideActionsBulles(partie.pLBulles);
    for (Dieu& dieu : partie.pLDieux) EmptyJournals(dieu.pLNursery);
}

}  // namespace vanteris
