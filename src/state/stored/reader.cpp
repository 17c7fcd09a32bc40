/*
 * Turns saved bytes back into game state, from a whole save down to one god or one race. A load
 * checks the version in the header, decodes the blocks into a scratch Partie, and moves the result
 * into the caller's only when that went through. The full form brings its own powers, races and
 * other tables, while the results form leaves the caller's tables in place. szErreurChargement is
 * shared by the loaders and holds the text for a failure.
 */
#include "base/files.h"
#include "platform/system.h"
#include "state/saved_game.h"
#include "state/stored/block_reader.h"
#include "state/tumul.h"

namespace vanteris {
namespace {

constexpr std::size_t VersionLength = 20;
constexpr std::size_t ContextImageSize = 336;

// "1.0.10.967" gives "1.0.".
std::string MajorAndMinor(std::string_view version) {
    std::vector<std::string_view> parts = Split(version.substr(0, VersionLength), ".");
    parts.resize(std::min<std::size_t>(parts.size(), 2));
    std::string cut;
    for (std::string_view part : parts) cut += Format("%s.", part);
    return cut;
}

// Whether the bytes begin with a whole header of our version.
bool CheckHeader(ByteView bytes, Partie& partie) {
    szErreurChargement.clear();
    // Empty input gets past this test and is judged by the version comparison below; anything from
    // 1 byte to HeaderSize - 1 counts as cut short.
    if (!bytes.empty() && bytes.size() < stored::HeaderSize) {
        szErreurChargement = stored::CutShortError;
        return false;
    }
    decltype(partie.szVersion) version;
    ByteReader(bytes).Text(version);
    const std::string ours = MajorAndMinor(ProductVersion);
    const std::string theirs = MajorAndMinor(version);
    if (EqualsIgnoringCase(ours, theirs)) return true;

    szErreurChargement =
        Format("Incompatibility between versions :\ngame program = %s, saved game = %s\n", ours, theirs);
    // A version mismatch resets partie, whereas bad blocks found later in DecodeGame leave it as
    // it was.
    fnInitPartie(partie);
    return false;
}

void TakeHeader(ByteView bytes, Partie& partie) {
    ByteReader in(bytes);
    in.Seek(VersionLength + 1);
    stored::SettingsFields(in, partie);
    // The view part starts at byte 336 however many bytes SettingsFields has read, so the two stay
    // independent.
    in.Seek(ContextImageSize);
    stored::ViewFields(in);
}

// Overwrites the surviving records in place, so that the handles on them hold.
template <class T>
void Replace(RecordList<T>& list, RecordList<T> loaded) {
    // Both lists are walked in step, and the result takes the order of loaded. With 1, 2, 3 here
    // and 1, 3, 4 loaded, 1 is overwritten, 2 is removed because position 2 holds 3, 3 is
    // overwritten, and 4 is appended.
    int position = 1;
    list.RemoveIf([&](T& record) {
        T* successor = loaded.At(position);
        if (!successor || successor->iIdent != record.iIdent) return true;
        record = std::move(*successor);
        ++position;
        return false;
    });
    for (; position <= loaded.Count(); ++position) list.Append(std::move(*loaded.At(position)));
}

int HighestNumber(const auto& list) {
    int highest = 0;
    for (const auto& record : list) highest = std::max(highest, record.iIdent);
    return highest;
}

void TakeTables(Partie& loaded, Partie& partie) {
    partie.pLPouvoirs = std::move(loaded.pLPouvoirs);
    partie.pLRaces = std::move(loaded.pLRaces);
    partie.pLActionsRobots = std::move(loaded.pLActionsRobots);
    partie.pLMethodesRobots = std::move(loaded.pLMethodesRobots);
    partie.pLDefCredo = std::move(loaded.pLDefCredo);
    partie.pLParamsDemandes = std::move(loaded.pLParamsDemandes);
    // The maxima follow from the tables just moved in; an empty table gives 0.
    partie.iMaxPouv = HighestNumber(partie.pLPouvoirs);
    partie.iMaxRace = HighestNumber(partie.pLRaces);
}

bool Warn(std::string_view reader) {
    szErreurChargement = Format("%s\n%s", reader, szErreurChargement);
    ShowWarning(szErreurChargement);
    return false;
}

bool ReadGame(Partie& partie, std::string_view path, SaveForm form) {
    szErreurChargement.clear();
    const std::optional<Bytes> bytes = FileReadAll(path);
    if (!bytes) {
        // Taken before FileExists, which could replace the last error.
        const int cause = platform::LastError();
        // A save that isn't there fails quietly, with no warning and no error text.
        if (!FileExists(path)) return false;
        szErreurChargement = platform::DescribeError(cause);
    }
    if (!bytes || !DecodeGame(*bytes, partie, form)) return Warn("ifnChargePartie");

    // Only the full form has replaced the tables, so only then are the names loaded again.
    if (form == SaveForm::Full) {
        fnChargeNomsRaces(partie);
        fnChargeNomsPouvoirs(partie);
    }
    fnIndexePouvCibles(partie);
    fnIndexePouvRequerants(partie.pLPouvoirs);
    ifnDieuTumul(partie);
    if (partie.iNbVariantesVille == 0) partie.iNbVariantesVille = NbVariantesParDefaut;
    if (partie.iNbVariantesCarte == 0) partie.iNbVariantesCarte = NbVariantesParDefaut;
    return true;
}

}  // namespace

std::string szErreurChargement;

bool DecodeGame(ByteView bytes, Partie& partie, SaveForm form) {
    if (!CheckHeader(bytes, partie)) return false;
    Partie loaded;
    stored::BlockReader file(bytes.subspan(stored::HeaderSize));
    stored::GameBlocks(file, loaded, form);
    szErreurChargement = file.Finish();
    if (!szErreurChargement.empty()) return false;

    TakeHeader(bytes, partie);
    if (form == SaveForm::Full) TakeTables(loaded, partie);
    partie.pLTunnels = std::move(loaded.pLTunnels);
    Replace(partie.pLDieux, std::move(loaded.pLDieux));
    Replace(partie.pLBulles, std::move(loaded.pLBulles));
    return true;
}

bool ifnChargeDataDieu(Dieu& dieu, ByteView bytes) {
    Dieu loaded;
    stored::BlockReader file(bytes);
    file.Record(loaded);
    szErreurChargement = file.Finish();
    // With a different ident the load fails while szErreurChargement stays empty, so callers must
    // go by the return value.
    if (!szErreurChargement.empty() || loaded.iIdent != dieu.iIdent) return false;
    dieu = std::move(loaded);
    return true;
}

bool ifnChargeDataPopulation_Race(Pop& pop, ByteView bytes) {
    DefRace loaded;
    stored::BlockReader file(bytes);
    file.SingleRecordBlock(loaded, "erreur ifnChargeDataPopulation_Race %d:%d");
    szErreurChargement = file.Finish();
    if (szErreurChargement.empty()) pop.race = std::move(loaded);
    return szErreurChargement.empty();
}

bool ifnChargePartie(Partie& partie, std::string_view path) { return ReadGame(partie, path, SaveForm::Full); }

bool ifnChargePartieResultats(Partie& partie, std::string_view path) {
    if (!ReadGame(partie, path, SaveForm::Results)) return false;
    // This changes the entry in the caller's own table, as the results form brings no powers.
    if (Pouvoir* save = ifnRechPouv_Nr(PouvSauvegarde, partie.pLPouvoirs)) save->iCoutUsage = 0;
    return true;
}

bool ifnLectureEntetePartie(Partie& scratch, std::string_view path) {
    std::optional<File> file = FileOpen(path);
    if (!file) {
        szErreurChargement = "ifnLectureEntetePartie FileOpen\n";
        FileShowError(szErreurChargement, path);
        return false;
    }
    Bytes header(stored::HeaderSize);
    // A short read shrinks the buffer, so CheckHeader sees the real length; a failed read leaves
    // it empty.
    header.resize(FileRead(*file, header).value_or(0));
    if (!CheckHeader(header, scratch)) return Warn("ifnLectureEntetePartie ChargeDataGen");
    TakeHeader(header, scratch);
    return true;
}

}  // namespace vanteris
