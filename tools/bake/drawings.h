#pragma once

#include "bake/rig.h"

#include <pugixml.hpp>

#include <map>
#include <memory>

namespace quillaby::bake {

// The SVG files. A picture is cut out as a fragment that holds nothing but what it uses, so that editing one picture
// leaves the others of its file in the cache.
class Drawings {
public:
    void add(const std::string& name, const std::string& text, const std::string& file);

    bool has(const std::string& picture) const;
    std::string cutOut(const std::string& picture) const;

private:
    struct Drawing {
        pugi::xml_document document;
        std::map<std::string, pugi::xml_node> byId;
    };

    std::pair<const Drawing*, pugi::xml_node> find(const std::string& picture) const;

    std::map<std::string, Drawing> drawings_;
};

// The fragment for one character of a text field, centred on its origin.
std::string glyphFragment(char character, const DigitStyle& style);

} // namespace quillaby::bake
