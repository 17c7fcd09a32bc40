/*
 * Computes expressions in one pass by recursive descent, without building a tree. Each parsing
 * method takes its part off the front of `rest_` and returns its value: Conditional calls Binary,
 * which calls Unary, which calls Primary, which returns to Conditional for whatever stands in
 * brackets. `live_` is off inside a branch that is not taken, where calls, look-ups and operators
 * are skipped. Substitute finds the expressions within a longer text and hands each to Evaluate.
 */
#include "bake/script/expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "bake/error.h"
#include "bake/script/functions.h"
#include "base/text.h"

namespace vanteris::bake {
namespace {

// The parameter is unsigned because `isspace` is undefined for negative characters.
bool IsBlank(unsigned char character) { return std::isspace(character); }

bool Equal(const Value& a, const Value& b) {
    const auto x = a.TryNumber();
    const auto y = b.TryNumber();
    return x && y ? *x == *y : a.Text() == b.Text();
}

// Never negative for a positive divisor, so that it serves to cycle.
double Modulo(double a, double b) { return a - b * std::floor(a / b); }

struct Operator {
    std::string_view sign;
    int rank;  // The higher binds tighter.
    Value (*apply)(const Value&, const Value&);
};

using Operand = const Value&;
// Binary takes the first sign that fits, so `<=` must stand before `<`, or it would be read as `<`
// with a stray `=` after it. The same goes for `>=` and `>`.
constexpr Operator Operators[] = {
    {"||", 1, [](Operand a, Operand b) -> Value { return a.Flag() || b.Flag(); }},
    {"&&", 2, [](Operand a, Operand b) -> Value { return a.Flag() && b.Flag(); }},
    {"==", 3, [](Operand a, Operand b) -> Value { return Equal(a, b); }},
    {"!=", 3, [](Operand a, Operand b) -> Value { return !Equal(a, b); }},
    {"<=", 3, [](Operand a, Operand b) -> Value { return a.Number() <= b.Number(); }},
    {">=", 3, [](Operand a, Operand b) -> Value { return a.Number() >= b.Number(); }},
    {"<", 3, [](Operand a, Operand b) -> Value { return a.Number() < b.Number(); }},
    {">", 3, [](Operand a, Operand b) -> Value { return a.Number() > b.Number(); }},
    {"+", 4, [](Operand a, Operand b) -> Value { return a.Number() + b.Number(); }},
    {"-", 4, [](Operand a, Operand b) -> Value { return a.Number() - b.Number(); }},
    {"*", 5, [](Operand a, Operand b) -> Value { return a.Number() * b.Number(); }},
    {"/", 5, [](Operand a, Operand b) -> Value { return a.Number() / b.Number(); }},
    {"%", 5, [](Operand a, Operand b) -> Value { return Modulo(a.Number(), b.Number()); }},
};

// Computes as it parses. A branch that is not taken is only parsed, so it may hold what would be a fault.
class Evaluator {
public:
    // Both the text and the scope are only referred to, so they must outlive the evaluator.
    Evaluator(std::string_view text, const Scope& scope) : rest_(text), scope_(scope) {}

    Value Whole() {
        Value value = Conditional();
        SkipBlanks();
        if (!rest_.empty()) throw BakeError(Format("cannot understand \"%s\"", rest_));
        return value;
    }

private:
    void SkipBlanks() {
        while (!rest_.empty() && IsBlank(rest_.front())) rest_.remove_prefix(1);
    }

    // `length` must not exceed what is left, or `substr` throws.
    std::string_view Take(std::size_t length) {
        return std::exchange(rest_, rest_.substr(length)).substr(0, length);
    }

    bool Accept(std::string_view sign) {
        SkipBlanks();
        return rest_.starts_with(sign) && !Take(sign.size()).empty();
    }

    void Expect(std::string_view sign) {
        if (!Accept(sign)) throw BakeError(Format("\"%s\" is missing", sign));
    }

    template <class Parse>
    Value Branch(bool taken, Parse parse) {
        // Combining with the old state keeps a branch inside a skipped one skipped, even where its
        // own condition holds.
        const bool wasLive = std::exchange(live_, live_ && taken);
        Value value = parse();
        live_ = wasLive;
        return value;
    }

    Value Conditional() {
        Value test = Binary(1);
        if (!Accept("?")) return test;
        // Both branches have to be parsed, since that is the only way to find where they end. As
        // each is a Conditional itself, `a ? b : c ? d : e` groups to the right.
        const Value yes = Branch(test.Flag(), [this] { return Conditional(); });
        Expect(":");
        const Value no = Branch(!test.Flag(), [this] { return Conditional(); });
        return test.Flag() ? yes : no;
    }

    // Reads operators of at least `lowestRank`. The right side is read one rank higher, so equal
    // ranks group to the left: in `8 - 3 - 2` it stops after 3, which gives 5 and then 3. In `2 +
    // 3 * 4` it takes in the whole product, 12, which gives 14.
    Value Binary(int lowestRank) {
        Value left = Unary();
        while (true) {
            SkipBlanks();
            const Operator* found = std::ranges::find_if(
                Operators, [this](const Operator& o) { return rest_.starts_with(o.sign); });
            if (found == std::end(Operators) || found->rank < lowestRank) return left;
            Take(found->sign.size());
            // The left side alone decides `true || x` and `false && x`, so `x` is parsed but not
            // computed. Applying the operator is still sound, because it then looks no further
            // than the left side.
            const bool settled =
                (found->sign == "||" && left.Flag()) || (found->sign == "&&" && !left.Flag());
            const Value right = Branch(!settled, [&] { return Binary(found->rank + 1); });
            if (live_) left = Finite(found->apply(left, right));
        }
    }

    Value Unary() {
        // The sign applies after any index: `-a[0]` negates the item.
        if (Accept("-")) return -Unary().Number();
        if (Accept("!")) return !Unary().Flag();
        Value value = Primary();
        while (Accept("[")) {
            const int index = Conditional().Int();
            Expect("]");
            if (live_) value = Item(value, index);
        }
        return value;
    }

    Value Primary() {
        if (Accept("(")) {
            Value value = Conditional();
            Expect(")");
            return value;
        }
        if (Accept("[")) return Value(ItemsUpTo("]"));
        if (Accept("'")) {
            // There are no escapes, so a text cannot hold a quote. If the closing one is missing,
            // this takes all that is left and Expect reports it.
            const std::string text(Take(std::min(rest_.find('\''), rest_.size())));
            Expect("'");
            return text;
        }
        // Names come before numbers because `from_chars` would accept `inf` and `nan` as numbers.
        if (const std::size_t length = NameLength(rest_)) return Named(Take(length));
        double number = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (error != std::errc{}) throw BakeError("a value is missing");
        Take(end - rest_.data());
        return number;
    }

    Value Named(std::string_view name) {
        if (Accept("(")) {
            const std::vector<Value> arguments = ItemsUpTo(")");
            // The arguments are parsed even in a skipped branch, to get past them, but the
            // function is not called.
            return live_ ? Finite(CallFunction(name, arguments)) : Value();
        }
        if (!live_) return {};
        if (const Value* value = scope_.Find(name)) return *value;
        throw BakeError(Format("\"%s\" is not set", name));
    }

    std::vector<Value> ItemsUpTo(std::string_view closing) {
        std::vector<Value> items;
        // At least one item is read, so `[]` and `f()` fail with "a value is missing".
        do items.push_back(Conditional());
        while (Accept(","));
        Expect(closing);
        return items;
    }

    static Value Item(const Value& list, int index) {
        const std::vector<Value> items = list.List();
        if (index >= 0 && index < std::ssize(items)) return items[index];
        throw BakeError(Format("a list of %d has no item %d", items.size(), index));
    }

    // Stops a division by zero or an overflow where it arises. A value that is not a number
    // passes.
    static Value Finite(Value value) {
        if (!std::isfinite(value.TryNumber().value_or(0)))
            throw BakeError("the result is not a finite number");
        return value;
    }

    std::string_view rest_;
    const Scope& scope_;
    bool live_ = true;
};

}  // namespace

Value Evaluate(std::string_view expression, const Scope& scope) {
    try {
        return Evaluator(expression, scope).Whole();
    } catch (const BakeError& error) {
        throw BakeError(Format("%s in {%s}", error.what(), expression));
    }
}

std::size_t BracesLength(std::string_view text) {
    if (text.size() < 2 || text[0] != '{' || IsBlank(text[1])) return 0;
    // The first closing brace ends the expression, even one inside quotes.
    const std::size_t closing = text.find('}');
    if (closing == std::string_view::npos) throw BakeError("a brace is never closed");
    return closing + 1;
}

Value Substitute(std::string_view text, const Scope& scope) {
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = BracesLength(text.substr(at));
        if (length == 0) {
            result += text[at++];
            continue;
        }
        Value value = Evaluate(text.substr(at + 1, length - 2), scope);
        // The lengths can be equal only when the expression starts at 0 and fills the text. In
        // "a{n}b" the length is 3 at position 1, so the value is added as text instead. What is
        // added is not searched for braces again.
        if (length == text.size()) return value;
        result += value.Text();
        at += length;
    }
    return result;
}

std::size_t NameLength(std::string_view text) {
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front()))) return 0;
    return std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; }) -
           text.begin();
}

}  // namespace vanteris::bake
