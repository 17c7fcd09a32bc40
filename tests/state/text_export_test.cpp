/*
 * Exports a game as text and compares the file with expected lines. The first test fixes the
 * complete output of an empty game; the second looks for excerpts from a filled world, one or more
 * for each kind of nested list.
 */
#include "state/text_export.h"

#include "base/text.h"
#include "support/full_world.h"
#include "support/world.h"

namespace vanteris {
namespace {

using TextExport = test::WorldTest;

TEST_F(TextExport, EmptyListsShowTheirHeadings) {
    // The heading prints this global, not a field of the exported game.
    cInter = InterAucun;
    ExportDataPartie("TMP\\T.TXT", {.iCptTour = 3});
    EXPECT_EQ(folder.Read("TMP\\T.TXT"),
              "ExportDataGen\ncInter    : -1\niSelDieu  : -1\niCptTour  : 3\n"
              "ExportDataTunnels\nnombre de tunnels : 0\ntaille structure : 44\n"
              "ExportDataPouvoirs\nnombre de pouvoirs : 0\ntaille structure : 152\n"
              "ExportDataRaces\nnombre de races : 0\ntaille structure : 196\n"
              "ExportDataDieux\nnombre de dieux : 0\ntaille structure : 312\n"
              "ExportDataBulles\nnombre de bulles : 0\ntaille structure : 136\n");
}

TEST_F(TextExport, SubListsAreIndented) {
    ExportDataPartie("TMP\\T.TXT", test::FullWorld());
    // The excerpts contain accented letters in UTF-8, so the exported text is converted before
    // searching.
    const std::string text = ToUtf8(folder.Read("TMP\\T.TXT"));
    // The tabs and line breaks are part of each check: sublists gain one tab per level, while some
    // lines, such as iIdent under a permanent power, have none.
    for (std::string_view excerpt : {
             ("\npLIdEcr1      : \n\tExportData_Idents\n\tnombre d'idents : 1\n\ttaille structure : 20\n"
              "\tiIdent      : 25 \n"),
             "\n\tnombre de d'éléments de credo : 1\n",
             "\n\t----- Pouvoir Permanent\niIdent         : 1 \n",
             "\n\t\tcEtatguerre    : 0 \npLIdEnnemis : \n\t\t\tExportData_Idents\n",
             "\n\t\t\tdAzim    : 1.250000e+00 \n",
             "\n\t\t\tiLoyauté : 0 \n",
             "\n\t\t\t\tdParam2              : 0.500000\n",
             "\n\tdAncreAzim   :   0 \n",
             "\n\t\tuiTerrain[02]           24\n",
             "\npLNodes : \n\tExportDataBulles_Nodes\n",
         }) {
        EXPECT_NE(text.find(excerpt), std::string::npos) << excerpt;
    }
}

}  // namespace
}  // namespace vanteris
