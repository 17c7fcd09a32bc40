/*
 * Builds small game worlds in the global `PartieEnCours`. Because the game and the selection
 * outlive a test, they are reset both before and after it. The builders stack up: a god brings its
 * bubble and nursery, a planet goes into a bubble, a population onto a planet and a city into a
 * population, and `Settle` runs that chain from the planet on.
 */
#include "support/world.h"

#include "base/random.h"
#include "state/reseau.h"
#include "state/tumul.h"

namespace vanteris::test {
namespace {

void ResetGame() {
    fnLiberePartie(PartieEnCours);
    iSelDieu = iSelBulle = iSelNode = iSelPop = iSelRace = iSelVille = iIdDieuCible = -1;
    cInter = cInterSuivant = cCptInter = 0;
    acPileInter = {};
    ActionCourante = {};
    bInterDirect = bModeObjet = bCouleursFoi = bServeur = bPartieReseau = bAlerteTumul = false;
    iIdDieuReseau = -1;
    szRepEchange.clear();
    SeedRand(1);
}

}  // namespace

WorldTest::WorldTest() {
    ResetGame();
    AddRace(PlainRace);
}

WorldTest::~WorldTest() { ResetGame(); }

DefRace& WorldTest::AddRace(int number) {
    DefRace race;
    race.iIdent = race.iRacePop = number;
    race.iValeurRace = 100;
    race.iPopuDepart = 1000;
    race.iFacteurFoi = 10;
    return partie.pLRaces.Add(race);
}

Pouvoir& WorldTest::AddPower(int number, int useCost) {
    Pouvoir pouvoir;
    pouvoir.iIdent = number;
    // A type other than the innate one, so that gods created later do not start out with the
    // power.
    pouvoir.cTypePouv = TypePouvInne + 1;
    pouvoir.iCoutUsage = useCost;
    return partie.pLPouvoirs.Add(pouvoir);
}

Dieu& WorldTest::AddGod(int kind, std::string_view name) {
    Dieu& dieu = ifnCreeDieu(partie, -1, -1, kind);
    dieu.szNom = name;
    return dieu;
}

Dieu& WorldTest::AddPlayer() {
    pMemDieu = &AddGod(DieuJoueur, "Player");
    iSelDieu = pMemDieu->iIdent;
    return *pMemDieu;
}

Bulle& WorldTest::Home(const Dieu& dieu) {
    // The god must own a bubble, since the search result is dereferenced as it is.
    return *partie.pLBulles.FindIf([&](const Bulle& bulle) { return bulle.iIdDieu == dieu.iIdent; });
}

Node& WorldTest::AddPlanet(Bulle& bulle) {
    return *ifnCreeNode(partie, bulle.iIdDieu, bulle, NodePlanete, 1, 1, 1);
}

Pop& WorldTest::AddPop(Node& node, int race) { return *ifnCreePop(node.iIdDieu, node, race, partie); }

Ville& WorldTest::AddCity(Pop& pop, int inhabitants) {
    // The node is found from the population's address. The owner is passed along because the
    // population may live in its nursery.
    Node& node = *TrouveLieu(partie, AdresseDe(pop), partie.pLDieux.Find(pop.iIdDieu)).node;
    return ifnFondeVille(node, pop, inhabitants, partie);
}

Lieu WorldTest::Settle(const Dieu& dieu, int inhabitants) {
    // The place is looked up last, from the address of the finished city.
    return TrouveLieu(partie, AdresseDe(AddCity(AddPop(AddPlanet(Home(dieu))), inhabitants)));
}

Lieu WorldTest::SettleNursery(Dieu& dieu, int inhabitants) {
    return TrouveLieu(partie, AdresseDe(AddCity(AddPop(*dieu.pLNursery.First()), inhabitants)), &dieu);
}

Action WorldTest::UseOf(int power, const Dieu& dieu, int targetKind, const Adresse& target) {
    Action action{.cClasse = ActionPouvoir,
                  .iIdPouvoir = power,
                  .iTypeCible = targetKind,
                  .iIdDieu = dieu.iIdent,
                  .iIdDieuCible = dieu.iIdent,
                  .cRangDieu = dieu.cRang};
    ViseAdresse(action, target);
    return action;
}

}  // namespace vanteris::test
