#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vanteris {

constexpr int NeutralVolumeOffset = 8;

struct MusicTrack {
    int trackNumber = 0;
    std::string fileName;
    int volumeOffset = NeutralVolumeOffset;
};

struct Playlist {
    std::vector<MusicTrack> tracks;
    std::size_t current = 0;
};

extern Playlist MusicList;

// Reads MUS\LIST.DAT. Its first entry becomes the current one, so continuous music begins with the second.
void LoadMusicList();
void FreeMusicList();
// Steps on, wrapping, and gives the track's name; empty for an empty list.
std::string NextMusicTrack();
// Looks from the current entry on; neutral for a track that is not there.
int MusicVolumeOffset(std::string_view name);

}  // namespace vanteris
