/*
 * Measures the figures asked for and prints each beside its target. A missed target is only marked
 * in the text: the exit code is 1 for an exception and 0 otherwise. Words that name no figure
 * select nothing, and are not reported.
 */
#include "bench/measures.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

using namespace quillaby;
using namespace quillaby::bench;

namespace {

constexpr Size largeScreen{1920, 1080};
constexpr Size window{1280, 720};

// Takes the entry at or below the wanted rank, and 0 if there are none. Of 200 times, 99 percent
// picks index 199 * 99 / 100 = 197, and 100 percent the longest.
double percentile(std::vector<double> times, int percent) {
    std::ranges::sort(times);
    return times.empty() ? 0 : times[(times.size() - 1) * percent / 100];
}

std::vector<double> timesOf(const std::vector<FrameTime>& frames, const auto& isWanted) {
    std::vector<double> times;
    for (const FrameTime& frame : frames)
        if (isWanted(frame))
            times.push_back(frame.time);
    return times;
}

void printScreens(const std::vector<FrameTime>& frames) {
    std::printf("%-10s %7s %9s %9s %9s %9s   (ms at 1920x1080)\n", "screen", "frames", "first", "median", "99th",
                "longest");
    // Each change of screen makes a row. The later frames are found by the screen's name over the
    // whole run, so a screen visited twice gets two rows with the same later figures.
    for (const FrameTime& first : frames) {
        if (!first.changesScreen)
            continue;
        const auto later = timesOf(
            frames, [&](const FrameTime& frame) { return frame.screen == first.screen && !frame.changesScreen; });
        std::printf("%-10s %7zu %9.1f %9.2f %9.2f %9.1f\n", first.screen.c_str(), later.size() + 1, first.time,
                    percentile(later, 50), percentile(later, 99), percentile(later, 100));
    }
}

void printFigure(const char* name, double value, double target, const char* unit) {
    std::printf("%-48s %7.2f %-6s (at most %g)%s\n", name, value, unit, target, value <= target ? "" : "  MISSED");
}

} // namespace

// With no word, every figure; with words among "launch", "memory", "frames", "driver" and "sound", those alone, which
// is handier under a profiler.
int main(int count, char** words) try {
    const std::vector<std::string_view> wanted(words + 1, words + count);
    const auto measures = [&](std::string_view figure) {
        return wanted.empty() || std::ranges::find(wanted, figure) != wanted.end();
    };
    // This runs the game as a separate process, so it can come before the memory figure without
    // raising this process's peak.
    if (measures("launch"))
        printFigure("Launch to first frame, in a 1280x720 window",
                    percentile({timeLaunch(window), timeLaunch(window), timeLaunch(window)}, 50) / 1000, 0.25, "s");
    if (measures("memory"))
        printFigure("Peak memory of a whole game at 1280x720", measurePeakMemory(window), 90, "MiB");
    if (measures("driver"))
        printFigure("A whole game in the driver, without drawing", timeGameWithoutDrawing() / 1000, 1, "s");
    if (measures("sound"))
        printFigure("Making the sound controller, short effects decoded", timeSoundController(), 150, "ms");
    if (!measures("frames"))
        return 0;
    const auto [frames, copies] = timeFrames(largeScreen);

    const auto all = timesOf(frames, [](const FrameTime&) { return true; });
    const auto changes = timesOf(frames, [](const FrameTime& frame) { return frame.changesScreen; });
    const double median = percentile(all, 50), copy = percentile(copies, 50);

    std::printf("\n");
    printScreens(frames);
    std::printf("\nOf %zu frames the median takes %.2f ms; a plain copy of the screen takes %.2f ms.\n\n", all.size(),
                median, copy);
    // Dividing by the time of a plain copy makes the figure depend less on the machine: a median
    // of 6 ms with a copy of 0.75 ms is 8 copies.
    printFigure("Frame at 1920x1080, median", median / copy, 10, "copies");
    printFigure("The same, 99th percentile", percentile(all, 99), 8, "ms");
    printFigure("Longest change of screen at 1920x1080", percentile(changes, 100), 150, "ms");
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "quillaby-bench: %s\n", error.what());
    return 1;
}
