#include "game/game_class.h"

// The one symbol that the loadable module exports.
extern "C" [[gnu::visibility("default")]] const quillaby::GameClass Quillaby = quillaby::gameClass;
