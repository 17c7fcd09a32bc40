// Chooses the divine object whose powers will be on offer.

#include "screens/common/carousel.h"
#include "screens/entries.h"
#include "state/dieu.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/combat_state.h"

namespace vanteris {
namespace {

// Offers the god's objects that have powers in a carousel and stores the one chosen in pMemObjet,
// with bModeObjet set. If there is nothing to offer or nothing is chosen, the player goes back.
constexpr int LastCombatObject = 6;
constexpr std::uint32_t RepeatPeriod = 200;
// It has no screen, so the main menu follows.
constexpr int InterApresChoixObjet = 66;

std::vector<int> ObjectsWithPowers(const Dieu& dieu) {
    std::vector<int> numbers;
    for (const Objet& objet : dieu.pLObj) {
        // During a divine combat object 6 may still be offered, but object 7 is left out even if
        // it has powers.
        if (!objet.pLPouvObj.empty() && (objet.iIdent <= LastCombatObject || !bCombatDivin))
            numbers.push_back(objet.iIdent);
    }
    return numbers;
}

class EcranChoixObjet : public Carousel {
public:
    void Run() override {
        // Going back is set up first, so that every early return below leads there. A choice
        // overwrites cInterSuivant at the end.
        fnRetourInter();
        if (!pMemDieu) return;
        const std::vector<int> numbers = ObjectsWithPowers(*pMemDieu);
        if (numbers.empty()) return;

        Mount();
        const Offer offer = {.count = static_cast<int>(numbers.size()), .repeat = RepeatPeriod};
        // Browse deals in positions from 0, not object numbers, so each result has to go through
        // numbers.
        const std::optional<int> chosen = Browse(offer, [&](int entry) { ShowObject(numbers[entry]); });
        if (!chosen || !pMemDieu) return;
        bModeObjet = true;
        pMemObjet = pMemDieu->pLObj.Find(numbers[*chosen]);
        cInterSuivant = InterApresChoixObjet;
    }
};

}  // namespace

void ExecuteChoixObjet() { Execute<EcranChoixObjet>(); }

}  // namespace vanteris
