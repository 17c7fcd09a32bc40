#pragma once

// The variables of a message. Whoever writes or shows one resets them, fills those that its text needs and
// makes the call at once: everybody shares them.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/fixed_text.h"
#include "state/lieu.h"

namespace vanteris {

// The first digit of a stored line. The messages book rewrites it in place.
enum StatutMsg : int {
    MsgNonLu = 0,
    MsgLu = 1,
    MsgMisDeCote = 2,
    MsgLuAutreDieu = 3,  // read, and it names a second god
    MsgSupprime = 4,
};

// The characters of a message id, as in `OR000101`.
constexpr std::size_t MsgIdLength = 8;

// A final A marks the other party of the event.
struct VariablesMsg {
    int iStatut = MsgNonLu;
    FixedText<12> szIdMsg;
    int iEon = 0;
    FixedText<33> szNomDieu;
    std::int8_t cRangDieu = 0;
    FixedText<18> szNomPop;
    int iIdPop = -1;
    FixedText<20> szNomVille;
    int iIdVille = -1;
    FixedText<20> szNomNode;
    int iIdNode = -1;
    FixedText<20> szNomBulle;
    int iIdBulle = -1;  // 0 for the god's nursery

    int iIdDieuA = -1;
    FixedText<33> szNomDieuA;
    std::int8_t cRangDieuA = 0;
    int iFluxDieuA = 0;  // never stored in a line
    int iDureePouv = 0;
    FixedText<20> szNomPopA;
    int iIdPopA = -1;
    FixedText<20> szNomVilleA;
    int iIdVilleA = -1;
    FixedText<20> szNomNodeA;
    int iIdNodeA = -1;
    FixedText<20> szNomBulleA;
    int iIdBulleA = -1;

    // Never stored in a line.
    FixedText<52> szNomPouv;
    int iCoutPouv = 0;
    int iRangPouv = 0;
    int iMaintPouv = 0;
    int iEnergie = 0;
    int iManaMsg = 0;
    int bPouvActif = 0;

    // The numbers of the two places. A stored line needs no more: its writer looks the names up.
    Adresse Place() const { return {iIdBulle, iIdNode, iIdPop, iIdVille}; }
    Adresse PlaceA() const { return {iIdBulleA, iIdNodeA, iIdPopA, iIdVilleA}; }
    void SetPlace(const Adresse& place);
    void SetPlaceA(const Adresse& place);
};

extern VariablesMsg VarMsg;

// Leaves `iFluxDieuA` and `iMaintPouv` as they are.
void fnRazVarMsg(int eon);

// The interface strings that messages borrow.
enum class MsgUiString { Oui = 206, Non = 207, Nursery = 343 };
// Hook: the interface string of that number. Without it they are all empty.
extern std::string_view (*UiTextHook)(int number);
std::string_view UiTextForMsg(MsgUiString string);

}  // namespace vanteris
