// Adds a special node, a flat world of one element, to the selected bubble.

#include "base/names.h"
#include "engine/sound/sound.h"
#include "rules/creation.h"
#include "rules/deeds.h"
#include "screens/common/carousel.h"
#include "screens/common/look.h"
#include "screens/entries.h"
#include "screens/flow/terrains.h"
#include "state/partie.h"
#include "state/screen_history.h"
#include "state/selection.h"

namespace vanteris {
namespace {

constexpr Point NameAt = {320, 10};

class EcranCreationMonde : public Carousel {
public:
    void Run() override {
        fnRetourInter();
        if (!bInterDirect) PlayScreenMusic("MUS\\CMONDE.WAV");
        const std::optional<int> terrain = ChooseTerrain();
        // The god and the bubble are tested again, since they may have gone while the player was
        // browsing.
        if (!terrain || !pMemDieu || !pMemBulle) return;

        // The two zeros stand where a planet gives its size and its level.
        pMemNode = ifnCreeNode(PartieEnCours, iSelDieu, *pMemBulle, NodeSpecial, *terrain, 0, 0);
        iSelNode = pMemNode->iIdent;
        // Taken as soon as the world exists, apart from the charge made in RecordCreation. If the
        // god or the node is gone after the naming, this fee stays spent and no action is
        // recorded.
        Spend(*pMemDieu, SpecialNodeFee);
        EnterName();
        if (pMemDieu && pMemNode) RecordCreation();
    }

private:
    // Returns a terrain number, not a position in the list: with {2, 5}, entry 1 gives 5. The
    // result is empty when no world can be created here, in which case nothing is mounted, or when
    // the browsing ends without a choice.
    std::optional<int> ChooseTerrain() {
        if (!pMemDieu || !pMemBulle) return std::nullopt;
        const std::vector<int> terrains = CreatablePlanes(*pMemDieu, *pMemBulle);
        if (terrains.empty()) return std::nullopt;

        Mount();
        const WidgetId name = AddText("", NameAt, CentredText(Font::Medium));
        const std::optional<int> chosen =
            Browse({.count = static_cast<int>(terrains.size())}, [&](int entry) {
                ShowPicture(TerrainPicture(terrains[entry]));
                SetText(name, TerrainName(terrains[entry]));
            });
        return chosen ? std::optional(terrains[*chosen]) : std::nullopt;
    }

    void EnterName() {
        Update();  // wipes the buttons off the picture
        // Set before the entry begins, so that the world already has a name when the player is
        // asked for one.
        pMemNode->szNom = fnNomAleatoire(GenreNom::Node);
        EnterNodeName(*this, *pMemNode);
    }

    // Works on the globals, so Run tests pMemDieu and pMemNode just before the call. The terrain
    // is read back from the node, and the record must follow EnterName to carry the final name.
    static void RecordCreation() {
        ActionCourante = {.cClasse = ActionPouvoir,
                          .cInter = cInterSuivant,
                          .iIdPouvoir = PouvCreationNodeSpecial,
                          .iTypeCible = CibleBulle,
                          .iIdDieu = pMemDieu->iIdent,
                          .iIdBulleCible = iSelBulle,
                          .iParam1 = pMemNode->iTypeNode,
                          .szNomNode = pMemNode->szNom};
        JournalAndCharge(*pMemDieu, ActionCourante);
    }
};

}  // namespace

void ExecuteCreationMonde() { Execute<EcranCreationMonde>(); }

}  // namespace vanteris
