// What befalls the player's god: sleep, a power it cannot pay for, victory and defeat.

#include <algorithm>

#include "base/game_folders.h"
#include "base/settings.h"
#include "engine/sound/sound.h"
#include "rules/powers/effects.h"
#include "screens/common/clip.h"
#include "screens/common/reserve_gauge.h"
#include "screens/common/running_game.h"
#include "screens/common/turn_outcome.h"
#include "screens/entries.h"
#include "state/action_files.h"
#include "state/partie.h"
#include "state/power_ids.h"
#include "state/reseau.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/ecran.h"
#include "ui/popups.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point PlayAgainAt = {320, 180};
constexpr Point MainMenuAt = {320, 240};

// The turns of a sleeping god play themselves.
class EcranSommeil : public Ecran {
public:
    void Run() override {
        AddReserveGauge(*this);
        ShowFallingAsleep(*this);
        if (!pMemDieu) return DiscardGame();
        iToursRestants = pMemDieu->iToursSommeil;
        if (bPartieReseau) fnRetourInter();
        Leave(EndOfTurnScreen());
    }
};

// It leaves the request that it interrupted standing.
class EcranErreur : public Ecran {
public:
    void Run() override {
        DimBackground();
        iChoixAnkh = ChoixAnkhAucun;
        AddReserveGauge(*this);
        MessageBoxTimed(*this, "ER000101");
    }
};

class EcranRestart : public Ecran {
public:
    void Run() override {
        if (!pMemDieu) {
            if (cDebug > 0)
                platform::ShowBox("Erreur", "'pMemDieu' invalid dans 'EcranRestart'",
                                  platform::BoxKind::Warning);
            return Leave(InterMenuPrincipal);
        }
        PartieEnCours.iCptTour = TourPartieFinie;
        HideMouseCursor();
        film.emplace("ANIM\\JoueurGagne.mvq");
        PlayMusic("MUS\\FinGagne.wav");
        Loop();
        Inherit();
        PlayMusic();
        CloseGame();
    }

private:
    void OnEscape() override {
        if (!film) Leave();
    }

    void OnEvent() override {
        if (film && (lastMessage == platform::MsgLeftDown || lastMessage == platform::MsgRightDown))
            return Ask();
        again = Clicked(playAgain);
        if (again || Clicked(mainMenu)) Leave();
    }

    void OnFrame() override {
        if (film && !film->Advance()) Ask();
    }

    // The last picture is the ground of the choices.
    void Ask() {
        film->Finish();
        film.reset();
        playAgain = AddTextButton(UiText(TxtPlayAgain), PlayAgainAt);
        mainMenu = AddTextButton(UiText(TxtMainMenu), MainMenuAt);
        ShowMouseCursor();
    }

    // A god that can dissolve bubbles takes a share of the world it leaves. The game is over, so no order
    // of it may reach a host.
    static void Inherit() {
        constexpr int LargestHeritage = 1000;
        if (!pMemDieu || !pMemDieu->pLIdPouv.Contains(PouvDegenesBulle)) return;
        const MutedOrders muted;
        ActionCourante = {};
        iHeritage =
            std::min(fnPouvUtilise(PouvHeritage, pMemDieu, PartieEnCours, ActionCourante), LargestHeritage);
    }

    // The next game keeps the settings. A running game counts the player among its gods; a new one does not.
    // After a network game it is a solo game with one rival.
    void CloseGame() {
        const int level = PartieEnCours.iNiveau;
        const int opponents = bPartieReseau ? 1 : PartieEnCours.iNbDieux - 1;
        DiscardGame();
        PartieEnCours.iNiveau = level;
        PartieEnCours.iNbDieux = opponents;
        if (!again) return;
        ClearAutoGameFolder();
        Leave(InterCreationDieu);
    }

    std::optional<Clip> film;  // until the choices show
    WidgetId playAgain;
    WidgetId mainMenu;
    bool again = false;
};

class EcranDefaite : public Ecran {
public:
    void Run() override {
        PlayMusic("MUS\\FinPerdu.WAV");
        // No network message cuts it short.
        while (!skipped && !bQuitter && film.Advance()) RunFrame();
        LeaveLostGame();
        StopMusic();
    }

private:
    void OnEscape() override { skipped = true; }

    Clip film{"ANIM\\JoueurPerd.MVQ"};
    bool skipped = false;
};

}  // namespace

void ExecuteSommeil() { Execute<EcranSommeil>(); }
void ExecuteErreur() { Execute<EcranErreur>(); }
void ExecuteRestart() { Execute<EcranRestart>(); }
void ExecuteDefaite() { Execute<EcranDefaite>(); }

}  // namespace vanteris
