// The powers that make gods.

#include "base/names.h"
#include "base/saturate.h"
#include "rules/powers/routines.h"

namespace vanteris {

// `iParam1` to `iParam3`: its main domain and two more powers; `iParam4`: its portrait.
void fnPouvUtilise_CreationDieu(Partie& partie, const Action& action) {
    // The number comes from the action, not from a counter.
    Dieu& dieu = ifnCreeDieu(partie, action.iIdDieuCible, action.iIdBulleCible, DieuJoueur);
    dieu.szNom = action.szNomDieu;
    dieu.szIdZELM = action.szIdZELM;
    dieu.iPrimeAspect = action.iParam1;
    dieu.cClasseDieu = static_cast<std::int8_t>(action.iParam4);
    // A negative parameter means no power, while 0 is a valid number: 12, -1 and 0 add powers 12
    // and 0.
    for (int power : {action.iParam1, action.iParam2, action.iParam3}) {
        if (power >= 0) dieu.pLIdPouv.Add(power);
    }
}

int fnPouvUtilise_ImageMiroir(const Usage& use) {
    const Dieu* model = use.TargetGod();
    return model ? use.Done(ifnCopieDieuNouveau(*model, use.partie.pLDieux).iIdent) : NothingMade;
}

int fnPouvUtilise_ProjectionGuerre(const Usage& use) {
    return use.Done(ifnCopieDieuNouveau(use.user, use.partie.pLDieux).iIdent);
}

// `iParam1`: the bubble it looks at; `iParam2`: the percentage of the user's flux that it receives.
int fnPouvUtilise_Serviteur(const Usage& use) {
    Dieu& servant = ifnCopieDieuNouveau(use.user, use.partie.pLDieux);
    servant.iTypeDieu = DieuServiteur;
    // The servant starts as a copy of its master, so whatever must not exist twice is emptied
    // here.
    servant.pLObj.Clear();
    servant.pLIdPouvPerm.Clear();
    // Flux is moved, not created: at 30 percent of 1000, the servant gets 300 and the user keeps
    // 700. A percentage of 150 counts as 100.
    servant.iFluxDivin = MulDiv(use.user.iFluxDivin, std::clamp(use.action.iParam2, 0, 100), 100);
    servant.iSelBulle = use.action.iParam1;
    use.user.iFluxDivin -= servant.iFluxDivin;
    use.user.pLIdDieuxPantheon.Add(servant.iIdent);
    return use.Done();
}

int fnPouvUtilise_Ascension(const Usage& use) {
    constexpr int LoyaltyCap = 100;
    const Lieu lieu = use.TargetOrNursery();
    if (!lieu.ville) return 0;
    fnDeriveFoi(use.user.iIdent, lieu.ville->pLFoi, +1);
    // Loyalty gains a twentieth up to the cap: 98 gives 102.9, cut to 100.
    lieu.ville->iLoyaute = std::min(Saturate(lieu.ville->iLoyaute * 1.05), LoyaltyCap);

    // Unlike the servant, this god is built from a blank record and takes its class from the race
    // of the city's population.
    Dieu ascended;
    ascended.cClasseDieu = static_cast<std::int8_t>(lieu.pop->race.iRacePop);
    ascended.iTypeDieu = DieuGrandServiteur;
    ascended.iIdPere = use.user.iIdent;
    ascended.szNom = fnNomAleatoire(GenreNom::Dieu);
    // The pantheon needs the number of the stored god, so the god is added first. `ascended` has
    // been moved from by then.
    use.user.pLIdDieuxPantheon.Add(ifnAjouteDieu(use.partie.pLDieux, std::move(ascended)).iIdent);
    return use.Done();
}

}  // namespace vanteris
