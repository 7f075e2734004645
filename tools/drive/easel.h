#pragma once

#include "platform/native/surface.h"
#include "stage/stage.h"

namespace quillaby::drive {

// Shows a symbol by itself, without scripts. The words that arrange it are listed in docs/art.md.
// Both throw std::runtime_error for a word that does not fit the symbol.
class Easel {
public:
    Easel(Platform& platform, const std::vector<std::shared_ptr<const Pack>>& packs);

    Surface still(const std::string& symbol, const std::vector<std::string>& words, Size screen, Size stage);
    Surface sheet(const std::string& symbol, std::vector<std::string> words);

private:
    Ref place(const std::string& symbol);
    void arrange(const Ref& clip, const std::vector<std::string>& words);
    void adjust(const Ref& clip, const std::string& word);
    DrawList drawing(const Clip& clip, const Matrix& place, const Rect& window) const;

    Stage stage_;
    bool showAreas_ = false;
};

} // namespace quillaby::drive
