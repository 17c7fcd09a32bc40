/*
 * Builds the rest of a world by running a fixed table of ten steps, which pass their results on
 * only through `Partie`. The order matters: the count of gods bounds the robots created, domains
 * are given before purchases are weighed, and the first people needs the planet made just before.
 * Most choices come from the one generator, so the number and order of draws are part of the
 * result: a draw added or dropped changes what follows it for the same seed.
 */
#include "rules/new_game.h"

#include "base/names.h"
#include "base/random.h"
#include "base/saturate.h"
#include "rules/execution.h"
#include "rules/powers/costs.h"
#include "rules/robots/candidates.h"
#include "state/partie.h"
#include "state/power_availability.h"
#include "state/tumul.h"

namespace vanteris {
namespace {

using Powers = std::vector<const Pouvoir*>;

// A robot's starting purchases leave it more than this.
constexpr int FluxFloor = 250;
// A race must be worth more than this: at exactly 50 it is refused.
constexpr double LeastValueOfFirstRace = 50;

// The pointers lead to the game's own records, so what a step writes through them stays. Each step
// that needs the list builds it again.
std::vector<Dieu*> Robots(Partie& partie) {
    std::vector<Dieu*> robots;
    for (Dieu& dieu : partie.pLDieux) {
        if (dieu.iTypeDieu == DieuRobot) robots.push_back(&dieu);
    }
    return robots;
}

// Bubbles without a known owner, or whose owner is no robot, are passed over. A robot with two
// bubbles is visited twice.
void ForEachRobotBubble(Partie& partie, void (*visit)(Partie&, Dieu&, Bulle&)) {
    for (Bulle& bulle : partie.pLBulles) {
        Dieu* owner = partie.pLDieux.Find(bulle.iIdDieu);
        if (owner && owner->iTypeDieu == DieuRobot) visit(partie, *owner, bulle);
    }
}

// The list must not be empty, since its size is the divisor; callers test that first.
int DrawAmong(const Powers& powers) { return powers[Rand() % powers.size()]->iIdent; }

// Turns opponents into gods by adding the player's. With a maximum of 8, 5 opponents give 6 gods
// and 8 give 8.
void ifnNouvellePartie_NbDieux(Partie& partie) {
    partie.iNbDieux = std::min(partie.iNbDieuxMax, SatAdd(partie.iNbDieux, 1));
}

// A number already taken is skipped, so the god that holds it keeps it and counts towards the
// total.
void fnNouvellePartie_DieuxRobots(Partie& partie) {
    for (int number = 1; number <= partie.iNbDieux; ++number) {
        if (!partie.pLDieux.Find(number)) ifnCreeDieu(partie, number, -1, DieuRobot).cInter = InterHautLieu;
    }
}

void fnNouvellePartie_Strategies(Partie& partie) {
    const std::vector<Dieu*> robots = Robots(partie);
    for (Dieu* robot : robots) {
        // Draws digits until each has come up once, repeats being thrown away: with three digits,
        // the draws 2, 2, 1, 3 give "213". The number of draws therefore varies.
        std::string digits;
        while (digits.size() < DefaultStrategy.size()) {
            const auto digit = static_cast<char>('1' + Rand() % DefaultStrategy.size());
            if (digits.find(digit) == std::string::npos) digits += digit;
        }
        // The first robot drops its own digits, but they have been drawn all the same, so the
        // robots after it get the same draws as if it had kept them.
        robot->cStrategie = robot == robots.front() ? DefaultStrategy : digits;
    }
}

// The first portrait of the domain that none of the game's first gods has.
std::optional<int> FreePortrait(int domain, const Partie& partie, const Dieu& chooser) {
    for (int portrait : PortraitsOfDomain(domain)) {
        const auto wearsIt = [&](const Dieu& dieu) {
            // The chooser's present portrait does not count as taken, or it could block its own
            // choice.
            return &dieu != &chooser && dieu.iIdent <= partie.iNbDieux && dieu.cClasseDieu == portrait;
        };
        if (!partie.pLDieux.FindIf(wearsIt)) return portrait;
    }
    return std::nullopt;
}

void fnNouvellePartie_Classes(Partie& partie) {
    const Powers domains = StartingPowers(partie, DepartDomaine);
    if (domains.empty()) return;
    for (Dieu* robot : Robots(partie)) {
        const auto freeIn = [&](int domain) { return FreePortrait(domain, partie, *robot); };
        // Guards the loop below, which would never end once the portraits of all the domains are
        // taken.
        const bool someFree = std::ranges::any_of(
            domains, [&](const Pouvoir* domain) { return freeIn(domain->iIdent).has_value(); });
        int domain = DrawAmong(domains);
        while (someFree && !freeIn(domain)) domain = DrawAmong(domains);

        const std::span<const int> portraits = PortraitsOfDomain(domain);
        // Used only when no portrait is free anywhere: the robot then shares the first one of its
        // domain, or takes 1 if the domain lists none.
        const int shared = portraits.empty() ? 1 : portraits.front();
        robot->cClasseDieu = static_cast<std::int8_t>(freeIn(domain).value_or(shared));
        robot->pLIdPouv.Add(domain);
    }
}

void fnNouvellePartie_Noms(Partie& partie) {
    for (Dieu* robot : Robots(partie)) robot->szNom = fnNomAleatoire(GenreNom::Dieu);
}

void fnNouvellePartie_PouvoirsDepart(Partie& partie) {
    const Powers secondDomains = StartingPowers(partie, DepartSecondDomaine);
    if (secondDomains.empty()) return;
    for (Dieu* robot : Robots(partie)) robot->pLIdPouv.Add(DrawAmong(secondDomains));
}

// By the scores of two classes of action, then by lot. Null when nothing is on offer.
const Pouvoir* BestPower(const Powers& offer, const Dieu& robot, const Partie& partie, ClasseAction first,
                         ClasseAction second) {
    // The lowest score comes first. The lot is a third key that only settles ties, yet one is
    // drawn for each power on offer, tied or not.
    ListeTri ranking;
    for (const Pouvoir* pouvoir : offer) {
        const auto score = [&](ClasseAction classe) {
            return ifnScoreAction(robot, {.cClasse = classe, .iIdPouvoir = pouvoir->iIdent}, partie);
        };
        fnAjouteTri(ranking, score(first), score(second), Rand() % 100, pouvoir->iIdent);
    }
    const Tri* best = ranking.At(1, OrdreTri::Croissant);
    return best ? partie.pLPouvoirs.Find(best->iIdent) : nullptr;
}

// The cheapest for nothing, then those that open the way to the most others.
void BuyStartingPowers(Dieu& robot, const Partie& partie) {
    // Prerequisites are checked once, before the gift, so a power that a purchase unlocks does not
    // join the offer.
    Powers offer = StartingPowers(partie, DepartAchat);
    std::erase_if(offer, [&](const Pouvoir* pouvoir) { return !ifnPrerequisPouv(robot, *pouvoir); });
    if (const Pouvoir* gift = BestPower(offer, robot, partie, ActionAchat, ActionPouvoirsRequerants))
        robot.pLIdPouv.Add(gift->iIdent);

    while (robot.iFluxDivin >= FluxFloor) {
        // Owned powers leave the offer on each turn, the gift included, so nothing is bought
        // twice.
        std::erase_if(offer,
                      [&](const Pouvoir* pouvoir) { return robot.pLIdPouv.Contains(pouvoir->iIdent); });
        const Pouvoir* best = BestPower(offer, robot, partie, ActionPouvoirsRequerants, ActionAchat);
        // Ends at the first best power that is too dear, without trying a cheaper one. With 400 of
        // flux, a cost of 149 leaves 251 and is paid; 150 would leave 250 and stops the purchases.
        if (!best || SatSub(robot.iFluxDivin, best->iCoutAchat) <= FluxFloor) return;
        robot.pLIdPouv.Add(best->iIdent);
        robot.iFluxDivin = SatSub(robot.iFluxDivin, best->iCoutAchat);
    }
}

void fnNouvellePartie_AchatPouvoirs(Partie& partie) {
    for (Dieu* robot : Robots(partie)) BuyStartingPowers(*robot, partie);
}

// Every robot starts on the same kind of planet. It still draws the two angles and the thirty lots of a
// choice among planets, which are part of what a seed stands for.
void CreateFirstNode(Partie& partie, Dieu& robot, Bulle& bulle) {
    constexpr int Draws = 2 + 30;
    constexpr int Terrain = 2, Size = 2, Level = 2;
    for (int draw = 0; draw < Draws; ++draw) Rand();
    // With several bubbles, the selection ends on the node of the last one visited.
    robot.iSelNode = ifnCreeNode(partie, robot.iIdent, bulle, NodePlanete, Terrain, Size, Level)->iIdent;
}

// The race that brings most, then the cheapest. It is charged even when the robot cannot pay.
void CreateFirstPop(Partie& partie, Dieu& robot, Bulle& bulle) {
    // Takes the first node that is not a centre. Without one, or without the creation power, the
    // robot starts with no people.
    const Node* node = bulle.pLNodes.FindIf([](const Node& any) { return any.cClasseNode != NodeCentre; });
    const Pouvoir* creation = partie.pLPouvoirs.Find(PouvCreationPop);
    if (!node || !creation) return;

    RecordList<Action> actions;
    ListeTri ranking;
    for (const DefRace& race : partie.pLRaces) {
        const double value = dfnValeurRaceDieu(race, robot);
        if (!RobotMayCreate(race, robot, *node) || value <= LeastValueOfFirstRace) continue;
        Action action = ActionOf(NewPopulation(*creation, race, bulle, *node), robot);
        action.dParam1 = node->dAncreTang;
        // The score ranks first, then the value, negated because the order is increasing: 80
        // becomes -80 and passes before -60. The cost comes last. Each entry carries the number
        // its action got in `actions`, so both lists must be handed over together.
        fnAjouteTri(ranking, ifnScoreAction(robot, action, partie), -value, ifnCoutAction(action, partie),
                    ifnAjouteAction(actions, action));
    }
    ifnRobotJoueMeilleure(robot, partie, actions, ranking);
}

void fnNouvellePartie_PremierNode(Partie& partie) { ForEachRobotBubble(partie, CreateFirstNode); }
void fnNouvellePartie_PremierePop(Partie& partie) { ForEachRobotBubble(partie, CreateFirstPop); }

constexpr std::array<void (*)(Partie&), 10> Steps = {
    ifnNouvellePartie_NbDieux,      fnNouvellePartie_DieuxRobots,
    fnNouvellePartie_Strategies,    fnNouvellePartie_Classes,
    fnNouvellePartie_Noms,          fnNouvellePartie_PouvoirsDepart,
    fnNouvellePartie_AchatPouvoirs, fnNouvellePartie_PremierNode,
    fnNouvellePartie_PremierePop,   [](Partie& partie) { fnCreeDieuTumul(partie); },
};

}  // namespace

Powers StartingPowers(const Partie& partie, int cDepart) {
    Powers powers = PowersInOrder(partie.pLPouvoirs, OrdrePouv::Insertion);
    std::erase_if(powers, [=](const Pouvoir* pouvoir) { return pouvoir->cDepart != cDepart; });
    return powers;
}

std::span<const int> PortraitsOfDomain(int power) {
    // The search stops short of the last domain, so an unknown power lands on that last row
    // without a separate test. With 11 domains that is row 10.
    const auto domain = std::find(aiPouvoirsClasse.begin(), aiPouvoirsClasse.end() - 1, power);
    const auto& row = aiApparences[domain - aiPouvoirsClasse.begin()];
    // A row may be shorter than its array: the first entry below 1 ends it.
    return {row.begin(), std::ranges::find_if(row, [](int portrait) { return portrait < 1; })};
}

int ifnNouvellePartie(Partie& partie, int step) {
    // Ten steps make this 11. Step 10 returns 11, and the call with 11 does nothing but return 0,
    // so the count given for `CountSteps` includes that closing call.
    constexpr int EndMarker = Steps.size() + 1;
    if (step == CountSteps) return EndMarker;
    if (step == EndMarker) return 0;
    if (step < 1 || step > EndMarker) return step;
    Steps[step - 1](partie);
    return step + 1;
}

void GenerateGame(Partie& partie) {
    // Starting at 1 matters: a number beyond the end marker comes back unchanged and would loop
    // for ever.
    for (int step = 1; step > 0;) step = ifnNouvellePartie(partie, step);
}

}  // namespace vanteris
