/*
 * Keeps loaded packs and scripts alive and indexes them by name and by symbol address. The indexes
 * hold bare pointers and string views into the packs and scripts, so they rely on packs_ and
 * scripts_ never dropping or changing an entry.
 */
#include "stage/library.h"

namespace quillaby {

std::vector<std::string> Library::add(std::shared_ptr<const Pack> pack, Scripts scripts) {
    // Symbols go in before the scripts are matched, so scripts can name symbols of their own pack
    // or of an earlier one. A symbol whose name is already taken replaces the older one in
    // lookups.
    for (const Symbol& symbol : pack->symbols)
        symbols_[symbol.name] = {pack.get(), &symbol};
    packs_.push_back(std::move(pack));

    std::vector<std::string> faults;
    // The scripts move into the list first, because scriptsBySymbol_ keeps their addresses and
    // list nodes stay where they are.
    for (const auto& [name, script] : scripts_.emplace_back(std::move(scripts)).bySymbol()) {
        const Symbol* symbol = find(name).second;
        if (!symbol) {
            faults.push_back("no symbol '" + name + "' for its script");
            continue;
        }
        if (script.lastFrame() > symbol->frames)
            faults.push_back(name + " has no frame " + std::to_string(script.lastFrame()) + " for its script");
        // A script that runs past the last frame is reported but still attached; a later script
        // for the same symbol takes the place of the former.
        scriptsBySymbol_[symbol] = &script;
    }
    return faults;
}

std::pair<const Pack*, const Symbol*> Library::find(std::string_view symbol) const {
    const auto found = symbols_.find(symbol);
    return found == symbols_.end() ? std::pair<const Pack*, const Symbol*>() : found->second;
}

std::span<const std::uint8_t> Library::findSound(std::string_view name) const {
    // Here the earliest pack wins, unlike for symbols, and a sound without bytes counts as absent.
    for (const auto& pack : packs_)
        if (const auto ogg = pack->findSound(name); !ogg.empty())
            return ogg;
    return {};
}

const ClipScript* Library::scriptOf(const Symbol& symbol) const {
    const auto found = scriptsBySymbol_.find(&symbol);
    return found == scriptsBySymbol_.end() ? nullptr : found->second;
}

std::vector<std::string_view> Library::symbolNames() const {
    std::vector<std::string_view> names;
    for (const auto& [name, symbol] : symbols_)
        names.push_back(name);
    return names;
}

} // namespace quillaby
