#include "rules/messages/message_files.h"

#include <algorithm>

#include "base/files.h"
#include "base/game_folders.h"
#include "base/saturate.h"
#include "base/settings.h"
#include "base/text.h"
#include "platform/system.h"
#include "state/partie.h"
#include "state/reseau.h"
#include "state/selection.h"

namespace vanteris {
namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view Digits = "0123456789";
// A NUL hides the rest of its line.
constexpr std::string_view TextEnds{"\r\n\0", 3};

// Nothing for a record that is not found.
using Name = std::optional<std::string_view>;

struct PlaceNames {
    Name bulle, node, pop, ville;
};

Name NameOf(const auto* record, int number) {
    return record && number > 0 ? Name(record->szNom) : std::nullopt;
}

Name GodName(const Partie& partie, int number) { return NameOf(partie.pLDieux.Find(number), number); }

// A level is named only when the one above it is. Bubble 0 is the nursery of `owner`, if one is given.
PlaceNames NamesOf(Partie& partie, const Adresse& place, Dieu* owner = nullptr) {
    const Lieu lieu = TrouveLieu(partie, place, owner);
    PlaceNames names;
    names.bulle = owner && place.iIdBulle == BulleNursery ? UiTextForMsg(MsgUiString::Nursery)
                                                          : NameOf(lieu.bulle, place.iIdBulle);
    if (names.bulle) names.node = NameOf(lieu.node, place.iIdNode);
    if (names.node) names.pop = NameOf(lieu.pop, place.iIdPop);
    if (names.pop) names.ville = NameOf(lieu.ville, place.iIdVille);
    return names;
}

// The numbers that follow the god's, for the writer and the reader alike.
void NumberFields(auto& line) {
    line.Number(VarMsg.cRangDieu);
    line.Number(VarMsg.iIdPop);
    line.Number(VarMsg.iIdVille);
    line.Number(VarMsg.iIdNode);
    line.Number(VarMsg.iIdBulle);
    line.Number(VarMsg.iDureePouv);
    line.Number(VarMsg.iIdDieuA);
    line.Number(VarMsg.cRangDieuA);
    line.Number(VarMsg.iIdPopA);
    line.Number(VarMsg.iIdVilleA);
    line.Number(VarMsg.iIdNodeA);
    line.Number(VarMsg.iIdBulleA);
}

class LineWriter {
public:
    void Number(int number) { Text(std::to_string(number)); }
    // Players type names, so a name must not be able to end its field or its line.
    void Text(Name text) {
        if (!line_.empty()) line_ += ',';
        for (char c : text.value_or("??")) line_ += c == ',' || c == '\r' || c == '\n' ? ' ' : c;
    }
    void Place(const PlaceNames& names) {
        for (const Name& name : {names.bulle, names.node, names.pop, names.ville}) Text(name);
    }
    std::string Finish() const { return line_ + std::string(LineEnd); }

private:
    std::string line_;
};

// Past the end of the line, every field keeps its value.
class LineReader {
public:
    explicit LineReader(std::string_view line) : rest_(line) {}

    bool AtEnd() const { return atEnd_; }
    Name Next() {
        if (atEnd_) return std::nullopt;
        const std::string_view field = rest_.substr(0, rest_.find(','));
        atEnd_ = field.size() == rest_.size();
        if (!atEnd_) rest_.remove_prefix(field.size() + 1);
        return field;
    }
    template <class T>
    void Number(T& field) {
        if (const Name text = Next()) field = static_cast<T>(LeadingInt(*text));
    }
    PlaceNames Place() { return {Next(), Next(), Next(), Next()}; }

private:
    std::string_view rest_;
    bool atEnd_ = false;
};

std::string MakeLine(Dieu& dieu, std::string_view idMsg, Partie& partie) {
    LineWriter line;
    line.Number(VarMsg.iStatut);
    line.Number(VarMsg.iEon);
    line.Text(idMsg);
    line.Number(dieu.iIdent);
    NumberFields(line);
    line.Text(dieu.szNom.view());
    line.Place(NamesOf(partie, VarMsg.Place(), &dieu));
    line.Text(GodName(partie, VarMsg.iIdDieuA));
    line.Place(NamesOf(partie, VarMsg.PlaceA()));
    return line.Finish();
}

void Store(auto& field, Name name) {
    if (name) field = *name;
}

void StoreFirstParty(Name god, const PlaceNames& place) {
    Store(VarMsg.szNomDieu, god);
    Store(VarMsg.szNomBulle, place.bulle);
    Store(VarMsg.szNomNode, place.node);
    Store(VarMsg.szNomPop, place.pop);
    Store(VarMsg.szNomVille, place.ville);
}

void StoreSecondParty(Name god, const PlaceNames& place) {
    Store(VarMsg.szNomDieuA, god);
    Store(VarMsg.szNomBulleA, place.bulle);
    Store(VarMsg.szNomNodeA, place.node);
    Store(VarMsg.szNomPopA, place.pop);
    Store(VarMsg.szNomVilleA, place.ville);
}

// The separator is taken too, but not given.
std::string_view TakeUpTo(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

bool IsSound(std::string_view line) {
    const std::string_view status = TakeUpTo(line, ',');
    TakeUpTo(line, ',');
    return status.size() == 1 && status[0] >= '0' && status[0] <= '0' + MsgSupprime &&
           !TakeUpTo(line, ',').empty();
}

// Empty for a missing file.
Bytes ReadIfThere(const std::string& path) {
    return FileExists(path) ? FileReadAll(path).value_or(Bytes()) : Bytes();
}

// Most turns drop nothing, and then the file is not written at all.
void Purge(const std::string& path, int turn) {
    const Bytes file = ReadIfThere(path);
    const std::string_view content = AsText(file);
    std::string kept;
    kept.reserve(content.size());
    for (std::string_view line : Split(content, LineEnd)) {
        ifnLireVarMsg(line);
        if (VarMsg.iEon <= turn) kept.append(line).append(LineEnd);
    }
    if (kept != content) FileReplace(path, AsBytes(kept));
}

}  // namespace

std::string MessageFileName(int iIdDieu) { return Format("SAVE\\AUTO\\MSG%d.TXT", iIdDieu); }

std::string HostMessageFileName(const Dieu& dieu, int turn) {
    std::string name = Format("MESSAGES_%s_T%d.SAV", dieu.szNom, turn);
    std::ranges::replace_if(
        name,
        [](char c) {
            return c != '.' && !IsPlainName({&c, 1});
        },
        '_');
    return name;
}

std::optional<std::string> HostMessagePath(const Partie& partie, const Dieu& dieu, int turn) {
    if (!IsPlainName(partie.szNomPartie)) return std::nullopt;
    return Format("%sORVANE\\%s\\%s", szRepEchange, partie.szNomPartie, HostMessageFileName(dieu, turn));
}

void EcrireVarMsg(int iIdDieu, std::string_view idMsg, Partie& partie, TourMsg tour) {
    Dieu* dieu = partie.pLDieux.Find(iIdDieu);
    if (!dieu && cDebug > 0) {
        platform::ShowBox("EcrireVarMsg", Format("Erreur sur ident dieu: %d", iIdDieu),
                          platform::BoxKind::Information);
    }
    if (!dieu || dieu->iTypeDieu != DieuJoueur) return;

    const std::string line = MakeLine(*dieu, idMsg, partie);
    // The host's file goes to the god's player with the results. The copy that a lost god's peoples raise has
    // no player and the lost god's name: nobody would take its lines, and they would stay in the folder.
    if (bServeur && HasPlayer(*dieu)) {
        const int turn = SatAdd(partie.iCptTour, tour == TourMsg::Suivant ? 1 : 0);
        if (const auto path = HostMessagePath(partie, *dieu, turn)) FileAppend(*path, AsBytes(line));
    }
    // Nobody sends a host its own results.
    if (!bServeur || iIdDieu == iIdDieuReseau) FileAppend(GamePath(MessageFileName(iIdDieu)), AsBytes(line));
}

void fnPurgeMsg(const Partie& partie) {
    for (const Dieu& dieu : partie.pLDieux) Purge(GamePath(MessageFileName(dieu.iIdent)), partie.iCptTour);
}

bool ifnExisteMsg() {
    if (!pMemDieu) return false;
    const Bytes file = ReadIfThere(GamePath(MessageFileName(pMemDieu->iIdent)));
    return std::ranges::count(SoundMessageLines(AsText(file)), MsgNonLu, StatusOfLine) > 0;
}

std::vector<std::string_view> SoundMessageLines(std::string_view content) {
    // A late game's book runs to megabytes, and looking for one character is far quicker than for either of
    // two.
    std::vector<std::string_view> lines;
    while (!content.empty()) {
        for (std::string_view run = TakeUpTo(content, '\n'); !run.empty();) {
            if (const std::string_view line = TakeUpTo(run, '\r'); IsSound(line)) lines.push_back(line);
        }
    }
    return lines;
}

void ifnLireVarMsg(std::string_view text) {
    const std::size_t start = text.find_first_of(Digits);
    if (start == text.npos) return;
    text.remove_prefix(start);
    LineReader line(text.substr(0, std::ranges::find_first_of(text, TextEnds) - text.begin()));

    int iIdDieu = -1;
    line.Number(VarMsg.iStatut);
    line.Number(VarMsg.iEon);
    Store(VarMsg.szIdMsg, line.Next());
    line.Number(iIdDieu);
    NumberFields(line);

    if (line.AtEnd()) {
        StoreFirstParty(GodName(PartieEnCours, iIdDieu), NamesOf(PartieEnCours, VarMsg.Place()));
        StoreSecondParty(GodName(PartieEnCours, VarMsg.iIdDieuA), NamesOf(PartieEnCours, VarMsg.PlaceA()));
        return;
    }
    for (const auto store : {StoreFirstParty, StoreSecondParty}) {
        const Name god = line.Next();
        store(god, line.Place());
    }
}

std::string ifnCorrespondanceMsg(std::string_view idMsg) {
    constexpr std::string_view VoiceTable = "PARAMS\\correspondances.dat";
    constexpr std::size_t NameColumn = 10;
    constexpr std::size_t LineCapacity = 512;

    const auto lines = FileReadDataLines(VoiceTable, LineCapacity);
    if (!lines) {
        ReportMissingFile(VoiceTable);
        return {};
    }
    const auto record = std::ranges::find_if(*lines, [&](std::string_view line) {
        return line.size() >= NameColumn && line.front() == '|' && line.substr(1, MsgIdLength) == idMsg;
    });
    return record == lines->end() ? std::string() : record->substr(NameColumn);
}

}  // namespace vanteris
