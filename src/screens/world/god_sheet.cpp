// The player's god: its reserves, its powers and its objects.

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "engine/blitters.h"
#include "engine/primitives.h"
#include "screens/common/divine_pictures.h"
#include "screens/common/look.h"
#include "screens/common/reserve_gauge.h"
#include "screens/common/scrolling_list.h"
#include "screens/entries.h"
#include "state/partie.h"
#include "state/power_ids.h"
#include "state/selection.h"
#include "ui/ecran.h"
#include "ui/fonts.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point RankAt = {10, 10};
// The name is set against its right end: with NameWidth it can reach from x 630 back to 350.
constexpr Point NameAt = {630, 50};
// Clear of the exit seal above the window.
constexpr int NameWidth = 280;
constexpr Point EonAt = {630, 15};
constexpr Point ExitAt = {320, 20};
constexpr TextLook LabelLook = {.font = Font::Large, .colour = HalfGlow};

// The member pointers let one loop in ShowFigures label and draw each reserve from whatever god it
// is given.
struct Reserve {
    UiString label;
    Point labelAt;
    Point barAt;
    int Dieu::*value;
    int Dieu::*maximum;
};
constexpr Reserve Reserves[] = {
    {TxtFlux, {10, 60}, {20, 90}, &Dieu::iFluxDivin, &Dieu::iMaxFlux},
    {TxtMana, {10, 110}, {20, 140}, &Dieu::iMana, &Dieu::iMaxMana},
    {TxtEssence, {10, 160}, {20, 190}, &Dieu::iEssence, &Dieu::iMaxEssence},
};

// The plates, tubes and star chart behind the rank, the reserves and the powers, over the left of the still.
constexpr std::string_view ConsoleSprite = "DIEUX\\Console.spr";
constexpr Rect PowersPanel = {10, 240, 310, 220};
constexpr int PanelDarkness = 10;
constexpr Point FirstRowAt = {20, 250};
constexpr int RowStep = 15;
// Fourteen rows of 15 pixels from y 250 put the last one at 445, just inside the panel, which ends
// at 460. A change to the row count or step must keep to that.
constexpr ScrollingList::Layout PowerArrows = {.rows = 14, .upAt = {100, 220}, .downAt = {100, 460}};

constexpr Point ObjectAt = {550, 360};
constexpr ScrollingList::Layout ObjectArrows = {
    .rows = 1, .upAt = {470, 420}, .downAt = {600, 420}, .sideways = true};

// All but one column of it is off the screen.
constexpr Point CodeFieldAt = {639, 0};
constexpr Point CodeEntryAt = {320, 240};
constexpr int CodeSize = 8;
constexpr TextLook CodeLook = CentredText(Font::Large, 25);

// Source and target are the same pixels, so the effect adds up: a second call over the same
// rectangle would darken it further.
void DarkenBackground(const Rect& rect, int level) {
    BlitImageDarkened(ImageOf(BackgroundBuffer, rect), BackgroundBuffer, rect.x, rect.y, level);
}

// Brightens the filled part of the tube and darkens the rest, straight on the background. The
// value is 64 bits wide so that multiplying it by Width cannot overflow: 250 of 1000 gives 250 *
// 100 / 1000 = 25 bright pixels and 75 dark ones.
void DrawGauge(Point at, std::int64_t value, int maximum) {
    constexpr int Width = 100;
    constexpr int Height = 10;
    constexpr int FullBrightness = 10;
    constexpr int EmptyDarkness = 20;
    // A maximum of zero or less shows an empty gauge instead of dividing by it. The clamp keeps a
    // value above its maximum, or below zero, within the tube.
    const int full =
        maximum > 0 ? static_cast<int>(std::clamp<std::int64_t>(value * Width / maximum, 0, Width)) : 0;
    BlitImageBrightened(ImageOf(BackgroundBuffer, {at.x, at.y, full, Height}), BackgroundBuffer, at.x, at.y,
                        FullBrightness);
    DarkenBackground({at.x + full, at.y, Width - full, Height}, EmptyDarkness);
}

void FillFlux(Dieu& god) {
    // The rank is used as an index into the thresholds, so one outside the table changes nothing.
    if (god.cRang < 0 || god.cRang >= RangMax) return;
    // The threshold of the rank becomes the maximum and then the current value, which leaves the
    // reserve exactly full.
    god.iFluxDivin = god.iMaxFlux = aiSeuilsRang[god.cRang];
    god.iFluxDepense = 0;
}

void LearnEveryPower(Dieu& god) {
    for (const Pouvoir& power : PartieEnCours.pLPouvoirs) {
        // Leaves out inactive powers, those not marked as the player's, and those flagged
        // bDesEngendres.
        if (!power.bInactif && power.bDuJoueur == 1 && !power.bDesEngendres)
            fnAjouteIdent(god.pLIdPouv, power.iIdent);
    }
}

class EcranDieu : public Ecran {
public:
    void Run() override {
        if (!pMemDieu) return Leave(InterMenuPrincipal);
        ShowFigures(*pMemDieu);
        exit = AddImageButton(LoadSprite(SealSprite), {0, 2, 2}, ExitAt);
        ListPowers(*pMemDieu);
        // Identifiers are kept rather than pointers, and the object is looked up again when it is
        // clicked.
        for (const Objet& objet : pMemDieu->pLObj) objects.push_back(objet.iIdent);
        objectList.SetCount(static_cast<int>(objects.size()));
        ShowObject();
        codeField = AddText("!!!", CodeFieldAt);
        Loop();
    }

private:
    void ShowFigures(const Dieu& god) {
        SetBackground(Format("DIEUX\\Dieu%d.MVQ", god.cClasseDieu));
        // The console is drawn into the background itself, so SetBackground must come before it,
        // and the panel is darkened last so that the console under it darkens too.
        DrawSpriteFrame(LoadSprite(ConsoleSprite), BackgroundBuffer, 0, 0, 0);
        DarkenBackground(PowersPanel, PanelDarkness);
        AddText(Format("%s : %d", UiText(TxtRank), god.cRang), RankAt, LabelLook);
        for (const Reserve& reserve : Reserves) {
            AddText(UiText(reserve.label), reserve.labelAt, LabelLook);
            DrawGauge(reserve.barAt, god.*reserve.value, god.*reserve.maximum);
        }
        AddText(FittedText(god.szNom.view(), NameWidth, Font::Large), NameAt, {Font::Large, Align::Right});
        AddText(Format("Eon : %d", PartieEnCours.iCptTour), EonAt, {Font::Small, Align::Right});
    }

    void ListPowers(const Dieu& god) {
        // A number without a matching power is skipped, so `powers` can be shorter than the god's
        // own list. The scrolling count is therefore taken from `powers`.
        for (const int number : god.pLIdPouv) {
            if (const Pouvoir* power = ifnRechPouv_Nr(number, PartieEnCours.pLPouvoirs))
                powers.emplace_back(power->szNom.view());
        }
        // The text widgets are made once and empty; scrolling only changes their text.
        for (int row = 0; row < PowerArrows.rows; ++row)
            rows.push_back(AddText({}, FirstRowAt + Point{0, RowStep * row}));
        powerList.SetCount(static_cast<int>(powers.size()));
        ShowPowers();
    }

    void ShowPowers() {
        for (int row = 0; row < PowerArrows.rows; ++row) {
            if (const std::optional<int> entry = powerList.EntryOf(row)) SetText(rows[row], powers[*entry]);
        }
    }

    void ShowObject() {
        // Without objects the widget keeps the empty picture it was created with, and Top is not
        // used as an index.
        if (!objects.empty()) SetImage(object, LoadObjectPicture(objects[objectList.Top()]), 0);
    }

    void OnCloseRequest() override { Leave(); }
    void OnEscape() override { Leave(InterHautLieu); }

    void OnEvent() override {
        // Without a god the screen is left here, before the lines below dereference it.
        if (Clicked(exit) || !pMemDieu) return OnEscape();
        if (Clicked(object)) {
            // The next screen finds its object through this global, so it is set before leaving.
            pMemObjet = ifnRechObj_Nr(objects[objectList.Top()], pMemDieu->pLObj);
            Leave(InterPouvoirsObjet);
        }
        if (Clicked(codeField)) TakeCode(InputText(CodeSize, CodeEntryAt, {}, CodeLook));
    }

    void OnFrame() override {
        if (powerList.Update()) ShowPowers();
        if (objectList.Update()) ShowObject();
    }

    // For testers.
    void TakeCode(std::string_view code) {
        // The god is tested again because the code has been typed in since OnEvent tested it.
        if (!pMemDieu) return;
        if (code == "783") {
            FillFlux(*pMemDieu);
            // The gauge is made anew after the reserve has changed. This screen has none until
            // then.
            RemoveWidget(gauge);
            gauge = AddReserveGauge(*this);
        } else if (code == "819") {
            for (const int power : {PouvVueUnivers, PouvRencontre}) fnAjouteIdent(pMemDieu->pLIdPouv, power);
        } else if (code == "594") {
            LearnEveryPower(*pMemDieu);
        }
    }

    std::vector<std::string> powers;
    std::vector<int> objects;
    std::vector<WidgetId> rows;
    // Before the arrows, which must lie over a wide object.
    WidgetId object = AddImage({}, 0, ObjectAt);
    ScrollingList objectList{*this, ObjectArrows};
    ScrollingList powerList{*this, PowerArrows};
    WidgetId exit;
    WidgetId codeField;
    WidgetId gauge;
};

}  // namespace

void ExecuteDieu() { Execute<EcranDieu>(); }

}  // namespace vanteris
