/*
 * Holds the one shared set of message variables and the hook that lends interface strings.
 */
#include "rules/messages/var_msg.h"

namespace vanteris {

VariablesMsg VarMsg;
std::string_view (*UiTextHook)(int number) = nullptr;

void VariablesMsg::SetPlace(const Adresse& place) {
    iIdBulle = place.iIdBulle;
    iIdNode = place.iIdNode;
    iIdPop = place.iIdPop;
    iIdVille = place.iIdVille;
}

void VariablesMsg::SetPlaceA(const Adresse& place) {
    iIdBulleA = place.iIdBulle;
    iIdNodeA = place.iIdNode;
    iIdPopA = place.iIdPop;
    iIdVilleA = place.iIdVille;
}

void fnRazVarMsg(int eon) {
    // A default-built set returns ids to -1 and names to empty; the two kept fields must be copied
    // before the assignment overwrites them.
    VariablesMsg fresh;
    fresh.iEon = eon;
    fresh.iFluxDieuA = VarMsg.iFluxDieuA;
    fresh.iMaintPouv = VarMsg.iMaintPouv;
    VarMsg = fresh;
}

std::string_view UiTextForMsg(MsgUiString string) {
    return UiTextHook ? UiTextHook(static_cast<int>(string)) : "";
}

}  // namespace vanteris
