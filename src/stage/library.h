#pragma once

#include "stage/script.h"

#include <list>
#include <unordered_map>

namespace quillaby {

// The packs that have been loaded, with their scripts. Nothing in it ever moves.
class Library {
public:
    // Returns what is wrong: each script for a symbol or a frame that the art lacks.
    std::vector<std::string> add(std::shared_ptr<const Pack> pack, Scripts scripts);

    std::pair<const Pack*, const Symbol*> find(std::string_view symbol) const;
    std::span<const std::uint8_t> findSound(std::string_view name) const;
    const ClipScript* scriptOf(const Symbol& symbol) const;
    std::vector<std::string_view> symbolNames() const;
    const std::vector<std::shared_ptr<const Pack>>& packs() const { return packs_; } // in the order they came

private:
    std::vector<std::shared_ptr<const Pack>> packs_;
    std::list<Scripts> scripts_;
    std::map<std::string_view, std::pair<const Pack*, const Symbol*>> symbols_;
    std::unordered_map<const Symbol*, const ClipScript*> scriptsBySymbol_;
};

} // namespace quillaby
