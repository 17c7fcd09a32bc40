/*
 * Keeps two tables in step: sprite files with their loaded sprites, and mappings that tie an id to
 * a file index, a frame and an anchor. A list file is parsed line by line into bindings; loading
 * adds their ids and unloading parses the same list again to remove them. The path of a loaded set
 * is therefore kept, and is what later unloads it. Mappings refer to files by index, so a file
 * entry is emptied and reused, never erased.
 */
#include "engine/sprite_sets.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "base/files.h"
#include "base/number_text.h"
#include "base/text.h"
#include "base/warnings.h"

namespace vanteris {

std::vector<SpriteFileEntry> SpriteFiles;
std::vector<SpriteMapping> SpriteMappings;
std::string TerrainListPath;
std::string TempleListPath;
std::string BuildingListPath;

namespace {

constexpr std::size_t ListLineCapacity = 100;
// Marks a mapping that `ifnRechOuAjouteSprite` has just made and `fnAjouteSprite` has yet to fill
// in.
constexpr int NoSpriteId = SpriteMapping().spriteId;

struct Binding {
    int spriteId;
    std::string fileName;
    int frame;
    int anchorX;
    int anchorY;
};

template <class Table, class Predicate>
int IndexIf(const Table& table, Predicate matches) {
    const auto found = std::ranges::find_if(table, matches);
    return found == table.end() ? -1 : static_cast<int>(found - table.begin());
}

int FindFile(std::string_view name) {
    return IndexIf(SpriteFiles, [&](const SpriteFileEntry& entry) { return entry.name == name; });
}

// The file's index, or -1 when the table is full.
int ifnAjouteFichierSprite(std::string_view name) {
    // An emptied entry is reused before the table grows, which leaves the indexes held by mappings
    // valid.
    int index = FindFile("");
    if (index < 0) {
        if (SpriteFiles.size() >= MaxSpriteFiles) return -1;
        index = static_cast<int>(SpriteFiles.size());
        SpriteFiles.emplace_back();
    }
    // The entry keeps its name even when the sprite comes back null, so further lines that name a
    // missing file find it here and do not try to load it again.
    SpriteFiles[index] = {std::string(name), LoadSprite(name)};
    return index;
}

int ifnRechSprite_Image(int file, int frame) {
    return IndexIf(SpriteMappings,
                   [&](const SpriteMapping& other) { return other.file == file && other.frame == frame; });
}

// The mapping of that frame of that file. A new one has no id yet. -1 when the table of files is full.
int ifnRechOuAjouteSprite(std::string_view fileName, int frame) {
    int file = FindFile(fileName);
    if (file < 0) file = ifnAjouteFichierSprite(fileName);
    if (file < 0) return -1;
    // When several ids share the frame this is the first match in table order, and its anchor is
    // the one that gets copied.
    if (const int found = ifnRechSprite_Image(file, frame); found >= 0) return found;
    SpriteMappings.push_back({file, frame});
    return static_cast<int>(SpriteMappings.size()) - 1;
}

// Nothing for a comment, or for a line that lacks the id, the file or the frame.
std::optional<Binding> ParseBinding(std::string_view line) {
    const std::vector<std::string_view> fields = Split(line, " \t");
    if (fields.size() < 3 || !StartsWithInt(fields[0]) || !StartsWithInt(fields[2])) return std::nullopt;
    // Missing anchors count as 0, and values are cut to 16 signed bits: 65535 becomes -1. The line
    // "12 foo.spr 3 40" gives id 12, FOO.SPR, frame 3 and anchor (40, 0). Upper case lets names
    // that differ only in case share one file entry.
    const auto word = [&](std::size_t field) {
        return static_cast<std::int16_t>(field < fields.size() ? LeadingInt(fields[field]) : 0);
    };
    return Binding{LeadingInt(fields[0]), ToUpper(fields[1]), word(2), word(3), word(4)};
}

// False means that the list could not be read. Lines that do not parse are skipped and do not
// count as failure.
template <class Visit>
bool ForEachBinding(std::string_view listPath, Visit visit) {
    const auto lines = FileReadDataLines(listPath, ListLineCapacity);
    if (!lines) return false;
    for (const std::string& line : *lines) {
        if (const std::optional<Binding> binding = ParseBinding(line)) visit(*binding);
    }
    return true;
}

void UnloadSet(std::string& listPath) {
    if (!listPath.empty()) fnDechargeSprites(listPath);
    listPath.clear();
}

bool ReplaceSet(std::string& listPath, std::string newPath, std::string_view loader) {
    // The old set goes first: its path is about to be overwritten, and ids still bound would win
    // over the same ids in the new list.
    UnloadSet(listPath);
    listPath = std::move(newPath);
    if (FileExists(DataPath(listPath))) return ifnChargeSprites(listPath);
    RecordLoadError(loader, listPath);
    return false;
}

}  // namespace

int ifnRechSprite_Id(int spriteId) {
    return IndexIf(SpriteMappings,
                   [&](const SpriteMapping& mapping) { return mapping.spriteId == spriteId; });
}

void fnAjouteSprite(int spriteId, std::string_view fileName, int frame, int anchorX, int anchorY) {
    // One check of the limit is enough, because a call adds at most one mapping, either in
    // `ifnRechOuAjouteSprite` or at the end of this function.
    if (ifnRechSprite_Id(spriteId) >= 0 || SpriteMappings.size() >= MaxSpriteMappings) return;
    const int index = ifnRechOuAjouteSprite(fileName, frame);
    if (index < 0) return;
    // A copy, since the `push_back` below may move the table's storage.
    SpriteMapping mapping = SpriteMappings[index];
    if (mapping.spriteId == NoSpriteId) {
        SpriteMappings[index] = {mapping.file, frame, spriteId, anchorX, anchorY};
    } else {
        mapping.spriteId = spriteId;
        SpriteMappings.push_back(mapping);
    }
}

void fnSupprimeSprite(int spriteId) {
    const int index = ifnRechSprite_Id(spriteId);
    if (index < 0) return;
    const int file = SpriteMappings[index].file;
    // The last mapping fills the gap, so removal shifts nothing else but does not keep the table's
    // order.
    SpriteMappings[index] = SpriteMappings.back();
    SpriteMappings.pop_back();
    // With its last mapping gone, the file's entry gives up its share of the sprite and becomes
    // free for another name.
    if (std::ranges::count(SpriteMappings, file, &SpriteMapping::file) == 0) SpriteFiles[file] = {};
}

bool ifnChargeSprites(std::string_view listPath) {
    const bool read = ForEachBinding(listPath, [](const Binding& line) {
        fnAjouteSprite(line.spriteId, line.fileName, line.frame, line.anchorX, line.anchorY);
    });
    if (!read) RecordLoadError("ifnChargeSprites", listPath);
    return read;
}

void fnDechargeSprites(std::string_view listPath) {
    ForEachBinding(listPath, [](const Binding& line) { fnSupprimeSprite(line.spriteId); });
}

bool ifnChargeTerrains(int set) {
    return ReplaceSet(TerrainListPath, Format("TERRAINS\\T%d\\SPRITES.DAT", set), "ifnChargeTerrains");
}

bool ifnChargeTemples(int set) {
    return ReplaceSet(TempleListPath, Format("TEMPLES\\T%d\\SPRITES.DAT", set), "ifnChargeTemples");
}

bool ifnChargeBatiments(int set) {
    return ReplaceSet(BuildingListPath, Format("BAT\\B%d\\SPRITES.DAT", set), "ifnChargeBatiments");
}

void UnloadSpriteSets() {
    for (std::string* listPath : {&TempleListPath, &TerrainListPath, &BuildingListPath}) UnloadSet(*listPath);
}

void RecordLoadError(std::string_view loader, std::string_view path) {
    ErrorText = Format("erreur %s %s ", loader, path);
    ReportMissingFile(path);
}

}  // namespace vanteris
