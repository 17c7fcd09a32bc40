// Gives the god, for nothing, one of the divine objects that it lacks.

#include <algorithm>

#include "rules/creation.h"
#include "rules/deeds.h"
#include "screens/common/carousel.h"
#include "screens/entries.h"
#include "state/partie.h"
#include "state/selection.h"

namespace vanteris {
namespace {

// One known power with bObjet set is enough. An identifier that Find cannot resolve is skipped,
// and a god without powers gives false.
bool KnowsPowerForObjects(const Dieu& dieu) {
    return std::ranges::any_of(dieu.pLIdPouv, [](int power) {
        const Pouvoir* pouvoir = PartieEnCours.pLPouvoirs.Find(power);
        return pouvoir && pouvoir->bObjet;
    });
}

class EcranCreationObjet : public Carousel {
public:
    void Run() override {
        // Set before the early returns, so that they too lead to this screen.
        cInterSuivant = InterHautLieu;
        if (!pMemDieu) return;
        const std::vector<int> numbers = CreatableObjects(*pMemDieu);
        if (numbers.empty() || !Mount()) return;

        const std::optional<int> chosen = Browse({.count = static_cast<int>(numbers.size())},
                                                 [&](int entry) { ShowObject(numbers[entry]); });
        // The god is tested again because it may have gone during the browsing.
        if (!chosen || !pMemDieu) return;
        // The entry is a position in `numbers`, not an object's number: with {4, 7, 9}, entry 2
        // creates object 9.
        pMemObjet = &CreateObject(*pMemDieu, numbers[*chosen]);
        if (KnowsPowerForObjects(*pMemDieu)) cInterSuivant = InterPouvoirsObjet;
    }
};

}  // namespace

void ExecuteCreationObjet() { Execute<EcranCreationObjet>(); }

}  // namespace vanteris
