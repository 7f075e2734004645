/*
 * Spreads the seeds over forked jobs, which play their games, print their own faults and send a
 * tally home through a pipe. The parent adds the tallies up, counts the jobs that ended badly and
 * makes the exit code from both. The other mode forks nothing, since it measures the memory of one
 * process over many games. The exit code is 2 for wrong arguments and 1 for a failure.
 */
#include "platform/native/files.h"
#include "soak/soak.h"

#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

using namespace quillaby;

// quillaby-soak [--seeds FIRST-LAST] [--jobs N] [--replays FOLDER] [--in-a-row N]
// Plays a game for each seed with a child's bout in it, and prints a line for each that went wrong.
// --in-a-row plays N games one after the other in one process, and fails if its memory keeps growing.

namespace {

struct Options {
    std::uint64_t first = 1, last = 20;
    int jobs = 1, inARow = 0;
    std::string replays;
};

// The whole text has to be a number that fits: "", "12x" and "-1" give nothing, and neither does
// one too large for 64 bits.
std::optional<std::uint64_t> number(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<Options> parse(const std::vector<std::string>& words) {
    Options options;
    for (std::size_t at = 0; at < words.size(); at += 2) {
        if (at + 1 >= words.size())
            return std::nullopt;
        const std::string& value = words[at + 1];
        if (words[at] == "--seeds") {
            // Without a dash, `substr` takes the whole text, so "7" means 7 to 7. In "3-" the
            // second part is empty, and the words are refused.
            const auto dash = value.find('-');
            const auto first = number(value.substr(0, dash));
            const auto last = dash == std::string::npos ? first : number(value.substr(dash + 1));
            if (!first || !last || *first > *last)
                return std::nullopt;
            options.first = *first, options.last = *last;
        } else if (words[at] == "--jobs" && number(value) && *number(value) > 0) {
            options.jobs = static_cast<int>(*number(value));
        } else if (words[at] == "--in-a-row" && number(value) && *number(value) > 1) {
            options.inARow = static_cast<int>(*number(value));
        } else if (words[at] == "--replays") {
            options.replays = value;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

std::string screenText(Size screen) {
    return std::to_string(screen.width) + "x" + std::to_string(screen.height);
}

// This crosses the pipe as raw bytes, so it must hold plain values and no strings or pointers.
struct Tally {
    int faults = 0, quits = 0;
};

// Plays the seeds from `first` to `last`, each `step`-th.
Tally soakSeeds(const Options& options, std::uint64_t first, std::uint64_t step) {
    Tally tally;
    // With three jobs from seed 10, the first plays 10, 13, 16 and the second 11, 14, 17, so no
    // seed is played twice.
    for (std::uint64_t seed = first; seed <= options.last; seed += step) {
        const Size screen = soak::screenFor(seed);
        const soak::Outcome outcome = soak::soakOne(seed, screen);
        // Counted before the check for faults, so a game that was quit counts even if nothing else
        // went wrong.
        tally.quits += outcome.quit;
        if (outcome.fault.empty())
            continue;
        ++tally.faults;
        std::string where;
        if (!options.replays.empty()) {
            where = options.replays + "/seed" + std::to_string(seed) + ".txt";
            std::ofstream file(where);
            // The first line holds the options in the form that the driver takes, so that the game
            // can be started again with the same seed and screen.
            file << "--seed " << seed << " --screen " << screenText(screen) << '\n';
            for (const std::string& line : outcome.replay)
                file << line << '\n';
            where = "; replay in " + where;
        }
        std::printf("seed %llu at %s: %s%s\n", static_cast<unsigned long long>(seed), screenText(screen).c_str(),
                    outcome.fault.c_str(), where.c_str());
        // Flushed at once, or the line would be lost if a later seed crashed the job.
        std::fflush(stdout);
    }
    return tally;
}

// The second number in statm is the count of resident pages. With pages of 4096 bytes, 256 of them
// make 1 MiB.
double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1048576.0);
}

// Memory after the second game against memory after the last. The first fills the caches that stay.
int soakInARow(const Options& options) {
    double second = 0, last = 0;
    for (int game = 0; game < options.inARow; ++game) {
        // The seeds go up from `first`, and the number of games sets the end; `options.last` plays
        // no part here.
        const soak::Outcome outcome = soak::soakOne(options.first + game, soak::screenFor(options.first + game));
        if (!outcome.fault.empty()) {
            std::printf("game %d of %d in a row: %s\n", game + 1, options.inARow, outcome.fault.c_str());
            return 1;
        }
        (game == 1 ? second : last) = residentMiB();
    }
    constexpr double allowedGrowth = 4;
    std::printf("memory after game 2: %.1f MiB, after game %d: %.1f MiB\n", second, options.inARow, last);
    // Only growth above 4 MiB fails: from 50.0 to 53.9 passes, from 50.0 to 54.1 does not. Memory
    // that shrinks passes too.
    return last - second > allowedGrowth ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) try {
    const auto options = parse({argv + 1, argv + argc});
    if (!options) {
        std::cerr << "usage: quillaby-soak [--seeds FIRST-LAST] [--jobs N] [--replays FOLDER] [--in-a-row N]\n";
        return 2;
    }
    if (options->inARow) {
        // The whole row counts as one test, so this is 0 or 1 and serves as the exit code as well.
        const int faults = soakInARow(*options);
        std::printf("%d passed, %d failed\n", 1 - faults, faults);
        return faults;
    }

    const std::uint64_t seeds = options->last - options->first + 1;
    // No more jobs than seeds, so that each job has at least one: 3 seeds with 8 jobs asked for
    // make 3 jobs.
    const int jobs = static_cast<int>(std::min<std::uint64_t>(options->jobs, seeds));
    std::vector<std::pair<pid_t, int>> children; // with the reading end of its pipe
    for (int job = 0; job < jobs; ++job) {
        int ends[2];
        if (pipe(ends) != 0)
            throw std::runtime_error("no pipe");
        // The parent prints nothing before the last fork, or a child could inherit the buffered
        // text and print it a second time.
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            const Tally tally = soakSeeds(*options, options->first + job, jobs);
            // The few bytes of a tally fit into the pipe's buffer, so the child can finish even
            // while the parent is still waiting for another job.
            [[maybe_unused]] const auto written = write(ends[1], &tally, sizeof tally);
            std::exit(0); // not _exit: under the sanitizers the leak check runs at exit, and fails the job
        }
        // The parent must give up its writing end, or the read below would wait for ever on a
        // child that died without a report.
        close(ends[1]);
        children.emplace_back(child, ends[0]);
    }

    Tally all;
    int crashed = 0;
    for (std::size_t job = 0; job < children.size(); ++job) {
        const auto [child, reading] = children[job];
        Tally found;
        // Waits until the job reports or dies. A job that died gives no bytes, and `found` keeps
        // its zeros.
        const bool reported = read(reading, &found, sizeof found) == sizeof found;
        close(reading);
        int status = 0;
        waitpid(child, &status, 0);
        // The exit status is needed besides the report, because the leak check runs after the
        // tally has been written.
        if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("the job of the seeds from %llu in steps of %d crashed or leaked\n",
                        static_cast<unsigned long long>(options->first + job), jobs);
            ++crashed;
        }
        all.faults += found.faults;
        all.quits += found.quits;
    }
    if (all.quits)
        std::printf("%d of the games were ended by the exit question, and so not played to the end\n", all.quits);
    // A job that ended badly adds one failure to the faults that it reported.
    const int failed = all.faults + crashed;
    // The smaller of the two is taken off, because the count is unsigned: 2 seeds with 2 faults
    // and a leak would otherwise go below zero.
    std::printf("%llu passed, %d failed\n",
                static_cast<unsigned long long>(seeds) - std::min<std::uint64_t>(seeds, failed), failed);
    return failed ? 1 : 0;
} catch (const std::exception& error) {
    std::cerr << "quillaby-soak: " << error.what() << '\n';
    return 1;
}
