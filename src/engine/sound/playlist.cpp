/*
 * Keeps the list of music tracks, read from numbered entries of a profile file, and steps through
 * it in a circle. Loading empties the list first, which also puts the current index back to 0.
 * Stepping keeps that index within the list, and the volume lookup relies on it.
 */
#include "engine/sound/playlist.h"

#include <span>

#include "base/files.h"
#include "base/number_text.h"
#include "base/profile.h"
#include "base/text.h"
#include "base/warnings.h"

namespace vanteris {

Playlist MusicList;

namespace {

constexpr std::string_view ListName = "MUS\\LIST.DAT";

void RemoveMusicTrack(std::string_view fileName) {
    std::erase_if(MusicList.tracks, [&](const MusicTrack& track) { return track.fileName == fileName; });
}

// A track that is named again moves to the end.
void AddMusicTrack(MusicTrack track) {
    RemoveMusicTrack(track.fileName);
    MusicList.tracks.push_back(std::move(track));
}

}  // namespace

void LoadMusicList() {
    FreeMusicList();
    const std::string path = DataPath(ListName);
    if (!FileExists(path)) ReportMissingFile(ListName);
    const Profile profile = Profile::Load(path);
    for (int number = 1;; ++number) {
        const std::string value = profile.Get("LIST", std::to_string(number)).value_or("");
        // The first missing or empty number ends the list, so entries after a gap are not read.
        if (value.empty()) return;
        const std::vector<std::string_view> words = Split(value, ", \t");
        // An entry made of separators alone is passed over, and the numbering goes on.
        if (words.empty()) continue;
        MusicTrack track{number, std::string(words[0])};
        // Without a leading number the track keeps the neutral offset.
        if (words.size() > 1 && StartsWithInt(words[1])) track.volumeOffset = LeadingInt(words[1]);
        AddMusicTrack(std::move(track));
    }
}

void FreeMusicList() { MusicList = {}; }

std::string NextMusicTrack() {
    if (MusicList.tracks.empty()) return "";
    MusicList.current = (MusicList.current + 1) % MusicList.tracks.size();
    return MusicList.tracks[MusicList.current].fileName;
}

int MusicVolumeOffset(std::string_view name) {
    // Entries before the current one are not searched, so their tracks get the neutral offset.
    for (const MusicTrack& track : std::span(MusicList.tracks).subspan(MusicList.current)) {
        if (EqualsIgnoringCase(track.fileName, name)) return track.volumeOffset;
    }
    return NeutralVolumeOffset;
}

}  // namespace vanteris
