// The gods that the player has subjugated, as statues, and its high servants. Both take orders.

#include <algorithm>
#include <array>

#include "base/random.h"
#include "base/text.h"
#include "screens/common/divine_pictures.h"
#include "screens/entries.h"
#include "state/partie.h"
#include "state/selection.h"
#include "ui/ecran.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

// Lays out the god's pantheon, with statues above and high servants below, and opens the order
// list of the figure clicked. Members divides the subjugated gods between the two rows. Each
// figure remembers its god and its order screen, so one loop in OnEvent serves both kinds. A click
// stores the god in pMemDieuPantheon before the screen is left.
constexpr Point PortraitAt = {270, 44};

struct Stand {
    Point figure;
    Point base;  // a statue's fire, a servant's pedestal
};
constexpr std::array<Stand, 6> Statues = {{
    {{30, 83}, {98, 282}},
    {{153, 127}, {201, 288}},
    {{244, 147}, {281, 290}},
    {{321, 148}, {359, 290}},
    {{389, 127}, {441, 288}},
    {{470, 82}, {544, 282}},
}};
// The index of a stand is also the frame of its pedestal, so adding or moving an entry also
// changes which frames are used.
constexpr std::array<Stand, 12> Servants = {{
    {{66, 370}, {0, 288}},
    {{128, 365}, {90, 291}},
    {{179, 361}, {145, 294}},
    {{226, 359}, {195, 295}},
    {{266, 357}, {235, 296}},
    {{304, 357}, {278, 296}},
    {{343, 357}, {317, 296}},
    {{382, 358}, {357, 296}},
    {{424, 360}, {395, 295}},
    {{468, 362}, {438, 293}},
    {{520, 366}, {486, 292}},
    {{577, 370}, {538, 286}},
}};
// Twelve pedestals take frames 0 to 11. Added to a class that starts at 1, this gives frame 12,
// the first one after them.
constexpr int LastPedestalFrame = Servants.size() - 1;

// The fire sprite has a row of frames for every two ranks.
constexpr int FireRowFrames = 19;
constexpr std::uint32_t FirePeriod = 83;

// As many as there are places for.
std::vector<Dieu*> Members(const Dieu& master, bool servants, std::size_t places) {
    std::vector<Dieu*> members;
    for (const int number : master.pLIdDieuxPantheon) {
        Dieu* god = ifnRechDieu_Nr(number, PartieEnCours.pLDieux);
        // With servants false the comparison lets through every type except the high servants.
        // Numbers without a god are skipped, and members beyond the last place are left out in the
        // order of the list.
        if (god && (god->iTypeDieu == DieuGrandServiteur) == servants && members.size() < places)
            members.push_back(god);
    }
    return members;
}

class EcranPantheon : public Ecran {
public:
    void Run() override {
        if (!pMemDieu) return Leave(InterMenuPrincipal);
        SetBackground("INTER\\pan_vide.mvq");
        portrait = AddImage(LoadGodPortrait(pMemDieu->cClasseDieu), 0, PortraitAt);
        AddStatues(Members(*pMemDieu, false, Statues.size()));
        // Each place gets a fire, even one without a statue, whose row stays 0. The image starts
        // without a sprite and gets one from AnimateFires just below.
        for (std::size_t slot = 0; slot < fires.size(); ++slot)
            fires[slot].image = AddScenery({}, 0, Statues[slot].base);
        AnimateFires(0);
        AddServants(Members(*pMemDieu, true, Servants.size()));
        Loop();
    }

    // Shows the servants by the frames that follow the pedestals', in a set that has them.
    void DrawStatues() {
        // Statues are passed over, since only figures with servant orders have a frame in the
        // pedestal sprite.
        for (const Figure& figure : figures) {
            if (figure.orders == InterOrdresServiteur && figure.god)
                SetImage(figure.image, pedestals, LastPedestalFrame + figure.god->cClasseDieu);
        }
    }

private:
    struct Figure {
        WidgetId image;
        Handle<Dieu> god;
        Inter orders;
    };
    struct Fire {
        WidgetId image;
        int row = 0;
    };

    void AddFigure(Dieu* god, Inter orders, const SpritePtr& sprite, int frame, Point at) {
        figures.push_back({AddImage(sprite, frame, at, {.help = UiText(TxtItemOrders)}), god, orders});
    }

    // It lets clicks through to the figure behind it.
    WidgetId AddScenery(const SpritePtr& sprite, int frame, Point at) {
        const WidgetId image = AddImage(sprite, frame, at);
        SetInteractive(image, false);
        return image;
    }

    void AddStatues(const std::vector<Dieu*>& gods) {
        for (int slot = 0; Dieu * god : gods) {
            // The sprite file follows the god's class, while the frame follows the place, so the
            // same god looks different in another place.
            AddFigure(god, InterOrdresDieu, LoadSprite(Format("DIEUX\\PSTATU%d.SPR", god->cClasseDieu)), slot,
                      Statues[slot].figure);
            // Ranks 2 and 3 share row 1. The clamp keeps a rank out of range from picking a row
            // that does not exist. The slot moves on only here, after the figure has used it.
            fires[slot++].row = std::clamp<int>(god->cRang, 0, RangMax) / 2;
        }
    }

    void AddServants(const std::vector<Dieu*>& gods) {
        const SpritePtr servants = LoadSprite("INTER\\HautsServiteurs.spr");
        for (int slot = 0; Dieu * god : gods) {
            // The pedestal is added before its servant and takes no clicks. Both use the same
            // slot, which is increased by the second call.
            AddScenery(pedestals, slot, Servants[slot].base);
            AddFigure(god, InterOrdresServiteur, servants, god->cClasseDieu - 1, Servants[slot++].figure);
        }
    }

    // The remainder runs from 0 to 17, so a first frame of 0 or 1 stays inside a row of 19. In row
    // 2, which covers frames 38 to 56, a first frame of 1 gives 39 to 56.
    void AnimateFires(int firstFrame) {
        for (const Fire& fire : fires)
            SetImage(fire.image, flames,
                     fire.row * FireRowFrames + firstFrame + Rand() % (FireRowFrames - 1));
    }

    void OnEscape() override { Leave(InterHautLieu); }

    void OnEvent() override {
        if (Clicked(portrait)) return OnEscape();
        for (const Figure& figure : figures) {
            // The god is checked at the click, since its handle may have become empty while the
            // figure is still on view.
            if (!Clicked(figure.image) || !figure.god) continue;
            pMemDieuPantheon = figure.god;
            Leave(figure.orders);
        }
    }

    void OnFrame() override {
        if (fireStep.Due()) AnimateFires(1);
    }

    const SpritePtr flames = LoadSprite("INTER\\feu.spr");
    const SpritePtr pedestals = LoadSprite("INTER\\pengend.spr");
    // Sized from Statues, so that a fire's index is always a valid place there.
    std::array<Fire, Statues.size()> fires;
    Period fireStep{FirePeriod};
    std::vector<Figure> figures;
    WidgetId portrait;
};

}  // namespace

void ExecutePantheon() { Execute<EcranPantheon>(); }

}  // namespace vanteris
