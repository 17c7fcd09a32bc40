/*
 * Gathers the choices for a new game and, on Accept, stores them and leaves for the creation of
 * the god. The arrows are followed on frames, the switches and buttons on events. Until Accept,
 * the choices live in the widgets alone, so Cancel and escape have nothing to undo. Both fades and
 * the resting look go through one colour routine, so a new widget has to be added there too.
 */
#include "base/game_folders.h"
#include "base/settings.h"
#include "base/text.h"
#include "screens/common/fade.h"
#include "screens/common/look.h"
#include "screens/common/running_game.h"
#include "screens/common/stepper.h"
#include "screens/common/title.h"
#include "screens/common/toggle.h"
#include "screens/entries.h"
#include "state/partie.h"
#include "ui/ecran.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point TitleAt = {320, 30};
constexpr int DifficultyY = 100;
constexpr int OpponentsY = 210;
constexpr int ValueDrop = 50;  // below its label
constexpr int SubtitlesY = 320;
constexpr int VoicesY = 355;
// The answers sit 5 below the row's y: for SubtitlesY, 320, they are at {365, 325} and {450, 325}.
constexpr Toggle::Layout YesNoAt(int y) { return {{365, y + 5}, {450, y + 5}, Align::Left}; }
constexpr Point AcceptAt = {250, 420};
constexpr Point CancelAt = {390, 420};

constexpr int HardestLevel = 12;
constexpr int MostOpponents = 8;
constexpr std::uint32_t FadePeriod = 5;

// A number from 1 up, between its arrows and under its label.
class Setting {
public:
    // The arrows share the figure's row, 50 under the label: y 150 for DifficultyY, 100. The
    // figure's first text, "1", must agree with the initial `value`, because FollowArrows writes
    // it again only after a change.
    Setting(Ecran& owner, UiString name, int y, int most)
        : screen(owner),
          label(owner.AddText(UiText(name), {320, y}, CentredText(Font::Medium))),
          figure(owner.AddText("1", {320, y + ValueDrop}, CentredText(Font::Medium))),
          arrows(owner, {250, y + ValueDrop}, {390, y + ValueDrop}, {1, most}, 300) {}

    int Value() const { return value; }

    // Step moves `value` itself, within 1 to `most`, and returns true when it did.
    void FollowArrows() {
        if (arrows.Step(value)) screen.SetText(figure, Format("%d", value));
    }

    void SetLook(int colour, int arrowShade) {
        for (const WidgetId text : {label, figure}) screen.SetTextColour(text, colour);
        arrows.SetShade(arrowShade);
    }

private:
    Ecran& screen;
    int value = 1;
    WidgetId label;
    WidgetId figure;
    Stepper arrows;
};

class EcranNouvellePartie : public Ecran {
public:
    void Run() override {
        const auto show = [this](int level) { ShowAtLevel(level); };
        SetBackground(NightSky);
        // False ends the run here: no loop and no fade out.
        if (!Fade(*this, FadeWay::In, FadePeriod, show)) return;
        SetLook(FullGold, HalfGlow, FullGold, 0);
        Loop();
        // A close request skips the fade out, so that the player does not wait for it.
        if (!CloseRequested()) Fade(*this, FadeWay::Out, FadePeriod, show);
    }

private:
    void OnCloseRequest() override { Leave(); }
    void OnEscape() override { Leave(InterMenuPrincipal); }

    // The switches take the event before the buttons, so that Accept reads their latest state.
    void OnEvent() override {
        subtitles.Pressed();
        voices.Pressed();
        if (Clicked(cancel)) OnEscape();
        if (Clicked(accept)) Accept();
    }

    void OnFrame() override {
        difficulty.FollowArrows();
        opponents.FollowArrows();
    }

    // The two globals are set before WriteSettings, which receives no arguments and can save only
    // what they hold. The numbers go into PartieEnCours after DiscardGame, so that they belong to
    // the new game and not to the one being dropped.
    void Accept() {
        bTexteVoixOffCreation = subtitles.IsOn();
        bSonsVoixOffCreation = voices.IsOn();
        ClearAutoGameFolder();
        WriteSettings();
        DiscardGame();
        PartieEnCours.iNiveau = difficulty.Value();
        PartieEnCours.iNbDieux = opponents.Value();
        Leave(InterCreationDieu);
    }

    // A single fade level drives every colour: the settings and buttons take it with the gold
    // tint, the title, switches and their labels take half of it, and the arrows take it as it is.
    void ShowAtLevel(int level) { SetLook(GoldTint | level, HalfLevel(level), HalfLevel(level), level); }

    void SetLook(int mainColour, int softColour, int narrationColour, int arrowShade) {
        title.SetColour(softColour);
        for (Setting* setting : {&difficulty, &opponents}) setting->SetLook(mainColour, arrowShade);
        for (const WidgetId label : {subtitlesLabel, voicesLabel}) SetTextColour(label, narrationColour);
        for (Toggle* toggle : {&subtitles, &voices}) toggle->SetLevel(softColour);
        for (const WidgetId button : {accept, cancel}) SetTextColour(button, mainColour);
    }

    // These initialisers add the widgets in the order of declaration, before Run is called. The
    // Ecran base is already built by then, so `*this` can be handed to them.
    Title title{*this, UiText(TxtNewGame), TitleAt, Font::Large, PlateDepth::Deep};
    Setting difficulty{*this, TxtDifficulty, DifficultyY, HardestLevel};
    Setting opponents{*this, TxtOpponents, OpponentsY, MostOpponents};
    WidgetId subtitlesLabel = AddText(UiText(TxtSubtitles), {320, SubtitlesY}, {Font::Medium, Align::Right});
    Toggle subtitles{*this, YesNoAt(SubtitlesY), bTexteVoixOffCreation};
    WidgetId voicesLabel = AddText(UiText(TxtVoices), {320, VoicesY}, {Font::Medium, Align::Right});
    Toggle voices{*this, YesNoAt(VoicesY), bSonsVoixOffCreation};
    WidgetId accept = AddTextButton(UiText(TxtAccept), AcceptAt);
    WidgetId cancel = AddTextButton(UiText(TxtCancel), CancelAt);
};

}  // namespace

void ExecuteNouvellePartie() { Execute<EcranNouvellePartie>(); }

}  // namespace vanteris
