/*
 * Asks the platform for a module, unpacks it, and tells the listener whether classes can now be
 * looked up in it.
 */
#include "shell/class_loader.h"

#include "stage/pack_file.h"

#include <utility>

namespace quillaby {

void ClassLoader::load(std::string_view moduleName) {
    loading_ = true;
    platform_.loadModule(moduleName, [this](std::optional<Module> module) {
        // Cleared before the listener is called, so isLoading is already false there.
        loading_ = false;
        // A missing module and an unreadable pack both leave pack_ as it was, which on a first
        // load means empty and gives LOAD_ERROR.
        if (auto pack = module ? readPack(std::exchange(module->pack, {})) : std::nullopt) {
            module_ = std::move(*module);
            pack_ = std::make_shared<Pack>(std::move(*pack));
        }
        listener_(pack_ ? CLASS_LOADED : LOAD_ERROR);
    });
}

const GameClass* ClassLoader::getClass(const std::string& className) const {
    const auto* found = static_cast<const GameClass*>(module_.findEntry(className));
    if (!found)
        platform_.reportError(className + " definition not found in " + module_.fileName);
    return found;
}

} // namespace quillaby
