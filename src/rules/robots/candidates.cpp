/*
 * Lists what one robot god could do next, as sketches that are priced and ranked elsewhere. A
 * short plan is tried first, and the full listing runs only if the plan leaves the list empty.
 * That listing takes purchases, then goes down from bulle to node, population and city, pairing
 * the places where the god is authorised with the powers it knows for them. Candidates point at
 * powers and races held by the `Partie`, so those records must stay in place while the list is in
 * use. Angles are drawn along the way, so the listing order also fixes the order of random draws.
 */
#include "rules/robots/candidates.h"

#include "base/random.h"
#include "base/sphere_geometry.h"
#include "rules/powers/parameters.h"
#include "state/partie.h"
#include "state/power_availability.h"

namespace vanteris {
namespace {

constexpr int MostPopulationsOnANode = 6;
// Up to this rank a robot thinks first of peopling its nodes, with the races that bring more than so much.
constexpr int LastRankOfSettling = 2;
// The comparison is strict: a race worth exactly 10 is left out.
constexpr double LeastValueToSettle = 10;
// Marks the step of the universe map in the plan as done.
constexpr int EventUniverseSeen = 1;
constexpr int FirstInhabitant = 1;

constexpr std::array InhabitantKinds = {CibleHabitant,  CibleAdorateurs, CiblePieux,     CibleFideles,
                                        CibleInfideles, CibleAthees,     CibleHeretiques};

constexpr int HalfDegreesPerHalfTurn = HalfDegreesPerTurn / 2;

// In half-degrees: all round, and from pole to pole.
int DrawAzimuth() { return Rand() % HalfDegreesPerTurn; }
// With 360 half-degrees in a half turn this gives 180 down to -179, so one pole can be drawn and
// the other cannot.
int DrawElevation() { return HalfDegreesPerHalfTurn / 2 - Rand() % HalfDegreesPerHalfTurn; }

// Serves for one listing: `wanted_` and `powers_` start empty and are never reset, so a second run
// on the same object would skip purchases and double the powers.
class Lister {
public:
    Lister(Dieu& dieu, const Partie& partie, RequestCounter& requests, std::vector<Candidate>& candidates)
        : dieu_(dieu), partie_(partie), requests_(requests), candidates_(candidates) {}

    // Takes a single branch per call. A planned purchase is not tested with `CanBuy`: if the god
    // cannot pay for it, the list is still not empty, the full listing does not run, and the god
    // ends its turn with its flux unspent.
    void ifnRobotPlanAchats() {
        if (dieu_.cRang <= LastRankOfSettling) {
            fnRobotPlanPops();
        } else if (!Knows(PouvDegenesNode)) {
            ifnRobotAchatPouv(PouvDegenesNode);
        } else if (!dieu_.pLIdEvents.Contains(EventUniverseSeen)) {
            ifnRobotEtape38();
        } else {
            // Once both powers are known this adds nothing, which opens the full listing.
            ifnRobotAchatPouv(Knows(PouvDissipation) ? PouvDefenseDivine : PouvDissipation);
        }
    }

    void ListEverything() {
        for (const Pouvoir& pouvoir : partie_.pLPouvoirs) {
            if (CanBuy(dieu_, pouvoir)) AddPurchase(pouvoir);
        }
        // Must come before the walk below, which reads `powers_` and would otherwise find no uses.
        SortPowersByTarget();
        for (const Bulle& bulle : partie_.pLBulles) {
            // A bulle closed to the god hides all that it holds, even a node that would admit the
            // god.
            if (MayActOn(bulle)) ListBulle(bulle);
        }
    }

private:
    bool Knows(int power) const { return dieu_.pLIdPouv.Contains(power); }
    bool MayActOn(const Site& site) const { return site.pLIdDieuxAutorises.Contains(dieu_.iIdent); }

    void AddPurchase(const Pouvoir& pouvoir) {
        candidates_.push_back({.cClasse = ActionAchat, .pouvoir = &pouvoir});
    }

    void ifnRobotEtape38() {
        if (Knows(PouvVueUnivers)) {
            // Changes the god without adding a candidate, so this call falls through to the full
            // listing and the next one moves on to the following goal.
            dieu_.pLIdEvents.Add(EventUniverseSeen);
        } else {
            ifnRobotAchatPouv(PouvVueUnivers);
        }
    }

    // The power itself or, failing that, the deepest of its missing prerequisites.
    void ifnRobotAchatPouv(int power) {
        const Pouvoir* pouvoir = partie_.pLPouvoirs.Find(power);
        if (!pouvoir || Knows(power) || wanted_.Contains(power)) return;
        // Marked before the recursion, so that a circle of prerequisites ends and one shared by
        // two powers is bought once.
        wanted_.Add(power);
        const auto met = [&](const Ident& required) {
            return std::ranges::all_of(required, [&](int other) { return other == power || Knows(other); });
        };
        // Either list of prerequisites is enough. An empty first list counts as met, but an empty
        // second one means that there is no alternative: with {5} and {}, the power waits until 5
        // is known.
        if (met(pouvoir->pLIdRequis1) || (!pouvoir->pLIdRequis2.empty() && met(pouvoir->pLIdRequis2)))
            return AddPurchase(*pouvoir);
        // Both ways are followed, so one goal can add several purchases. Prerequisites already
        // known return at once.
        for (int required : pouvoir->pLIdRequis1) ifnRobotAchatPouv(required);
        for (int required : pouvoir->pLIdRequis2) ifnRobotAchatPouv(required);
    }

    // Goes by who owns the bulle, whereas the full listing goes by authorisation.
    void fnRobotPlanPops() {
        const Pouvoir* creation = partie_.pLPouvoirs.Find(PouvCreationPop);
        if (!creation) return;
        Ident worthwhile;
        for (const DefRace& race : partie_.pLRaces) {
            if (dfnValeurRaceDieu(race, dieu_) > LeastValueToSettle) worthwhile.Add(race.iIdent);
        }
        for (const Bulle& bulle : partie_.pLBulles) {
            if (bulle.iIdDieu != dieu_.iIdent) continue;
            for (const Node& node : bulle.pLNodes) {
                if (node.cClasseNode != NodeCentre) AddPopulations(*creation, bulle, node, &worthwhile);
            }
        }
    }

    // Of any race, unless some are given.
    void AddPopulations(const Pouvoir& creation, const Bulle& bulle, const Node& node, const Ident* races) {
        IdleTick(Pump::Yes);
        // Only this god's living populations count towards the limit, not those of its neighbours.
        if (ifnComptePopsVivantesDieu(node, dieu_.iIdent) >= MostPopulationsOnANode) return;
        for (const DefRace& race : partie_.pLRaces) {
            if ((races && !races->Contains(race.iIdent)) || !RobotMayCreate(race, dieu_, node)) continue;
            Candidate& candidate = candidates_.emplace_back(NewPopulation(creation, race, bulle, node));
            // Stored as fractions, unlike the angles of new planets: azimuth 180 of 720 gives
            // 0.25, and elevation 180 of 360 gives 0.5. Each race gets its own draw.
            candidate.dParam1 = DrawAzimuth() / static_cast<double>(HalfDegreesPerTurn);
            candidate.dParam2 = DrawElevation() / static_cast<double>(HalfDegreesPerHalfTurn);
        }
    }

    void SortPowersByTarget() {
        for (int power : dieu_.pLIdPouv) {
            const Pouvoir* pouvoir = partie_.pLPouvoirs.Find(power);
            for (int kind = CibleBulle; pouvoir && kind <= CibleHeretiques; ++kind) {
                // A power may suit several kinds of target and is then filed under each.
                if (partie_.pLIdPouvCible[kind].Contains(power)) powers_[kind].push_back(pouvoir);
            }
        }
    }

    void AddUses(TypeCible kind, const Adresse& target) {
        for (const Pouvoir* pouvoir : powers_[kind])
            candidates_.push_back({.iTypeCible = kind, .pouvoir = pouvoir, .target = target});
    }

    void AddAnswers(TypeCible kind, const Adresse& target, const Communaute& people) {
        // No request, no candidate. The power stays null, which `ActionOf` turns into -1.
        if (const int count = requests_.Count(dieu_.iIdent, target, people))
            candidates_.push_back(
                {.cClasse = ActionReponse, .iTypeCible = kind, .target = target, .count = count});
    }

    void ListBulle(const Bulle& bulle) {
        bool wantsNode = true;
        for (const Node& node : bulle.pLNodes) {
            if (node.cClasseNode == NodeCentre || !MayActOn(node)) continue;
            // One node of its own without a living population of its own is enough to keep the god
            // from creating another planet here.
            if (node.iIdDieu == dieu_.iIdent && ifnComptePopsVivantesDieu(node, dieu_.iIdent) == 0)
                wantsNode = false;
            ListNode(bulle, node);
        }
        // Each power finds in it the parameters that the one before left.
        Candidate use{.iTypeCible = CibleBulle, .target = {.iIdBulle = bulle.iIdent}};
        for (const Pouvoir* pouvoir : powers_[CibleBulle]) {
            use.pouvoir = pouvoir;
            if (pouvoir->iIdent == PouvCreationNode) {
                if (wantsNode) AddPlanets(use);
            } else if (pouvoir->iIdent == PouvCreationNodeSpecial) {
                AddSpecialNodes(use);
            } else {
                candidates_.push_back(use);
            }
        }
    }

    void AddPlanets(Candidate& use) {
        constexpr int LargestSize = 2;
        // Drawn once for the whole set, so the planets offered differ in terrain, size and level
        // but share one position.
        const int azimuth = DrawAzimuth();
        const int elevation = DrawElevation();
        const auto add = [&](int terrain, int size, int level) {
            use.params = {terrain, size, level, azimuth, elevation};
            candidates_.push_back(use);
        };
        for (int terrain = 1; terrain <= NbTerrainsPlanete; ++terrain) {
            for (int size = 0; size <= LargestSize; ++size) add(terrain, size, 2);
        }
        add(NbTerrainsPlanete, 0, 1);
        // These come last, so a power listed after the planets inherits terrain 0, size 2, level 1
        // and the angles.
        for (int size = 0; size <= LargestSize; ++size) add(0, size, 1);
    }

    void AddSpecialNodes(Candidate& use) {
        for (int terrain = NbTerrainsPlanete + 1; terrain <= NbTerrains; ++terrain) {
            // Only the terrain is replaced. The other four parameters are -1, or what the planets
            // left if they were listed first.
            use.params[0] = terrain;
            candidates_.push_back(use);
        }
    }

    void ListNode(const Bulle& bulle, const Node& node) {
        const Adresse target{bulle.iIdent, node.iIdent};
        for (const Pouvoir* pouvoir : powers_[CibleNode]) {
            if (pouvoir->iIdent == PouvCreationPop) {
                AddPopulations(*pouvoir, bulle, node, nullptr);
            } else {
                candidates_.push_back({.iTypeCible = CibleNode, .pouvoir = pouvoir, .target = target});
            }
        }
        for (const Pop& pop : node.pLPop) {
            if (MayActOn(pop)) ListPop({bulle.iIdent, node.iIdent, pop.iIdent}, pop);
        }
    }

    // `target` is a copy, because the city is written into it. The population's own uses and
    // answers come first, while it still names no city.
    void ListPop(Adresse target, const Pop& pop) {
        AddUses(CiblePop, target);
        AddAnswers(CiblePop, target, pop);
        for (const Ville& ville : pop.pLVilles) {
            if (!MayActOn(ville)) continue;
            target.iIdVille = ville.iIdent;
            AddUses(CibleVille, target);
            AddAnswers(CibleVille, target, ville);
            for (TypeCible kind : InhabitantKinds) AddUses(kind, target);
        }
    }

    Dieu& dieu_;
    const Partie& partie_;
    RequestCounter& requests_;
    std::vector<Candidate>& candidates_;
    Ident wanted_;  // prerequisites may go round in a circle
    // Indexed directly by kind, hence the extra slot for the last one.
    std::array<std::vector<const Pouvoir*>, CibleHeretiques + 1> powers_;  // the god's, by kind of target
};

}  // namespace

Action ActionOf(const Candidate& candidate, const Dieu& dieu) {
    const auto [param1, param2, param3, param4, param5] = candidate.params;
    Action action{.cClasse = candidate.cClasse,
                  .iIdPouvoir = candidate.pouvoir ? candidate.pouvoir->iIdent : -1,
                  .iTypeCible = candidate.iTypeCible,
                  .iIdDieu = dieu.iIdent,
                  .iIdEngendreCible = candidate.iTypeCible >= CibleHabitant ? FirstInhabitant : -1,
                  .dParam1 = candidate.dParam1,
                  .dParam2 = candidate.dParam2,
                  .iParam1 = param1,
                  .iParam2 = param2,
                  .iParam3 = param3,
                  .iParam4 = param4,
                  .iParam5 = param5,
                  .cRangDieu = dieu.cRang};
    ViseAdresse(action, candidate.target);
    if (candidate.race) ChooseRace(action, *candidate.race);
    return action;
}

// The angles stay at -1 here; `AddPopulations` draws them afterwards.
Candidate NewPopulation(const Pouvoir& creation, const DefRace& race, const Bulle& bulle, const Node& node) {
    return {
        .iTypeCible = CibleNode, .pouvoir = &creation, .target = {bulle.iIdent, node.iIdent}, .race = &race};
}

// Looks for `iRacePop` among the god's populations on the node, while the plan's filter goes by
// the race's `iIdent`.
bool RobotMayCreate(const DefRace& race, const Dieu& dieu, const Node& node) {
    return race.bCreable == 1 && !ifnNodeAPopRace(node, dieu.iIdent, race.iRacePop);
}

int RequestCounter::Count(int iIdDieu, const Adresse& place, const Communaute& people) {
    const RecordList<Demande>& requests = people.pLDemandes;
    if (requests.empty()) return 0;
    // The key holds the place but not the god, so a counter must serve one god only; `PlayTurn`
    // makes a new one for each.
    Tally& tally = tallies_[{place.iIdBulle, place.iIdNode, place.iIdPop, place.iIdVille}];
    // The length alone tells whether to count again. With 500 requests of which 40 are the god's,
    // a second call returns 40 without reading the list; at 501 the whole list is read. This holds
    // only while requests are added and never swapped or reassigned.
    if (tally.all != requests.Count())
        tally = {requests.Count(),
                 requests.CountIf([=](const Demande& any) { return any.iIdDieu == iIdDieu; })};
    return tally.own;
}

void fnRobotCandidats(Dieu& dieu, const Partie& partie, RequestCounter& requests,
                      std::vector<Candidate>& candidates) {
    // Drops the previous listing but keeps the buffer's capacity for the next one.
    candidates.clear();
    Lister lister(dieu, partie, requests, candidates);
    lister.ifnRobotPlanAchats();
    if (candidates.empty()) lister.ListEverything();
}

}  // namespace vanteris
