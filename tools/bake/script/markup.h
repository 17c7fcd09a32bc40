#pragma once

// Just enough XML to find tags in a template, whose attributes may hold expressions.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vanteris::bake {

struct Attribute {
    std::string_view name;
    std::string_view value;
};

struct Tag {
    enum Kind { Opening, Closing, Empty };

    std::optional<std::string_view> Find(std::string_view attribute) const;
    // Throws `BakeError` when the attribute is missing.
    std::string_view Get(std::string_view attribute) const;

    Kind kind = Opening;
    std::string_view name;
    std::vector<Attribute> attributes;
    std::size_t length = 0;
};

// The name in the tag with which `text` starts; empty when it starts with no tag.
std::string_view TagName(std::string_view text);
// Reads the tag with which `text` starts. Throws `BakeError` when it is malformed.
Tag ReadTag(std::string_view text);

struct Element {
    Tag tag;
    std::string_view before;
    std::string_view inside;
    std::string_view after;
};

// The first element of that name. It ends at the first closing tag of that name or, if `outermost`, the last.
std::optional<Element> FindElement(std::string_view text, std::string_view name, bool outermost = false);

}  // namespace vanteris::bake
