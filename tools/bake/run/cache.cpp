/*
 * Stores each baked result as a file named by its stamp, in a folder named by the digest of its
 * recipe. A shelf locks its folder from construction to destruction, so a search and the store
 * that follows it are one step to other shelves of that recipe. Pruning takes no lock, so the
 * readers here treat a file that has vanished as one that was never there.
 */
#include "bake/run/cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "bake/digest.h"
#include "bake/disk.h"
#include "base/text.h"

namespace vanteris::bake {
namespace {

namespace fs = std::filesystem;

// A result is its receipt on one line, the digest of its content on the next, and the content.
constexpr std::string_view ResultExtension = ".baked";

// Another baker may remove anything at any time, so no failure here is an error.
std::vector<fs::path> Entries(const fs::path& folder) {
    std::vector<fs::path> paths;
    std::error_code error;
    // On an error the iterator becomes the end one, so a missing folder gives an empty list.
    // Collecting the paths first lets PruneCache delete files while it goes through them.
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        paths.push_back(entry->path());
    }
    return paths;
}

std::optional<std::string> IntactContent(const fs::path& path) {
    const std::string whole = ReadDiskFile(path).value_or("");
    // In "S\tx\nD\nabc" the digest starts at 4 and ends at 5, and the content starts at 6. Where a
    // newline is missing, npos + 1 wraps to 0, which keeps `substr` in range; the digest check
    // then turns down an empty or truncated file.
    const std::size_t digestStart = whole.find('\n') + 1;
    const std::size_t digestEnd = whole.find('\n', digestStart);
    std::string content = whole.substr(digestEnd + 1);
    if (whole.substr(digestStart, digestEnd - digestStart) != Digest(content)) return std::nullopt;
    return content;
}

}  // namespace

std::string Receipt::Line() const {
    std::string line = stamp;
    for (const std::string& input : inputs) line += '\t' + input;
    return line + '\n';
}

// Undoes Line, so neither a stamp nor an input may hold a tab or a newline.
Receipt Receipt::Parse(std::string_view line) {
    const std::vector<std::string_view> words = Split(line, "\t\n");
    if (words.empty()) return {};
    return {std::string(words.front()), Inputs(words.begin() + 1, words.end())};
}

CacheShelf::CacheShelf(const std::string& cacheFolder, const std::string& recipeDigest)
    : folder_(cacheFolder + "/" + recipeDigest) {
    std::error_code error;
    fs::create_directories(folder_, error);
    // Locking the folder itself leaves no lock file in it, so PruneCache can remove it once it is
    // empty. O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor and, with
    // it, the lock.
    lock_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ >= 0) flock(lock_, LOCK_EX);
}

CacheShelf::~CacheShelf() {
    if (lock_ >= 0) close(lock_);
}

std::optional<BakedFile> CacheShelf::Find(const std::function<bool(const Receipt&)>& isCurrent) const {
    for (const fs::path& path : Entries(folder_)) {
        std::string line;
        std::getline(std::ifstream(path), line);
        const Receipt receipt = Receipt::Parse(line);
        if (!isCurrent(receipt)) continue;
        if (auto content = IntactContent(path)) {
            std::error_code error;
            // PruneCache takes the modification time for the time of last use.
            fs::last_write_time(path, fs::file_time_type::clock::now(), error);
            return BakedFile{receipt, std::move(*content)};
        }
    }
    return std::nullopt;
}

// A damaged result that Find passed over is replaced here if the new one has the same stamp.
void CacheShelf::Store(const BakedFile& file) const {
    try {
        WriteDiskFile(Format("%s/%s%s", folder_, file.receipt.stamp, ResultExtension),
                      file.receipt.Line() + Digest(file.content) + '\n' + file.content);
    } catch (const BakeError&) {
        // The file will be baked again when it is next wanted.
    }
}

void PruneCache(const std::string& cacheFolder, std::uintmax_t maxBytes) {
    std::error_code error;
    std::vector<std::pair<fs::file_time_type, fs::path>> results;
    for (const fs::path& shelf : Entries(cacheFolder)) {
        for (const fs::path& path : Entries(shelf)) {
            if (path.extension() == ResultExtension)
                results.emplace_back(fs::last_write_time(path, error), path);
        }
    }
    std::ranges::sort(results, std::greater());
    std::uintmax_t total = 0;
    for (const auto& [lastUse, path] : results) {
        const std::uintmax_t size = fs::file_size(path, error);
        // The newest come first, and the total also counts what is removed, so everything older
        // than the first misfit goes too. With a limit of 10 and sizes 4, 5, 3 and 1, the totals
        // are 4, 9, 12 and 13, and the last two are removed.
        if (error || (total += size) <= maxBytes) continue;
        fs::remove(path, error);
        fs::remove(path.parent_path(), error);  // Only once it is empty.
    }
}

}  // namespace vanteris::bake
