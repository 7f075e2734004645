#pragma once

#include "platform/geometry.h"

#include <string>
#include <vector>

// Times are milliseconds on the wall clock. A game that cannot be won throws.

namespace quillaby::bench {

struct FrameTime {
    std::string screen;
    bool changesScreen = false;
    double time = 0; // the touch, the tick and the drawing; not the auto player's thinking
};

struct FrameTimes {
    std::vector<FrameTime> frames;
    std::vector<double> copies; // of the whole screen, taken now and then between the frames
};

FrameTimes timeFrames(Size screen);
double timeGameWithoutDrawing();

// Making the sound controller on the real mixer, which decodes the short effects: the best of three.
double timeSoundController();

// From starting the real game until the display has its first picture.
double timeLaunch(Size window);

// Plays a whole game in a real window, with every recording played once and music streaming, and returns the most MiB
// that this process has ever held. So it must come before the other games.
double measurePeakMemory(Size window);

} // namespace quillaby::bench
