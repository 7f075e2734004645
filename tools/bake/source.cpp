/*
 * Wraps YAML nodes so that each value is checked as it is read and each complaint can name its
 * file, line and symbol. Sources made from another one inherit its file and symbol, and its line
 * as a fallback. The readers throw a Mistake through fail() when the form is wrong, while a
 * missing field reads as nothing, which gives empty entries() and items().
 */
#include "bake/source.h"

#include <regex>
#include <set>

namespace quillaby::bake {

// line_ is worked out with isNothing(), which reads node_, so node_ must stay declared before it.
// YAML counts lines from 0, hence the added 1; an empty node takes the line passed in.
Source::Source(YAML::Node node, std::string file, std::string symbol, int line)
    : node_(node), file_(std::move(file)), symbol_(std::move(symbol)),
      line_(isNothing() || node.Mark().is_null() ? line : node.Mark().line + 1) {}

std::vector<Source::Entry> Source::parse(const std::string& text, const std::string& file) {
    try {
        std::vector<Entry> symbols;
        // Each value is wrapped anew with its key as the symbol, so that later complaints from
        // inside it name the symbol.
        for (const auto& [key, value] : Source(YAML::Load(text), file).entries())
            symbols.push_back({key, Source(value.node_, file, key.text(), key.line_)});
        return symbols;
    } catch (const YAML::Exception& error) {
        throw Mistake(file + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
}

Source Source::operator[](const std::string& field) const {
    return {has(field) ? node_[field] : YAML::Node(), file_, symbol_, line_};
}

std::vector<Source::Entry> Source::entries() const {
    if (isNothing())
        return {};
    if (!isMap())
        fail("expected {name: value, ...}");
    std::vector<Entry> result;
    std::set<std::string> seen;
    for (const auto& entry : node_) {
        const Source key(entry.first, file_, symbol_, line_);
        if (!seen.insert(key.text()).second)
            key.fail("'" + key.text() + "' is used twice");
        // The key's line is handed on, so a value left empty is still reported where its key
        // stands.
        result.push_back({key, Source(entry.second, file_, symbol_, key.line_)});
    }
    return result;
}

std::vector<Source> Source::items() const {
    // A map also counts as one item, which lets a field take either one map or a list of them.
    if (!isList())
        return isNothing() ? std::vector<Source>{} : std::vector<Source>{*this};
    std::vector<Source> result;
    for (const YAML::Node& item : node_)
        result.emplace_back(item, file_, symbol_, line_);
    return result;
}

void Source::allowOnly(const std::vector<std::string>& fields) const {
    for (const auto& [key, value] : entries())
        if (std::ranges::find(fields, key.text()) == fields.end())
            key.fail("unknown field '" + key.text() + "'");
}

std::string Source::text() const {
    if (isNothing() || !node_.IsScalar())
        fail("expected a name");
    // Scalars keep the spelling in the file, so an unquoted 3 can be read as text too.
    return node_.Scalar();
}

bool Source::flag() const {
    if (text() != "true" && text() != "false")
        fail("expected true or false, not '" + text() + "'");
    return text() == "true";
}

float Source::number() const {
    if (isNothing() || !node_.IsScalar())
        fail("expected a number");
    char* end = nullptr;
    const float value = std::strtof(node_.Scalar().c_str(), &end);
    // strtof stops at the first character it cannot use, so "12px" is refused because `end` is not
    // at the terminator. The finite check refuses "inf", "nan" and values too large for a float,
    // like 1e99.
    if (*end != '\0' || !std::isfinite(value))
        fail("expected a number, not '" + text() + "'");
    return value;
}

int Source::count() const {
    const float value = number();
    if (value < 1 || value > 10'000 || value != std::floor(value))
        fail("expected a whole number from 1, not '" + text() + "'");
    return static_cast<int>(value);
}

std::vector<float> Source::numbers(std::size_t wanted, const std::string& form) const {
    if (!isList() || node_.size() != wanted)
        fail("expected " + form);
    std::vector<float> values;
    for (const Source& item : items())
        values.push_back(item.number());
    return values;
}

Point Source::point() const {
    const auto values = numbers(2, "[x, y]");
    return {values[0], values[1]};
}

Point Source::pair() const {
    return isList() ? point() : Point{number(), number()};
}

Rect Source::rect() const {
    const auto values = numbers(4, "[x, y, width, height]");
    return {values[0], values[1], values[2], values[3]};
}

std::uint32_t Source::color() const {
    static const std::regex form("#[0-9a-fA-F]{6}");
    // The quotes in the message matter: unquoted, YAML takes # after a space for a comment and the
    // value is nothing. Once the form matches, std::stoul cannot fail, and "#402080" gives
    // 0x402080.
    if (isNothing() || !std::regex_match(text(), form))
        fail("expected a colour like \"#402080\"");
    return std::stoul(text().substr(1), nullptr, 16);
}

std::string Source::describe(const std::string& problem) const {
    return file_ + ":" + std::to_string(line_) + ": " + (symbol_.empty() ? "" : symbol_ + ": ") + problem;
}

} // namespace quillaby::bake
