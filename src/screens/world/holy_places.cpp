// The god's home, from which its own screens are reached.

#include "base/pump.h"
#include "engine/sound/sound.h"
#include "rules/deeds.h"
#include "screens/common/clip.h"
#include "screens/common/look.h"
#include "screens/common/reserve_gauge.h"
#include "screens/entries.h"
#include "state/partie.h"
#include "state/power_availability.h"
#include "state/power_ids.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/ecran.h"
#include "ui/popups.h"
#include "ui/power_use.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

// One clickable part of the picture: where it is pressed, where that leads, and what is shown
// while the cursor is on it.
struct HolyPlace {
    Rect area;
    Inter screen;  // none for the way out to the world, which depends on the history
    int highlightFrame;
    Point highlightAt;
    UiString caption;
};

// EcranHautLieu makes its areas in this order and uses the same index for both, and the order also
// settles overlaps. The god sheet and the bubble ring share y 53 to 59: at (300, 55) a press opens
// the sheet, which comes first, while the ring is the one lit.
constexpr HolyPlace Places[] = {
    {{164, 298, 89, 39}, InterSynthese, 0, {104, 266}, TxtHubSynthesis},
    {{373, 298, 90, 39}, InterCredo, 1, {327, 267}, TxtHubCredo},
    {{297, 316, 31, 30}, InterAucun, 2, {215, 287}, TxtHubWorld},
    {{289, 154, 47, 59}, InterLivreMessages, 4, {259, 133}, TxtHubMessages},
    {{175, 166, 45, 49}, InterAchatPouvoirs, 5, {125, 117}, TxtHubPowerShop},
    {{409, 166, 43, 45}, InterCreationObjet, 6, {367, 117}, TxtHubObject},
    {{281, 95, 64, 49}, InterPantheon, 7, {202, 52}, TxtHubPantheon},
    {{292, 53, 43, 36}, InterDieu, 8, {244, 19}, TxtHubGodSheet},
    {{150, 379, 340, 101}, InterNurserie, 9, {0, 266}, TxtHubNursery},
    {{0, 0, 640, 60}, InterAnneauBulles, 10, {0, 0}, TxtHubBubbleRing},
};
constexpr Point CaptionAt = {320, 420};

constexpr std::string_view CredoAnnouncement = "VOB01001";
constexpr std::uint32_t AnnouncementTime = 6000;
// Values of `Dieu::cInfoCredoModifiable`.
enum CredoNews { NothingToTell = 0, FilmDue = 1, VoiceDue = 2 };

UiString CaptionOf(const HolyPlace& place) {
    // The credo is announced as locked only once its counter has left zero and it may not be
    // modified.
    const bool locked = pMemDieu && !pMemDieu->bCredoModifiable && pMemDieu->cCptCredo != 0;
    return place.screen == InterCredo && locked ? TxtHubCredoLocked : place.caption;
}

// The view that the player came from, or else the widest that the god has.
void RequestWorld(const Dieu& god) {
    // Must come first: the test below reads cInterSuivant after this call, and the later branches
    // replace it.
    fnRetourInter();
    // The earlier screen is kept only if it is a view of the world other than this one and a
    // bubble is still selected.
    if (ifnEstInterMonde(cInterSuivant) && cInterSuivant != InterHautLieu && iSelBulle >= 0) return;
    if (ifnDieuConnaitPouv(god, PouvVueUnivers)) {
        cInterSuivant = InterMultivers;
        return;
    }
    const Bulle* home = PartieEnCours.pLBulles.FindIf(
        [&](const Bulle& bulle) { return bulle.iIdDieu == god.iIdent && !bulle.bDetruite; });
    // A god without a standing bubble gets the nursery bubble, and cInterSuivant then stays as
    // fnRetourInter left it.
    iSelBulle = home ? home->iIdent : BulleNursery;
    if (home) cInterSuivant = InterBulleSphere;
}

class EcranHautLieu : public Ecran {
public:
    void Run() override {
        if (!pMemDieu) return Leave(InterMenuPrincipal);
        PlayScreenMusic("MUS\\HLIEU.WAV");
        // The film plays on a first visit, and again when the credo has news that calls for it.
        if (!pMemDieu->iVisiteLieux || pMemDieu->cInfoCredoModifiable == FilmDue) PlayOpening();
        if (Leaving()) return;

        SetBackground("INTER\\hl.mvq");
        for (const HolyPlace& place : Places) areas.push_back(AddArea(place.area));
        gauge = AddReserveGauge(*this);
        // The god is tested again, because the opening has polled events since the first test.
        if (pMemDieu && pMemDieu->cCptCredo == 0 && pMemDieu->cInfoCredoModifiable == VoiceDue)
            AnnounceCredo();
        Loop();
    }

private:
    void PlayOpening() {
        // Done before the film starts, so that cutting the film short with a click or a key does
        // not skip it.
        VisitHolyPlaces(*pMemDieu, VoiceDue);
        Clip film("ANIM\\HLANIM.MVQ");
        HideMouseCursor();
        // This runs ahead of the screen's own Loop, so it has to refresh, poll and watch for a
        // close request by itself.
        while (!Leaving() && film.Advance()) {
            Refresh();
            PollEvents();
            if (CloseRequested()) Quit();
            if (lastMessage == platform::MsgLeftDown || lastMessage == platform::MsgRightDown ||
                typedChar != 0)
                break;
        }
        // Otherwise the click or key that ended the film could also act on the places of the
        // screen.
        ResetInput();
    }

    void AnnounceCredo() {
        VisitHolyPlaces(*pMemDieu, NothingToTell);
        PlayVoice(CredoAnnouncement);
        MessageBoxTimed(*this, CredoAnnouncement, AnnouncementTime);
        // The box has taken the close request while Loop has yet to start, so the request is
        // passed on to it.
        if (CloseRequested()) PendingClose = true;
    }

    void OnEscape() override { Leave(InterMenuPrincipal); }

    // Where two areas overlap, the first takes the press and the last is lit.
    void OnEvent() override {
        // A click on the gauge ends here even while a power is in use, so it never also opens a
        // place.
        if (Clicked(gauge)) {
            if (!PowerInUse()) Leave(InterToursAJouer);
            return;
        }
        const HolyPlace* hovered = nullptr;
        for (std::size_t index = 0; index < areas.size(); ++index) {
            if (!IsUnderCursor(areas[index])) continue;
            hovered = &Places[index];
            // Returns at the first area under the cursor, whereas without a press the loop runs on
            // and the last such area remains in `hovered`.
            if (lastMessage == platform::MsgLeftDown) return Open(*hovered);
        }
        // The picture and caption are rebuilt only when the place changes, not at each event.
        if (hovered != lit) Light(hovered);
    }

    void Open(const HolyPlace& place) {
        Light(nullptr);
        if (place.screen != InterAucun) return Leave(place.screen);
        if (pMemDieu) RequestWorld(*pMemDieu);
        // No destination is given, since RequestWorld has just settled it.
        Leave();
    }

    // Null puts the light out. The old picture and caption are removed in either case, so at most
    // one place is lit.
    void Light(const HolyPlace* place) {
        lit = place;
        RemoveWidget(highlight);
        RemoveWidget(caption);
        if (!place) return;
        highlight = AddImage(highlights, place->highlightFrame, place->highlightAt);
        caption = AddText(UiText(CaptionOf(*place)), CaptionAt, CentredText(Font::Large));
        // The new picture was added after the gauge and would otherwise lie over it.
        BringToFront(gauge);
    }

    const SpritePtr highlights = LoadSprite("INTER\\hle.spr");
    std::vector<WidgetId> areas;
    const HolyPlace* lit = nullptr;
    WidgetId highlight;
    WidgetId caption;
    WidgetId gauge;
};

}  // namespace

void ExecuteHautLieu() { Execute<EcranHautLieu>(); }

}  // namespace vanteris
