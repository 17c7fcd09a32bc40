/*
 * Reads a recipe's `source`, expands it first if `template` is set, and returns what ToGameText
 * makes of it as bytes.
 */
#include "bake/game_text.h"
#include "bake/script/template.h"

namespace vanteris::bake {
namespace {

Bytes BakeText(const Recipe& recipe) {
    SourceFile file = recipe.Read(recipe.Get("source").Text());
    if (recipe.Get("template", 0).Flag()) file.content = ExpandTemplate(recipe, file);
    const std::string text = ToGameText(file);
    return {text.begin(), text.end()};
}

const Generator text("text", BakeText);

}  // namespace
}  // namespace vanteris::bake
