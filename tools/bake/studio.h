#pragma once

#include "bake/drawings.h"
#include "bake/rig.h"

#include <filesystem>
#include <set>

namespace quillaby::bake {

// All the sources of the art, and the mistakes found in them so far.
class Studio {
public:
    void addFolder(const std::filesystem::path& assets);
    void addTimelines(const std::string& text, const std::string& file);
    void addDrawing(const std::string& name, const std::string& text, const std::string& file);

    // A symbol with a mistake in it is empty, so that one run finds all of them.
    const Rig& rig(const std::string& symbol);
    const Rig& rig(const Source& name);

    bool hasSymbol(const std::string& name) const { return symbols_.contains(name); }
    std::vector<std::string> symbolNames() const;
    const Drawings& drawings() const { return drawings_; }
    const std::vector<Sound>& sounds() const { return sounds_; }

    void note(const std::string& mistake) { mistakes_.insert(mistake); }
    const std::set<std::string>& mistakes() const { return mistakes_; }

private:
    std::map<std::string, Source> symbols_;
    std::map<std::string, Rig> rigs_;
    std::set<std::string> building_;
    Drawings drawings_;
    std::vector<Sound> sounds_;
    std::set<std::string> mistakes_;
};

} // namespace quillaby::bake
