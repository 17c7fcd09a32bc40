// The commands that reach into the game, past its input.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "base/files.h"
#include "base/game_folders.h"
#include "base/settings.h"
#include "base/text.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/values.h"
#include "platform/headless/headless.h"
#include "rules/messages/message_files.h"
#include "rules/messages/texts.h"
#include "screens/common/running_game.h"
#include "sim/games.h"
#include "sim/simulation.h"
#include "state/partie.h"
#include "state/saved_game.h"
#include "state/selection.h"
#include "ui/ecran.h"
#include "ui/ui_text.h"

namespace vanteris::drive {
namespace {

namespace headless = platform::headless;

// Makes a step that is done at its first call. A deed fails the command by throwing `Failure`.
Step Once(std::function<void()> deed) {
    return [deed = std::move(deed)](Run&) {
        deed();
        return true;
    };
}

// A screen that names its own successor is asked again from there. It is also done when the dispatcher has
// stepped in, as it does for a god that is asleep or beaten.
Step Enter(int screen) {
    // `firstVisit` keeps the count of visits at the first call. Only a higher count can end the
    // step, so a screen that is already shown has to be entered once more: at 7 visits it needs an
    // eighth.
    return [screen, firstVisit = std::optional<int>()](Run& run) mutable {
        if (!firstVisit) {
            firstVisit = run.visits;
            run.screensEntered.clear();
        }
        // NOLINTBEGIN(misc-redundant-expression): three screens, which the check takes for one
        const bool diverted =
            run.screen == InterSommeil || run.screen == InterDefaite || run.screen == InterErreur;
        // NOLINTEND(misc-redundant-expression)
        if (run.visits > *firstVisit) {
            if (run.screen == screen || diverted || std::ranges::count(run.screensEntered, screen) > 0)
                return true;
        }
        cInterSuivant = static_cast<std::int8_t>(screen);
        bSortieEcran = true;
        return KeepWaiting(run, "not reached");
    };
}

Step EnterScreen(Arguments& arguments) { return Enter(arguments.Number()); }

// The main menu holds on to nothing of a game, so it is the one screen under which the game can be replaced.
Step ReplaceGame(std::function<void()> make) {
    // `toMenu` is a whole Enter step kept inside this one, with its own memory of the first visit.
    // Until it is done the old game stays in place.
    return [make = std::move(make), toMenu = Enter(InterMenuPrincipal)](Run& run) {
        // Stays set from the first attempt until the new game is in place.
        bInterDirect = true;
        if (!toMenu(run)) return false;
        DiscardGame();
        ClearAutoGameFolder();
        make();
        cInter = InterMenuPrincipal;
        bInterDirect = false;
        return true;
    };
}

Step NewGame(Arguments& arguments) {
    // Read in two statements, because the order in which a call evaluates its arguments is not
    // fixed.
    const int opponents = arguments.Number();
    const int level = arguments.Number();
    return ReplaceGame([=] { sim::StartGame(opponents, level); });
}

Step LoadGame(Arguments& arguments) {
    // Made absolute while the command is made, so that a later change of the working folder does
    // not matter.
    return ReplaceGame(
        [file = std::filesystem::absolute(arguments.Text()).string()] { sim::LoadGame(file); });
}

Step Resolve(Arguments& arguments) {
    return Once([turns = arguments.Number()] {
        // All turns are played within this one call, and fewer than asked if the game is over
        // before.
        sim::Simulation simulation(sim::PlayerKind::Simple);
        for (int turn = 0; turn < turns && !simulation.IsOver(); ++turn) simulation.PlayTurn();
    });
}

// In the selected bubble, for the player; it becomes the selected node.
Step AddPlane(Arguments& arguments) {
    return Once([code = arguments.Number()] {
        if (!pMemBulle) throw Failure("no bubble is selected");
        pMemNode = ifnCreeNode(PartieEnCours, iSelDieu, *pMemBulle, NodeSpecial, code, 0, 1);
        // The pointer and the number of the selection are set together, so that both name the new
        // node.
        iSelNode = pMemNode->iIdent;
    });
}

Dieu& Player() {
    // Commands that need a player get him here, so that without a game they fail with a message.
    if (!pMemDieu) throw Failure("there is no game");
    return *pMemDieu;
}

// A new god in the player's pantheon.
template <TypeDieu Kind>
Step AddMember(Arguments& arguments) {
    const int portrait = arguments.Number();
    return Once([portrait, rank = arguments.Number()] {
        Dieu& member = ifnCreeDieu(PartieEnCours, -1, 0, Kind);
        // The tie is kept at both ends: the member names the player as its father, and the
        // pantheon lists the member below.
        member.iIdPere = Player().iIdent;
        member.szNom = Format("Vassal %d", member.iIdent);
        member.cClasseDieu = static_cast<std::int8_t>(portrait);
        member.cRang = static_cast<std::int8_t>(rank);
        Player().pLIdDieuxPantheon.Add(member.iIdent);
    });
}

// Only a few powers at a time, or the monkey would never scroll to the last of them. Without a game it does
// nothing, so that it may follow the monkey.
Step Bless(Arguments&) {
    return [](Run& run) {
        constexpr int Lessons = 5;
        constexpr int Plenty = 200'000;
        if (!GameIsRunning()) return true;
        Dieu& dieu = Player();
        // Keeps the list free of duplicates, since the same power can be drawn twice and the
        // command may be repeated.
        const auto learn = [](Ident& known, int number) {
            if (!known.Contains(number)) known.Add(number);
        };
        const RecordList<Pouvoir>& powers = PartieEnCours.pLPouvoirs;
        for (int lesson = 0; lesson < Lessons; ++lesson) {
            // Drawn from the run's own generator, so that a seed gives the same draws again. A
            // draw of an inactive power is not repeated, so five lessons teach at most five
            // powers.
            const Pouvoir& pouvoir = *std::next(powers.begin(), run.random() % powers.Count());
            if (!pouvoir.bInactif) learn(dieu.pLIdPouv, pouvoir.iIdent);
        }
        for (const Dieu& other : PartieEnCours.pLDieux)
            if (other.iTypeDieu == DieuRobot) learn(dieu.pLIdDieuxConnus, other.iIdent);
        dieu.iFluxDivin = dieu.iMaxFlux = dieu.iEssence = dieu.iMana = Plenty;
        return true;
    };
}

// A people of the nursery, without a city.
Step AddNursling(Arguments& arguments) {
    return Once([race = arguments.Number()] {
        // Only the first node of the nursery is used; without one the command fails like a refused
        // people.
        Node* nursery = Player().pLNursery.First();
        if (!nursery || !ifnCreePop(iSelDieu, *nursery, race, PartieEnCours))
            throw Failure("it cannot be made");
    });
}

Step SelectLargestCity(Arguments&) {
    return Once([] {
        const Ville* largest = nullptr;
        for (const Bulle& bulle : PartieEnCours.pLBulles) {
            for (const Node& node : bulle.pLNodes) {
                for (const Pop& pop : node.pLPop) {
                    for (const Ville& ville : pop.pLVilles) {
                        // Only a strictly larger city replaces the one found, so the first of
                        // equals wins: of 500, 900 and 900 the second is taken.
                        if (ville.iIdDieu == iSelDieu && (!largest || ville.iPopu > largest->iPopu))
                            largest = &ville;
                    }
                }
            }
        }
        if (!largest) throw Failure("the god has no city");
        // The city carries the numbers of all that holds it, so the selection follows from it
        // without a second search.
        iSelBulle = largest->iIdBulle;
        iSelNode = largest->iIdNode;
        iSelPop = largest->iIdPop;
        WriteValue("city", std::to_string(largest->iIdent));
    });
}

// On the selected node, for the player; it becomes the selected population.
Step AddPeople(Arguments& arguments) {
    const int race = arguments.Number();
    return Once([race, cities = arguments.Number()] {
        // Without a selected node the result is null too, so one check covers both failures.
        pMemPop = pMemNode ? ifnCreePop(iSelDieu, *pMemNode, race, PartieEnCours) : nullptr;
        if (!pMemPop) throw Failure("it cannot be made");
        iSelPop = pMemPop->iIdent;
        for (int city = 0; city < cities; ++city) ifnFondeVille(*pMemNode, *pMemPop, 1000, PartieEnCours);
    });
}

// Every god and place named as widely as names get: every god with the most letters that the wizard takes,
// since a human rival types its name there too, and the places with as many as the name generator gives them,
// all in wide letters.
Step LongNames(Arguments&) {
    return Once([] {
        // Starts with W and repeats `omow` up to the length: 7 letters give `Womowom`.
        const auto wide = [](std::size_t letters) {
            std::string name = "W";
            for (std::string_view syllable = "omow"; name.size() < letters;)
                name += syllable[(name.size() - 1) % syllable.size()];
            return name;
        };
        constexpr std::size_t GodName = 32, BubbleName = 7, NodeName = 9, PeopleName = 11, CityName = 13;
        for (Dieu& dieu : PartieEnCours.pLDieux) dieu.szNom = wide(GodName);
        for (Bulle& bulle : PartieEnCours.pLBulles) {
            bulle.szNom = wide(BubbleName);
            for (Node& node : bulle.pLNodes) {
                node.szNom = wide(NodeName);
                for (Pop& pop : node.pLPop) {
                    pop.szNom = wide(PeopleName);
                    for (Ville& ville : pop.pLVilles) ville.szNom = wide(CityName);
                }
            }
        }
    });
}

// About the selected place, and the other god if there is one.
Step AddMessage(Arguments& arguments) {
    return Once([id = arguments.Word()] {
        // EcrireVarMsg is handed only the god, the text's id and the game, so the place and the
        // other god have to be in the shared VarMsg by then.
        fnRazVarMsg(PartieEnCours.iCptTour);
        VarMsg.SetPlace(AdresseSelection());
        VarMsg.iIdDieuA = iIdDieuCible;
        EcrireVarMsg(iSelDieu, id, PartieEnCours);
    });
}

// On the selected bubble, as if its owner had cast it.
Step AddBubblePower(Arguments& arguments) {
    const int power = arguments.Number();
    const auto rank = static_cast<std::int8_t>(arguments.Number());
    return Once([=] {
        if (!pMemBulle) throw Failure("no bubble is selected");
        // The bubble's owner is entered as the caster, whoever is selected as the player.
        fnAjoutePouvPerm(pMemBulle->pLPouvPerm,
                         {.iIdDieu = pMemBulle->iIdDieu, .iIdPouv = power, .cRang = rank});
    });
}

Step SaveGame(Arguments& arguments) {
    return Once([slot = FromUtf8(arguments.Text())] { fnSauvegardePartie(slot, true); });
}

Step Language(Arguments& arguments) {
    return Once([language = arguments.Number()] {
        // Set before the loaders, which are given no language of their own. The message texts are
        // freed before they are loaded again.
        cLangue = static_cast<std::int8_t>(language);
        platform::SetBoxLanguage(cLangue);
        LoadUiText();
        fnLibereTextesMsg();
        ifnChargeTextesMsg();
        fnChargeNomsRaces(PartieEnCours);
        fnChargeNomsPouvoirs(PartieEnCours);
    });
}

std::optional<Rect> FindText(const std::string& wanted) {
    // Without a screen there is nothing to find, which the callers take as a text not shown.
    if (!CurrentScreen()) return std::nullopt;
    std::optional<Rect> whole;
    std::optional<Rect> part;
    for (const auto& [text, place] : CurrentScreen()->ShownTexts()) {
        // A text that matches whole is preferred to one that only contains the words: `Accept`
        // finds the button of that name even beside `Accept all`. Among equals the last one listed
        // counts.
        if (Trim(text) == wanted) whole = place;
        if (text.find(wanted) != std::string::npos) part = place;
    }
    return whole ? whole : part;
}

template <void (*Gesture)(int x, int y), bool Required = true>
Step MouseOnText(Arguments& arguments) {
    // The search is made when the gesture is played, since the text need not be on the screen
    // while the command is made.
    return Input([text = FromUtf8(arguments.Text())] {
        const std::optional<Rect> place = FindText(text);
        if (!place && Required) throw Failure("not on the screen");
        // The middle of the text: a place at 100, 40 of 60 by 20 gives the point 130, 50. Without
        // a place, an optional gesture makes no input and does not fail the command.
        if (place) Gesture(place->x + place->w / 2, place->y + place->h / 2);
    });
}

const Bulle* BubbleOnMap(int number) { return PartieEnCours.pLBulles.Find(number); }
// Searched in the selected bubble only; without one there is no node to be found.
const Node* NodeInOrbit(int number) { return pMemBulle ? pMemBulle->pLNodes.Find(number) : nullptr; }

// Where the turning view has last drawn it.
template <auto Find, void (*Gesture)(int x, int y)>
Step MouseOnRecord(Arguments& arguments) {
    return Input([number = arguments.Number()] {
        // `Find` is one of the two functions above. The record is looked up only now, since its
        // position moves with the view.
        const auto* record = Find(number);
        if (!record) throw Failure("there is none of that number");
        Gesture(record->iAff_x, record->iAff_y);
    });
}

template <bool Shown>
Step ExpectText(Arguments& arguments) {
    // Looks once and decides; UntilText below is the form that waits.
    return Once([text = FromUtf8(arguments.Text())] {
        if (FindText(text).has_value() != Shown) throw Failure(Shown ? "not on the screen" : "on the screen");
    });
}

template <bool Present>
Step ExpectFile(Arguments& arguments) {
    return Once([name = arguments.Text()] {
        if (FileExists(GamePath(name)) != Present)
            throw Failure(Present ? "not in the game folder" : "in the game folder");
    });
}

// Every text of the screen readable whole: within the picture and its box, on its plate, over no other text.
// Each fault is printed; those that the script does not allow fail the command.
Step CheckTexts(Arguments&) {
    return Once([] {
        std::vector<std::string> refused, haloContacts;
        for (const std::string& fault : CurrentScreen()->MisplacedTexts(&haloContacts)) {
            const std::string report = Format("screen %d: %s", cInter, fault);
            std::printf("misplaced on %s\n", report.c_str());
            // Allowed texts are sought in the whole report, screen number included, so that
            // `screen 4:` tolerates the faults of that screen.
            if (!IsAllowed(report)) refused.push_back(report);
        }
        // Contacts of halos are printed for information and do not fail the command.
        for (const std::string& contact : haloContacts)
            std::printf("halo on screen %d: %s\n", cInter, contact.c_str());
        std::fflush(stdout);
        if (!refused.empty())
            throw Failure(Format("%d texts cannot be read whole, the first on %s",
                                 static_cast<int>(refused.size()), refused.front()));
    });
}

void WriteText(std::string_view name, std::string_view text) {
    const std::string path = GamePath(name);
    // Cut at the last separator of either kind, so that a name with a folder in it gets one:
    // `TMP\x` needs `TMP`.
    CreateFolder(path.substr(0, path.find_last_of("\\/")));
    if (!FileReplace(path, Bytes(text.begin(), text.end()))) throw Failure("the file cannot be written");
}

Step WriteFile(Arguments& arguments) {
    const std::string name = arguments.Word();
    return Once([name, text = arguments.Text()] { WriteText(name, text + '\n'); });
}

Step Set(Arguments& arguments) {
    const std::string name = arguments.Word();
    return Once([name, text = arguments.Text()] { WriteValue(name, text); });
}

Step Print(Arguments& arguments) {
    return Once([name = arguments.Word()] { std::printf("%s %s\n", name.c_str(), ReadValue(name).c_str()); });
}

// A value is remembered in a file, so that a later run on the same game folder can still compare
// with it.
std::string MemoryFile(std::string_view name) { return Format("TMP\\%s.remembered", name); }

Step Remember(Arguments& arguments) {
    // Written without a newline, unlike WriteFile's text, so that Recall gives back just what
    // ReadValue gave.
    return Once([name = arguments.Word()] { WriteText(MemoryFile(name), ReadValue(name)); });
}

std::string Recall(std::string_view name) {
    const std::optional<Bytes> kept = FileReadAll(GamePath(MemoryFile(name)));
    if (!kept) throw Failure("nothing was remembered");
    return std::string(AsText(*kept));
}

bool Holds(const std::string& name, const std::string& value, const std::string& test) {
    // Text that is no number counts as 0, as atof has it.
    const auto number = [](const std::string& text) { return std::atof(text.c_str()); };
    // These four words and `+` need a remembered value and fail the command without one.
    if (test == "same") return value == Recall(name);
    if (test == "changed") return value != Recall(name);
    if (test == "more") return number(value) > number(Recall(name));
    if (test == "less") return number(value) < number(Recall(name));
    // An exact step from the remembered value: with 10 remembered, `+5` holds for 15 and `+-3` for
    // 7.
    if (test.starts_with('+')) return number(value) == number(Recall(name)) + number(test.substr(1));
    // Compared as numbers: 9 passes `<10`, though as text it would sort after 10.
    if (test.starts_with('<')) return number(value) < number(test.substr(1));
    if (test.starts_with('>')) return number(value) > number(test.substr(1));
    // Compared as text, without the blanks around it, so `!= 3` and `!=3` mean the same.
    if (test.starts_with("!=")) return value != Trim(std::string_view(test).substr(2));
    // Plain text has to be equal to the letter: 3 does not match `3.0`.
    return value == test;
}

Step Expect(Arguments& arguments) {
    const std::string name = arguments.Word();
    return Once([name, test = arguments.Text()] {
        const std::string value = ReadValue(name);
        if (!Holds(name, value, test)) throw Failure(Format("it is %s", value));
    });
}

Step Until(Arguments& arguments) {
    const std::string name = arguments.Word();
    return [name, test = arguments.Text()](Run& run) {
        // Read anew at each frame, so the complaint names the value of the last one.
        const std::string value = ReadValue(name);
        return Holds(name, value, test) || KeepWaiting(run, Format("it is still %s", value));
    };
}

template <bool Shown>
Step UntilText(Arguments& arguments) {
    return [text = FromUtf8(arguments.Text())](Run& run) {
        return FindText(text).has_value() == Shown || KeepWaiting(run, Shown ? "not shown" : "still shown");
    };
}

// A name comes before any shorter one that it begins with.
constexpr CommandKind Kinds[] = {
    {"enter", EnterScreen},
    {"new game", NewGame},
    {"load game", LoadGame},
    {"resolve", Resolve},
    {"bless", Bless},
    {"add plane", AddPlane},
    {"add people", AddPeople},
    {"add vassal", AddMember<DieuRobot>},
    {"add servant", AddMember<DieuGrandServiteur>},
    {"add nursling", AddNursling},
    {"select largest city", SelectLargestCity},
    {"long names", LongNames},
    {"add message", AddMessage},
    {"add bubble power", AddBubblePower},
    {"click bubble", MouseOnRecord<BubbleOnMap, headless::Click>},
    {"dblclick bubble", MouseOnRecord<BubbleOnMap, headless::DoubleClick>},
    {"move node", MouseOnRecord<NodeInOrbit, headless::MoveMouse>},
    {"click node", MouseOnRecord<NodeInOrbit, headless::Click>},
    {"dblclick node", MouseOnRecord<NodeInOrbit, headless::DoubleClick>},
    {"save game", SaveGame},
    {"language", Language},
    {"click text", MouseOnText<headless::Click>},
    {"click if text", MouseOnText<headless::Click, false>},
    {"move text", MouseOnText<headless::MoveMouse>},
    {"check texts", CheckTexts},
    {"expect text", ExpectText<true>},
    {"expect no text", ExpectText<false>},
    {"expect file", ExpectFile<true>},
    {"expect no file", ExpectFile<false>},
    {"write file", WriteFile},
    {"set", Set},
    {"print", Print},
    {"remember", Remember},
    {"expect", Expect},
    {"until text", UntilText<true>},
    {"until no text", UntilText<false>},
    {"until", Until},
};

}  // namespace

std::span<const CommandKind> GameCommandKinds() { return Kinds; }

}  // namespace vanteris::drive
