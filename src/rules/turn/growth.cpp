// How peoples develop: numbers, race, health and technology.

#include "rules/turn/growth.h"

#include <cmath>
#include <limits>

#include "base/random.h"
#include "base/saturate.h"
#include "rules/turn/news.h"
#include "rules/turn/phases.h"
#include "rules/turn/walks.h"

namespace vanteris {
namespace {

constexpr int SmallestCapacity = 1000;
// What one rank of fertility or sterility changes.
constexpr double FertilityStep = 0.2;
// An epidemic level counts ten-thousandths.
constexpr int EpidemicScale = 10000;

// What a population needs before it may leave a level of technology.
struct TechnologyStep {
    int age;
    int inhabitants;
};
// The row is the level being left: going from 3 to 4 takes an age of 6 and 3000 inhabitants.
constexpr std::array<TechnologyStep, CaracMax + 1> TechnologySteps = {{
    {1, 1},
    {2, 1000},
    {4, 2000},
    {6, 3000},
    {8, 5000},
    {12, 8000},
    {18, 13000},
    {26, 21000},
    {36, 34000},
    {48, 55000},
    {64, 89000},
    {80, 144000},
    {98, 377000},
}};

bool Knows(const Dieu* dieu, PowerId power) { return dieu && dieu->pLIdPouv.Contains(power); }

double RanksInForce(PowerId power, const Node& node) {
    double ranks = 0;
    for (const PouvPerm& pouvPerm : node.pLPouvPerm) {
        // Powers of the same kind add up, each weighted by its active share: rank 3 at 50 percent
        // counts for 1.5.
        if (pouvPerm.iIdPouv == power)
            ranks += pouvPerm.cRang * static_cast<double>(pouvPerm.iPourcentActif) / 100;
    }
    return ranks;
}

// Below 0 where sterility prevails.
double Fertility(const Node& node) {
    return RanksInForce(PouvFertilite, node) - RanksInForce(PouvSterilite, node);
}

struct Crowding {
    double inhabitants = 0;
    double density = 1;
};

// Destroyed cities count too.
Crowding CrowdingOf(const Pop& pop) {
    Crowding crowding;
    double sizes = 0;
    for (const Ville& ville : pop.pLVilles) {
        crowding.inhabitants += ville.iPopu;
        // Sizes start at 0, so the 1 makes the smallest city count as one unit of room.
        sizes += ville.cTaille + 1;
    }
    // The number of cities weighs twice, by itself and through the sum of sizes: two cities of
    // size 0 with a capacity of 1000 make a divisor of 4000, so 2000 inhabitants give a density of
    // 0.5. Without cities the density stays 1, which spares a division by zero.
    if (!pop.pLVilles.empty())
        crowding.density = crowding.inhabitants / (pop.pLVilles.Count() * sizes * CityCapacity(pop));
    return crowding;
}

// Fertility and technology raise the rate, while longevity lowers it. An epidemic level of 2500
// takes a quarter off, except in a nursery.
double NaturalRate(const Pop& pop, const Node& node) {
    const auto& carac = pop.race.aiCarac;
    const double sickness = node.cClasseNode != NodeNursery && pop.iEpidemie > 0 ? pop.iEpidemie * 0.0001 : 0;
    constexpr double Scale = CaracMax;
    return (Scale + 1 - carac[CaracLongevite]) / Scale * (1 + carac[CaracFecondite] / Scale) *
           (1 + pop.iCivilisation / Scale) * (1 - sickness) * 0.3;
}

// The need must exceed the node's level, so while that level is not negative a true answer also
// means a need of at least 1, by which ManaFactor can divide.
bool LacksMana(const Pop& pop, const Node& node) {
    return node.cClasseNode != NodeNursery && node.cClasseNode != NodePlaneteSeconde &&
           (pop.race.cOptions & RaceOptionBesoinMana) && pop.race.aiCarac[CaracBesoinMana] > node.iNiveauMana;
}

// The quotient is whole: a node with no mana at all stops growth, and any other shortage only brings
// complaints.
double ManaFactor(const Pop& pop, const Node& node) {
    const int need = pop.race.aiCarac[CaracBesoinMana];
    // For a need of 4, level 0 gives -4 / 4 = -1 and a factor of 0; level 1 gives -3 / 4, which is
    // 0 in whole numbers, and a factor of 1.
    return 1.0 + MulDiv(SatSub(node.iNiveauMana, need), 1, need);
}

// Fertility speeds a growth and slows a decline; sterility does the opposite.
double FertilityFactor(double rate, double fertility) {
    const double effect = FertilityStep * fertility;
    // At fertility 2, a growth is multiplied by 1.4 and a decline by 0.6. Sterility of 5 ranks or
    // more brings growth to 0, never below.
    return rate > 0 ? std::max(1 + effect, 0.0) : 1 - effect;
}

double GrowthRate(const Pop& pop, const Node& node, const Dieu* dieu) {
    double rate = NaturalRate(pop, node);
    if (LacksMana(pop, node)) rate *= ManaFactor(pop, node);
    if (Knows(dieu, rate > 0 ? PouvClasse15 : PouvClasse14)) rate *= 1.5;
    rate *= FertilityFactor(rate, Fertility(node));
    if (rate > 0 && ifnRechPouvPerm_Nr(PouvCroissance, node.pLPouvPerm)) rate *= 1.1;
    return rate;
}

// A city that has outgrown its size changes three times more slowly.
void GrowCity(const Lieu& lieu, double rate, int capacity) {
    Ville& ville = *lieu.ville;
    // Computed in 64 bits, since a large capacity times the size could overflow an int.
    const bool hasRoom = ville.iPopu < std::int64_t{ville.cTaille + 1} * capacity;
    // With a capacity of 1000 and a rate of 0.1, a city of size 0 gains 90 inhabitants at 900, but
    // only 40 at 1200.
    const int change = Saturate(hasRoom ? ville.iPopu * rate : ville.iPopu * rate / 3);
    if (change > 0) fnAjoutePopuVille(lieu, change);
    if (change < 0) fnRetireHabitantsVille(lieu.bulle, *lieu.node, *lieu.pop, ville, SatSub(0, change));
    // Technology caps the size: 3500 inhabitants at a capacity of 1000 would make size 3, but a
    // people at level 2 stays at 2. Such a city then lacks room and changes more slowly.
    ville.cTaille = static_cast<std::int8_t>(std::min(ville.iPopu / capacity, lieu.pop->iCivilisation));
}

// A people keeps its name, its picture, its starting figures and the intelligence it has reached.
DefRace Evolved(const DefRace& old, DefRace next) {
    // The new race arrives by value, so these changes do not touch the game's table of races.
    next.iIdent = old.iIdent;
    next.szNom = old.szNom;
    next.iReserveRace = old.iReserveRace;
    next.aiCarac[CaracIntelligence] =
        std::max(next.aiCarac[CaracIntelligence], old.aiCarac[CaracIntelligence]);
    next.aiCarac[CaracCivilisation] = old.aiCarac[CaracCivilisation];
    next.iPopuDepart = old.iPopuDepart;
    next.bCreable = old.bCreable;
    next.iRacePop = old.iRacePop;
    next.bNonCreable = old.bNonCreable;
    // At 0, Age stops counting towards a further evolution. At 1, the next is already due, as the
    // people's evolution age is not reset.
    next.iAgeEvolutionRace = next.iCol41 == 1 ? 1 : 0;
    return next;
}

// The longer it is overdue, the likelier.
void ifnEvolutionRace(Pop& pop, const Partie& partie) {
    const int due = pop.race.iAgeEvolutionRace;
    // With evolution due at 50 and an evolution age of 60, a draw of 20 or less succeeds. Age
    // calls only when the due age is at least 1, which keeps the division valid.
    if (Rand() % 100 > MulDiv(pop.iAgeEvolution - due, 100, due)) return;
    const DefRace* next = partie.pLRaces.Find(pop.race.iRaceEvolution);
    if (!next) return;
    // Taken before the race is replaced, as the next race's own successor would be read otherwise.
    pop.iIdRace = pop.race.iRaceEvolution;
    pop.race = Evolved(pop.race, *next);
}

void Age(Pop& pop, const Partie& partie) {
    AddTo(pop.iAge, 1);
    if (pop.race.iAgeEvolutionRace < 1) return;
    AddTo(pop.iAgeEvolution, 1);
    if (pop.iAgeEvolution > pop.race.iAgeEvolutionRace) ifnEvolutionRace(pop, partie);
}

void GrowPeople(const Lieu& lieu, Partie& partie) {
    Pop& pop = *lieu.pop;
    Dieu* dieu = partie.pLDieux.Find(pop.iIdDieu);
    // Alert stands last because it changes the god. When it refuses, as for a sleeping god,
    // neither message nor plea goes out.
    if (LacksMana(pop, *lieu.node) && dieu && Alert(*dieu, FinTourManqueMana)) {
        Tell(partie, pop.iIdDieu, "IN000601", AdresseDe(pop));
        Plead(pop, PleaMana);
    }
    // Rate and capacity are fixed before the loop, so a city's growth does not alter that of the
    // next. Ageing waits until the end, so a new race counts only from the next turn.
    const double rate = GrowthRate(pop, *lieu.node, dieu);
    const int capacity = CityCapacity(pop);
    ForEach(pop.pLVilles, [&](Ville& ville) {
        if (!ville.bDetruite) GrowCity(WithCity(lieu, ville), rate, capacity);
    });
    Age(pop, partie);
}

void fnCroissanceNode(Partie& partie, RecordList<Node>& nodes) {
    ForEach(nodes, [&](Node& node) {
        if (node.cClasseNode == NodeCentre || node.bDetruit) return;
        // A node without a bubble number gets a null bubble in its path.
        Bulle* bulle = node.iIdBulle > 0 ? partie.pLBulles.Find(node.iIdBulle) : nullptr;
        ForEach(node.pLPop, [&](Pop& pop) {
            if (!pop.bMorte) GrowPeople({bulle, &node, &pop}, partie);
        });
    });
}

// The share of its growth that crowding would cost a people.
double Contagion(const Pop& pop) {
    const double density = CrowdingOf(pop).density;
    const double contagion = density > 1.1 ? density - 1.1 : 0;
    // A density of 1.3 gives 0.2, and one of 2.5 gives 0.99 instead of 1.4, so that an outbreak
    // leaves some growth.
    return contagion < 1 ? contagion : 0.99;
}

// In ten-thousandths.
int ChanceOfProgress(const Pop& pop, const Node& node, const Dieu* dieu) {
    const int level = pop.iCivilisation;
    // The level is used unchecked as an index: MayProgress must have accepted the population
    // first.
    const TechnologyStep& step = TechnologySteps[level];
    const Crowding crowding = CrowdingOf(pop);
    const double pressure = std::min(crowding.inhabitants * crowding.density / step.inhabitants, 25.0);
    const int wisdom = MulDiv(pop.iAge / step.age, pop.race.aiCarac[CaracIntelligence], CaracMax);
    // At level 2, 4000 inhabitants at density 0.5 against the 2000 required give a pressure of 1,
    // hence 10 * 1 * 2 / 5 = 4, to which wisdom is added. At level 0 pressure counts for nothing.
    int chance = Saturate(std::floor(10 * pressure * level / (level * level + 1) + wisdom));
    for (PowerId power : {PouvClasse12, PouvClasse16, PouvClasse19}) {
        if (Knows(dieu, power)) chance = Saturate(chance * 1.25);
    }
    if (Knows(dieu, PouvClasse111)) chance /= 2;
    return Saturate((Fertility(node) * FertilityStep + 1) * chance);
}

bool MayProgress(const Pop& pop) {
    const int level = pop.iCivilisation;
    // Must come before the table is read, which has no row outside these bounds.
    if (level < 0 || level > CaracMax || level >= pop.race.aiCarac[CaracCivilisationMax]) return false;
    return pop.iAge >= TechnologySteps[level].age && pop.iPopu >= TechnologySteps[level].inhabitants;
}

// Every level but the heretics grows in proportion; those left over are drawn one by one.
Foi Newborns(const Foi& foi, int count) {
    constexpr int LevelsOfBirth = 5;
    Foi born{.iIdDieu = foi.iIdDieu};
    const int total = ifnTotalFoi(foi);
    for (int level = 0; level < LevelsOfBirth; ++level)
        born.*NiveauxFoi[level] = MulDiv(count, foi.*NiveauxFoi[level], total);

    std::array<int, LevelsOfBirth> drawn{};
    // Of 10 births among levels standing at 1, 1, 1, 0 and 0, each of the first three gets 3. The
    // last birth is drawn among all five, so an empty level may receive it.
    for (int left = SatSub(count, ifnTotalFoi(born)); left > 0; --left) ++drawn[Rand() % LevelsOfBirth];
    for (int level = 0; level < LevelsOfBirth; ++level) AddTo(born.*NiveauxFoi[level], drawn[level]);
    return born;
}

}  // namespace

int CityCapacity(const Pop& pop) { return std::max(ifnPopuParVille(pop), SmallestCapacity); }

void fnAjoutePopuVille(const Lieu& lieu, int count) {
    Ville& ville = *lieu.ville;
    count = std::min(count, SatSub(std::numeric_limits<int>::max(), ville.iPopu));
    ChangeFoiVille(*lieu.pop, ville, Newborns(ifnRechFoiDieu(ville.pLFoi, ville.iIdDieu), count));
    // The gain is the city's value after less its value before, not that of the newcomers taken
    // alone.
    const double value =
        dfnValeurHabitants(*lieu.pop, ville.iPopu + count) - dfnValeurHabitants(*lieu.pop, ville.iPopu);
    lieu.AjouteAuxSommes(count, Saturate(value));
}

void fnFinTour_Croissance(Partie& partie) {
    ForEach(partie.pLBulles, [&](Bulle& bulle) { fnCroissanceNode(partie, bulle.pLNodes); });
}

// Nurseries hang from their gods, so the walk over the bubbles in fnFinTour_Croissance does not
// reach them.
void fnCroissanceNursery(Partie& partie) {
    for (Dieu& dieu : partie.pLDieux) {
        if (!dieu.bElimine) fnCroissanceNode(partie, dieu.pLNursery);
    }
}

// An epidemic keeps the level at which it broke out: only healing ends it.
void fnFinTour_Epidemies(Partie& partie) {
    ForEachPop(partie, [&](const Lieu& lieu) {
        Pop& pop = *lieu.pop;
        const bool running = pop.iEpidemie > 0;
        if (!running) {
            const double contagion = Contagion(pop);
            // A density of 1.3 breaks out at about level 2000, which NaturalRate reads as a fifth
            // of the growth.
            pop.iEpidemie = Saturate(contagion * EpidemicScale);
            if (contagion == 0) return;
        }
        // The answer is ignored: unlike the lack of mana, an epidemic is reported even to a
        // sleeping god.
        if (Dieu* dieu = partie.pLDieux.Find(pop.iIdDieu)) Alert(*dieu, FinTourEpidemie);
        Tell(partie, pop.iIdDieu, running ? "E0000201" : "E0000101", AdresseDe(pop));
        Plead(pop, PleaEpidemic);
    });
}

// A people without any technology draws like the others, but never rises.
void fnFinTour_Civilisation(Partie& partie) {
    ForEachPop(partie, [&](const Lieu& lieu) {
        Pop& pop = *lieu.pop;
        if (!MayProgress(pop)) return;
        const int chance = ChanceOfProgress(pop, *lieu.node, partie.pLDieux.Find(pop.iIdDieu));
        if (Rand() % 10000 >= chance || pop.iCivilisation == 0 || pop.iCivilisation == CaracMax) return;
        ++pop.iCivilisation;
        Tell(partie, pop.iIdDieu, "E0030101", AdresseDe(pop));
    });
}

}  // namespace vanteris
