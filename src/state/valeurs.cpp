/*
 * Works out faith income and upkeep for a population or a city, then adds up those of populations
 * through node, bubble and god. Two formulas do the arithmetic, and each larger place sums the
 * results of the smaller ones below it. Destroyed nodes and bubbles count as 0 on the way.
 */
#include "state/valeurs.h"

#include <cmath>

#include "state/partie.h"

namespace vanteris {
namespace {

// With a factor of 100, a score of 50 and civilisation 4, this gives 0.8 * (100 * 50 / 100 / 5 *
// 5) = 40. A god of type `DieuTumul` gains as much from a negative score as from a positive one.
double FaithValue(const Pop& pop, RecordList<Foi>& faith, const Dieu& dieu) {
    const double score = dfnScoreFoi(ifnRechFoiDieu(faith, dieu.iIdent));
    const double value = 0.8 * (pop.race.iFacteurFoi * score / 100 / 5 * (pop.iCivilisation + 1.0));
    return dieu.iTypeDieu == DieuTumul ? std::abs(value) : value;
}

// A tenth of the value, and up to twice that for a people of many cities or high civilisation.
double Upkeep(const Pop& pop, double value) {
    // The surcharge equals spread / (spread + 50): at a spread of 50 it is 0.5, so a value of 1000
    // costs 150. A spread of 0 is kept out of the division.
    const double spread = static_cast<double>(ifnCompteVillesVivantes(pop)) + pop.iCivilisation;
    const double surcharge = spread > 0 ? 1 / (50 / spread + 1) : 0;
    return value * (1 + surcharge) / 10;
}

double Sum(auto& list, auto value) {
    double sum = 0;
    for (auto& record : list) sum += value(record);
    return sum;
}

double SumLiveNodes(auto& bulle, auto value) {
    return Sum(bulle.pLNodes, [&](auto& node) { return node.bDetruit ? 0 : value(node); });
}

double SumOwnBubbles(const Dieu& dieu, auto value) {
    return Sum(PartieEnCours.pLBulles, [&](Bulle& bulle) {
        return bulle.bDetruite || bulle.iIdDieu != dieu.iIdent ? 0 : value(bulle);
    });
}

}  // namespace

double dfnValeurFoiPop(Pop& pop, const Dieu& dieu) { return FaithValue(pop, pop.pLFoi, dieu); }
double dfnValeurCoutPop(const Pop& pop) { return Upkeep(pop, ifnValeurHabitants(pop, pop.iPopu)); }
double dfnValeurNettePop(Pop& pop, const Dieu& dieu) {
    return dfnValeurFoiPop(pop, dieu) - dfnValeurCoutPop(pop);
}

double dfnValeurFoiVille(const Pop& pop, Ville& ville, const Dieu& dieu) {
    return ville.iIdPop == pop.iIdent ? FaithValue(pop, ville.pLFoi, dieu) : 0;
}

double dfnValeurCoutVille(const Pop& pop, const Ville& ville) {
    // The surcharge depends on the whole population's cities and civilisation, not on this city
    // alone.
    return ville.iIdPop == pop.iIdent ? Upkeep(pop, dfnValeurHabitants(pop, ville.iPopu)) : 0;
}

double dfnValeurNetteVille(const Pop& pop, Ville& ville, const Dieu& dieu) {
    return dfnValeurFoiVille(pop, ville, dieu) - dfnValeurCoutVille(pop, ville);
}

double dfnSommeFoiNode(Node& node, const Dieu& dieu) {
    return Sum(node.pLPop, [&](Pop& pop) { return dfnValeurFoiPop(pop, dieu); });
}

double dfnSommeCoutNode(const Node& node) { return Sum(node.pLPop, dfnValeurCoutPop); }

double dfnSommeFoiBulle(Bulle& bulle, const Dieu& dieu) {
    return SumLiveNodes(bulle, [&](Node& node) { return dfnSommeFoiNode(node, dieu); });
}

double dfnSommeCoutBulle(const Bulle& bulle) { return SumLiveNodes(bulle, dfnSommeCoutNode); }

double dfnSommeFoiDieu(const Dieu& dieu) {
    return SumOwnBubbles(dieu, [&](Bulle& bulle) { return dfnSommeFoiBulle(bulle, dieu); });
}

double dfnSommeCoutDieu(const Dieu& dieu) { return SumOwnBubbles(dieu, dfnSommeCoutBulle); }

}  // namespace vanteris
