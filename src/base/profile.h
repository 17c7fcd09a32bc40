#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vanteris {

// A file of [sections] and key=value lines. Names ignore case, and blanks around names and values.
class Profile {
public:
    // A file that is missing or is not text reads as empty.
    static Profile Load(std::string_view path);
    bool Save(std::string_view path) const;

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // Leaves every other line as it is.
    void Set(std::string_view section, std::string_view key, std::string_view value);

private:
    struct Place {
        std::optional<std::size_t> keyLine;
        std::optional<std::size_t> lastLineOfSection;
    };
    Place Locate(std::string_view section, std::string_view key) const;

    std::vector<std::string> lines_;
};

}  // namespace vanteris
