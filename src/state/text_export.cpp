/*
 * Writes the game state as indented text and sends it to a file or hands it back as a string. The
 * exporters append to one string through Lines, a small value that carries the depth and label
 * width, so each level derives its own from the one it was given. ExportList prints a heading and
 * walks the records, a record exporter prints the fields, and the Export overloads let SubList
 * pick the list exporter by type. Nested lists take the same path again. The file exporters write
 * only once the whole string is built.
 */
#include "state/text_export.h"

#include "base/files.h"
#include "base/text.h"
#include "state/stored/blocks.h"

namespace vanteris {
namespace {

// Chosen from the type of the value: bool and the char types are integral, so a flag shows as 0 or
// 1 and a char as its code. An enum is neither floating nor integral and falls to %s, so it needs
// a cast first.
template <class T>
constexpr std::string_view FormatOf = std::floating_point<T> ? "%e"
                                      : std::integral<T>     ? "%d"
                                                             : "%s";

// Writes lines at one depth, with their labels padded to one width.
struct Lines {
    // Copies made by the methods below share this reference, so the string must outlive them all,
    // and the order of calls is the order of the text.
    std::string& text;
    // Counted in tabs. It must not be negative, since append takes its count as an unsigned
    // number.
    int depth = 0;
    std::size_t width = 0;
    // The derived copies go back to this default, so a caller that wants another ending has to
    // build its Lines directly, as ExportAction does.
    std::string_view ending = " \n";

    Lines Labelled(std::size_t labelWidth) const { return {text, depth, labelWidth}; }
    // The width is dropped on the way down: a nested list is unpadded until it calls Labelled.
    Lines Deeper() const { return {text, depth + 1}; }
    // Keeps the width, unlike Deeper, so labels still align at the left margin.
    Lines Unindented() const { return {text, 0, width}; }

    void Plain(std::string_view line) const { text.append(depth, '\t').append(line).append("\n"); }
    void Label(std::string_view name) const { Start(name).append("\n"); }

    template <class T>
    void operator()(std::string_view name, const T& value, std::string_view format = FormatOf<T>) const {
        // At depth 1 and width 15, iIdent with value 7 becomes a tab, the name, 9 spaces, a colon
        // and a space, then 7 and the ending.
        Start(name).append(Format(format, value)).append(ending);
    }

private:
    std::string& Start(std::string_view name) const {
        // Capping at the width keeps the unsigned subtraction from wrapping: a name of 20 bytes at
        // width 12 gets no padding and pushes its colon right. Lengths are in bytes, not letters.
        return text.append(depth, '\t')
            .append(name)
            .append(width - std::min(width, name.size()), ' ')
            .append(": ");
    }
};

struct Heading {
    std::string_view title;
    // Carries its own "de", since Begin puts it straight after "nombre": "de tunnels" gives
    // "nombre de tunnels : 3".
    std::string_view counted;
    std::string_view separator = "-----";
};

template <class T>
void Begin(const Lines& out, const Heading& heading, int count) {
    out.Plain(heading.title);
    // FromUtf8 is applied to counted here, so headings give it unconverted; title and separator
    // are printed as they are.
    out.Plain(Format("nombre %s : %d", FromUtf8(heading.counted), count));
    // The size is that of the record in a saved game, the same number BlockWriter puts in front of
    // a list, not sizeof(T).
    out.Plain(Format("taille structure : %d", stored::TypeOf<T>().imageSize));
}

// Some records show nothing but their separator.
template <class T>
void ExportList(const Lines& out, const RecordList<T>& list, const Heading& heading,
                std::type_identity_t<void (*)(const Lines&, const T&)> exportRecord = nullptr) {
    // An empty list still prints these heading lines, so it can be told from a list that was not
    // exported.
    Begin<T>(out, heading, list.Count());
    for (const T& record : list) {
        // Runs for each record, those of nested lists included, so IdleTick gets its turn all
        // through a long dump.
        IdleTick(Pump::Yes);
        out.Plain(heading.separator);
        if (exportRecord) exportRecord(out, record);
    }
}

void Export(const Lines& out, const Ident& set) {
    // Idents have no separators: each one is a single line at the same depth as the heading.
    Begin<stored::Id>(out, {"ExportData_Idents", "d'idents"}, set.Count());
    for (int id : set) out.Labelled(12)("iIdent", id);
}

void Export(const Lines& out, const RecordList<Objet>& objets) {
    // Without an exporter, three objects show as three separator lines after the heading.
    ExportList(out, objets, {"ExportData_Objets", "de d'objets"});
}

void Export(const Lines& out, const RecordList<Credo>& credo) {
    ExportList(out, credo, {"ExportData_Credo", "de d'éléments de credo"});
}

void ExportPouvPerm(const Lines& out, const PouvPerm& perm) {
    // The fields start at the left margin, while the heading and separators keep the depth of the
    // list.
    const Lines line = out.Labelled(15).Unindented();
    line("iIdent", perm.iIdent);
    line("iIdDieu", perm.iIdDieu);
    line("iIdPouv", perm.iIdPouv);
    line("cRang", perm.cRang);
    line("iCoutMaintient", perm.iCoutMaintient);
    line("iProtection", perm.iProtection);
    line("iDuree", perm.iDuree);
    line("bActif", perm.bActif);
    line("bReduisible", perm.bReduisible);
    line("iPourcentActif", perm.iPourcentActif);
}

void Export(const Lines& out, const RecordList<PouvPerm>& list) {
    ExportList(out, list, {"ExportData_PouvPerm", "de pouvoirs permanents", "----- Pouvoir Permanent"},
               ExportPouvPerm);
}

void ExportFoi(const Lines& out, const Foi& foi) {
    const Lines line = out.Labelled(14);
    line("iIdDieu", foi.iIdDieu);
    line("adorateurs", foi.adorateurs);
    line("pieux", foi.pieux);
    // The accented labels go through FromUtf8 before Lines measures them, so the padding fits the
    // converted length.
    line(FromUtf8("fidèles"), foi.fideles);
    line("schismatiques", foi.schismatiques);
    line(FromUtf8("athées"), foi.athees);
    line(FromUtf8("hérétiques"), foi.heretiques);
}

void ExportAction(const Lines& out, const Action& action) {
    // Built by hand because Labelled would bring back the default ending; the lines of an action
    // have no space before the line break.
    const Lines line{out.text, out.depth, 21, "\n"};
    line("iIdent", action.iIdent);
    // The cast makes FormatOf choose %d whatever the declared type.
    line("cClasse", static_cast<std::int8_t>(action.cClasse));
    line("cInter", action.cInter);
    line("iIdPouvoir", action.iIdPouvoir);
    line("iIdOrdre", action.iIdOrdre);
    line("iIdDemande", action.iIdDemande);
    line("iIdObjet", action.iIdObjet);
    line("aczIdMess", action.aczIdMess);
    line("iTypeCible", action.iTypeCible);
    line("iIdDieu", action.iIdDieu);
    line("iIdDieuCible", action.iIdDieuCible);
    line("iIdBulleCible", action.iIdBulleCible);
    line("iIdNodeCible", action.iIdNodeCible);
    line("iIdPopCible", action.iIdPopCible);
    line("iIdVilleCible", action.iIdVilleCible);
    line("iIdEngendreCible", action.iIdEngendreCible);
    line("iIdObjetCible", action.iIdObjetCible);
    line("cInterCible", action.cInterCible);
    // %f replaces the %e that FormatOf gives for a floating value: 2.5 shows as 2.500000, not
    // 2.500000e+00.
    line("dParam1", action.dParam1, "%f");
    line("dParam2", action.dParam2, "%f");
    line("dParam3", action.dParam3, "%f");
    // Param counts from 1, so the label and the argument share one number and the last one is
    // NbParams itself.
    for (int number = 1; number <= Action::NbParams; ++number) {
        line(Format("iParam%d", number), action.Param(number));
    }
    line("bDuplicable", action.bDuplicable);
    line("bTraitee", action.bTraitee);
    line("bIntegree", action.bIntegree);
    line("szNomDieu", action.szNomDieu);
    line("szNomBulle", action.szNomBulle);
    line("szNomNode", action.szNomNode);
    line("szNomPop", action.szNomPop);
    line("szNomVille", action.szNomVille);
    line("szIdZELM", action.szIdZELM);
}

void Export(const Lines& out, const RecordList<Action>& actions) {
    ExportList(out, actions, {"ExportDataActions", "de races", "----- Action"}, ExportAction);
}

// Shared by towns and populations, which both pass as a Communaute. The demands have no exporter
// and show as separators only.
void ExportPeople(const Lines& out, const Communaute& people) {
    ExportList(out, people.pLFoi, {"ExportDataFoi", "de dieux connus"}, ExportFoi);
    Export(out, people.pLActions);
    ExportList(out, people.pLDemandes, {"ExportDataDemandes", "de demandes"});
}

void ExportVille(const Lines& out, const Ville& ville) {
    const Lines line = out.Labelled(9);
    line("iCoordx", ville.iCoordx);
    line("iCoordy", ville.iCoordy);
    line("dAzim", ville.dAzim);
    line("dTang", ville.dTang);
    line("iIdent", ville.iIdent);
    line("iIdDieu", ville.iIdDieu);
    line("iIdBulle", ville.iIdBulle);
    line("iIdNode", ville.iIdNode);
    line("iIdPop", ville.iIdPop);
    line("iTypePop", ville.iTypePop);
    line("iPopu", ville.iPopu);
    line("cTaille", ville.cTaille);
    line("iDegenes", ville.iDegenes);
    line(FromUtf8("iLoyauté"), ville.iLoyaute);
    line("szNom", ville.szNom);
    line("iStyle", ville.iStyle);
    // With the town's fields at depth 3, these lists start at depth 4, so its actions stand apart
    // from those of its population, which start at depth 3.
    ExportPeople(out.Deeper(), ville);
}

void ExportPop(const Lines& out, const Pop& pop) {
    const Lines line = out.Labelled(15);
    line("iIdent", pop.iIdent);
    line("iIdDieu", pop.iIdDieu);
    line("iIdBulle", pop.iIdBulle);
    line("iIdNode", pop.iIdNode);
    line("iIdRace", pop.iIdRace);
    line("szNom", pop.szNom);
    line("iCivilisation", pop.iCivilisation);
    line("iStyle", pop.iStyle);
    line("cCulte", pop.cCulte);
    line("iDegenes", pop.iDegenes);
    line("iLoyaute", pop.iLoyaute);
    line("iPopu", pop.iPopu);
    line("iEpidemie", pop.iEpidemie);
    line("iAge", pop.iAge);
    line("iDureeSansDieu", pop.iDureeSansDieu);
    line("iDureeGuerre", pop.iDureeGuerre);
    line("cEtatguerre", pop.cEtatguerre);
    // The label stands at the left margin, although the list itself is one level deeper than the
    // population.
    out.Unindented().Plain("pLIdEnnemis : ");
    const Lines deeper = out.Deeper();
    Export(deeper, pop.pLIdEnnemis);
    line("iAgeEvolution", pop.iAgeEvolution);
    // The race shows as these two fixed lines; the fields of pop.race are not printed.
    deeper.Plain("ExportDataPopulation_Race");
    deeper.Plain("-----");
    ExportList(deeper, pop.pLVilles, {"ExportDataPopulation_Villes", "de villes"}, ExportVille);
    ExportPeople(deeper, pop);
}

void Export(const Lines& out, const RecordList<Pop>& pops) {
    ExportList(out, pops, {"ExportDataNodes_Population", "de populations"}, ExportPop);
}

void Export(const Lines& out, const RecordList<Carte>& cartes) {
    const Carte* carte = cartes.First();
    // Like BlockWriter, this takes only the first map of a node, so the count is 0 or 1 even when
    // the list holds more.
    Begin<Carte>(out, {"ExportDataNodes_Carte", "de morceaux de cartes"}, carte ? 1 : 0);
    if (!carte) return;
    out.Plain("----- Carte");
    out.Plain(Format("iTypeCarte         %d", carte->iTypeCarte));
    out.Plain(Format("iIdent             %d", carte->iIdent));
    for (int terrain = 1; terrain <= NbTerrains; ++terrain) {
        // Labels count from 1 while the array counts from 0: uiTerrain[01] shows element 0.
        out.Plain(
            Format("uiTerrain[%02d]           %d", terrain, static_cast<int>(carte->uiTerrain[terrain - 1])));
    }
}

void ExportNode(const Lines& out, const Node& node) {
    const Lines line = out.Labelled(13);
    line("iPos_x", node.iPos_x);
    line("iPos_y", node.iPos_y);
    line("iPos_z", node.iPos_z);
    line("iAff_x", node.iAff_x);
    line("iAff_y", node.iAff_y);
    line("iAff_z", node.iAff_z);
    line("dAzim", node.dAzim);
    line("dTang", node.dTang);
    line("iTaille", node.iTaille);
    line("iIdDieu", node.iIdDieu);
    line("iIdBulle", node.iIdBulle);
    line("iIdent", node.iIdent);
    line("iTypeNode", node.iTypeNode);
    line("cClasseNode", node.cClasseNode);
    line("cEtat", node.cEtat);
    line("iNiveauMana", node.iNiveauMana);
    line("iMana", node.iMana);
    line("iDegenes", node.iDegenes);
    line("iAncreX", node.iAncreX);
    line("iAncreY", node.iAncreY);
    // %3g gives a short form: 0.5 stays 0.5, where the default for a floating value would print
    // 5.000000e-01.
    line("dAncreAzim", node.dAncreAzim, "%3g");
    line("dAncreTang", node.dAncreTang, "%3g");
    line("iNiveauEau", node.iNiveauEau);
    line("cAncre", node.cAncre);
    line("iPopu", node.iPopu);
    line("szNom", node.szNom);

    // Unlike SubList, this ignores label widths and puts one space before the colon; the type of
    // records selects the Export overload.
    const auto list = [&](std::string_view name, const auto& records) {
        out.Plain(Format("%s :", name));
        Export(out.Deeper(), records);
    };
    list("pLPop", node.pLPop);
    list("pLCarte", node.pLCarte);
    list("pLPouvPerm", node.pLPouvPerm);
    list("pLActions", node.pLActions);
    list("pLIdDieuxAgissant", node.pLIdDieuxAgissant);
    list("pLIdDieuxAutorises", node.pLIdDieuxAutorises);
    list("pLIdDieuxVoyants", node.pLIdDieuxVoyants);
}

void Export(const Lines& out, const RecordList<Node>& nodes) {
    ExportList(out, nodes, {"ExportDataBulles_Nodes", "de nodes", "----- Node"}, ExportNode);
}

void Export(const Lines& out, const RecordList<Bulle>& bulles);

void SubList(const Lines& line, std::string_view name, const auto& records) {
    // The label is padded to the width that line carries, but the list below it starts with none.
    line.Label(name);
    Export(line.Deeper(), records);
}

void ExportBulle(const Lines& out, const Bulle& bulle) {
    const Lines line = out.Labelled(19);
    line("iPos_x", bulle.iPos_x);
    line("iPos_y", bulle.iPos_y);
    line("iPos_z", bulle.iPos_z);
    line("iAff_x", bulle.iAff_x);
    line("iAff_y", bulle.iAff_y);
    line("iAff_z", bulle.iAff_z);
    line("iIdent", bulle.iIdent);
    line("cInitcoord", bulle.cInitcoord);
    line("iIdDieu", bulle.iIdDieu);
    line("iCodeLoisPhysiques", bulle.iCodeLoisPhysiques);
    line("iTypeBulle", bulle.iTypeBulle);
    line("cCouleur", bulle.cCouleur);
    line("cNumAnim", bulle.cNumAnim);
    line("cCptAnim", bulle.cCptAnim);
    line("cEtat", bulle.cEtat);
    line("iTumul", bulle.iTumul);
    line("iDegenes", bulle.iDegenes);
    line("iPopu", bulle.iPopu);
    line("iNrjImpos", bulle.iNrjImpos);
    line("szNom", bulle.szNom);
    // out carries no label width here, so the space at the end of each name is what separates it
    // from the colon.
    SubList(out, "pLNodes ", bulle.pLNodes);
    SubList(out, "pLPouvPerm ", bulle.pLPouvPerm);
    SubList(out, "pLActions ", bulle.pLActions);
}

void Export(const Lines& out, const RecordList<Bulle>& bulles) {
    ExportList(out, bulles, {"ExportDataBulles", "de bulles"}, ExportBulle);
}

void ExportDieu(const Lines& out, const Dieu& dieu) {
    const Lines line = out.Labelled(21);
    line("iIdent", dieu.iIdent);
    line("cClasseDieu", dieu.cClasseDieu);
    line("iTypeDieu", dieu.iTypeDieu);
    line("szNom", dieu.szNom);
    line("cEtat", dieu.cEtat);
    line("cCptCredo", dieu.cCptCredo);
    line("cNbCredo", dieu.cNbCredo);
    line("cInfoCredoModifiable", dieu.cInfoCredoModifiable);
    line("iMaxFlux", dieu.iMaxFlux);
    line("iFluxDivin", dieu.iFluxDivin);
    line("iMaxEssence", dieu.iMaxEssence);
    line("iEssence", dieu.iEssence);
    line("iMaxMana", dieu.iMaxMana);
    line("iMana", dieu.iMana);
    line("cRang", dieu.cRang);
    // Given line and not out, so that the label aligns with the fields around it.
    SubList(line, "pLIdEvents", dieu.pLIdEvents);
    line("iSelBulle", dieu.iSelBulle);
    line("iSelNode", dieu.iSelNode);
    line("iSelPop", dieu.iSelPop);
    line("iSelRace", dieu.iSelRace);
    line("iSelVille", dieu.iSelVille);
    line("cInter", dieu.cInter);
    line("iPrimeAspect", dieu.iPrimeAspect);
    // The newest entry stands for the history.
    line("acPileInter", static_cast<std::uint8_t>(dieu.acPileInter[IndexPileInter(dieu.cCptInter)]), "%x");
    line("cCptInter", dieu.cCptInter);
    line("dObs_roll", dieu.dObs_roll);
    line("dObs_tang", dieu.dObs_tang);
    line("dObs_azim", dieu.dObs_azim);
    line("iCodeFinTour", dieu.iCodeFinTour);
    line("iFluxDebutTour", dieu.iFluxDebutTour);
    line("iFluxDepense", dieu.iFluxDepense);
    line("cStrategie", dieu.cStrategie);
    line("iFluxCombat", dieu.iFluxCombat);
    line("iFluxDebutCombat", dieu.iFluxDebutCombat);
    line("bCredoModifiable", dieu.bCredoModifiable);
    SubList(line, "pLIdPouv", dieu.pLIdPouv);
    SubList(line, "pLIdPouvPerm", dieu.pLIdPouvPerm);
    SubList(line, "pLObj", dieu.pLObj);
    SubList(line, "pLCredo", dieu.pLCredo);
    SubList(line, "pLNursery", dieu.pLNursery);
    SubList(line, "pLIdDieuxConnus", dieu.pLIdDieuxConnus);
    SubList(line, "pLIdDieuxPantheon", dieu.pLIdDieuxPantheon);
    SubList(line, "pLBullesMemorisation", dieu.pLBullesMemorisation);
}

// Expects Lines that are already labelled, so each caller sets the width.
void ExportPouvoirHead(const Lines& line, const Pouvoir& pouvoir) {
    line("iIdent", pouvoir.iIdent);
    line("szNom", pouvoir.szNom);
    line("cTypePouv", pouvoir.cTypePouv);
    line("bPermanent", pouvoir.bPermanent);
    line("cDepart", pouvoir.cDepart);
    line("bUtilAuto", pouvoir.bUtilAuto);
    line("bObjet", pouvoir.bObjet);
    line("iCoutAchat", pouvoir.iCoutAchat);
    line("iCoutUsage", pouvoir.iCoutUsage);
    line("iCoutMaint", pouvoir.iCoutMaint);
    line("iTemps", pouvoir.iTemps);
    line("cClassePouv", pouvoir.cClassePouv);
}

void ExportPouvoirConditions(const Lines& line, const Pouvoir& pouvoir) {
    SubList(line, "pLIdCibles", pouvoir.pLIdCibles);
    SubList(line, "pLIdDetect", pouvoir.pLIdDetect);
    SubList(line, "pLIdRequis1", pouvoir.pLIdRequis1);
    SubList(line, "pLIdRequis2", pouvoir.pLIdRequis2);
    SubList(line, "pLIdEvents", pouvoir.pLIdEvents);
}

void ExportPouvoir(const Lines& out, const Pouvoir& pouvoir) {
    // Fields up to cSource are padded to 13 and those after them to 14, so the colons move one
    // column right from iCTemps on.
    const Lines narrow = out.Labelled(13);
    ExportPouvoirHead(narrow, pouvoir);
    narrow("iDuree", pouvoir.iDuree);
    narrow("cSource", pouvoir.cSource);
    const Lines line = out.Labelled(14);
    line("iCTemps", pouvoir.iCTemps);
    line("iInit", pouvoir.iInit);
    line("bDuTumul", pouvoir.bDuTumul);
    line("bDesEngendres", pouvoir.bDesEngendres);
    line("bDuJoueur", pouvoir.bDuJoueur);
    line("bInactif", pouvoir.bInactif);
    SubList(line, "pLIdEcr1", pouvoir.pLIdEcr1);
    SubList(line, "pLIdEcr2", pouvoir.pLIdEcr2);
    ExportPouvoirConditions(line, pouvoir);
}

// Leaves out the four flags from bDuTumul to bInactif that ExportPouvoir prints, and puts the two
// Ecr lists before iDuree.
void ExportPouvoirBriefly(const Lines& out, const Pouvoir& pouvoir) {
    const Lines line = out.Labelled(12);
    ExportPouvoirHead(line, pouvoir);
    SubList(line, "pLIdEcr1", pouvoir.pLIdEcr1);
    // One less than the width of the labels around it, so this colon stands one column to the
    // left.
    SubList(out.Labelled(11), "pLIdEcr2", pouvoir.pLIdEcr2);
    line("iDuree", pouvoir.iDuree);
    line("cSource", pouvoir.cSource);
    ExportPouvoirConditions(line, pouvoir);
    line("iCTemps", pouvoir.iCTemps);
    line("iInit", pouvoir.iInit);
}

void WriteDump(std::string_view name, std::string_view text) {
    // A file that cannot be opened is passed over without a message, and the result of the write
    // is not looked at, so callers learn nothing about a failed dump.
    if (std::optional<File> file = FileOpen(GamePath(name), FileMode::Write)) FileWrite(*file, AsBytes(text));
}

}  // namespace

void ExportDataPartie(std::string_view name, const Partie& partie) {
    // cInter and iSelDieu are not read from partie, so a dump of another Partie still shows the
    // current values of these two.
    std::string text = Format("ExportDataGen\ncInter    : %d\niSelDieu  : %d\niCptTour  : %d\n", cInter,
                              iSelDieu, partie.iCptTour);
    const Lines out{text};
    // Tunnels, like the races below, have no exporter here, so only their number and separators
    // appear.
    ExportList(out, partie.pLTunnels, {"ExportDataTunnels", "de tunnels"});
    ExportList(out, partie.pLPouvoirs, {"ExportDataPouvoirs", "de pouvoirs"}, ExportPouvoir);
    ExportList(out, partie.pLRaces, {"ExportDataRaces", "de races"});
    ExportList(out, partie.pLDieux, {"ExportDataDieux", "de dieux"}, ExportDieu);
    Export(out, partie.pLBulles);
    WriteDump(name, text);
}

void ExportDataFichierActions(std::string_view name, const RecordList<Action>& actions) {
    std::string text;
    Export({text}, actions);
    WriteDump(name, text);
}

std::string ExportData_Pouvoirs(const RecordList<Pouvoir>& pouvoirs, int depth) {
    std::string text;
    // With depth 2 the heading, separators and fields each begin with two tabs, and the nested
    // lists with three.
    ExportList({text, depth}, pouvoirs, {"ExportData_Pouvoirs", "de pouvoirs"}, ExportPouvoirBriefly);
    return text;
}

}  // namespace vanteris
