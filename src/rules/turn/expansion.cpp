// How a people spreads over its node.

#include "rules/turn/expansion.h"

#include <optional>

#include "base/random.h"
#include "base/saturate.h"
#include "rules/turn/growth.h"
#include "rules/turn/news.h"
#include "rules/turn/phases.h"
#include "rules/turn/territory.h"
#include "rules/turn/walks.h"

namespace vanteris {
namespace {

constexpr int DirectionCount = 8;
// From a city to the spots where it can found another.
using Steps = std::array<Spot, DirectionCount>;

Steps SphereSteps(double radius) {
    const int d = Saturate(radius * 360 / Pi) % HalfDegreesPerTurn;
    return {{{-d, -d}, {d, d}, {-d, d}, {d, -d}, {0, -d}, {0, d}, {-d, 0}, {d, 0}}};
}

Steps DrawFlatSteps(double radius, int civilisation) {
    const int least = std::max(Saturate(radius), 1);
    const int p = std::max(Saturate(std::int64_t{least} + Rand() % least + 1 + civilisation), 1);
    const int e = Saturate(p * 0.71);
    return {{{-e, -e}, {0, -p}, {e, -e}, {p, 0}, {e, e}, {0, p}, {-e, e}, {-p, 0}}};
}

// The way through radians can lose a half-degree, and the cities stand where it puts them.
int IntoRange(int halfDegrees) { return RadiansToHalfDegrees(HalfDegreesToRadians(halfDegrees)); }

// A step over a pole comes down on the other side.
Spot OntoGlobe(Spot spot) {
    constexpr int HalfTurn = HalfDegreesPerTurn / 2;
    spot.b = IntoRange(spot.b);
    if (std::abs(spot.b) > HalfTurn / 2) {
        spot.b = (spot.b > 0 ? HalfTurn : -HalfTurn) - spot.b;
        spot.a += HalfTurn;
    }
    return {IntoRange(spot.a), spot.b};
}

std::array<int, DirectionCount> DrawDirections() {
    std::array<int, DirectionCount> order{};
    std::array<bool, DirectionCount> taken{};
    for (int count = 0; count < DirectionCount;) {
        const int direction = Rand() % DirectionCount;
        if (!std::exchange(taken[direction], true)) order[count++] = direction;
    }
    return order;
}

// The cities that may send out settlers, in a random order. Of two equal draws, the later city comes first.
std::vector<std::pair<int, const Ville*>> DrawMotherCities(const Pop& pop, const Node& node) {
    std::vector<std::pair<int, const Ville*>> cities;
    for (const Ville& ville : pop.pLVilles) {
        if (IsFlat(node) || (!ville.bNouveau && !ville.bDetruite)) cities.emplace_back(Rand() % 100, &ville);
    }
    std::ranges::reverse(cities);
    std::ranges::stable_sort(cities, {}, [](const auto& city) { return city.first; });
    return cities;
}

bool ifnChanceGuerre(Pop& pop) {
    if (Rand() % 100 > MulDiv(pop.race.aiCarac[CaracAgressivite], 100, CaracMax)) return false;
    if (pop.iDureeGuerre == 0) pop.iDureeGuerre = 1;
    return true;
}

// One round of foundings by one population.
class Settlers {
public:
    Settlers(Partie& partie, Node& node, Pop& pop) : partie_(partie), node_(node), pop_(pop) {
        const double radius = dfnRayonInfluencePop(pop, node);
        steps_ = IsFlat(node) ? DrawFlatSteps(radius, pop.iCivilisation) : SphereSteps(radius);
        for (Pop& people : node.pLPop) peoples_.push_back({&people, CityMap(node, people, radius)});
    }

    // Returns how many were founded.
    int Found(int wanted) {
        int founded = 0;
        for (const auto& [draw, mother] : DrawMotherCities(pop_, node_)) {
            if (founded >= wanted) break;
            IdleTick(Pump::Yes);
            if (const auto spot = Scout(*mother)) {
                FoundAt(*spot);
                ++founded;
            }
        }
        return founded;
    }

private:
    struct People {
        Pop* pop;
        CityMap cities;
    };

    // The first people with a city too near the spot; null when the spot is free.
    Pop* Claimant(Spot spot, const Ville& mother) const {
        const SpherePoint point = PointOf(node_, spot);
        const auto claims = [&](const People& people) { return people.cities.HasCityNear(point, mother); };
        const auto found = std::ranges::find_if(peoples_, claims);
        return found == peoples_.end() ? nullptr : found->pop;
    }

    // The scouts go on past their own people's land, but turn back at a stranger's.
    std::optional<Spot> Scout(const Ville& mother) {
        const Spot home = SpotOf(node_, mother);
        for (int direction : DrawDirections()) {
            Spot spot = {SatAdd(home.a, steps_[direction].a), SatAdd(home.b, steps_[direction].b)};
            if (!IsFlat(node_)) spot = OntoGlobe(spot);
            Pop* claimant = Claimant(spot, mother);
            if (!claimant) return spot;
            if (claimant == &pop_) continue;
            if (!pop_.pLIdEnnemis.Contains(claimant->iIdent) && (IsFlat(node_) || ifnChanceGuerre(pop_)))
                fnPremierContact(partie_, pop_, *claimant);
            break;
        }
        return std::nullopt;
    }

    void FoundAt(Spot spot) {
        Ville& ville = ifnFondeVille(node_, pop_, 0, partie_);
        if (IsFlat(node_)) {
            ville.dAzim = spot.a;
            ville.dTang = spot.b;
        } else {
            ville.dAzim = HalfDegreesToRadians(spot.a);
            ville.dTang = HalfDegreesToRadians(spot.b);
            ville.iCoordy = ProjectSphereY(ville.dAzim, ville.dTang, node_.iTaille);
        }
        std::ranges::find(peoples_, &pop_, &People::pop)->cities.Add(ville, PointOf(node_, ville));
    }

    Partie& partie_;
    Node& node_;
    Pop& pop_;
    Steps steps_;
    std::vector<People> peoples_;
};

// A city founded this turn is still waiting for its people.
void AbandonIfEmpty(Ville& ville) {
    if (ville.iPopu == 0 && !ville.bNouveau) ville.bDetruite = 1;
}

// Each living city passes its excess on to the next. True when the last one is left overfull. The people of
// a god that is gone stay where they are.
bool SpillOver(const Partie& partie, const Lieu& lieu, int capacity) {
    Ville* previous = nullptr;
    bool anyMoved = false;
    ForEach(lieu.pop->pLVilles, [&](Ville& ville) {
        if (ville.bDetruite) return;
        Ville* source = std::exchange(previous, &ville);
        if (!source || source->iPopu <= capacity || !partie.pLDieux.Find(source->iIdDieu)) return;
        if (!DeplaceHabitants(source->iPopu - capacity, WithCity(lieu, *source), WithCity(lieu, ville)))
            return;
        // A migration puts an end to all of a people's empty cities; after the first, only the two that it
        // counted afresh can be one.
        if (!std::exchange(anyMoved, true)) std::ranges::for_each(lieu.pop->pLVilles, AbandonIfEmpty);
        AbandonIfEmpty(*source);
        AbandonIfEmpty(ville);
    });
    return previous && previous->iPopu > capacity;
}

void ComplainOfCrowding(Partie& partie, const Node& node, Pop& pop) {
    Tell(partie, pop.iIdDieu, "E0040101", AdresseDe(pop));
    Plead(pop, PleaRoom);
    if (ifnComptePopsVivantes(node) >= 2) Plead(pop, PleaNeighbours);
}

}  // namespace

bool ifnFondeVilles(Partie& partie, const Lieu& lieu) {
    Pop& pop = *lieu.pop;
    const int capacity = CityCapacity(pop);
    const int living = ifnCompteVillesVivantes(pop);
    // On a flat node the settlers set out, and draw, even when there is room for all.
    if (!IsFlat(*lieu.node) && pop.iPopu <= std::int64_t{capacity} * living) return false;
    return Settlers(partie, *lieu.node, pop).Found(pop.iPopu / capacity - living + 1) > 0;
}

void fnPremierContact(Partie& partie, Pop& pop, Pop& other) {
    pop.pLIdEnnemis.Add(other.iIdent);
    Tell(partie, pop.iIdDieu, "E0030101", AdresseDe(pop), AdresseDe(other));
    if (other.pLIdEnnemis.Contains(pop.iIdent)) return;
    other.pLIdEnnemis.Add(pop.iIdent);
    Tell(partie, other.iIdDieu, "E0030201", AdresseDe(other), AdresseDe(pop));
}

void fnFinTour_Debordement(Partie& partie) {
    ForEachPop(partie, [&](const Lieu& lieu) {
        while (SpillOver(partie, lieu, CityCapacity(*lieu.pop))) {
            if (!ifnFondeVilles(partie, lieu)) return ComplainOfCrowding(partie, *lieu.node, *lieu.pop);
        }
    });
}

}  // namespace vanteris
