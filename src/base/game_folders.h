#pragma once

// A saved game is a folder under SAVE. Its name is typed by a player or sent by a peer, so every operation
// refuses a name that is not plain.

#include <string>
#include <string_view>
#include <vector>

namespace vanteris {

// The folder of the running game.
constexpr std::string_view AutoFolder = "AUTO";

// Not empty, not "." or "..", and without a separator or a control character.
bool IsPlainName(std::string_view name);
std::string SaveFolderPath(std::string_view name);
// The folders under SAVE, sorted by name.
std::vector<std::string> ListGameFolders();

// Creates the folder and its parents where they are missing.
bool CreateFolder(std::string_view path);
// Creates SAVE, SAVE\AUTO and TMP where they are missing.
bool CreateGameFolders();

// Fails, with a box, when the folder exists already.
bool NewGameFolder(std::string_view name);
// Emptying deletes the files and leaves sub-folders. A missing folder counts as emptied.
bool ClearGameFolder(std::string_view name);
bool ClearAutoGameFolder();
bool ClearNetGameFolder(std::string_view exchangeFolder, std::string_view gameName);
bool DeleteGameFolder(std::string_view name);
// Copies every file into an existing folder and stops, with a box, at the first failure.
bool CopyGameFolder(std::string_view from, std::string_view to);
// Makes an existing folder a copy of another. It is touched only once every file is safely on disk beside it.
bool ReplaceGameFolder(std::string_view from, std::string_view to);
// Deletes the folder's files that the model folder lacks.
bool PruneGameFolder(std::string_view name, std::string_view model);

}  // namespace vanteris
