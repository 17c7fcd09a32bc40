/*
 * Parses a template into a tree of nodes, then walks the tree and appends the outcome to one
 * string. Parser keeps plain markup as text and makes nodes of braces and directives. Expander
 * works these out in a chain of scopes, while a chain of Call records tells what `content` stands
 * for. Macros are registered when the walk reaches them, so a definition must come before its use.
 * Nodes hold views into the source files, which must stay alive and unchanged throughout.
 */
#include "bake/script/template.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "bake/digest.h"
#include "bake/script/expression.h"
#include "bake/script/markup.h"
#include "base/text.h"

namespace vanteris::bake {
namespace {

constexpr int MaxDepth = 200;

// A fault that already names its file and line.
class PlacedError : public BakeError {
public:
    // `place` must point into the file's own content, as the line number comes from counting the
    // newlines before it.
    PlacedError(const SourceFile& file, const char* place, std::string_view what)
        : BakeError(Format("%s:%d: %s", file.path, 1 + std::count(file.content.data(), place, '\n'), what)) {}
};

// `text` is the node's source and also marks its place for errors. `tag` and `children` are filled
// only for directives, so other nodes have an empty tag name.
struct Node {
    enum Kind { Text, Expression, Directive };

    Kind kind = Text;
    const SourceFile* file = nullptr;
    std::string_view text;
    Tag tag;
    std::vector<Node> children;
};
using Nodes = std::span<const Node>;

bool IsMacroName(std::string_view name) {
    return !name.empty() && std::isupper(static_cast<unsigned char>(name.front()));
}

// Other tags, such as those of the SVG itself, pass through as text.
bool IsDirective(std::string_view name) {
    constexpr std::string_view Names[] = {"let", "for", "if", "else", "include", "macro", "content"};
    return IsMacroName(name) || std::ranges::count(Names, name) > 0;
}

class Parser {
public:
    Parser(const SourceFile& file, std::string_view text) : file_(file), rest_(text) {}

    std::vector<Node> Whole() {
        try {
            return NodesUpTo({});
        } catch (const BakeError& error) {
            // `rest_` stands where reading stopped, which gives the place of the error.
            throw PlacedError(file_, rest_.data(), error.what());
        }
    }

private:
    Node Take(Node::Kind kind, std::size_t length) {
        Node node{kind, &file_, rest_.substr(0, length)};
        rest_.remove_prefix(node.text.size());
        return node;
    }

    // Reads up to the closing tag of that name and consumes it; an empty name stands for the top
    // level, which ends with the text. It calls itself for the body of an opening tag, so
    // directives must nest properly.
    std::vector<Node> NodesUpTo(std::string_view closing) {
        const std::string_view start = rest_;
        std::vector<Node> nodes;
        while (!rest_.empty()) {
            // Tested first so that directives within a comment are dropped with it.
            if (rest_.starts_with("<!--")) {
                SkipComment();
            } else if (const std::size_t length = BracesLength(rest_)) {
                nodes.push_back(Take(Node::Expression, length));
            } else if (!IsDirective(TagName(rest_))) {
                // The search starts at 1 so that a `<` or `{` which opens nothing special is taken
                // as text and the loop moves on. Without a further hit the length is npos, which
                // Take cuts to what is left.
                nodes.push_back(Take(Node::Text, rest_.find_first_of("<{", 1)));
            } else if (const Tag tag = ReadTag(rest_); tag.kind != Tag::Closing) {
                Node& node = nodes.emplace_back(Take(Node::Directive, tag.length));
                node.tag = tag;
                if (tag.kind == Tag::Opening) node.children = NodesUpTo(tag.name);
            } else if (tag.name == closing) {
                rest_.remove_prefix(tag.length);
                return nodes;
            } else if (closing.empty()) {
                throw BakeError(Format("</%s> closes nothing", tag.name));
            } else {
                break;
            }
        }
        if (closing.empty()) return nodes;
        // Goes back to just after the opening tag, so that the error is placed there and not where
        // the search gave up.
        rest_ = start;
        throw BakeError(Format("<%s> is never closed", closing));
    }

    void SkipComment() {
        const std::size_t end = rest_.find("-->");
        if (end == std::string_view::npos) throw BakeError("a comment is never closed");
        rest_.remove_prefix(end + 3);
    }

    const SourceFile& file_;
    std::string_view rest_;
};

// The use of a macro that is being expanded.
struct Call {
    // Content is expanded in `scope`, where the macro was used, and not in the macro's own;
    // `outer` is the call around that use.
    Nodes content;
    const Scope* scope;
    const Call* outer;
};

class Expander {
public:
    explicit Expander(const Recipe& recipe) : recipe_(recipe) {}

    std::string Whole(const SourceFile& file) {
        Scope scope{&recipe_.AllVariables()};
        // The parsed nodes are a temporary that lives until this statement ends, which is as long
        // as the pointers in `macros_` are used.
        Expand(Parser(file, file.content).Whole(), scope, nullptr);
        return std::move(output_);
    }

private:
    void Expand(Nodes nodes, Scope& scope, const Call* call) {
        // Bodies of loops and tests count towards the depth too. An error skips the decrement
        // below, which does not matter because it ends the whole expansion.
        if (++depth_ > MaxDepth) throw BakeError("macros or includes go round in a circle");
        for (const Node& node : nodes) {
            try {
                ExpandNode(node, scope, call);
            } catch (const PlacedError&) {
                // The innermost node has given the place already, so the levels around it pass the
                // error on as it is.
                throw;
            } catch (const BakeError& error) {
                throw PlacedError(*node.file, node.text.data(), error.what());
            }
        }
        --depth_;
    }

    void ExpandNode(const Node& node, Scope& scope, const Call* call) {
        const std::string_view name = node.tag.name;
        if (node.kind == Node::Text) {
            output_ += node.text;
        } else if (node.kind == Node::Expression) {
            output_ += Substitute(node.text, scope).Text();
        } else if (name == "let") {
            // Binds in the current scope, so the names stay visible to the nodes that follow, and
            // an attribute can use those before it.
            for (const auto& [names, value] : node.tag.attributes)
                scope.Bind(names, Substitute(value, scope));
            Expand(node.children, scope, call);
        } else if (name == "for") {
            Repeat(node, node.tag.attributes, scope, call);
        } else if (name == "if") {
            Choose(node, scope, call);
        } else if (name == "include") {
            Include(node, scope);
        } else if (name == "macro") {
            if (!IsMacroName(node.tag.Get("name"))) throw BakeError("a macro's name starts with a capital");
            // The body waits until the macro is used. A second definition of a name replaces the
            // first.
            macros_[node.tag.Get("name")] = &node;
        } else if (name == "content" && call) {
            // Handing on the outer call makes a `content` within the passed content mean that of
            // the enclosing macro.
            Scope inner{call->scope};
            Expand(call->content, inner, call->outer);
        } else {
            // A stray `else`, or `content` outside a macro, also ends up here and is refused,
            // since no macro can have such a name.
            UseMacro(node, scope, call);
        }
    }

    void Repeat(const Node& node, std::span<const Attribute> loops, Scope& scope, const Call* call) {
        // Takes one attribute per level, the last turning fastest. Inner lists are worked out
        // afresh in each turn, so they can depend on the outer names.
        if (loops.empty()) return Expand(node.children, scope, call);
        for (const Value& item : Substitute(loops.front().value, scope).List()) {
            Scope inner{&scope};
            inner.Bind(loops.front().name, item);
            Repeat(node, loops.subspan(1), inner, call);
        }
    }

    void Choose(const Node& node, Scope& scope, const Call* call) {
        const std::string_view test = node.tag.Get("test");
        const auto isElse = [](const Node& child) { return child.tag.name == "else"; };
        // Both `A<else>B</else>` and `A<else/>B` work: when the test fails, the children of the
        // first `else` come out, then whatever follows it.
        const auto middle = std::ranges::find_if(node.children, isElse);
        if ((BracesLength(test) == test.size() ? Substitute(test, scope) : Evaluate(test, scope)).Flag()) {
            Expand({node.children.begin(), middle}, scope, call);
        } else if (middle != node.children.end()) {
            Expand(middle->children, scope, call);
            Expand({middle + 1, node.children.end()}, scope, call);
        }
    }

    void Include(const Node& node, Scope& scope) {
        const std::string name = Substitute(node.tag.Get("file"), scope).Text();
        const SourceFile& file = recipe_.Read("/" + ResolveSource(node.file->path, name));
        // Parsed once but expanded at each include. The nodes are kept because `macros_` may point
        // into them, and inserting into a std::map does not move its elements.
        if (!included_.contains(&file)) {
            const auto root = FindElement(file.content, "svg", true);
            included_[&file] = Parser(file, root ? root->inside : file.content).Whole();
        }
        // The file shares the includer's scope, so names it binds remain visible afterwards.
        Expand(included_[&file], scope, nullptr);
    }

    void UseMacro(const Node& use, const Scope& scope, const Call* call) {
        const auto found = macros_.find(use.tag.name);
        if (found == macros_.end()) throw BakeError(Format("<%s> means nothing here", use.tag.name));
        const Node& macro = *found->second;
        for (const auto& [name, value] : use.tag.attributes) {
            if (!macro.tag.Find(name))
                throw BakeError(Format("<%s> has no parameter %s", use.tag.name, name));
        }
        // The body also sees the caller's variables, except where a parameter hides one.
        Scope inner{&scope};
        std::string signature(use.tag.name);
        for (const auto& [name, fallback] : macro.tag.attributes) {
            if (name == "name") continue;
            const auto given = use.tag.Find(name);
            // A given value is worked out in the caller's scope, a default in the macro's, where
            // it can use the parameters before it.
            const Value value = given ? Substitute(*given, scope) : Substitute(fallback, inner);
            inner.Bind(name, value);
            signature += '\n' + value.Text();
        }
        // Depends only on the macro's name and its parameters' values, so equal uses share it.
        inner.Bind("uid", "u" + Digest(signature).substr(0, 10));
        const Call thisCall{use.children, &scope, call};
        Expand(macro.children, inner, &thisCall);
    }

    const Recipe& recipe_;
    std::string output_;
    std::map<std::string_view, const Node*> macros_;
    std::map<const SourceFile*, std::vector<Node>> included_;
    int depth_ = 0;
};

}  // namespace

std::string ExpandTemplate(const Recipe& recipe, const SourceFile& file) {
    return Expander(recipe).Whole(file);
}

}  // namespace vanteris::bake
