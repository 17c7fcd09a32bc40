/*
 * Reads tags straight out of a text, without building a tree. ReadTag takes one tag apart, and
 * FindElement uses it to cut a text into the parts before, inside and after an element. Names,
 * values and parts are views into the caller's text, which must outlive them.
 */
#include "bake/script/markup.h"

#include <algorithm>

#include "bake/error.h"
#include "base/text.h"

namespace vanteris::bake {
namespace {

constexpr std::size_t Nowhere = std::string_view::npos;

// A name ends at a blank or one of `/<>=`, so `a/>` yields `a`, and text that starts with a blank
// yields an empty name.
std::string_view Word(std::string_view text) { return text.substr(0, text.find_first_of(" \t\r\n/<>=")); }

std::string_view AfterBlanks(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
}

}  // namespace

std::optional<std::string_view> Tag::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? std::nullopt : std::optional(found->value);
}

std::string_view Tag::Get(std::string_view attribute) const {
    if (const auto value = Find(attribute)) return *value;
    throw BakeError(Format("<%s> needs the attribute %s", name, attribute));
}

std::string_view TagName(std::string_view text) {
    if (!text.starts_with('<')) return {};
    return Word(text.substr(text.starts_with("</") ? 2 : 1));
}

Tag ReadTag(std::string_view text) {
    Tag tag{.kind = text.starts_with("</") ? Tag::Closing : Tag::Opening, .name = TagName(text)};
    std::string_view rest = AfterBlanks(text.substr(tag.name.size() + (tag.kind == Tag::Closing ? 2 : 1)));
    // A quoted value is passed over whole, so a `>` within it does not end the tag. If the text
    // runs out, there is no quote to find and the error below is thrown.
    while (!rest.starts_with('>') && !rest.starts_with("/>")) {
        const std::string_view name = Word(rest);
        rest = rest.substr(name.size());
        const bool quoted = rest.starts_with("=\"") || rest.starts_with("='");
        const std::size_t end = quoted ? rest.find(rest[1], 2) : Nowhere;
        if (end == Nowhere) throw BakeError(Format("<%s> is malformed at \"%s\"", tag.name, name));
        tag.attributes.push_back({name, rest.substr(2, end - 2)});
        rest = AfterBlanks(rest.substr(end + 1));
    }
    if (rest.starts_with('/')) tag.kind = Tag::Empty;
    // For `<a/>` the rest is `/>`, so 4 - 2 + 2 gives 4.
    tag.length = text.size() - rest.size() + (tag.kind == Tag::Empty ? 2 : 1);
    return tag;
}

std::optional<Element> FindElement(std::string_view text, std::string_view name, bool outermost) {
    const std::string opening = Format("<%s", name);
    // A hit may be the start of a longer name, such as `<svgx` for `svg`, so TagName has to
    // confirm it.
    std::size_t start = text.find(opening);
    while (start != Nowhere && TagName(text.substr(start)) != name) start = text.find(opening, start + 1);
    if (start == Nowhere) return std::nullopt;

    const Tag tag = ReadTag(text.substr(start));
    const std::string_view rest = text.substr(start + tag.length);
    if (tag.kind == Tag::Empty) return Element{tag, text.substr(0, start), {}, rest};
    const std::string closing = Format("</%s>", name);
    const std::size_t end = outermost ? rest.rfind(closing) : rest.find(closing);
    if (end == Nowhere) throw BakeError(Format("<%s> is never closed", name));
    return Element{tag, text.substr(0, start), rest.substr(0, end), rest.substr(end + closing.size())};
}

}  // namespace vanteris::bake
