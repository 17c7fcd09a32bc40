#include "state/action_files.h"

#include "base/saturate.h"
#include "base/settings.h"
#include "state/saved_game.h"
#include "state/selection.h"
#include "state/stored/images.h"
#include "state/text_export.h"

namespace vanteris {
namespace {

Bytes ImageOf(const Action& action) {
    ByteWriter out;
    stored::Fields(out, action);
    return out.Release();
}

// A partial record at the end is dropped.
void AppendActions(RecordList<Action>& actions, ByteView bytes) {
    ByteReader in(bytes);
    for (int number = actions.NextNumber(); in.Remaining() >= ActionImageSize; number = SatAdd(number, 1)) {
        Action& action = actions.Append({});
        stored::Fields(in, action);
        action.iIdent = number;
    }
    if (cDebug > 0) ExportDataFichierActions("TMP\\ACTIONS.TXT", actions);
}

bool ReadOpponent(ByteView bytes) {
    if (!pMemDieuCible) pMemDieuCible = ifnRechDieu_Nr(iIdDieuCible, PartieEnCours.pLDieux);
    return pMemDieuCible && ifnChargeDataDieu(*pMemDieuCible, bytes);
}

}  // namespace

void (*SendOrdersHook)(Partie& partie) = nullptr;

void fnSauveActionAuto(const Action& action) {
    FileAppend(GamePath(OrdersFile), ImageOf(action));
    IdleTick(Pump::Yes);
    const bool atOnce = PartieEnCours.bEnvoiGarde == 1 || PartieEnCours.bEnvoiImmediat == 1;
    if (atOnce && SendOrdersHook) SendOrdersHook(PartieEnCours);
}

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

bool fnChargeFichierCombat(RecordList<Action>& moves, std::string_view path) {
    const std::optional<Bytes> bytes = FileReadAll(path);
    if (!bytes || bytes->empty()) return false;
    const ByteView body = ByteView(*bytes).subspan(1);
    if (bytes->front() == CombatTagGod) return ReadOpponent(body);
    if (bytes->front() == CombatTagMoves) AppendActions(moves, body);
    return true;
}

}  // namespace vanteris
