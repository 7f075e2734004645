#pragma once

#include "platform/geometry.h"

#include <yaml-cpp/yaml.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quillaby::bake {

// A mistake in the art. Its text leads with the file and the line.
struct Mistake : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A place in a timeline file, for reading what stands there and for complaining about it.
class Source {
public:
    struct Entry;

    Source(YAML::Node node, std::string file, std::string symbol = {}, int line = 1);

    // Assigning to a YAML node would write into the document.
    Source(const Source&) = default;
    Source& operator=(const Source&) = delete;

    // The symbols of a timeline file.
    static std::vector<Entry> parse(const std::string& text, const std::string& file);

    bool isNothing() const { return !node_.IsDefined() || node_.IsNull(); }
    bool isMap() const { return node_.IsDefined() && node_.IsMap(); }
    bool isList() const { return node_.IsDefined() && node_.IsSequence(); }
    bool has(const std::string& field) const { return isMap() && node_[field].IsDefined(); }

    Source operator[](const std::string& field) const;
    std::vector<Entry> entries() const;
    std::vector<Source> items() const; // a single value counts as a list of one
    void allowOnly(const std::vector<std::string>& fields) const;

    std::string text() const;
    bool flag() const;
    float number() const;
    float numberOr(float fallback) const { return isNothing() ? fallback : number(); }
    int count() const; // a whole number from 1
    Point point() const;
    Point pair() const; // a point, or one number for both
    Rect rect() const;
    std::uint32_t color() const;

    std::string describe(const std::string& problem) const;
    [[noreturn]] void fail(const std::string& problem) const { throw Mistake(describe(problem)); }

private:
    std::vector<float> numbers(std::size_t wanted, const std::string& form) const;

    YAML::Node node_;
    std::string file_;
    std::string symbol_;
    int line_;
};

struct Source::Entry {
    Source key;
    Source value;
};

} // namespace quillaby::bake
