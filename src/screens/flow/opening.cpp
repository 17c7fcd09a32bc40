// The splash, the introduction and the credits: screens that show something and wait.

#include "base/settings.h"
#include "base/text.h"
#include "engine/sound/sound.h"
#include "screens/common/clip.h"
#include "screens/entries.h"
#include "state/power_ids.h"
#include "ui/ecran.h"

namespace vanteris {
namespace {

class EcranDebut : public Ecran {
public:
    // The sound depends on the picture: if the background cannot be set, Quit is requested and
    // nothing is played.
    EcranDebut() {
        SetHelpEnabled(false);
        HideMouseCursor();
        if (SetBackground("INTER\\debut.mvq")) {
            PlayPowerSound(PouvFluxDivin);
        } else {
            Quit();
        }
    }

private:
    void OnEscape() override { Leave(); }
    void OnFrame() override {
        if (shown.Elapsed()) Leave();
    }

    Period shown{5'000};
};

// It comes back at every start until it has been watched to its end.
class EcranIntro : public Ecran {
public:
    void Run() override {
        HideMouseCursor();
        PlayMusic("MUS\\intro_sans22.wav");
        // Raised before the loop and lowered only when the film runs out, so the WriteSettings
        // that follows saves true after an escape and false after a full viewing.
        bIntroduction = true;
        Loop();
        WriteSettings();
        StopMusic();
        Leave(InterMenuPrincipal);
    }

private:
    void OnEscape() override { Leave(); }
    void OnFrame() override {
        // Advance returns false once the film is over; until then the frame ends here.
        if (film.Advance()) return;
        bIntroduction = false;
        Leave();
    }

    Clip film{"ANIM\\Intro.mvq"};
};

class EcranCredits : public Ecran {
public:
    EcranCredits() {
        HideMouseCursor();
        // The picture depends on the language: with cLangue at 2 it is LOCAL\L2\CREDITS.MVQ.
        SetBackground(Format("LOCAL\\L%d\\CREDITS.MVQ", cLangue));
    }

private:
    void OnEvent() override {
        // An event that types no character leaves typedChar at 0 and does not close the credits.
        if (typedChar != 0) Leave(InterMenuPrincipal);
    }
};

}  // namespace

void ExecuteDebut() { Execute<EcranDebut>(); }
void ExecuteIntro() { Execute<EcranIntro>(); }
void ExecuteCredits() { Execute<EcranCredits>(); }

}  // namespace vanteris
