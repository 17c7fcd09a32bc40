/*
 * Keeps a settings file as its raw lines and searches them afresh on each access, with no parsed
 * copy to hold in step. `Get` and `Set` both rely on `Locate`, so they agree on which line holds a
 * key. Changes stay in memory until `Save`.
 */
#include "base/profile.h"

#include <algorithm>

#include "base/files.h"
#include "base/text.h"

namespace vanteris {
namespace {

constexpr std::size_t LargestProfile = 1 << 20;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

Profile Profile::Load(std::string_view path) {
    Profile profile;
    const std::optional<Bytes> bytes = FileExists(path) ? FileReadAll(path, LargestProfile) : std::nullopt;
    std::string_view text = bytes ? AsText(*bytes) : "";
    // A zero byte marks the file as not text, and the profile stays empty.
    if (text.find('\0') != std::string_view::npos) return profile;
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack its line end; without the minimum, the cut would run one past the
        // text.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        profile.lines_.emplace_back(line);
    }
    return profile;
}

// Ends lines with a bare line feed, even where `Load` dropped a carriage return.
bool Profile::Save(std::string_view path) const {
    std::string text;
    for (const std::string& line : lines_) text += line + '\n';
    return FileReplace(path, AsBytes(text));
}

// Stops at the first match. The last line of the section is its last non-blank one, possibly the
// header itself, so `Set` adds a new key ahead of the blank lines before the next section.
Profile::Place Profile::Locate(std::string_view section, std::string_view key) const {
    Place place;
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size() && !place.keyLine; ++i) {
        const std::string_view line = Trim(lines_[i]);
        if (line.starts_with('['))
            inSection = EqualsIgnoringCase(Trim(line.substr(1, line.find(']') - 1)), section);
        if (!inSection || line.empty()) continue;
        place.lastLineOfSection = i;
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos && EqualsIgnoringCase(Trim(line.substr(0, equals)), key)) {
            place.keyLine = i;
        }
    }
    return place;
}

// A key with nothing after the equals sign gives an empty string, not `nullopt`.
std::optional<std::string> Profile::Get(std::string_view section, std::string_view key) const {
    const Place place = Locate(section, key);
    if (!place.keyLine) return std::nullopt;
    const std::string_view line = lines_[*place.keyLine];
    return std::string(Trim(line.substr(line.find('=') + 1)));
}

void Profile::Set(std::string_view section, std::string_view key, std::string_view value) {
    // A line end in a value would start a key of its own.
    std::string line = Format("%s=%s", key, value.substr(0, value.find_first_of("\r\n")));
    const Place place = Locate(section, key);
    if (place.keyLine) {
        lines_[*place.keyLine] = std::move(line);
    } else if (place.lastLineOfSection) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*place.lastLineOfSection) + 1,
                      std::move(line));
    } else {
        lines_.push_back(Format("[%s]", section));
        lines_.push_back(std::move(line));
    }
}

}  // namespace vanteris
