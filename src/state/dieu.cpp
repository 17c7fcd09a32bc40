/*
 * Creates, copies and looks up gods, and applies the rules of sleep, descent and the end of the
 * game. Both kinds of copy go through `AppendCopy`, which drops what stays with the source.
 * `IsInPlay` is the shared test behind rivalry, meetings and the end of the game. Fathers are held
 * as numbers, so each step up a family is a search in the list of gods. The end-of-game test also
 * reads the globals `pMemDieu`, `bPartieReseau` and `bAlerteTumul`.
 */
#include "state/dieu.h"

#include <algorithm>

#include "base/files.h"
#include "base/random.h"
#include "base/saturate.h"
#include "base/text.h"
#include "state/partie.h"
#include "state/power_availability.h"
#include "state/reseau.h"
#include "state/selection.h"
#include "state/tumul.h"

namespace vanteris {

// These are the defaults: rows that the parameter file does not supply keep them.
std::array<std::array<int, 5>, 11> aiApparences = {{
    {13, 11, 12, 2, 15},
    {16, 8, 4, 2, -1},
    {9, 13, 5, 3, -1},
    {10, 11, 6, -1, -1},
    {7, 5, 16, 1, -1},
    {8, 15, 10, -1, -1},
    {4, 2, 15, -1, -1},
    {6, 15, 7, 16, -1},
    {4, 13, 12, 9, 3},
    {15, 5, 6, 10, -1},
    {11, 14, 1, -1, -1},
}};

namespace {

void GiveStartingMeans(Dieu& dieu) {
    // Gives 10 to 14 turns.
    dieu.cCptCredo = static_cast<std::int8_t>(10 + Rand() % 5);
    dieu.cNbCredo = 12;
    dieu.cRang = 1;
    // The rank must be set first, as it picks the ceiling: rank 1 gives 1259.
    dieu.iMaxFlux = aiSeuilsRang[dieu.cRang];
    dieu.iFluxDivin = 1000;
    dieu.iFluxDebutTour = dieu.iFluxDivin;
    // A tenth of the starting flux, so 100.
    dieu.iSeuilSommeil = dieu.iFluxDivin / 10;
    dieu.iMaxEssence = 4000;
    dieu.iMaxMana = 1;
}

// The god must already have its final number, because the bubble and the nursery both record it.
void GiveHome(Partie& partie, Dieu& dieu, int iIdBulle) {
    dieu.iSelBulle = ifnCreeBulle(partie, dieu.iIdent, 0, iIdBulle).iIdent;
    Node& nursery = dieu.pLNursery.Add({});
    nursery.iIdDieu = dieu.iIdent;
    nursery.cClasseNode = NodeNursery;
    nursery.pLCarte.Add({});
}

// Whatever is not reset here, such as flux, rank and network identity, comes over from the source
// unchanged.
Dieu& AppendCopy(const Dieu& source, RecordList<Dieu>& destination) {
    Dieu copy = source;
    copy.iIdent = -1;
    copy.pLIdDieuxConnus = {source.iIdent};
    // The list is emptied and then refilled through `fnCopieListePouvPerm`, so that permanent
    // powers are copied by that function's rules and not as plain records.
    fnCopieListePouvPerm(std::exchange(copy.pLIdPouvPerm, {}), copy.pLIdPouvPerm);
    copy.pLNursery.Clear();
    copy.pLIdEvents.Clear();
    copy.pLIdDieuxPantheon.Clear();
    copy.pLBullesMemorisation.Clear();
    copy.pLActions.Clear();
    return destination.Add(std::move(copy));
}

// Sleep does not matter here: a sleeping god with flux is still in play.
bool IsInPlay(const Dieu& dieu) {
    return dieu.iTypeDieu != DieuTumul && dieu.iFluxDivin > 0 && !dieu.bElimine && !dieu.szNom.empty();
}

}  // namespace

bool fnChargeApparences() {
    constexpr std::size_t LineCapacity = 512;
    const auto lines = FileReadDataLines("PARAMS\\APPARENCES.DAT", LineCapacity);
    if (!lines) return false;
    auto row = aiApparences.begin();
    for (const std::string& line : *lines) {
        if (row == aiApparences.end()) break;
        const auto columns = Split(line, ",");
        // A short line is skipped without using up a row, so the next full line fills the row it
        // would have filled. Columns beyond the fifth are ignored.
        if (columns.size() < row->size()) continue;
        std::transform(columns.begin(), columns.begin() + row->size(), row->begin(), LeadingInt);
        ++row;
    }
    return true;
}

Dieu& ifnCreeDieu(Partie& partie, int number, int iIdBulle, int iTypeDieu) {
    // Going through `fnSupprimeDieu` also cuts the tunnels of the old god's nursery cities.
    if (number > 0) fnSupprimeDieu(partie.pLDieux, number, partie);
    const bool isChaos = iTypeDieu == DieuTumul;
    Dieu fresh;
    fresh.iIdent = number;
    fresh.iTypeDieu = iTypeDieu;
    // The chaos god keeps the defaults of `Dieu`, among them a flux of 0.
    if (!isChaos) GiveStartingMeans(fresh);
    for (const Pouvoir& pouvoir : partie.pLPouvoirs) {
        if (pouvoir.cTypePouv == TypePouvInne || (isChaos && pouvoir.bDuTumul == 1)) {
            fresh.pLIdPouv.Add(pouvoir.iIdent);
        }
    }
    // The god joins the list before it gets a home, since a requested number of -1 is only settled
    // by the add.
    Dieu& dieu = partie.pLDieux.Add(std::move(fresh));
    if (!isChaos && iIdBulle != 0) GiveHome(partie, dieu, iIdBulle);
    return dieu;
}

Dieu& ifnCopieDieuNouveau(const Dieu& source, RecordList<Dieu>& destination) {
    Dieu& copy = AppendCopy(source, destination);
    copy.iTypeDieu = DieuCopie;
    copy.iIdPere = source.iIdent;
    return copy;
}

Dieu& ifnCopieDieu(const Dieu& source, RecordList<Dieu>& destination) {
    Dieu& copy = AppendCopy(source, destination);
    copy.iReserveDieu = 1;
    copy.bElimine = 0;
    copy.bEndormi = 0;
    return copy;
}

void fnTestSommeilDieu(Dieu& dieu) {
    // A flux equal to the threshold keeps the god awake. Nothing here wakes a god that already
    // sleeps.
    if (dieu.iFluxDivin >= dieu.iSeuilSommeil) return;
    // Avoids a division by zero when the threshold is 0 and the flux is negative.
    const double threshold = dieu.iSeuilSommeil != 0 ? dieu.iSeuilSommeil : 1;
    dieu.bEndormi = 1;
    // The deeper the flux has fallen, the longer the sleep: with a threshold of 100, a flux of 50
    // gives 6 turns and a flux of 0 gives 11.
    dieu.iToursSommeil = Saturate((1 - dieu.iFluxDivin / threshold) * 10 + 1);
}

// Call this while the god's powers are still intact, because they decide the fate of its high
// servants.
void fnEmancipeDescendants(const Dieu& dieu, Partie& partie) {
    for (Dieu& child : partie.pLDieux) {
        if (child.iIdPere != dieu.iIdent) continue;
        child.iIdPere = 0;
        if (child.iTypeDieu == DieuGrandServiteur && !ifnDieuConnaitPouv(dieu, PouvPassif64))
            child.bElimine = 1;
    }
}

// The player's god is recognised by address, so pass the record itself and not a copy of it.
bool ifnAdversaireActif(const Dieu& dieu) { return dieu.iIdPere <= 0 && &dieu != pMemDieu && IsInPlay(dieu); }

bool ifnPlusAdversaire(Partie& partie) {
    // Must come first: it refreshes `bAlerteTumul`, which is read below.
    fnAlerteTumul(partie);
    // With several players, whichever is left wins.
    const auto isFree = [](const Dieu& dieu) { return dieu.iIdPere <= 0 && IsInPlay(dieu); };
    // A network game saved before its first end of turn holds its other players' gods unnamed, as that turn
    // was to bring what they chose in the wizard. Resumed alone, it has them as rivals all the same.
    const auto awaitsItsPlayer = [](const Dieu& dieu) {
        return HasPlayer(dieu) && dieu.szNom.empty() && !dieu.bElimine && &dieu != pMemDieu;
    };
    // The network count includes this machine's own god, so it takes two free gods to go on. The
    // solo tests leave the player's god out, so one rival is enough.
    const bool contested = bPartieReseau ? partie.pLDieux.CountIf(isFree) > 1
                                         : partie.pLDieux.FindIf(ifnAdversaireActif) != nullptr ||
                                               partie.pLDieux.FindIf(awaitsItsPlayer) != nullptr;
    // The alert is only ever raised by a chaos god in play.
    if (bAlerteTumul || contested) return false;
    partie.iCptTour = TourPartieFinie;
    return true;
}

// If god 7 has father 5 and god 5 has father 2, the second step finds that 7 descends from 2.
bool ifnDescendDe(const Dieu& ancestor, const Dieu& dieu) {
    const RecordList<Dieu>& dieux = PartieEnCours.pLDieux;
    const Dieu* descendant = &dieu;
    // Reused numbers can make fathers go round in a circle.
    for (int steps = 0; steps < dieux.Count() && descendant && descendant->iIdPere > 0; ++steps) {
        if (descendant->iIdPere == ancestor.iIdent) return true;
        descendant = dieux.Find(descendant->iIdPere);
    }
    return false;
}

// Descent is tested both ways because it runs in one direction only. Two children of the same
// father may meet.
bool ifnDieuxPeuventSeRencontrer(const Dieu& first, const Dieu& second) {
    return first.iIdent != second.iIdent && IsInPlay(first) && IsInPlay(second) &&
           !ifnDescendDe(first, second) && !ifnDescendDe(second, first);
}

Pouvoir* ifnRechDieuPouv_Nr(Partie& partie, int iIdPouv, int iIdDieu) {
    const Dieu* dieu = ifnRechDieu_Nr(iIdDieu, partie.pLDieux);
    // A god that does not know the power gets null, even if the power exists.
    if (!dieu || ifnRechIdent_Nr(iIdPouv, dieu->pLIdPouv) <= 0) return nullptr;
    // This is the game's shared definition, so a change made through the pointer holds for every
    // god.
    return ifnRechPouv_Nr(iIdPouv, partie.pLPouvoirs);
}

PouvPerm* ifnRechDieuPouvPerm_Nr(RecordList<Dieu>& dieux, int iIdPouv, int iIdDieu) {
    CheckSearchKeys("ifnRechDieuPouvPerm_Nr", iIdPouv, iIdDieu);
    Dieu* dieu = ifnRechDieu_Nr(iIdDieu, dieux);
    return dieu ? ifnRechPouvPerm_Nr(iIdPouv, dieu->pLIdPouvPerm) : nullptr;
}

}  // namespace vanteris
