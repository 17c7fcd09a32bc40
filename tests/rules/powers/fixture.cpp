/*
 * Builds the small world of the power tests, aims actions at it and counts what they wrote to the
 * orders file.
 */
#include "rules/powers/fixture.h"

#include "base/random.h"
#include "state/action_files.h"
#include "state/tumul.h"

namespace vanteris::test {

void PowersTest::Rebuild() {
    fnInitPartie(partie);
    AddRace(PlainRace);
    for (int power = 0; power <= LastPowerId; ++power) {
        Pouvoir& pouvoir = AddPower(power, 40);
        pouvoir.iCoutAchat = 500;
        pouvoir.iCoutMaint = 7;
        pouvoir.iDuree = 3;
    }
    // Numbers follow the order of creation, so these calls make the user god 1, the rival god 2
    // and chaos god 3.
    AddGod().cRang = 5;
    AddGod().cRang = 3;
    fnCreeDieuTumul(partie);
    User().iFluxDivin = 10000;

    Node& planet = *ifnCreeNode(partie, 1, Home(User()), NodePlanete, 1, 2, 2);
    ifnCreeNode(partie, 1, Home(User()), NodePlanete, 1, 0, 2);
    AddPlanet(Home(Rival()));
    Pop& people = AddPop(planet);
    AddCity(people, 3000);
    AddCity(people, 1100);
    AddCity(*ifnCreePop(2, planet, PlainRace, partie), 2000);
    // Emptied so that Journaled starts from 0 again.
    folder.Write(OrdersFile, "");
    // Seeded last, so that nothing done while building shifts the first draws.
    SeedRand(1);
}

Action PowersTest::Aim(int power, int kind, const Adresse& target, std::initializer_list<int> params) {
    Action action = UseOf(power, User(), kind, target);
    action.iIdDieuCible = 2;
    action.cRangDieu = 2;
    int number = 0;
    for (int param : params) action.Param(++number) = param;
    return action;
}

int PowersTest::Journaled() const {
    return static_cast<int>(folder.Read(OrdersFile).size() / ActionImageSize);
}

}  // namespace vanteris::test
