/*
 * Decides which lines may cross between host and client, and carries their files along. Pack reads
 * the named files into the frame, IsWellFormed judges a frame by its sender's side, and Unpack
 * writes the files out. The first two rest on the same table and path check, so both ends agree on
 * what may be sent. Files stand in the order of their paths, which is how Unpack pairs them.
 */
#include "zelm/parcels.h"

#include <algorithm>
#include <array>

#include "base/files.h"
#include "base/game_folders.h"
#include "base/text.h"

namespace vanteris::zelm {
namespace {

struct Shape {
    Side sender;
    std::string_view name;
    // Paths are included: VT_COMBAT_DIVIN has two arguments, the last of which is a path.
    std::size_t arguments;  // a host's addressee is not one of them
    std::size_t paths;      // the last ones
};

constexpr auto Shapes = std::to_array<Shape>({
    {Side::Client, "VT_DEBUT_PARTIE_RECU", 0, 0},
    {Side::Client, "VT_ABANDON_DEBUT", 1, 1},
    {Side::Client, "VT_ORDRES_OK", 1, 1},
    {Side::Client, "VT_RESULTATS_RECUS", 0, 0},
    {Side::Client, "VT_RECHARGER_DATA", 0, 0},
    {Side::Client, "VT_SENDCHAT", 3, 0},
    {Side::Client, "VT_COMBAT_DIVIN", 2, 1},
    {Side::Host, "VT_DEBUT_PARTIE", 2, 2},
    {Side::Host, "VT_DEBUT_TOUR", 0, 0},
    {Side::Host, "VT_ORDRES_RECUS", 0, 0},
    {Side::Host, "VT_ORDRES_ATTENDUS", 1, 0},
    {Side::Host, "VT_RESULTATS_OK", 2, 2},
    {Side::Host, "VT_PARTIE_DATA", 2, 2},
    {Side::Host, "VT_MESSAGE_DIVIN", 1, 1},
    {Side::Host, "VT_RESULTAT_COMBAT", 1, 1},
    {Side::Host, "VT_CHAT", 3, 0},
});

// The words that are paths; nothing for a line that may not be sent.
std::optional<std::span<const std::string>> PathsOf(const Words& words, Side sender, std::string_view game) {
    const auto shape = std::ranges::find_if(Shapes, [&](const Shape& known) {
        return known.sender == sender && words.size() == known.arguments + 1 && words.front() == known.name;
    });
    if (shape == Shapes.end()) return std::nullopt;
    // Points into the caller's words, so these must not change while it is in use. Pack has
    // therefore moved them into the frame beforehand.
    const auto paths = std::span(words).last(shape->paths);
    const std::string folder = Format("ORVANE/%s/", game);
    const auto isOurs = [&](const std::string& path) {
        return IsExchangePath(path) && path.starts_with(folder);
    };
    return std::ranges::all_of(paths, isOurs) ? std::optional(paths) : std::nullopt;
}

}  // namespace

bool IsWellFormed(const Frame& frame, Side sender, std::string_view game) {
    const auto paths = PathsOf(frame.words, sender, game);
    return frame.kind == FrameKind::Line && paths && paths->size() == frame.files.size();
}

std::optional<Frame> Pack(Words words, Side sender, std::string_view game, std::string_view exchangeFolder) {
    Frame frame{.words = std::move(words)};
    const auto paths = PathsOf(frame.words, sender, game);
    if (!paths) return std::nullopt;
    for (const std::string& path : *paths) {
        const std::string local = LocalPath(exchangeFolder, path);
        // A missing file still takes its place in the list, so the counts match and Unpack removes
        // the copy at the other end.
        frame.files.push_back(FileExists(local) ? FileReadAll(local) : std::nullopt);
    }
    return frame;
}

void Unpack(const Frame& frame, std::string_view exchangeFolder) {
    auto file = frame.files.begin();
    // Needs at least as many words as files. A line without files leaves the disk as it is.
    for (const std::string& path : std::span(frame.words).last(frame.files.size())) {
        const std::string local = LocalPath(exchangeFolder, path);
        const std::optional<Bytes>& content = *file++;
        const bool written =
            content && CreateFolder(local.substr(0, local.rfind('\\'))) && FileReplace(local, *content);
        // An older file of that name would otherwise be taken for the one just sent.
        if (!written) FileDelete(local);
    }
}

std::string LocalPath(std::string_view exchangeFolder, std::string_view path) {
    std::string relative(path);
    std::ranges::replace(relative, '/', '\\');
    return std::string(exchangeFolder) + relative;
}

}  // namespace vanteris::zelm
