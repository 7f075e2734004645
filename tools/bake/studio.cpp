/*
 * Gathers timelines, drawings and sounds from a folder and builds rigs from the symbols on demand.
 * Mistakes in the art are noted rather than passed on, so one bad file or symbol does not stop the
 * rest. The two rig() overloads call each other through buildRig, with rigs_ holding finished rigs
 * and building_ those under way.
 */
#include "bake/studio.h"

#include "platform/native/files.h"

namespace quillaby::bake {

void Studio::addFolder(const std::filesystem::path& assets) {
    // Directory iteration has no set order; the sorted set fixes which of two symbols with the
    // same name comes first and is kept.
    const std::set<std::filesystem::path> files(std::filesystem::recursive_directory_iterator(assets), {});
    for (const auto& file : files) {
        const auto kind = file.extension();
        if (kind != ".yaml" && kind != ".svg" && kind != ".ogg")
            continue;
        auto bytes = readFile(file);
        if (!bytes)
            note(file.string() + ": cannot be read");
        else if (kind == ".yaml")
            addTimelines({bytes->begin(), bytes->end()}, file);
        else if (kind == ".svg")
            addDrawing(file.stem(), {bytes->begin(), bytes->end()}, file);
        else
            sounds_.push_back({file.parent_path().filename() / file.stem(), std::move(*bytes)});
    }
}

void Studio::addTimelines(const std::string& text, const std::string& file) {
    try {
        for (const auto& [name, symbol] : Source::parse(text, file))
            if (const auto [first, isNew] = symbols_.emplace(name.text(), symbol); !isNew)
                note(name.describe("symbol '" + name.text() + "' is also at " + first->second.describe("")));
    } catch (const Mistake& mistake) {
        note(mistake.what());
    }
}

void Studio::addDrawing(const std::string& name, const std::string& text, const std::string& file) {
    try {
        drawings_.add(name, text, file);
    } catch (const Mistake& mistake) {
        note(mistake.what());
    }
}

// The symbol must exist. A failed build is stored as an empty rig, so its mistake is noted once.
// References handed out must stay valid as rigs_ grows, because a builder holds its model while
// asking for more rigs.
const Rig& Studio::rig(const std::string& symbol) {
    if (const auto built = rigs_.find(symbol); built != rigs_.end())
        return built->second;
    Rig built;
    building_.insert(symbol);
    try {
        built = buildRig(symbols_.at(symbol), [this](const Source& name) -> const Rig& { return rig(name); });
    } catch (const Mistake& mistake) {
        note(mistake.what());
    }
    building_.erase(symbol);
    return rigs_.emplace(symbol, std::move(built)).first->second;
}

const Rig& Studio::rig(const Source& name) {
    static const Rig nothing;
    // Without this check a loop would recurse without end, as a rig enters rigs_ only when
    // finished. If a uses b and b uses a, the mistake ends the build of b, and a goes on with an
    // empty b.
    if (building_.contains(name.text()))
        name.fail("'" + name.text() + "' contains itself");
    if (hasSymbol(name.text()))
        return rig(name.text());
    note(name.describe("unknown symbol '" + name.text() + "'"));
    return nothing;
}

std::vector<std::string> Studio::symbolNames() const {
    std::vector<std::string> names;
    for (const auto& [name, symbol] : symbols_)
        names.push_back(name);
    return names;
}

} // namespace quillaby::bake
