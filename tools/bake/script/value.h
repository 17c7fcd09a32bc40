#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vanteris::bake {

// What a variable holds: a number, a text or a list, each of which can be read as the others.
class Value {
public:
    Value(double number = 0) : content_(number) {}
    Value(int number) : content_(static_cast<double>(number)) {}
    Value(std::string text) : content_(std::move(text)) {}
    Value(const char* text) : content_(std::string(text)) {}
    explicit Value(std::vector<Value> items) : content_(std::move(items)) {}

    std::optional<double> TryNumber() const;
    // These two throw `BakeError` for what is no number. `Int` rounds down.
    double Number() const;
    int Int() const;
    // False for 0, "no" and the empty text.
    bool Flag() const;
    std::string Text() const;
    // A text splits at its commas or, having none, at its blanks; an item "3..6" stands for 3, 4, 5 and 6.
    std::vector<Value> List() const;

private:
    std::variant<double, std::string, std::vector<Value>> content_;
};

using Variables = std::map<std::string, Value, std::less<>>;

// Variables that hide those of an enclosing scope.
struct Scope {
    const Value* Find(std::string_view name) const;
    // `names` is one name, or several joined by commas which share out the items of `value`.
    void Bind(std::string_view names, const Value& value);

    const Scope* outer = nullptr;
    Variables variables;
};

}  // namespace vanteris::bake
