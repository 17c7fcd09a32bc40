// What peoples believe: the effects of their requests, the waning of faith, and conversions.

#include "base/saturate.h"
#include "rules/turn/news.h"
#include "rules/turn/phases.h"
#include "rules/turn/walks.h"

namespace vanteris {
namespace {

// What each request adds to faith and to loyalty when satisfied, and takes from them when not.
constexpr int PercentPerRequest = 10;
constexpr int CredoStep = 10;
// Faith wanes only in older populations.
constexpr int AgeOfInnocence = 5;

void fnCredoSuites(const Ident& keys, RecordList<Credo>& credo) {
    for (int key : keys) {
        const Credo* article = credo.Find(key);
        fnAjouteCredo(credo, key, article ? SatAdd(article->iValeur, CredoStep) : 0);
    }
}

// Also moves the population's credo. Returns the percentage of its faith and loyalty that the city is left
// with.
double WeighRequests(const Ville& ville, Pop& pop, const Dieu* dieu, const Partie& partie) {
    double percent = 100;
    for (const Demande& demande : ville.pLDemandes) {
        const ParamDemande* row = ifnRechParamDemande_Code(demande.aczIdMess, partie.pLParamsDemandes);
        if (!row) continue;
        const bool satisfied = dieu && ifnDemandeSatisfaite(demande, ville.pLActions, *dieu, partie);
        // Both lists of an outcome strengthen their articles.
        fnCredoSuites(satisfied ? row->pLIdCredoModifOKPlus : row->pLIdCredoModifNOKPlus, pop.pLCredo);
        fnCredoSuites(satisfied ? row->pLIdCredoModifOKMoins : row->pLIdCredoModifNOKMoins, pop.pLCredo);
        percent = (100 + (satisfied ? PercentPerRequest : -PercentPerRequest)) * percent / 100;
    }
    return percent;
}

// A tenth of the pious, of the faithful and of the schismatics each slip one level. The tenths are those of
// the city's first record, whichever god that is. Another god's record hardly wanes, and would dig the same
// hole every turn: so the city's god never loses more than it has, nor sinks by another's negative levels.
void fnDeriveFoiVille(Pop& pop, Ville& ville) {
    const Foi& first = *ville.pLFoi.First();
    const Foi& own = ifnRechFoiDieu(ville.pLFoi, ville.iIdDieu);
    const auto slipping = [&](int Foi::*level) {
        return std::clamp(first.*level / 10, std::min(own.*level / 10, 0), std::max(own.*level, 0));
    };
    const int fromPious = slipping(&Foi::pieux);
    const int fromFaithful = slipping(&Foi::fideles);
    const int fromSchismatics = slipping(&Foi::schismatiques);
    ChangeFoiVille(pop, ville,
                   {.iIdDieu = ville.iIdDieu,
                    .pieux = -fromPious,
                    .fideles = fromPious - fromFaithful,
                    .schismatiques = fromFaithful - fromSchismatics,
                    .athees = fromSchismatics});
}

// Tells the god of a city whose faith has just dropped, or else is low.
void ReportFaith(Partie& partie, Pop& pop, Ville& ville, double scoreBefore) {
    const auto tell = [&](std::string_view message) {
        Tell(partie, ville.iIdDieu, message, AdresseDe(ville));
    };
    const Foi& foi = ifnRechFoiDieu(ville.pLFoi, pop.iIdDieu);
    const double change = (dfnScoreFoi(foi) - scoreBefore) / (scoreBefore + 1);
    if (change < -0.1) return tell(change < -0.5 ? "E0010101" : "E0010201");

    // 1 for a wholly pious city.
    const int people = ifnTotalFoi(foi);
    const double fervour = people == 0 ? 1 : dfnScoreFoi(foi) / (15.0 * people);
    if (fervour >= 0.5) return;
    const bool veryLow = fervour < 0.3;
    tell(veryLow ? "E0020101" : "E0020201");
    if (foi.schismatiques > 0) Plead(pop, PleaSchismatics);
    if (foi.athees > 0) Plead(pop, PleaAtheists);
    if (foi.heretiques > 0 && !veryLow) Plead(pop, PleaHeretics);
}

// Of equal faiths, the oldest wins.
void FollowStrongestFaith(Pop& pop) {
    if (pop.pLFoi.empty()) return;
    const int iIdDieu = std::ranges::max_element(pop.pLFoi, {}, dfnScoreFoi)->iIdDieu;
    if (iIdDieu != pop.iIdDieu) DonnePopA(pop, iIdDieu);
}

}  // namespace

void fnFinTour_Credo(Partie& partie) {
    ForEachLivingPop(partie, [&](const Lieu& lieu) {
        Pop& pop = *lieu.pop;
        const Dieu* dieu = partie.pLDieux.Find(pop.iIdDieu);
        // Wide enough to hold the product of two ints exactly.
        long double loyalty = 0;
        long double inhabitants = 0;
        ForEach(pop.pLVilles, [&](Ville& ville) {
            if (ville.bDetruite) return;
            const double percent = WeighRequests(ville, pop, dieu, partie);
            // The population's own faith does not follow: its income would compound every turn.
            fnDeriveFoi(ville.iIdDieu, ville.pLFoi, Saturate(percent - 100));
            ville.iLoyaute = Saturate(ville.iLoyaute * percent / 100);
            loyalty += static_cast<long double>(ville.iLoyaute) * ville.iPopu;
            inhabitants += ville.iPopu;
        });
        if (inhabitants > 0) pop.iLoyaute = Saturate(static_cast<double>(loyalty / inhabitants));
    });
}

void fnFinTour_Foi(Partie& partie) {
    ForEachPop(partie, [&](const Lieu& lieu) {
        Pop& pop = *lieu.pop;
        ForEach(pop.pLVilles, [&](Ville& ville) {
            if (ville.bDetruite || ville.iPopu < 1) return;
            const double scoreBefore = dfnScoreFoi(ifnRechFoiDieu(ville.pLFoi, ville.iIdDieu));
            if (pop.iAge > AgeOfInnocence) fnDeriveFoiVille(pop, ville);
            ReportFaith(partie, pop, ville, scoreBefore);
        });
        FollowStrongestFaith(pop);
    });
}

}  // namespace vanteris
