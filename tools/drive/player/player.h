#pragma once

#include "drive/player/move.h"

// The auto player. It decides from the game as it stands, and remembers nothing, so it carries on from wherever
// random taps have left it.

namespace quillaby {
class SelectionScreen_Quillaby;
class Step1_Quillaby;
class Step2_Quillaby;
class Step3_Quillaby;
class Step4_Quillaby;
} // namespace quillaby

namespace quillaby::drive {

class Playthrough;

Move nextMove(const Playthrough& game);

Move nextMove(const SelectionScreen_Quillaby& hall);
Move nextMove(const Step1_Quillaby& level);
Move nextMove(const Step2_Quillaby& level);
Move nextMove(const Step3_Quillaby& level);
Move nextMove(const Step4_Quillaby& level);

} // namespace quillaby::drive
