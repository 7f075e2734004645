/*
 * Gives each host a bit of its own, so that one value can name several.
 */
#pragma once

namespace quillaby {

// One host, or with `|` several.
enum HostKind : unsigned {
    Hall = 1 << 0,
    Level1 = 1 << 1,
    Level2 = 1 << 2,
    Level3 = 1 << 3,
    Level4 = 1 << 4,
    WinScreen = 1 << 5,
    LoseScreen = 1 << 6,
    AnyHost = ~0u,
};

// The result is cast back because `|` on the numbers yields an unsigned: Hall | Level3 is 1 | 8 =
// 9.
constexpr HostKind operator|(HostKind a, HostKind b) {
    return static_cast<HostKind>(static_cast<unsigned>(a) | b);
}

} // namespace quillaby
