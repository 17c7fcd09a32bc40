/*
 * Turns actions into fixed-size images and back, for the turn's orders file and for the steps of a
 * combat. Orders pass through fnSauveActionAuto, which appends to the file and may call
 * SendOrdersHook; SaveOrder first adds the number of a created record. Combat files start with a
 * tag byte, which the two writers put there and fnChargeFichierCombat uses to choose its reader.
 */
#include "state/action_files.h"

#include "base/saturate.h"
#include "base/settings.h"
#include "state/creations.h"
#include "state/reseau.h"
#include "state/saved_game.h"
#include "state/selection.h"
#include "state/stored/images.h"
#include "state/text_export.h"

namespace vanteris {
namespace {

bool ordersMuted = false;

Bytes ImageOf(const Action& action) {
    ByteWriter out;
    stored::Fields(out, action);
    return out.Release();
}

// A partial record at the end is dropped.
void AppendActions(RecordList<Action>& actions, ByteView bytes) {
    ByteReader in(bytes);
    // Numbering goes on from the list's next number and stops growing at the integer limit. With
    // 700 bytes left, two images of 312 are read and the last 76 bytes are ignored.
    for (int number = actions.NextNumber(); in.Remaining() >= ActionImageSize; number = SatAdd(number, 1)) {
        Action& action = actions.Append({});
        stored::Fields(in, action);
        // Set after the fields are read, so that nothing in the image can decide the number.
        action.iIdent = number;
    }
    if (cDebug > 0) ExportDataFichierActions("TMP\\ACTIONS.TXT", actions);
}

bool ReadOpponent(ByteView bytes) {
    // The god found is kept in the global, so later steps skip the search.
    if (!pMemDieuCible) pMemDieuCible = ifnRechDieu_Nr(iIdDieuCible, PartieEnCours.pLDieux);
    return pMemDieuCible && ifnChargeDataDieu(*pMemDieuCible, bytes);
}

}  // namespace

void (*SendOrdersHook)(Partie& partie) = nullptr;

void fnSauveActionAuto(const Action& action) {
    // Returning here also skips the sending below. Outside a network game, muting has no effect.
    if (bPartieReseau && (bServeur || ordersMuted)) return;
    // Written before the hook runs, so that the new order is already in the file when orders are
    // sent.
    FileAppend(GamePath(OrdersFile), ImageOf(action));
    IdleTick(Pump::Yes);
    const bool atOnce = PartieEnCours.bEnvoiGarde == 1 || PartieEnCours.bEnvoiImmediat == 1;
    if (atOnce && SendOrdersHook) SendOrdersHook(PartieEnCours);
}

void SaveOrder(Action order, bool created, Partie& partie) {
    if (CreationOf(order) != Creation::Aucune) {
        const std::vector<int> numbers = NumbersBeside(order, partie);
        // The newest record is the last of its list: with nodes 1, 2 and 3 after the creation, the
        // order carries 3. It carries -1 if nothing was created or the list is not found. Only
        // this by-value copy changes, not the caller's action.
        order.iIdObjetCible = created && !numbers.empty() ? numbers.back() : -1;
    }
    fnSauveActionAuto(order);
}

// Mutings nest: an inner object built with false cannot lift an outer one. Each restores the state
// it found, so they must end in the reverse order of their creation.
MutedOrders::MutedOrders(bool muted) : wereMuted_(ordersMuted) { ordersMuted = wereMuted_ || muted; }
MutedOrders::~MutedOrders() { ordersMuted = wereMuted_; }

bool fnEcritAction(const Action& action, File& file) {
    const bool written = FileWrite(file, ImageOf(action));
    IdleTick(Pump::Yes);
    return written;
}

bool fnChargeFichierActions(RecordList<Action>& actions, std::string_view path) {
    const std::optional<Bytes> bytes = FileReadAll(path);
    if (bytes) AppendActions(actions, *bytes);
    return bytes.has_value();
}

bool WriteCombatMoves(const RecordList<Action>& moves, std::string_view path) {
    ByteWriter out;
    out.Int8(CombatTagMoves);
    for (const Action& move : moves) stored::Fields(out, move);
    return FileReplace(path, out.Written());
}

bool WriteCombatGod(const Dieu& dieu, std::string_view path) {
    ByteWriter out;
    out.Int8(CombatTagGod);
    fnSauveDataDieu(dieu, out);
    return FileReplace(path, out.Written());
}

bool fnChargeFichierCombat(RecordList<Action>& moves, ByteView content) {
    // Must come first, since `front` needs at least one byte.
    if (content.empty()) return false;
    if (content.front() == CombatTagGod) return ReadOpponent(content.subspan(1));
    if (content.front() == CombatTagMoves) AppendActions(moves, content.subspan(1));
    return true;
}

}  // namespace vanteris
