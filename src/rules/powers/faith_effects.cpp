// The powers that work on the believers of a city.

#include "base/saturate.h"
#include "base/settings.h"
#include "base/text.h"
#include "platform/system.h"
#include "rules/powers/parameters.h"
#include "rules/powers/routines.h"

namespace vanteris {
namespace {

// The other gods of the city take their share of the change, and the population follows its city. The
// inhabitants' counts do not move.
int ApplyFaithChange(const Usage& use, const Lieu& lieu, const Foi& change) {
    if (change != Foi{.iIdDieu = use.user.iIdent}) {
        // Without a record of its own, the user would change everybody's faith but its own.
        ifnRechFoiDieu(lieu.ville->pLFoi, use.user.iIdent);
        ifnRechFoiDieu(lieu.pop->pLFoi, use.user.iIdent);
    }
    ChangeFoiVille(*lieu.pop, *lieu.ville, change);
    return use.Done();
}

// Empty when the city exists and knows the user.
std::string WhatIsMissing(const Usage& use) {
    const auto missing = [](std::string_view level, int number) {
        return Format(FromUtf8("Erreur sur n° de %s cible: %d"), level, number);
    };
    const Lieu lieu = use.Target();
    if (!lieu.bulle) return missing("bulle", use.action.iIdBulleCible);
    if (!lieu.node) return missing("node", use.action.iIdNodeCible);
    if (!lieu.pop) return missing("pop", use.action.iIdPopCible);
    if (!lieu.ville) return missing("ville", use.action.iIdVilleCible);
    return ifnTrouveFoiDieu(use.user.iIdent, lieu.ville->pLFoi) ? "" : "Erreur sur foi";
}

}  // namespace

int ChangeUnbelievers(const Usage& use, int Foi::*level, Fate fate) {
    const Lieu lieu = use.Target();
    if (!lieu.ville) return 0;
    const Foi* foi = ifnTrouveFoiDieu(use.user.iIdent, lieu.ville->pLFoi);
    const int all = foi ? foi->*level : 0;
    const int count = fate == Fate::OneConverted ? 1 : all;

    Foi change{.iIdDieu = use.user.iIdent};
    change.*level = SatSub(0, count);
    if (fate != Fate::Destroyed) change.fideles = count;
    return ApplyFaithChange(use, lieu, change);
}

int fnPouvUtilise_DestructHeret(const Usage& use) {
    const std::string error = WhatIsMissing(use);
    if (error.empty()) return ChangeUnbelievers(use, &Foi::heretiques, Fate::Destroyed);
    if (cDebug > 0) platform::ShowBox("fnPouvUtilise_DestructHeret", error, platform::BoxKind::Information);
    return 0;
}

int fnPouvUtilise_ImplanteFoi(const Usage& use) {
    const Lieu lieu = use.Target();
    return lieu.ville ? ApplyFaithChange(use, lieu, {.iIdDieu = use.user.iIdent, .adorateurs = 1}) : 0;
}

int fnPouvUtilise_FoiContreLoyaute(const Usage& use) {
    Ville* ville = use.Target().ville;
    if (!ville) return 0;
    fnDeriveFoi(use.user.iIdent, ville->pLFoi, +1);
    ville->iLoyaute = std::max(Saturate(ville->iLoyaute * 0.95), 0);
    return use.Done();
}

int fnPouvUtilise_Revelation(const Usage& use) {
    Site* site = TargetSite(use.Target(), use.action.iTypeCible);
    if (!site) return 0;
    site->pLIdDieuxAutorises.Add(use.user.iIdent);
    return use.Done();
}

}  // namespace vanteris
