/*
 * Encodes the game into bytes and puts them on disk, first in the autosave folder and from there,
 * on request, in a named slot. EncodeGame sends the same GameBlocks walk through BlockSizer and
 * then BlockWriter, so both must accept every block it hands out. Each record is followed at once
 * by its nested blocks, before the next record of its list.
 */
#include "base/files.h"
#include "base/game_folders.h"
#include "base/settings.h"
#include "base/text.h"
#include "state/saved_game.h"
#include "state/stored/blocks.h"

namespace vanteris {
namespace {

// Growing the buffer step by step would cost a large game more than encoding it, so it is measured first.
struct BlockSizer {
    static constexpr std::size_t CountAndSize = 8;

    template <class T>
    void Block(const RecordList<T>& list, const stored::Context& = {}) {
        // Three records with a 40-byte image add 8 + 3 * 40 = 128 bytes, before their nested
        // blocks. All maps of a node are counted, though BlockWriter writes one, so the
        // reservation can exceed the output.
        total += CountAndSize + list.size() * stored::TypeOf<T>().imageSize;
        for (const T& record : list) stored::NestedBlocks(*this, record);
    }

    void Block(const Ident& set, const stored::Context&) {
        total += CountAndSize + set.size() * stored::TypeOf<stored::Id>().imageSize;
    }

    std::size_t total = stored::HeaderSize;
};

class BlockWriter {
public:
    explicit BlockWriter(ByteWriter& out) : out_(out) {}

    template <class T>
    void Record(const T& record) {
        stored::Fields(out_, record);
        stored::NestedBlocks(*this, record);
    }

    template <class T>
    void Block(const RecordList<T>& list, const stored::Context& = {}) {
        Begin<T>(list.Count());
        for (const T& record : list) Record(record);
    }

    void Block(const Ident& set, const stored::Context&) {
        Begin<stored::Id>(set.Count());
        for (int id : set) Record(stored::Id{id});
    }

    // A node keeps only its first map.
    void Block(const RecordList<Carte>& cartes, const stored::Context&) {
        Begin<Carte>(cartes.empty() ? 0 : 1);
        if (!cartes.empty()) Record(*cartes.First());
    }

private:
    template <class T>
    void Begin(int count) {
        // These two numbers are the 8 bytes that BlockSizer counts as CountAndSize.
        out_.Int32(count);
        out_.Int32(stored::TypeOf<T>().imageSize);
    }

    ByteWriter& out_;
};

bool ReportFailure(std::string_view path) {
    FileShowError("fnSauvegardePartie", path);
    return false;
}

bool CopyToSlot(std::string_view slot) {
    // A slot is new unless its name is plain and it already holds a saved game. After a failed
    // copy only a new folder is deleted, not that of an older save.
    const bool isNew = !IsPlainName(slot) || !FileExists(SavedGamePath(slot));
    if (isNew && !NewGameFolder(slot)) return false;
    if (ReplaceGameFolder(AutoFolder, slot)) return true;

    ReportFailure(SaveFolderPath(slot));
    // A folder without a saved game would refuse the next attempt under that name.
    if (isNew) DeleteGameFolder(slot);
    return false;
}

}  // namespace

std::string SavedGamePath(std::string_view slot) { return Format("%s\\PARTIE.SAV", SaveFolderPath(slot)); }

Bytes EncodeGame(const Partie& partie, SaveForm form) {
    BlockSizer size;
    stored::GameBlocks(size, partie, form);
    ByteWriter out;
    out.Reserve(size.total);
    // The reader looks for the view part at byte 336, so the fields of partie must fill exactly
    // that many bytes.
    stored::Fields(out, partie);
    stored::ViewFields(out);
    BlockWriter file(out);
    stored::GameBlocks(file, partie, form);
    return out.Release();
}

// Written without a count and size in front, as ifnChargeDataDieu reads a bare record.
void fnSauveDataDieu(const Dieu& dieu, ByteWriter& out) { BlockWriter(out).Record(dieu); }

bool fnSauvePartie(const Partie& partie, std::string_view path) {
    return FileReplace(path, EncodeGame(partie, SaveForm::Full));
}

bool fnSauvePartieResultats(const Partie& partie, std::string_view path) {
    return FileReplace(path, EncodeGame(partie, SaveForm::Results));
}

bool fnSauvegardePartie(std::string_view slot, bool copyToSlot) {
    if (pMemDieu) fnSauveSelectionDieu(*pMemDieu);
    const std::string autosave = SavedGamePath(AutoFolder);
    if (!fnSauvePartie(PartieEnCours, autosave)) return ReportFailure(autosave);
    // On turn 12 this leaves PARTIE_T12.SAV beside the autosave; its result is ignored, so a
    // failure here doesn't fail the save.
    if (cDebug > 0) {
        fnSauvePartie(PartieEnCours,
                      Format("%s\\PARTIE_T%d.SAV", SaveFolderPath(AutoFolder), PartieEnCours.iCptTour));
    }
    // Without the name test, the autosave folder given as the slot would be copied onto itself.
    return !copyToSlot || EqualsIgnoringCase(slot, AutoFolder) || CopyToSlot(slot);
}

}  // namespace vanteris
