/*
 * Keeps the requests put to gods and the parameter rows that tell which powers answer each kind,
 * and decides whether a request is met. Rows go from the parameter file through `ParseRow` into
 * the game's list. A request finds its row by text code, not by number, so the rows must be loaded
 * before `ifnDemandeSatisfaite` can hold.
 */
#include "state/demande.h"

#include "state/parameter_file.h"
#include "state/partie.h"

namespace vanteris {
namespace {

constexpr int Columns = 11;

ParamDemande ParseRow(const ParameterLine& line) {
    constexpr int FirstPower = 1;
    return {
        .iIdent = line.Number(1),
        .szCode = line.Text(2),
        .pLIdPouvoirsAttendusVille = line.Bits(3, FirstPower),
        .pLIdPouvoirsAttendusPop = line.Bits(4, FirstPower),
        .pLIdPouvoirsAttendusNode = line.Bits(5, FirstPower),
        .pLIdPouvoirsAttendusDieu = line.Bits(6, FirstPower),
        .pLIdCredoAnnulant = line.Bits(7),
        .pLIdCredoModifOKPlus = line.Bits(8),
        .pLIdCredoModifOKMoins = line.Bits(9),
        .pLIdCredoModifNOKPlus = line.Bits(10),
        .pLIdCredoModifNOKMoins = line.Bits(11),
    };
}

// The four place levels count alike: a power listed under any one of them answers the request.
bool Expects(const ParamDemande& row, int power) {
    return row.pLIdPouvoirsAttendusDieu.Contains(power) || row.pLIdPouvoirsAttendusNode.Contains(power) ||
           row.pLIdPouvoirsAttendusPop.Contains(power) || row.pLIdPouvoirsAttendusVille.Contains(power);
}

}  // namespace

int ifnAjouteDemande(RecordList<Demande>& demandes, Demande demande) {
    // Requests pile up by the thousand. Their numbers only ever rise, so the last one is the highest.
    demande.iIdent = demandes.empty() ? 1 : demandes.Last()->iIdent + 1;
    return demandes.Append(demande).iIdent;
}

// Copying requests 4 and 9 onto a list that ends in 12 stores them as 13 and 14. The two lists
// must differ, as the loop walks one while appending to the other.
void fnCopieListeDemande(const RecordList<Demande>& source, RecordList<Demande>& destination) {
    for (const Demande& demande : source) ifnAjouteDemande(destination, demande);
}

Demande* ifnRechDemande_Nr(int number, RecordList<Demande>& demandes) {
    return SearchByNumber("ifnRechDemande_Nr", number, demandes);
}

int ifnAjouteParamDemande(RecordList<ParamDemande>& rows, ParamDemande row) {
    if (rows.empty()) row.iIdent = 1;
    ParamDemande* stored = rows.Find(row.iIdent);
    // The number is read from the stored row, since `row` has been moved from by then.
    return (stored ? *stored = std::move(row) : rows.Append(std::move(row))).iIdent;
}

const ParamDemande* ifnRechParamDemande_Nr(int number, const RecordList<ParamDemande>& rows) {
    return SearchByNumber("ifnRechParamDemande_Nr", number, rows);
}

const ParamDemande* ifnRechParamDemande_Code(std::string_view code, const RecordList<ParamDemande>& rows) {
    const ParamDemande* found =
        rows.FindIf([code](const ParamDemande& row) { return EqualsIgnoringCase(row.szCode, code); });
    if (found) CheckSearchKey("ifnRechParamDemande_Code", found->iIdent);
    return found;
}

void fnChargeParamDemandes(Partie& partie) {
    // With the list emptied first, the first row read becomes number 1 whatever the file says, and
    // no row of an earlier load survives.
    partie.pLParamsDemandes.Clear();
    ReadParameterFile("PARAMS\\PDEMAND.DAT", Columns, [&](const ParameterLine& line) {
        ifnAjouteParamDemande(partie.pLParamsDemandes, ParseRow(line));
    });
}

bool ifnDemandeSatisfaite(const Demande& demande, const RecordList<Action>& journal, const Dieu& dieu,
                          const Partie& partie) {
    const ParamDemande* row = ifnRechParamDemande_Code(demande.aczIdMess, partie.pLParamsDemandes);
    // A request whose code matches no row is never satisfied.
    if (!row) return false;
    const auto cancels = [row](const Credo& credo) { return row->pLIdCredoAnnulant.Contains(credo.iIdent); };
    // Only who acted and with which power count; the action's target is not compared.
    const auto answers = [&](const Action& action) {
        return action.iIdDieu == dieu.iIdent && Expects(*row, action.iIdPouvoir);
    };
    return dieu.pLCredo.FindIf(cancels) || journal.FindIf(answers);
}

}  // namespace vanteris
