#pragma once

// What the messages book holds, and how it sets a message on its two pages.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "rules/messages/var_msg.h"

namespace vanteris {

// A god's message file, read once. Damaged lines are passed over, and stay in the file as they are.
class MessageFile {
public:
    explicit MessageFile(int iIdDieu);

    // Messages count from 0, oldest first.
    std::vector<int> WithStatus(StatutMsg status) const;
    std::array<int, MsgSupprime + 1> CountLines() const;
    std::string_view Line(int message) const;
    StatutMsg Status(int message) const;
    // Changes that one digit of the file.
    void WriteStatus(int message, StatutMsg status);

private:
    struct Extent {
        std::size_t offset;
        std::size_t length;
    };

    std::string name;
    Bytes content;
    std::vector<Extent> lines;
};

constexpr int PageLines = 18;

// The title, then the text wrapped into what is left of the two pages.
std::vector<std::string> LayOutMessage(std::string_view text);
// What a page shows of one of those lines: a single word wider than the page's lines, a god's name as long as
// a player may type it, cut with "...".
std::string ShownLine(std::string_view line);

}  // namespace vanteris
