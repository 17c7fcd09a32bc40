#pragma once

#include <array>
#include <string_view>

#include "base/fixed_text.h"
#include "base/id_set.h"
#include "base/record_list.h"

namespace vanteris {

struct Action;
struct Dieu;
struct Partie;

struct ReponseDemande {
    int iValeurReponse = 1;  // the answer is offered only from 1 up
    int iParamReponse = 0;
    FixedText<9> szIdMsgReponse = "D0000101";
    FixedText<9> szIdSuite = "00000000";  // the request that follows this answer
};

// A request of the faithful to their god.
struct Demande {
    int iIdent = -1;
    int iIdDieu = -1;
    int iParamDemande = -1;
    FixedText<12> aczIdMess = "D0000101";  // its text, and its key among the `ParamDemande` rows
    std::array<ReponseDemande, 3> aReponses;
};

// Appends under the next number, whatever number the request brings, and returns it.
int ifnAjouteDemande(RecordList<Demande>& demandes, Demande demande);
inline void fnSupprimeDemande(RecordList<Demande>& demandes, int number) { demandes.Remove(number); }
// The destination renumbers the copies.
void fnCopieListeDemande(const RecordList<Demande>& source, RecordList<Demande>& destination);
Demande* ifnRechDemande_Nr(int number, RecordList<Demande>& demandes);

// Which powers answer one kind of request, and how the credo reacts.
struct ParamDemande {
    int iIdent = -1;
    FixedText<12> szCode;
    Ident pLIdPouvoirsAttendusVille;
    Ident pLIdPouvoirsAttendusPop;
    Ident pLIdPouvoirsAttendusNode;
    Ident pLIdPouvoirsAttendusDieu;
    Ident pLIdCredoAnnulant;     // credo keys that cancel the request
    Ident pLIdCredoModifOKPlus;  // keys gained and lost when it is satisfied
    Ident pLIdCredoModifOKMoins;
    Ident pLIdCredoModifNOKPlus;  // and when it is not
    Ident pLIdCredoModifNOKMoins;
};

// The first row of a list becomes number 1; later ones keep their number and overwrite a row that has it.
int ifnAjouteParamDemande(RecordList<ParamDemande>& rows, ParamDemande row);
inline void fnSupprimeParamDemande(RecordList<ParamDemande>& rows, int number) { rows.Remove(number); }
const ParamDemande* ifnRechParamDemande_Nr(int number, const RecordList<ParamDemande>& rows);
// Ignores case.
const ParamDemande* ifnRechParamDemande_Code(std::string_view code, const RecordList<ParamDemande>& rows);

// Reads PARAMS\PDEMAND.DAT.
void fnChargeParamDemandes(Partie& partie);

// The god's credo cancels the request, or one of its actions in the journal used an expected power.
bool ifnDemandeSatisfaite(const Demande& demande, const RecordList<Action>& journal, const Dieu& dieu,
                          const Partie& partie);

}  // namespace vanteris
