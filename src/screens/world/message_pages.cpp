/*
 * Reads a god's message file into memory, finds its lines, and breaks a message's text into lines
 * for the book. MessageFile keeps the bytes and the extent of each line, so a status is read from
 * the bytes held and a change goes to both memory and disk. LayOutMessage wraps the text, and
 * ShownLine then trims what wrapping could not make fit.
 */
#include "screens/world/message_pages.h"

#include <algorithm>

#include "base/files.h"
#include "rules/messages/message_files.h"
#include "ui/fonts.h"

namespace vanteris {
namespace {

constexpr int LineWidth = 220;
constexpr int WordGap = 5;
constexpr std::string_view Blanks = " \n";

std::string_view WithoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

// `text` starts with a word, which the line takes however wide it is.
std::size_t LineLength(std::string_view text) {
    std::size_t length = 0;
    for (int words = 0, width = 0; length < text.size(); ++words) {
        width += WordWidthSmall(text.substr(length));
        // The gaps before the new word count too: a third word must keep the words' total width
        // under 220 - 2 * 5 = 210.
        if (words > 0 && width >= LineWidth - WordGap * words) break;
        const std::size_t blank = text.find_first_of(Blanks, length);
        if (blank == text.npos) return text.size();
        // The blank belongs to the line it ends, and the caller trims it off.
        length = blank + 1;
        if (text[blank] == '\n') break;
    }
    return length;
}

}  // namespace

MessageFile::MessageFile(int iIdDieu) : name(MessageFileName(iIdDieu)) {
    // An empty file leaves `lines` empty, and the book then counts no messages.
    if (FileGetDataLen(name) == 0) return;
    content = FileReadData(name).value_or(Bytes());
    // The lines are views into `content`. They are stored as offsets, which WriteStatus also uses
    // as positions in the file.
    const std::string_view text = AsText(content);
    for (const std::string_view line : SoundMessageLines(text))
        lines.push_back({static_cast<std::size_t>(line.data() - text.data()), line.size()});
}

std::vector<int> MessageFile::WithStatus(StatutMsg status) const {
    std::vector<int> messages;
    for (int message = 0; message < std::ssize(lines); ++message) {
        if (Status(message) == status) messages.push_back(message);
    }
    return messages;
}

std::array<int, MsgSupprime + 1> MessageFile::CountLines() const {
    std::array<int, MsgSupprime + 1> counts = {};
    for (int message = 0; message < std::ssize(lines); ++message) ++counts[Status(message)];
    return counts;
}

std::string_view MessageFile::Line(int message) const {
    return AsText(content).substr(lines[message].offset, lines[message].length);
}

StatutMsg MessageFile::Status(int message) const { return StatusOfLine(Line(message)); }

void MessageFile::WriteStatus(int message, StatutMsg status) {
    const std::size_t offset = lines[message].offset;
    // Memory is changed first, and the byte written below is read back from it. If the file does
    // not open, the new status holds in memory only.
    content[offset] = static_cast<std::uint8_t>('0' + status);
    std::optional<File> file = FileOpen(GamePath(name), FileMode::ReadWrite);
    if (file && FileMoveIn(*file, static_cast<std::int64_t>(offset)))
        FileWrite(*file, AsBytes(Line(message).substr(0, 1)));
}

std::vector<std::string> LayOutMessage(std::string_view text) {
    if (text.starts_with('*')) text.remove_prefix(1);
    std::vector<std::string> lines;
    // The title runs to the first line break and is not wrapped; without a break it is the whole
    // text.
    std::size_t length = std::min(text.find('\n'), text.size());
    do {
        lines.emplace_back(WithoutTrailingBlanks(text.substr(0, length)));
        // Skips a whole run of blanks and line breaks, so empty lines vanish. When nothing but
        // blanks is left, min turns npos into the end of the text and the loop stops.
        text.remove_prefix(std::min(text.find_first_not_of(Blanks, length), text.size()));
        length = LineLength(text);
    } while (!text.empty() && lines.size() < 2 * PageLines);
    return lines;
}

std::string ShownLine(std::string_view line) {
    // A line with a space in it was already wrapped to the width, or is the title, and is shown
    // whole.
    if (line.find(' ') != line.npos) return std::string(line);
    return FittedText(line, LineWidth, Font::Popup);
}

}  // namespace vanteris
