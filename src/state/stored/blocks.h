#pragma once

// A saved game is a tree of blocks. A block is a count, a record size, and that many records: each an image
// followed by the blocks of its own lists. This file gives the tree, for the reader and the writer alike.

#include <string_view>

#include "state/saved_game.h"
#include "state/selection.h"
#include "state/stored/images.h"

namespace vanteris::stored {

// How a record's store numbers what is added to it. Unless said otherwise a number in use is overwritten.
enum class Numbering {
    Keyed,         // the number is kept, even a negative one
    KeyedMoving,   // the same, but the record of a number in use goes, and the new one comes last
    KeyedFromOne,  // the same as `Keyed`, but the first record is number 1
    Common,        // a negative number becomes the next one
    FromOne,       // the same, and the first record is number 1
    Consecutive,   // as `Common` for the first record; every later new one takes the next number
    Anew,          // 1, 2, 3 whatever is stored
};

struct BlockType {
    int imageSize;
    Numbering numbering;
    std::string_view sizeError;  // given the stored size and the image's
};

template <class T>
consteval BlockType TypeOf() {
    using enum Numbering;
    if (Is<T, Id>) return {20, Keyed, "error ifnChargeData_Ident %d vs %d"};
    if (Is<T, Pouvoir>) return {152, KeyedMoving, "erreur ChargeDataPouvoirs %d:%d"};
    if (Is<T, DefRace>) return {196, KeyedMoving, "erreur ifnChargeDataRaces %d:%d"};
    if (Is<T, RobotAction>) return {16, FromOne, "erreur ifnChargeDataActionsRobots %d:%d"};
    if (Is<T, RobotMethode>) return {12, FromOne, "erreur ifnChargeDataMethodesRobots %d:%d"};
    if (Is<T, ParamDemande>) return {52, KeyedFromOne, "erreur ifnChargeDataParamsDemandes %d:%d"};
    if (Is<T, Tunnel>) return {44, Consecutive, "erreur ifnChargeDataTunnels %d:%d"};
    if (Is<T, PouvPerm>) return {40, Anew, "error ifnChargeData_PouvPerm size %d vs %d"};
    if (Is<T, PouvObj>) return {20, Common, "error ifnChargeData_PouvObj %d vs %d"};
    if (Is<T, Objet>) return {8, Keyed, "erreur ifnChargeData_Objets %d:%d"};
    if (Is<T, Credo>) return {8, Keyed, "erreur ifnChargeData_Credo %d:%d"};
    if (Is<T, Foi>) return {28, Keyed, "erreur ifnChargeDataFoi %d:%d"};
    if (Is<T, Action>) return {312, FromOne, "erreur ifnChargeDataActions %d:%d"};
    if (Is<T, Demande>) return {108, Anew, "erreur ifnChargeDataDemandes %d:%d"};
    if (Is<T, Ville>) return {136, Common, "erreur ifnChargeDataPopulation_Villes %d:%d"};
    if (Is<T, Pop>) return {332, Common, "erreur ifnChargeDataNodes_Population %d:%d"};
    if (Is<T, Carte>) return {76, Common, "erreur ifnChargeDataNodes_Carte %d:%d"};
    if (Is<T, Node>) return {264, Common, "erreur ifnChargeDataBulles_Nodes %d:%d"};
    if (Is<T, Bulle>) return {136, Common, "erreur ifnChargeDataBulles %d:%d"};
    if (Is<T, Dieu>) return {312, Common, "erreur ifnChargeDataDieux %d:%d"};
    throw "not a stored record";
}

// What a failing block adds above its message. Either text may be empty.
struct Context {
    std::string_view reader;
    std::string_view list;
    std::string_view sizeError;  // in place of that of the record's type
};

// Gives `block(list, name)` for the lists of one kind of record.
auto BlocksOf(auto& file, std::string_view reader) {
    return [&file, reader](auto& list, std::string_view name = {}) { file.Block(list, {reader, name}); };
}

// Most records have no lists.
void NestedBlocks(auto&, auto&) {}

void NestedBlocks(auto& file, Is<Objet> auto& objet) { file.Block(objet.pLPouvObj); }

void NestedBlocks(auto& file, Is<Pouvoir> auto& pouvoir) {
    const auto block = BlocksOf(file, "ifnChargeDataPouvoirs");
    block(pouvoir.pLIdEcr1, "IdEcr1");
    block(pouvoir.pLIdEcr2, "IdEcr2");
    block(pouvoir.pLIdCibles, "IdCibles");
    block(pouvoir.pLIdDetect, "IdDetect");
    block(pouvoir.pLIdRequis1, "IdRequis1");
    block(pouvoir.pLIdRequis2, "IdRequis2");
    block(pouvoir.pLIdEvents, "IdEvents");
    block(pouvoir.pLIdRequerants, "IdRequerants");
}

void NestedBlocks(auto& file, Is<DefRace> auto& race) {
    const auto block = BlocksOf(file, "ifnChargeDataPopulation_Race");
    block(race.pLIdTerrainFavorable, "IdTerrainFavorable");
    block(race.pLIdTerrainAdverse, "IdTerrainAdverse");
    block(race.pLIdTerrainInterdit, "IdTerrainInterdit");
    block(race.pLIdImmunites, "IdImmunites");
    block(race.pLIdSensibilitesFav, "IdSensibilitesFav");
    block(race.pLIdSensibilitesAdv, "IdSensibilitesAdv");
    block(race.pLIdPouvoirsInnes, "IdPouvoirsInnes");
    block(race.pLIdPouvoirsAcquis, "IdPouvoirsAcquis");
}

void NestedBlocks(auto& file, Is<ParamDemande> auto& row) {
    const auto block = BlocksOf(file, "ifnChargeDataParamsDemande");
    block(row.pLIdPouvoirsAttendusVille, "IdPouvoirsAttendusVille");
    block(row.pLIdPouvoirsAttendusPop, "IdPouvoirsAttendusPop");
    block(row.pLIdPouvoirsAttendusNode, "IdPouvoirsAttendusNode");
    block(row.pLIdPouvoirsAttendusDieu, "IdPouvoirsAttendusDieu");
    block(row.pLIdCredoAnnulant, "IdCredoAnnulant");
    block(row.pLIdCredoModifOKPlus, "IdCredoModifOKPlus");
    block(row.pLIdCredoModifOKMoins, "IdCredoModifOKMoins");
    block(row.pLIdCredoModifNOKPlus, "IdCredoModifNOKPlus");
    block(row.pLIdCredoModifNOKMoins, "IdCredoModifNOKMoins");
}

void GodSets(const auto& block, auto& site) {
    block(site.pLIdDieuxAgissant);
    block(site.pLIdDieuxAutorises);
    block(site.pLIdDieuxVoyants);
}

void NestedBlocks(auto& file, Is<Ville> auto& ville) {
    const auto block = BlocksOf(file, "ifnChargeDataPopulation_Villes");
    block(ville.pLPouvPerm);
    block(ville.pLFoi);
    block(ville.pLActions);
    block(ville.pLDemandes);
    GodSets(block, ville);
}

void NestedBlocks(auto& file, Is<Pop> auto& pop) {
    const auto block = BlocksOf(file, "ifnChargeDataNodes_Population");
    block(pop.pLVilles, "Villes");
    block(pop.pLFoi, "Foi");
    block(pop.pLActions, "Actions");
    block(pop.pLDemandes, "Demandes");
    block(pop.pLCredo, "Credo");
    block(pop.pLIdDieuxAgissant, "DieuxAgissant");
    block(pop.pLIdDieuxAutorises, "DieuxAutorises");
    block(pop.pLIdDieuxVoyants, "DieuxVoyant");
    block(pop.pLPouvPerm, "PouvPerm");
    block(pop.pLIdEnnemis, "Ennemis");
    NestedBlocks(file, pop.race);
}

void NestedBlocks(auto& file, Is<Node> auto& node) {
    const auto block = BlocksOf(file, "ifnChargeDataBulles_Nodes");
    block(node.pLCarte);
    block(node.pLPop);
    block(node.pLPouvPerm);
    block(node.pLActions);
    GodSets(block, node);
}

void NestedBlocks(auto& file, Is<Bulle> auto& bulle) {
    const auto block = BlocksOf(file, "ifnChargeDataBulles");
    block(bulle.pLNodes);
    block(bulle.pLPouvPerm);
    block(bulle.pLActions);
    GodSets(block, bulle);
}

void NestedBlocks(auto& file, Is<Dieu> auto& dieu) {
    const auto block = BlocksOf(file, "ifnChargeDataDieux");
    block(dieu.pLNursery, "Nursery");
    block(dieu.pLIdPouv, "IdPouv");
    block(dieu.pLIdPouvPerm, "PouvPerm");
    block(dieu.pLObj, "Obj");
    block(dieu.pLCredo, "Credo");
    block(dieu.pLIdEvents, "IdEvents");
    block(dieu.pLIdDieuxConnus, "DieuxConnus");
    block(dieu.pLIdDieuxPantheon, "DieuxPantheon");
    block(dieu.pLBullesMemorisation, "BullesMemorisation");
    block(dieu.pLActions, "Actions");
}

// The header is the context's image and then where the player stood.
constexpr std::size_t HeaderSize = 374;

void ViewFields(auto& image) {
    image.Int8(cInter);
    image.Padding(5);
    Int32s(image, iSelDieu, iObsAzim, iObsTang, iObsRoll, iSelBulle, iSelNode, iSelPop, iSelVille);
}

// What follows the header.
void GameBlocks(auto& file, Is<Partie> auto& partie, SaveForm form) {
    if (form == SaveForm::Full) {
        file.Block(partie.pLPouvoirs);
        file.Block(partie.pLRaces);
        file.Block(partie.pLActionsRobots);
        file.Block(partie.pLMethodesRobots);
        file.Block(partie.pLDefCredo, {.sizeError = "erreur ifnChargeDataDefCredo %d:%d"});
        file.Block(partie.pLParamsDemandes);
    }
    file.Block(partie.pLTunnels);
    file.Block(partie.pLDieux);
    file.Block(partie.pLBulles);
}

}  // namespace vanteris::stored
