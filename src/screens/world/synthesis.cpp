// The god's overview: one table of all its places, from which each can be reached.

#include <optional>

#include "engine/primitives.h"
#include "screens/common/look.h"
#include "screens/common/select_place.h"
#include "screens/entries.h"
#include "screens/world/synthesis_tree.h"
#include "state/partie.h"
#include "state/selection.h"
#include "ui/ecran.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

struct Header {
    UiString text;
    int x;
};
constexpr Header Headers[] = {{TxtColumnName, 70},          {TxtColumnInhabitants, 200},
                              {TxtColumnSatisfaction, 300}, {TxtColumnRequests, 390},
                              {TxtColumnNetValue, 490},     {TxtColumnWar, 590}};
constexpr int HeaderY = 10;
// The outer ones lie across the golden ring of the sky, which the headers' band dims. Plates around them
// would crowd the edge of the picture.
constexpr TextLook HeaderLook = {Font::Small, Align::Centre, NoHalo, HalfGlow};
constexpr int HeaderBandHeight = 26;
constexpr int HeaderBandDarkness = 24;
constexpr int HeaderBandFade = 3;  // levels a row, below the band

void DimHeaderBand() {
    for (int y = 0, level = HeaderBandDarkness; level > 0; ++y) {
        BlitImageDarkened(ImageOf(BackgroundBuffer, {0, y, ScreenWidth, 1}), BackgroundBuffer, 0, y, level);
        if (y >= HeaderBandHeight) level -= HeaderBandFade;
    }
}
constexpr Point LeaveAt = {320, 450};

class EcranSynthese : public Ecran {
public:
    void Run() override {
        pDieuSynthese = PartieEnCours.pLDieux.Find(iSelDieu);
        if (!pDieuSynthese) return LeaveBack();
        tree.emplace(*this, BuildSynthesis(*pDieuSynthese));
        SetBackground(NightSky);
        DimHeaderBand();
        for (const auto [text, x] : Headers) AddText(UiText(text), {x, HeaderY}, HeaderLook);
        leave = AddTextButton(UiText(TxtLeave), LeaveAt, {.colours = {HalfGlow, OwnColour, OwnColour}});
        Loop();
    }

private:
    void OnEscape() override { LeaveBack(); }

    void OnEvent() override {
        if (Clicked(leave)) LeaveBack();
    }

    void OnFrame() override {
        const SyntheseArbre::Line* clicked = tree->HandleInput();
        if (!clicked) return;
        if (!clicked->item) return Leave();
        pMemDieu = pDieuSynthese;
        SelectPlace(clicked->item->place);
        if (pMemPop) iSelRace = pMemPop->iIdRace;
        Leave(clicked->item->view);
    }

    Handle<Dieu> pDieuSynthese;
    std::optional<SyntheseArbre> tree;
    WidgetId leave;
};

}  // namespace

void ExecuteSynthese() { Execute<EcranSynthese>(); }

}  // namespace vanteris
