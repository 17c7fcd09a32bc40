/*
 * Gives scripts read and write access to the game's state by name. One table maps each name to a
 * pair of functions; `ReadValue` and `WriteValue` look the name up with `Find`, which also splits
 * off the number after the dot, and call the one they need. Small builders such as `Global`,
 * `Field` and `Count` make most entries, and they reach for the variable or record at the moment
 * of the call, so an entry follows the current selection. `WatchResults` stands apart: it has to
 * be called while the game runs, because "results" reports the digest that it stored earlier.
 */
#include "drive/values.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "engine/sound/sound_engine.h"
#include "net/client.h"
#include "net/seats.h"
#include "platform/headless/headless.h"
#include "rules/requests.h"
#include "screens/common/pointed_place.h"
#include "screens/world/message_pages.h"
#include "state/action_files.h"
#include "state/partie.h"
#include "state/reseau.h"
#include "state/saved_game.h"
#include "state/selection.h"
#include "state/tumul.h"
#include "ui/city_scene.h"
#include "ui/combat_state.h"
#include "ui/orders.h"
#include "ui/power_use.h"
#include "ui/screen_state.h"

namespace vanteris::drive {
namespace {

// `n` is the number after the dot of a name such as "knows.24", or -1.
struct Value {
    // Without the dot and the number; `Find` compares it with what precedes the dot.
    std::string_view name;
    std::function<std::string(int n)> read;
    // Left empty for a value that can be read but not set; `WriteValue` tests for that.
    std::function<void(int n, std::string_view text)> write = {};
};

// Turns a handle that points to nothing into a `Failure` the script can report, where following it
// would be undefined. A script meets this when it reads "node-mana" with no node selected.
template <class Record>
Record& Need(const Handle<Record>& handle) {
    Record* record = handle;
    if (!record) throw Failure("its record is not there");
    return *record;
}

// `locate` runs anew on each read and write and may throw, so nothing is remembered between calls.
// Numbers and text part ways at compile time, since the text branch would not compile for an int.
template <class T>
Value Located(std::string_view name, std::function<T&()> locate) {
    if constexpr (std::is_arithmetic_v<T>) {
        return {name, [=](int) { return Format(std::is_integral_v<T> ? "%d" : "%g", locate()); },
                [=](int, std::string_view text) {
                    // The text goes through `atof` and a cast: "2.9" written to an int stores 2,
                    // and a word that is no number stores 0 without an error.
                    locate() = static_cast<T>(std::atof(std::string(text).c_str()));
                }};
    } else {
        // Scripts are UTF-8 while the game keeps its strings in its own encoding, so text is
        // converted in both directions.
        return {name, [=](int) { return ToUtf8(locate()); },
                [=](int, std::string_view text) { locate() = FromUtf8(text); }};
    }
}

// The entry keeps a reference to `variable`, which must therefore live as long as the table does.
template <class T>
Value Global(std::string_view name, T& variable) {
    return Located<T>(name, [&]() -> T& { return variable; });
}

// Holds a reference to the handle and not to the record, so that after a new selection the same
// entry reads the new record. `Owner` is a parameter of its own because a pointer to an inherited
// member has the type of the base class, not of `Record`.
template <class Record, class T, class Owner>
Value Field(std::string_view name, const Handle<Record>& handle, T Owner::*member) {
    return Located<T>(name, [&handle, member]() -> T& { return Need(handle).*member; });
}

// A number worked out on request, with no `write`. `n` is passed on as it is, so a `count` that
// uses it as an index or a key has to cope with -1, the value for a name without a dot.
Value Count(std::string_view name, std::function<int(int n)> count) {
    return {name, [count = std::move(count)](int n) { return Format("%d", count(n)); }};
}

// Tells whether a number is in one of the god's lists: "knows.24" counts the 24s in `pLIdPouv`, so
// it reads 0 when there is none. Writing can add the number but not take it out, which is why any
// text but "1" is refused.
Value Member(std::string_view name, Ident Dieu::*set) {
    return {name, [=](int n) { return Format("%d", std::ranges::count(Need(pMemDieu).*set, n)); },
            [=](int n, std::string_view text) {
                if (text != "1") throw Failure("it can only be set to 1");
                (Need(pMemDieu).*set).Add(n);
            }};
}

// Brings the record pointers in line with the selected numbers. It goes from the outside in,
// bubble, node, population, city, because each is searched for within the one before. Where one is
// not found, those inside it become null as well, so no pointer is left on a record of the former
// selection.
void FindSelection() {
    pMemBulle = PartieEnCours.pLBulles.Find(iSelBulle);
    // Bubble 0 means the nursery of the player's god, whose nodes belong to the god and not to a
    // bubble. This is the one branch that needs the god's record and throws without it.
    if (iSelBulle == 0) {
        pMemNode = Need(pMemDieu).pLNursery.Find(iSelNode);
    } else {
        pMemNode = pMemBulle ? pMemBulle->pLNodes.Find(iSelNode) : nullptr;
    }
    pMemPop = pMemNode ? pMemNode->pLPop.Find(iSelPop) : nullptr;
    pMemVille = pMemPop ? pMemPop->pLVilles.Find(iSelVille) : nullptr;
    pMemDieuCible = PartieEnCours.pLDieux.Find(iIdDieuCible);
}

// Reads like any global, but a write also looks up all the records again. The numbers stay set, so
// a script may choose the node before the bubble: the node is found once both are right. A number
// that matches nothing is accepted here, and the `Failure` comes when a field of the absent record
// is read.
Value Selection(std::string_view name, int& number) {
    return {name, Global(name, number).read, [&number](int, std::string_view text) {
                number = LeadingInt(text);
                FindSelection();
            }};
}

// Loads the file afresh on each call, so the answer includes what has been written to it since the
// last one. No file means no actions, not an error.
RecordList<Action> Journaled() {
    RecordList<Action> actions;
    if (FileExists(GamePath(OrdersFile))) fnChargeFichierActions(actions, GamePath(OrdersFile));
    return actions;
}

// The actions of this turn, or those of one power.
int CountJournaled(int power) {
    // "journaled" alone arrives as -1 and counts everything; "journaled.12" counts the actions
    // with power 12.
    return Journaled().CountIf([=](const Action& action) { return power < 0 || action.iIdPouvoir == power; });
}

// What the journal holds of the last order of that number.
std::string DescribeOrder(int number) {
    // Each match overwrites the one before, which leaves the last; "none" survives if there was no
    // match.
    std::string text = "none";
    for (const Action& action : Journaled()) {
        // The range test relies on the classes of orders lying side by side, from `ActionOrdrePop`
        // to `ActionOrdreServiteur`. A new class of order outside these bounds would be passed
        // over.
        if (action.cClasse < ActionOrdrePop || action.cClasse > ActionOrdreServiteur ||
            action.iIdOrdre != number)
            continue;
        text = Format("class %d god %d place %d/%d/%d share %d", action.cClasse, action.iIdDieuCible,
                      action.iIdBulleCible, action.iIdNodeCible, action.iIdPopCible, action.iParam5);
    }
    return text;
}

int CountAnswers(const Site& place) {
    return place.pLActions.CountIf([](const Action& action) { return action.cClasse == ActionReponse; });
}

// Every god and place with its people, but nothing that merely looking at them changes.
std::string DigestWorld(int) {
    // Names, ranks, owners, numbers of people and of cities are strung together in list order, so
    // the same records in another order give another digest.
    std::string text;
    for (const Dieu& dieu : PartieEnCours.pLDieux) text += Format("%s %d;", dieu.szNom, dieu.cRang);
    for (const Bulle& bulle : PartieEnCours.pLBulles) {
        for (const Node& node : bulle.pLNodes) {
            text += Format("%s %s %d;", bulle.szNom, node.szNom, node.iIdDieu);
            for (const Pop& pop : node.pLPop)
                text += Format("%s %d %d;", pop.szNom, pop.iPopu, pop.pLVilles.Count());
        }
    }
    // Cut to 32 bits to stay short. `std::hash` differs between standard libraries, so digests
    // made with two of them cannot be compared.
    return Format("w%x", std::hash<std::string>()(text) % 0x1'0000'0000);
}

// Of every byte of the world as the last network turn left it, before any view had touched it.
std::string resultsDigest;

std::string DigestResults() {
    // The header takes these from the machine.
    auto view = std::tie(cInter, iObsAzim, iObsTang, iObsRoll, iSelDieu, iSelBulle, iSelNode, iSelPop,
                         iSelRace, iSelVille);
    // Sets the ten fields to 0 and keeps their old values, so that what this player has selected
    // or looks at does not enter the digest. `view` is a tuple of references, and assigning `kept`
    // to it below puts the values back into the globals themselves.
    const auto kept = std::apply([](auto&... field) { return std::tuple(std::exchange(field, 0)...); }, view);
    const Bytes results = EncodeGame(PartieEnCours, SaveForm::Results);
    view = kept;
    return Format("%d/%x", PartieEnCours.iCptTour,
                  std::hash<std::string_view>()(AsText(results)) % 0x1'0000'0000);
}

// Building the table reads no game state: the entries hold references and functions, and a value
// is fetched when a script asks for it. The search stops at the first match, so a second entry of
// the same name would never be reached.
const Value Values[] = {
    Global("turn", PartieEnCours.iCptTour),
    Global("level", PartieEnCours.iNiveau),
    Global("god-count", PartieEnCours.iNbDieux),
    Count("gods", [](int) { return PartieEnCours.pLDieux.Count(); }),
    Count("bubbles", [](int) { return PartieEnCours.pLBulles.Count(); }),
    Count("journaled", CountJournaled),
    Located<int>("chaos-flux", []() -> int& { return ifnDieuTumul(PartieEnCours).iFluxDivin; }),
    {"order", DescribeOrder},
    {"world", DigestWorld},
    {"results",
     [](int) {
         // Empty until `WatchResults` has seen results come in during this run.
         if (resultsDigest.empty()) throw Failure("no results have been exchanged");
         return resultsDigest;
     }},

    // The player's god
    Field("name", pMemDieu, &Dieu::szNom),
    Field("flux", pMemDieu, &Dieu::iFluxDivin),
    Field("max-flux", pMemDieu, &Dieu::iMaxFlux),
    Field("essence", pMemDieu, &Dieu::iEssence),
    Field("max-essence", pMemDieu, &Dieu::iMaxEssence),
    Field("mana", pMemDieu, &Dieu::iMana),
    Field("max-mana", pMemDieu, &Dieu::iMaxMana),
    Field("rank", pMemDieu, &Dieu::cRang),
    Field("portrait", pMemDieu, &Dieu::cClasseDieu),
    Field("asleep", pMemDieu, &Dieu::bEndormi),
    Field("sleep-turns", pMemDieu, &Dieu::iToursSommeil),
    Field("sleep-threshold", pMemDieu, &Dieu::iSeuilSommeil),
    Field("eliminated", pMemDieu, &Dieu::bElimine),
    Field("turn-code", pMemDieu, &Dieu::iCodeFinTour),
    Field("credo-news", pMemDieu, &Dieu::cInfoCredoModifiable),
    Field("credo-open", pMemDieu, &Dieu::bCredoModifiable),
    Field("visited", pMemDieu, &Dieu::iVisiteLieux),
    Count("messages", [](int status) { return MessageFile(iSelDieu).CountLines().at(status); }),
    Member("knows", &Dieu::pLIdPouv),
    Field("universe-tilt", pMemDieu, &Dieu::dObs_tang),
    Member("has-seen", &Dieu::pLIdEvents),
    Member("knows-god", &Dieu::pLIdDieuxConnus),
    Member("subjugated", &Dieu::pLIdDieuxPantheon),
    Count("powers", [](int) { return Need(pMemDieu).pLIdPouv.Count(); }),
    Count("objects", [](int) { return Need(pMemDieu).pLObj.Count(); }),
    // Setting it gives the god that object, carrying that power.
    {"object-powers",
     [](int n) {
         // Reading gives how many powers the object carries, while writing takes the number of a
         // power, so a script does not read back what it wrote. "none" sets an object the god
         // lacks apart from one with 0 powers.
         const Objet* objet = Need(pMemDieu).pLObj.Find(n);
         return objet ? Format("%d", objet->pLPouvObj.Count()) : "none";
     },
     [](int n, std::string_view power) {
         ifnAjoutePouvObj(ifnAjouteObj(Need(pMemDieu).pLObj, n).pLPouvObj, {.iIdPouv = LeadingInt(power)});
     }},
    {"chosen-object", [](int) { return Format("%d", Need(pMemObjet).iIdent); },
     [](int, std::string_view number) { pMemObjet = Need(pMemDieu).pLObj.Find(LeadingInt(number)); }},

    // The selection, and what it holds
    Selection("bubble", iSelBulle),
    Selection("node", iSelNode),
    Selection("population", iSelPop),
    Selection("city", iSelVille),
    Selection("other-god", iIdDieuCible),
    Field("pantheon-rank", pMemDieuPantheon, &Dieu::cRang),
    Field("other-asleep", pMemDieuCible, &Dieu::bEndormi),
    Field("other-name", pMemDieuCible, &Dieu::szNom),
    Field("other-kind", pMemDieuCible, &Dieu::iTypeDieu),
    Field("other-player", pMemDieuCible, &Dieu::szIdZELM),
    Field("other-flux", pMemDieuCible, &Dieu::iFluxDivin),
    Field("other-sleep-threshold", pMemDieuCible, &Dieu::iSeuilSommeil),
    Field("other-credo-lock", pMemDieuCible, &Dieu::cCptCredo),
    Field("other-eliminated", pMemDieuCible, &Dieu::bElimine),
    Field("other-father", pMemDieuCible, &Dieu::iIdPere),
    Field("bubble-owner", pMemBulle, &Bulle::iIdDieu),
    Field("bubble-chaos", pMemBulle, &Bulle::iTumul),
    Field("bubble-share", pMemBulle, &Bulle::iNrjImpos),
    Field("bubble-azimuth", pMemBulle, &Bulle::dAzim),
    Count("pantheon", [](int) { return Need(pMemDieu).pLIdDieuxPantheon.Count(); }),
    Field("other-rank", pMemDieuCible, &Dieu::cRang),
    Field("node-mana", pMemNode, &Node::iMana),
    Field("node-name", pMemNode, &Node::szNom),
    Field("node-azimuth", pMemNode, &Node::dAzim),
    Field("node-owner", pMemNode, &Node::iIdDieu),
    Field("node-class", pMemNode, &Node::cClasseNode),
    Field("node-size", pMemNode, &Node::iTaille),
    Field("terrain", pMemNode, &Node::iTypeNode),
    Field("anchorless", pMemNode, &Node::cAncre),
    Field("anchor-azimuth", pMemNode, &Node::dAncreAzim),
    Field("anchor-tilt", pMemNode, &Node::dAncreTang),
    Field("city-name", pMemVille, &Ville::szNom),
    Field("city-azimuth", pMemVille, &Ville::dAzim),
    Field("city-tilt", pMemVille, &Ville::dTang),
    Field("population-name", pMemPop, &Pop::szNom),
    Field("population-owner", pMemPop, &Pop::iIdDieu),
    Field("war", pMemPop, &Pop::iDureeGuerre),
    Field("inhabitants", pMemPop, &Pop::iPopu),
    Located<int>("heretics",
                 []() -> int& { return ifnRechFoiDieu(Need(pMemPop).pLFoi, iSelDieu).heretiques; }),
    Count("characteristic", [](int n) { return Need(pMemPop).race.aiCarac.at(n); }),
    Count("node-powers", [](int) { return Need(pMemNode).pLPouvPerm.Count(); }),
    Count("nodes", [](int) { return Need(pMemBulle).pLNodes.Count(); }),
    Count("populations", [](int) { return Need(pMemNode).pLPop.Count(); }),
    Count("cities", [](int) { return Need(pMemPop).pLVilles.Count(); }),

    // The faithful; the people meant is the one that the place of worship or the requests showed last
    Global("shown-node", iLieuNode),
    Global("element", iSelHabitant),
    {"request-kind", [](int) { return Format("%d", int(cTypeDemande)); },
     [](int, std::string_view kind) { cTypeDemande = static_cast<TypeDemande>(LeadingInt(kind)); }},
    Global("next-request", szDemandeImposee),
    Count("requests", [](int) { return Need(pLieuPop).pLDemandes.Count(); }),
    Count("answers", [](int) { return CountAnswers(Need(pLieuPop)); }),
    Count("city-answers", [](int) { return CountAnswers(Need(pMemVille)); }),
    Count("article", [](int key) { return Need(pMemDieu).pLCredo.Find(key) != nullptr; }),
    Field("credo-lock", pMemDieu, &Dieu::cCptCredo),
    Global("action-node", ActionCourante.iIdNodeCible),
    Field("civilisation", pMemPop, &Pop::iCivilisation),
    Field("cult", pMemPop, &Pop::cCulte),
    Field("city-size", pMemVille, &Ville::cTaille),
    Field("city-style", pMemVille, &Ville::iStyle),
    Field("city-inhabitants", pMemVille, &Ville::iPopu),

    // The city view
    Global("scroll-x", iDecalVilleX),
    Global("scroll-y", iDecalVilleY),
    Global("walkers", nHabitants),

    // The interface
    Global("next-screen", cInterSuivant),
    Count("boxes", [](int) { return static_cast<int>(platform::headless::Machine().boxes.size()); }),
    Global("slowest-frame", SlowestFrame),
    Global("direct", bInterDirect),
    Global("ankh-choice", iChoixAnkh),
    Global("turns-left", iToursRestants),
    Global("heritage", iHeritage),
    Global("power-phase", cPhasePouvoir),
    Global("chosen-power", iPouvoirChoisi),
    {"pending-order",
     [](int) { return Format("%d", pOrdreEnAttente ? int{pOrdreEnAttente->GetNumero()} : 0); },
     [](int, std::string_view text) {
         // The text is the number of the order, the same that reading returns; there, 0 stands for
         // no order waiting.
         SetPendingOrder(OrdreBase(static_cast<NumeroOrdre>(LeadingInt(text))));
     }},
    Global("percentage", iPourcentChoisi),
    Global("race", iSelRace),
    Global("new-people", bNouvellePop),
    Global("spot-azimuth", dAzimFondation),
    Global("spot-tilt", dTangFondation),
    Global("in-combat", bCombatDivin),
    Global("combat-reserve", iFluxCombat),
    Global("object-mode", bModeObjet),
    Global("network", bPartieReseau),
    Count("screen", [](int) { return cInter; }),

    // Options
    Global("transitions", bTransitions),
    Global("music", bMusique),
    Global("music-volume", iVolumeMusique),
    Count("music-percent", [](int) { return MusicChannel.percent; }),
    Global("continuous-music", bMusiqueContinue),
    Global("sound", bSon),
    Global("sound-volume", iVolumeSon),
    Global("introduction", bIntroduction),
    Global("subtitles", bTexteVoixOffCreation),
    Global("voices", bSonsVoixOffCreation),
    Global("trace-level", cDebug),
};

// "knows.24" gives the entry "knows" and 24. "turn" has no dot, so `substr` takes the whole name
// and the number is -1. The reference points into `Values`, which lasts as long as the program.
std::pair<const Value&, int> Find(std::string_view name) {
    const std::size_t dot = name.find('.');
    const auto value = std::ranges::find(Values, name.substr(0, dot), &Value::name);
    if (value == std::end(Values)) throw Failure("unknown name");
    return {*value, dot == std::string_view::npos ? -1 : LeadingInt(name.substr(dot + 1))};
}

}  // namespace

// Takes the digest once per arrival of results, at the first call that finds them in. It has to be
// called often enough to come before a view changes the world, and to notice the time between two
// arrivals; otherwise the second would pass for the first.
void WatchResults() {
    static bool wereIn = false;
    const bool in = bResultatsRecus || seating.stage == HostStage::Results;
    // The exchange stands first so that the new state is stored on every call, whatever follows.
    // Going from out to in takes a digest, staying in does nothing, and going out again makes
    // ready for the next turn while the old digest stays readable.
    if (!std::exchange(wereIn, in) && in) resultsDigest = DigestResults();
}

std::string ReadValue(std::string_view name) {
    const auto [value, n] = Find(name);
    return value.read(n);
}

void WriteValue(std::string_view name, std::string_view text) {
    const auto [value, n] = Find(name);
    // Calling an empty function would throw `std::bad_function_call`, which is no `Failure` and
    // would tell the script's author nothing.
    if (!value.write) throw Failure("it cannot be set");
    value.write(n, text);
}

}  // namespace vanteris::drive
