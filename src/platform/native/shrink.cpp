#include "platform/native/shrink.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace quillaby {
namespace {

constexpr int whole = 256; // all of a pixel, in the shares below

// For each pixel along one side of the smaller picture, the shares of the `taps` pixels of the larger from `starts`
// on, which add up to `whole`; each is rounded so that the sum of those before it is. A share times a channel fits
// in a short, and so does the sum of all.
struct Spans {
    int from;
    int taps;
    std::vector<int> starts;
    std::vector<std::uint16_t> shares;

    Spans(int from, int to) : from(from), taps(static_cast<int>(std::ceil(1.0 * from / to)) + 1) {
        const double scale = 1.0 * from / to;
        for (int at = 0; at < to; ++at) {
            const double begin = at * scale, end = std::min<double>(from, (at + 1) * scale);
            starts.push_back(static_cast<int>(begin));
            std::uint16_t* first = &*shares.insert(shares.end(), taps, 0);
            double covered = 0;
            int given = 0;
            for (int tap = 0; tap < taps && starts.back() + tap < end; ++tap) {
                const int pixel = starts.back() + tap;
                covered += std::min(end, pixel + 1.0) - std::max(begin, 1.0 * pixel);
                const int upTo = tap + 1 == taps || pixel + 1 >= end ? whole : std::lround(whole * covered / scale);
                first[tap] = static_cast<std::uint16_t>(upTo - given);
                given = upTo;
            }
        }
    }

    const std::uint16_t* of(int at) const { return &shares[at * taps]; }

    // Four pixels from `at` on, at a time: for each tap, the pixels of the larger, and their shares for each channel.
    // Those past the end take none.
    struct Group {
        std::array<int, 4> places;
        Shorts shares;
    };

    std::vector<Group> groups() const {
        std::vector<Group> groups;
        for (int at = 0; at < static_cast<int>(starts.size()); at += 4) {
            for (int tap = 0; tap < taps; ++tap) {
                Group group{};
                Pixels each{};
                for (int pixel = 0; pixel < 4 && at + pixel < static_cast<int>(starts.size()); ++pixel) {
                    group.places[pixel] = std::min(starts[at + pixel] + tap, from - 1);
                    each[pixel] = of(at + pixel)[tap];
                }
                group.shares = Share(each).factors;
                groups.push_back(group);
            }
        }
        return groups;
    }
};

Channels times(Channels channels, Shorts shares) {
    return {channels.blueRed * shares, channels.greenAlpha * shares};
}

Pixels packed(Channels sums) {
    return Channels{(sums.blueRed + whole / 2) >> 8, (sums.greenAlpha + whole / 2) >> 8}.packed();
}

// The rows from `first` on, each with its share, summed into `line`. Rows may be read four pixels past their end.
void sumRows(Rows<const Pixel> from, int first, const std::uint16_t* shares, int taps, std::vector<Channels>& sums,
             std::vector<Pixel>& line) {
    std::ranges::fill(sums, Channels{});
    for (int tap = 0; tap < taps; ++tap) {
        if (shares[tap] == 0)
            continue;
        const Pixel* row = from.first + std::min(first + tap, from.size.height - 1) * from.stride;
        const Shorts share = Shorts{} + shares[tap];
        for (std::size_t at = 0; at < sums.size(); ++at)
            sums[at] = sums[at] + times(Channels::of(load(row + 4 * at)), share);
    }
    for (std::size_t at = 0; at < sums.size(); ++at)
        store(&line[4 * at], packed(sums[at]));
}

} // namespace

// Down first, into one line as wide as `from`, then across, four pixels at a time.
void shrink(Rows<const Pixel> from, Rows<Pixel> to) {
    const Spans across(from.size.width, to.size.width), down(from.size.height, to.size.height);
    const std::vector<Spans::Group> groups = across.groups();
    std::vector<Channels> sums((from.size.width + 3) / 4);
    std::vector<Pixel> line(4 * sums.size());
    for (int y = 0; y < to.size.height; ++y) {
        Pixel* row = to.first + y * to.stride;
        sumRows(from, down.starts[y], down.of(y), down.taps, sums, line);
        if (from.size.width == to.size.width) {
            std::copy_n(line.begin(), to.size.width, row);
            continue;
        }
        const Spans::Group* group = groups.data();
        for (int x = 0; x < to.size.width; x += 4) {
            const int count = std::min(4, to.size.width - x);
            Channels sums{};
            for (int tap = 0; tap < across.taps; ++tap, ++group) {
                const auto& places = group->places;
                const Pixels pixels{line[places[0]], line[places[1]], line[places[2]], line[places[3]]};
                sums = sums + times(Channels::of(pixels), group->shares);
            }
            const Pixels result = packed(sums);
            for (int at = 0; at < count; ++at)
                row[x + at] = result[at];
        }
    }
}

} // namespace quillaby
