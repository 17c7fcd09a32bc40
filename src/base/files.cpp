/*
 * Reads, writes, copies and replaces files through POSIX calls, on game paths that
 * platform::ResolvePath turns into system paths. Most results pass through Succeeded, which keeps
 * errno as the platform's last error, and TraceError then shows it when cDebug is above 0. The
 * data functions pick a folder with DataPath, which goes through the shared szPrefixeData, and
 * then use the ordinary path functions. FileCopy and FileWriteData both end in FileReplace, which
 * swaps the finished content in by a rename.
 */
#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "base/idle.h"
#include "base/settings.h"
#include "base/text.h"
#include "platform/paths.h"
#include "platform/system.h"

namespace vanteris {

std::string szPrefixeData;

namespace {

// The sound is served between two pieces of a long read.
constexpr std::size_t ReadPiece = 64 << 10;
constexpr std::string_view LineEnds = "\r\n";

void TraceError(std::string_view caption, std::string_view text = "") {
    if (cDebug > 0) FileShowError(caption, text);
}

// Takes the outcome of a system call.
bool Succeeded(long result) {
    // errno is saved at once, before another call can overwrite it.
    if (result < 0) platform::SetLastError(errno);
    return result >= 0;
}

int OpenFlags(FileMode mode) {
    switch (mode) {
        case FileMode::Write: return O_WRONLY | O_CREAT | O_TRUNC;
        case FileMode::Append: return O_WRONLY | O_CREAT | O_APPEND;
        case FileMode::ReadWrite: return O_RDWR;
        default: return O_RDONLY;
    }
}

// Fails without showing a box, so that each caller decides what to report: FileReplace names the
// target, not its temporary neighbour.
std::optional<File> Open(const std::optional<std::string>& systemPath, FileMode mode) {
    if (!systemPath) return std::nullopt;
    // The mode 0666 counts only when a file is created, and the umask narrows it. O_CLOEXEC keeps
    // the descriptor out of programs started later.
    const int descriptor = ::open(systemPath->c_str(), OpenFlags(mode) | O_CLOEXEC, 0666);
    if (!Succeeded(descriptor)) return std::nullopt;
    // From here on the File owns the descriptor, so the early return below closes it.
    File file(descriptor);
    struct stat status {};
    // The system lets a folder be opened for reading, so it has to be refused here.
    if (::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        platform::SetLastError(EISDIR);
        return std::nullopt;
    }
    return file;
}

// Short only at the end of the file.
std::optional<std::size_t> ReadFully(File& file, std::span<std::uint8_t> buffer) {
    std::size_t total = 0;
    while (total < buffer.size()) {
        const ssize_t count = ::read(file.Descriptor(), &buffer[total], buffer.size() - total);
        // A signal interrupted the call before any byte arrived, so the same read is tried again.
        if (count < 0 && errno == EINTR) continue;
        if (!Succeeded(count)) return std::nullopt;
        if (count == 0) break;
        total += count;
    }
    return total;
}

std::optional<std::size_t> Seek(File& file, std::int64_t offset, int origin) {
    const off_t position = ::lseek(file.Descriptor(), offset, origin);
    if (Succeeded(position)) return position;
    TraceError("FileMoveIn");
    return std::nullopt;
}

}  // namespace

int FileShowError(std::string_view caption, std::optional<std::string_view> text) {
    // Taken first, so that the code returned is the one described, whatever showing the box does
    // to the last error.
    const int code = platform::LastError();
    const std::string reason = platform::DescribeError(code);
    platform::ShowBox(caption, text ? Format("%s\n%s", *text, reason) : reason,
                      platform::BoxKind::Information);
    return code;
}

File::~File() {
    // A File that was moved from or closed holds -1 and has nothing to close.
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::optional<File> FileOpen(std::string_view path, FileMode mode) {
    std::optional<File> file = Open(platform::ResolvePath(path), mode);
    if (!file) TraceError("FileOpen", path);
    return file;
}

std::optional<std::size_t> FileGetLen(const File& file) {
    struct stat status {};
    if (Succeeded(::fstat(file.Descriptor(), &status))) return status.st_size;
    TraceError("FileGetLen");
    return std::nullopt;
}

bool FileWrite(File& file, ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.Descriptor(), bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (!Succeeded(count)) {
            TraceError("FileWrite");
            return false;
        }
        // The system may accept fewer bytes than asked, so the loop goes on with the rest. An
        // empty view succeeds without a call.
        bytes = bytes.subspan(count);
    }
    return true;
}

bool FileClose(File& file) {
    // Release empties the File before the result is known, so the destructor cannot close the same
    // descriptor again, even after a failure.
    if (Succeeded(::close(file.Release()))) return true;
    TraceError("FileClose");
    return false;
}

std::optional<std::size_t> FileRead(File& file, std::span<std::uint8_t> buffer) {
    std::size_t total = 0;
    while (total < buffer.size()) {
        // Runs once per piece: a buffer of 150 KiB is read as 64, 64 and 22 KiB, with three ticks.
        IdleTick();
        const auto piece = buffer.subspan(total, std::min(ReadPiece, buffer.size() - total));
        const std::optional<std::size_t> count = ReadFully(file, piece);
        if (!count) return std::nullopt;
        total += *count;
        // A short piece means the end of the file.
        if (*count < piece.size()) break;
    }
    return total;
}

std::optional<std::size_t> FileReadAt(const File& file, std::size_t offset, std::span<std::uint8_t> buffer) {
    // pread leaves the file's own position alone, and the sign is tested directly because
    // Succeeded would set the shared last error.
    const ssize_t count =
        ::pread(file.Descriptor(), buffer.data(), buffer.size(), static_cast<off_t>(offset));
    if (count < 0) return std::nullopt;
    return count;
}

std::optional<std::size_t> FileMoveIn(File& file, std::int64_t offset) {
    return Seek(file, offset, SEEK_SET);
}

std::optional<std::size_t> FileMoveBy(File& file, std::int64_t delta) { return Seek(file, delta, SEEK_CUR); }

bool FileSkipLineEnds(File& file) {
    for (std::uint8_t byte = 0; ReadFully(file, {&byte, 1}) == 1U;) {
        // The byte that ends the search belongs to the next line, so it is given back.
        if (byte != '\r' && byte != '\n') return FileMoveBy(file, -1).has_value();
    }
    return false;
}

std::optional<std::string> FileReadLine(File& file, std::size_t capacity) {
    if (capacity < 2 || !FileSkipLineEnds(file)) return std::nullopt;
    // With capacity 5 at most 4 bytes are read. From "ab\r\ncd" these are "ab\r\n": the line is
    // "ab", the position moves back by 2 to just after it, and the line ends are skipped up to
    // "cd".
    Bytes buffer(capacity - 1);
    const std::optional<std::size_t> count = FileRead(file, buffer);
    if (!count) return std::nullopt;

    std::string_view line = AsText(buffer).substr(0, *count);
    line = line.substr(0, line.find_first_of(LineEnds));
    // A NUL hides the rest of its line.
    const std::string_view text = line.substr(0, line.find('\0'));
    // Uses the length of the line, not of the text before a NUL, so the hidden rest is passed over
    // too. A line that starts with a NUL therefore comes back empty and does not end a loop over
    // the file.
    FileMoveBy(file, std::ssize(line) - static_cast<std::int64_t>(*count));
    FileSkipLineEnds(file);
    return std::string(text);
}

bool FileExists(std::string_view path) {
    const auto systemPath = platform::ResolvePath(path);
    // F_OK tests presence only, not the right to read. A path that cannot be resolved counts as
    // absent.
    return systemPath && ::access(systemPath->c_str(), F_OK) == 0;
}

bool FileDelete(std::string_view path) {
    const auto systemPath = platform::ResolvePath(path);
    return systemPath && (Succeeded(::unlink(systemPath->c_str())) || platform::LastError() == ENOENT);
}

bool FileCopy(std::string_view source, std::string_view destination, bool failIfExists) {
    if (failIfExists && FileExists(destination)) {
        platform::SetLastError(EEXIST);
    } else if (const auto bytes = FileReadAll(source); bytes && FileReplace(destination, *bytes)) {
        return true;
    }
    TraceError(source, destination);
    return false;
}

std::optional<Bytes> FileReadAll(std::string_view path, std::size_t limit) {
    std::optional<File> file = FileOpen(path);
    const std::optional<std::size_t> size = file ? FileGetLen(*file) : std::nullopt;
    if (!size) return std::nullopt;
    // Checked before the buffer is allocated.
    if (*size > limit) {
        platform::SetLastError(EFBIG);
        return std::nullopt;
    }
    Bytes bytes(*size);
    const std::optional<std::size_t> count = FileRead(*file, bytes);
    if (!count) return std::nullopt;
    // The file may have shrunk since it was measured.
    bytes.resize(*count);
    return bytes;
}

bool FileReplace(std::string_view path, ByteView bytes) {
    const std::optional<std::string> target = platform::ResolvePath(path);
    // The new content is written beside its target, because a rename cannot cross file systems.
    const std::optional<std::string> aside = target ? std::optional(*target + ".new") : std::nullopt;
    std::optional<File> file = Open(aside, FileMode::Write);
    if (!file) {
        TraceError("FileOpen", path);
        return false;
    }
    // The order matters: the content must be on disk and the file closed without error before the
    // rename makes it visible under the real name.
    if (FileWrite(*file, bytes) && Succeeded(::fsync(file->Descriptor())) && FileClose(*file) &&
        Succeeded(std::rename(aside->c_str(), target->c_str()))) {
        return true;
    }
    ::unlink(aside->c_str());
    // The unlink goes around Succeeded, so it does not replace the last error of the step that
    // failed.
    return false;
}

bool FileAppend(std::string_view path, ByteView bytes) {
    std::optional<File> file = FileOpen(path, FileMode::Append);
    return file && FileWrite(*file, bytes) && FileClose(*file);
}

void FileSetDataPrefix(std::string_view name) {
    // Without a game folder the prefix stays as it was.
    if (szDossierJeu.empty()) return;
    // A name found in neither folder gets the media root.
    szPrefixeData = Format("%s\\", FileExists(GamePath(name)) ? szDossierJeu : szRacineMedia);
}

std::string DataPath(std::string_view name) {
    FileSetDataPrefix(name);
    return Format("%s%s", szPrefixeData, name);
}

std::string GamePath(std::string_view name) {
    // Without a game folder the name is used alone, as a relative path.
    return szDossierJeu.empty() ? std::string(name) : Format("%s\\%s", szDossierJeu, name);
}

std::optional<Bytes> FileReadData(std::string_view name, std::size_t limit) {
    return FileReadAll(DataPath(name), limit);
}

std::optional<std::vector<std::string>> FileReadDataLines(std::string_view name, std::size_t capacity) {
    std::optional<File> file = FileOpen(DataPath(name));
    if (!file) return std::nullopt;
    std::vector<std::string> lines;
    while (std::optional<std::string> line = FileReadLine(*file, capacity)) lines.push_back(std::move(*line));
    return lines;
}

bool FileWriteData(std::string_view name, ByteView bytes) { return FileReplace(DataPath(name), bytes); }

std::size_t FileGetDataLen(std::string_view name) {
    const std::string path = DataPath(name);
    // Testing first keeps a merely missing file from raising the trace box of FileOpen.
    const std::optional<File> file = FileExists(path) ? FileOpen(path) : std::nullopt;
    return file ? FileGetLen(*file).value_or(0) : 0;
}

}  // namespace vanteris
