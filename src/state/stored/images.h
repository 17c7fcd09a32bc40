/*
 * Fixes the byte layout of the saved records, where the order of the calls is the format itself.
 * Each `Fields` overload covers the fixed part of one record; the contents of its lists follow as
 * separate blocks, through `NestedBlocks`. The bytes an overload handles must add up to the
 * `imageSize` that `TypeOf` gives for the type. A field added at the end, with the size raised,
 * leaves shorter stored images readable, whereas one put in the middle shifts all that follows.
 */
#pragma once

// The stored image of every record: one list of fields, which a `ByteReader` fills and a `ByteWriter` writes.
// Padding and the words that stand for a record's lists are written as zeros and ignored on reading.

#include <concepts>
#include <type_traits>

#include "base/bytes.h"
#include "state/partie.h"

namespace vanteris::stored {

// A record to be read, or a const one to be written.
template <class Record, class T>
concept Is = std::same_as<std::remove_const_t<Record>, T>;

// The fold over the comma runs from left to right, so the order of the arguments is the order in
// the file.
void Int8s(auto& image, auto&... fields) { (image.Int8(fields), ...); }
void Int32s(auto& image, auto&... fields) { (image.Int32(fields), ...); }
void Doubles(auto& image, auto&... fields) { (image.Double(fields), ...); }
void Texts(auto& image, auto&... fields) { (image.Text(fields), ...); }
// Four bytes for each list, whatever it holds. The count has to match the record's lists even
// though the words carry nothing, or the fields behind them would move.
void ListWords(auto& image, std::size_t count) { image.Padding(4 * count); }

void Fields(auto& image, Is<Credo> auto& credo) { Int32s(image, credo.iIdent, credo.iValeur); }

void Fields(auto& image, Is<Foi> auto& foi) {
    Int32s(image, foi.iIdDieu, foi.adorateurs, foi.pieux, foi.fideles, foi.schismatiques, foi.athees,
           foi.heretiques);
}

void Fields(auto& image, Is<RobotAction> auto& row) {
    image.Int8(row.cCleAction);
    // Fills up the single byte to four, so that the next number starts at offset 4 and the image
    // comes to 16 bytes.
    image.Padding(3);
    Int32s(image, row.iIdent, row.iIdMethode, row.iParamAction);
}

void Fields(auto& image, Is<RobotMethode> auto& row) {
    Int32s(image, row.iIdent, row.iParam1Methode, row.iParam2Methode);
}

void Fields(auto& image, Is<Tunnel> auto& tunnel) {
    image.Int32(tunnel.iIdent);
    // The two ends have the same four numbers in the same order. With the number, the owner and
    // the reserve that makes 11 words, or 44 bytes.
    Int32s(image, tunnel.iIdBulle1, tunnel.iIdNode1, tunnel.iIdPop1, tunnel.iIdVille1);
    Int32s(image, tunnel.iIdBulle2, tunnel.iIdNode2, tunnel.iIdPop2, tunnel.iIdVille2);
    Int32s(image, tunnel.iIdDieu, tunnel.iReserveTunnel);
}

void Fields(auto& image, Is<PouvPerm> auto& perm) {
    Int32s(image, perm.iIdent, perm.iIdDieu, perm.iIdPouv);
    image.Int8(perm.cRang);
    image.Padding(3);
    Int32s(image, perm.iCoutMaintient, perm.iProtection, perm.iDuree, perm.bActif, perm.bReduisible,
           perm.iPourcentActif);
}

void Fields(auto& image, Is<PouvObj> auto& pouvObj) {
    Int32s(image, pouvObj.iIdent, pouvObj.iIdPouv);
    image.Int8(pouvObj.cRang);
    image.Padding(3);
    Int32s(image, pouvObj.iNiveau, pouvObj.iReserveObj);
}

void Fields(auto& image, Is<Objet> auto& objet) {
    image.Int32(objet.iIdent);
    // Stands for `pLPouvObj`, whose records come in the block after this image.
    ListWords(image, 1);
}

void Fields(auto& image, Is<Demande> auto& demande) {
    Int32s(image, demande.iIdent, demande.iIdDieu, demande.iParamDemande);
    image.Text(demande.aczIdMess);
    // The answers have no count of their own in the image: the size of the array is part of the
    // format, and changing it changes the record size.
    for (auto& reponse : demande.aReponses) {
        Int32s(image, reponse.iValeurReponse, reponse.iParamReponse);
        Texts(image, reponse.szIdMsgReponse, reponse.szIdSuite);
        image.Padding(2);
    }
}

void Fields(auto& image, Is<ParamDemande> auto& row) {
    image.Int32(row.iIdent);
    image.Text(row.szCode);
    // One word for each of the nine sets that `NestedBlocks` reads. Of the 52 bytes, 4 + 36 are
    // taken by the number and these words, which leaves 12 for `szCode`.
    ListWords(image, 9);
}

void Fields(auto& image, Is<Pouvoir> auto& pouvoir) {
    image.Text(pouvoir.szNom);
    image.Padding(2);
    image.Int32(pouvoir.iIdent);
    Int8s(image, pouvoir.cTypePouv, pouvoir.bPermanent, pouvoir.cDepart, pouvoir.bUtilAuto, pouvoir.bObjet);
    image.Padding(3);
    Int32s(image, pouvoir.iCoutAchat, pouvoir.iCoutUsage, pouvoir.iCoutMaint, pouvoir.iTemps, pouvoir.iDuree);
    Int8s(image, pouvoir.cClassePouv, pouvoir.cSource);
    image.Padding(2);
    Int32s(image, pouvoir.iCTemps, pouvoir.iInit, pouvoir.bReserve, pouvoir.bReduisible, pouvoir.bDuTumul,
           pouvoir.bDesEngendres);
    ListWords(image, 8);
    // These stand behind the list words, at offsets 144 and 148. An image of 144 bytes therefore
    // still loads, and both keep their initial values.
    Int32s(image, pouvoir.bInactif, pouvoir.bDuJoueur);
}

void Fields(auto& image, Is<DefRace> auto& race) {
    image.Int32(race.iIdent);
    image.Int8(race.cOptions);
    image.Text(race.szNom);
    image.Padding(1);
    Int32s(image, race.iReserveRace, race.iFacteurFoi, race.iCol28);
    // The loop takes the array's own length, so a longer array would lengthen this image and that
    // of `Pop`, which contains it.
    for (auto& carac : race.aiCarac) image.Int32(carac);
    Int32s(image, race.iValeurRace, race.iPopuDepart, race.iCol34, race.bCreable, race.iCol41);
    Int32s(image, race.iRaceEvolution, race.iAgeEvolutionRace, race.iCol44, race.iRacePop, race.bNonCreable);
    ListWords(image, 8);
}

void Fields(auto& image, Is<Action> auto& action) {
    image.Int32(action.iIdent);
    Int8s(image, action.cClasse, action.cInter);
    image.Padding(2);
    Int32s(image, action.iIdPouvoir, action.iIdOrdre, action.iIdDemande, action.iIdObjet);
    image.Text(action.aczIdMess);
    Int32s(image, action.iTypeCible, action.iIdDieu, action.iIdDieuCible, action.iIdBulleCible,
           action.iIdNodeCible);
    Int32s(image, action.iIdPopCible, action.iIdVilleCible, action.iIdEngendreCible, action.iIdObjetCible);
    image.Int8(action.cInterCible);
    image.Padding(7);
    Doubles(image, action.dParam1, action.dParam2, action.dParam3);
    // Parameters are numbered from 1, so the last one is `NbParams` itself.
    for (int number = 1; number <= Action::NbParams; ++number) image.Int32(action.Param(number));
    Int32s(image, action.bDuplicable, action.bTraitee, action.bIntegree);
    Texts(image, action.szNomDieu, action.szNomBulle, action.szNomNode, action.szNomPop, action.szNomVille,
          action.szIdZELM);
    Int8s(image, action.cRangDieu, action.cRangCible);
}

void Fields(auto& image, Is<Ville> auto& ville) {
    Int32s(image, ville.iCoordx, ville.iCoordy);
    Doubles(image, ville.dAzim, ville.dTang);
    Int32s(image, ville.iIdent, ville.iIdDieu, ville.iIdBulle, ville.iIdNode, ville.iIdPop, ville.iTypePop,
           ville.iPopu);
    image.Int8(ville.cTaille);
    image.Padding(3);
    Int32s(image, ville.iDegenes, ville.iLoyaute, ville.iStyle);
    image.Text(ville.szNom);
    image.Padding(3);
    // Four lists and the three sets of gods, as in `NestedBlocks`.
    ListWords(image, 7);
    Int32s(image, ville.bNouveau, ville.bDetruite);
    // The reserve is carried through unread, so that it survives loading and saving. It takes the
    // 12 bytes from offset 124 to the end at 136.
    for (auto& byte : ville.acReserveVille) image.Int8(byte);
}

void Fields(auto& image, Is<Pop> auto& pop) {
    Int32s(image, pop.iIdent, pop.iIdDieu, pop.iIdBulle, pop.iIdNode, pop.iIdRace);
    image.Text(pop.szNom);
    image.Padding(3);
    Int32s(image, pop.iCivilisation, pop.iStyle);
    image.Int8(pop.cCulte);
    image.Padding(3);
    Int32s(image, pop.iDegenes, pop.iLoyaute, pop.iPopu, pop.iEpidemie, pop.iAge);
    // `cEtatguerre` takes four bytes here despite its prefix, unlike `cCulte` above.
    Int32s(image, pop.iDureeSansDieu, pop.iDureeGuerre, pop.cEtatguerre, pop.iAgeEvolution);
    // The population stores a whole race of its own, 196 bytes from offset 88, besides the number
    // `iIdRace`. The overload for `DefRace` has to stand above this one: the call finds it by
    // ordinary lookup from here, and lookup through the arguments searches only their namespaces.
    Fields(image, pop.race);
    // Only the population's own ten lists. The eight words of its race lie inside the race's
    // image, and the race's blocks come after these ten.
    ListWords(image, 10);
    Int32s(image, pop.bNouveau, pop.bMorte);
}

void Fields(auto& image, Is<Carte> auto& carte) {
    // The type comes before the number here, so the number is not the first word of the image.
    Int32s(image, carte.iTypeCarte, carte.iIdent, carte.iVariante);
    // Sixteen values: 76 bytes less the 12 above, at 4 bytes each.
    for (auto& terrain : carte.uiTerrain) image.Int32(terrain);
}

void Fields(auto& image, Is<Node> auto& node) {
    Int32s(image, node.iPos_x, node.iPos_y, node.iPos_z, node.iAff_x, node.iAff_y, node.iAff_z);
    Doubles(image, node.dAzim, node.dTang);
    Int32s(image, node.iReserveNodeA, node.iReserveNodeB, node.iRayon, node.iReserveNodeC);
    // A single byte in the image, despite the prefix; `iTypeNode` below is the same.
    image.Int8(node.iTaille);
    image.Padding(3);
    Int32s(image, node.iIdDieu, node.iIdBulle, node.iIdent, node.iNiveauNode);
    Int8s(image, node.iTypeNode, node.cClasseNode, node.cEtat);
    image.Padding(1);
    Int32s(image, node.iNiveauMana, node.iMana, node.iDegenes, node.iAncreX, node.iAncreY);
    // The fields so far end at offset 100, and the doubles start on a multiple of eight, at 104.
    image.Padding(4);
    Doubles(image, node.dAncreAzim, node.dAncreTang);
    image.Int32(node.iNiveauEau);
    image.Int8(node.cAncre);
    image.Padding(3);
    image.Int32(node.iPopu);
    image.Text(node.szNom);
    image.Padding(3);
    ListWords(image, 7);
    Int32s(image, node.bNouveau, node.bDetruit, node.iTumul);
    // The 72 bytes from offset 192 to the end at 264, kept as they are.
    for (auto& byte : node.acReserveNode) image.Int8(byte);
}

void Fields(auto& image, Is<Bulle> auto& bulle) {
    Int32s(image, bulle.iPos_x, bulle.iPos_y, bulle.iPos_z, bulle.iAff_x, bulle.iAff_y, bulle.iAff_z);
    Doubles(image, bulle.dAzim, bulle.dTang);
    image.Int32(bulle.iIdent);
    image.Int8(bulle.cInitcoord);
    image.Padding(3);
    Int32s(image, bulle.iReserveBulle, bulle.iIdDieu, bulle.iCodeLoisPhysiques);
    // Five single bytes, which the three of padding bring to eight.
    Int8s(image, bulle.iTypeBulle, bulle.cCouleur, bulle.cNumAnim, bulle.cCptAnim, bulle.cEtat);
    image.Padding(3);
    Int32s(image, bulle.iTumul, bulle.iDegenes, bulle.iPopu, bulle.iNrjImpos);
    image.Text(bulle.szNom);
    image.Padding(3);
    // Three lists and three sets of gods; a bubble has one list fewer than a node.
    ListWords(image, 6);
    Int32s(image, bulle.bNouveau, bulle.bDetruite);
}

void Fields(auto& image, Is<Dieu> auto& dieu) {
    Int32s(image, dieu.iIdent, dieu.iIdPere);
    image.Int8(dieu.cClasseDieu);
    image.Padding(3);
    image.Int32(dieu.iTypeDieu);
    image.Text(dieu.szNom);
    Int8s(image, dieu.cEtat, dieu.cCptCredo, dieu.cNbCredo, dieu.cInfoCredoModifiable);
    image.Padding(3);
    Int32s(image, dieu.iMaxFlux, dieu.iFluxDivin, dieu.iMaxEssence, dieu.iEssence, dieu.iMaxMana, dieu.iMana);
    image.Int8(dieu.cRang);
    image.Padding(3);
    Int32s(image, dieu.iSelBulle, dieu.iSelNode, dieu.iSelPop, dieu.iSelRace, dieu.iSelVille,
           dieu.iSelReserve);
    image.Int8(dieu.cInter);
    image.Padding(3);
    image.Int32(dieu.iPrimeAspect);
    // The slots go out in ring order, not from newest to oldest. The counter after them is needed
    // to find the newest.
    for (auto& screen : dieu.acPileInter) image.Int8(screen);
    image.Int8(dieu.cCptInter);
    image.Padding(3);
    Doubles(image, dieu.dObs_roll, dieu.dObs_tang, dieu.dObs_azim);
    Int32s(image, dieu.iCodeFinTour, dieu.iFluxDebutTour, dieu.iFluxDepense);
    image.Text(dieu.cStrategie);
    image.Padding(2);
    // One word for each of the ten blocks that `NestedBlocks` gives for a god.
    ListWords(image, 10);
    image.Text(dieu.szIdZELM);
    image.Padding(3);
    Int32s(image, dieu.bEndormi, dieu.iToursSommeil, dieu.iToursPhenix, dieu.iReserveDieu);
    Int32s(image, dieu.bElimine, dieu.bOrdresRecus);
    for (auto& number : dieu.aiSelNursery) image.Int32(number);
    Int32s(image, dieu.iSeuilSommeil, dieu.iVisiteLieux, dieu.iFluxCombat, dieu.iFluxDebutCombat);
    image.Int32(dieu.bCredoModifiable);
}

// The part of the context's image that a reader takes over.
void SettingsFields(auto& image, Is<Partie> auto& partie) {
    // Starts behind the version text, so a caller that uses this function alone has to be past
    // that text already, and has to skip what `Fields` adds after it.
    image.Text(partie.szNomPartie);
    image.Padding(2);
    Int32s(image, partie.bEnvoiImmediat, partie.iReserve1, partie.bEnvoiGarde, partie.iNiveau);
    Int32s(image, partie.iNbDieux, partie.iNbBullesMax, partie.iNbDieuxMax, partie.iCptTour,
           partie.iReserve2);
    image.Text(partie.szReserve);
    image.Padding(3);
}

void Fields(auto& image, Is<Partie> auto& partie) {
    // `HeaderSize` is 374 bytes, of which `ViewFields` takes 38 (1 + 5 + 8 × 4). That leaves 336
    // for this image.
    image.Text(partie.szVersion);
    SettingsFields(image, partie);
    // Nine is the number of lists that `GameBlocks` stores in a full save. The number of further
    // words depends on `NbTypesCible`, so a change to that constant moves the fields below and the
    // end of the header.
    ListWords(image, 9 + NbTypesCible + 1);
    Int32s(image, partie.iNbVariantesVille, partie.iNbVariantesCarte, partie.iMaxPouv, partie.iMaxRace);
    image.Int32(partie.iReserve3);
    image.Padding(4);
}

// One id of a set.
struct Id {
    int iIdent = 0;
};

void Fields(auto& image, Is<Id> auto& id) {
    image.Int32(id.iIdent);
    // Sixteen unused bytes follow each id, so a set of three takes 60 bytes after its count and
    // size.
    ListWords(image, 4);
}

}  // namespace vanteris::stored
