/*
 * Sets up a fixed little game world in which one power can be tried, and builds the list of steps
 * that the driver runs against it. Build reads the globals of a running game and the stage's
 * screen, so both must be set before it; Select then aims at the place it prepared. Playbook
 * executes nothing while it is being filled: its methods end in Add, which queues a step for
 * later. Whatever the given functions refer to must therefore still exist when the script runs,
 * and a check fails by throwing drive::Failure.
 */
#include "drive/power_stage.h"

#include <algorithm>
#include <ranges>

#include "base/sphere_geometry.h"
#include "base/text.h"
#include "drive/commands.h"
#include "platform/headless/headless.h"
#include "screens/common/select_place.h"
#include "state/selection.h"
#include "ui/ecran.h"

namespace vanteris::test {
namespace {

namespace headless = platform::headless;

constexpr int ToxicPlane = 13;
constexpr int LastRankEvent = 14;

// Creates a node with one people and one city of 6000 citizens. The same faith record, 6000 / 6 =
// 1000 for each level, goes to both the city and the people, so that their lists agree. The anchor
// lies at azimuth Pi, half a turn from the city at 0.
Node& Settle(Bulle& bulle, ClasseNode kind, int terrain) {
    Node& node = *ifnCreeNode(PartieEnCours, iSelDieu, bulle, kind, terrain, 0, 1);
    Pop& pop = *ifnCreePop(iSelDieu, node, 1, PartieEnCours);
    Ville& city = ifnFondeVille(node, pop, Citizens, PartieEnCours);
    city.dAzim = city.dTang = node.dAncreTang = 0;
    city.cTaille = 1;
    pop.iCivilisation = 2;
    node.dAncreAzim = Pi;
    node.cAncre = 0;
    node.iDegenes = NodeValue;
    pop.iDegenes = PeopleValue;
    Foi faith{.iIdDieu = iSelDieu};
    for (const auto level : NiveauxFoi) faith.*level = OfEachFaith;
    fnAjouteFoi(city.pLFoi, faith);
    fnAjouteFoi(pop.pLFoi, faith);
    return node;
}

}  // namespace

void PowerStage::Build(int unknownPower) {
    player = pMemDieu;
    rival = PartieEnCours.pLDieux.Find(2);
    player->cRang = rival->cRang = PlayerRank;
    player->iFluxDivin = player->iMaxFlux = PlayerFlux;
    rival->iFluxDivin = RivalFlux;
    player->iEssence = 10;
    rival->pLIdPouv = {};
    for (int event = 1; event <= LastRankEvent; ++event) player->pLIdEvents.Add(event);
    for (const Pouvoir& power : PartieEnCours.pLPouvoirs) player->pLIdPouv.Add(power.iIdent);
    // The list was just filled with the whole set of powers, so taking one out leaves exactly that
    // one unknown.
    player->pLIdPouv.Remove(unknownPower);

    home = pMemBulle;
    for (Bulle& bulle : PartieEnCours.pLBulles)
        bulle.pLNodes.RemoveIf([](const Node& each) { return each.cClasseNode != NodeCentre; });
    home->pLActions.Clear();
    // References to earlier nodes are held while later ones are added, so the node list must not
    // move its elements.
    Node& planet = Settle(*home, NodePlanete, 1);
    neighbour = &Settle(*home, NodePlanete, 2);
    Node& plane = Settle(*home, NodeSpecial, ToxicPlane);
    // Depends on screen, which has to be chosen before Build.
    node = screen == InterBullePlan ? &plane : &planet;
    pop = node->pLPop.First();
    city = pop->pLVilles.First();
    node->iMana = 5000;
    // Far enough apart to be clicked on the sphere.
    planet.iRayon = 140;
    neighbour->iRayon = 240;
    spare = &ifnCreeBulle(PartieEnCours, iSelDieu, 0, -1);
    home->iDegenes = spare->iDegenes = BubbleValue;

    // Counted once the three nodes and the spare bubble exist, so a later difference comes from
    // the power.
    gods = PartieEnCours.pLDieux.Count();
    bubbles = PartieEnCours.pLBulles.Count();
    nodes = home->pLNodes.Count();
    Select();
}

void PowerStage::Select() const {
    SelectPlace(AdresseDe(*city));
    iIdDieuCible = rival->iIdent;
    // The globes then face their cities, and the sphere shows the planets side by side.
    node->dAzim = neighbour->dAzim = 0;
    home->dAzim = Pi / 2;
}

// The multiverse is made of bubbles and a bubble's views of nodes; other screens point at the city
// itself.
const Site& PowerStage::Shown() const {
    if (screen == InterMultivers) return *home;
    if (screen == InterBulleSphere || screen == InterBullePlan) return *node;
    return *city;
}

// The number is the position in the script, from 0. The heading is read now, so changing it later
// leaves queued steps as they are.
void Playbook::Add(std::string_view what, drive::Step step) {
    const int number = static_cast<int>(script.commands.size());
    script.commands.push_back({number, Format("%s: %s", heading, what), std::move(step)});
}

// Parsed as one pass of a repeat; the steps are then moved here and get this playbook's heading
// and numbers instead of the parser's.
void Playbook::Play(std::string_view commands) {
    for (drive::Command& command : drive::ParseScript(Format("repeat 1 %s", commands)).commands)
        Add(command.text, std::move(command.step));
}

void Playbook::Do(std::string_view what, std::function<void()> deed) {
    // Returning true ends the step at its first run.
    Add(what, [deed = std::move(deed)](drive::Run&) {
        deed();
        return true;
    });
}

void Playbook::Expect(std::string_view what, std::function<bool()> holds) {
    Do(what, [holds = std::move(holds)] {
        if (!holds()) throw drive::Failure("it does not hold");
    });
}

void Playbook::ExpectNumber(std::string_view what, std::function<int()> number, int expected) {
    // A failing number is asked for twice, the second time for the message, so the function should
    // have no side effects.
    Do(what, [number = std::move(number), expected] {
        if (number() != expected) throw drive::Failure(Format("it is %d, not %d", number(), expected));
    });
}

void Playbook::Click(std::string_view what, std::function<Point()> where) {
    Add(what, drive::Input([where = std::move(where)] {
            const Point point = where();
            headless::Click(point.x, point.y);
        }));
}

void Playbook::ChooseRow(const std::string& text, Point downArrow) {
    Add("scroll to " + text, [wanted = FromUtf8(text), downArrow](drive::Run& run) {
        // Waiting until the last click has been read keeps at most one pending, so the list cannot
        // scroll on past the row after it was found.
        if (!headless::InputTaken()) return drive::KeepWaiting(run, "the input is still unread");
        if (std::ranges::count(CurrentScreen()->ShownTexts(), wanted, &Ecran::ShownText::text) > 0)
            return true;
        // Tested after the search, so a row that appears late still counts.
        if (run.elapsed > 5000) throw drive::Failure("it is not listed");
        headless::Click(downArrow.x, downArrow.y);
        return false;
    });
    Play("click text " + text);
}

}  // namespace vanteris::test
