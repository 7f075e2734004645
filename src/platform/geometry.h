/*
 * Float geometry for placing images on a stage: points, upright boxes with y growing downwards,
 * and affine maps. Maps are chained with `*`, applied by calling them on a point or a box, and
 * undone through `inverse` where one exists. A box without area counts as empty, and the box
 * operations yield or skip such boxes instead of failing. Equality compares the floats exactly, so
 * results that differ by rounding are unequal.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace quillaby {

struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect between(float left, float top, float right, float bottom) {
        return {left, top, right - left, bottom - top};
    }

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    // Written as a negation so that a NaN side counts as empty too, like a zero or negative one.
    bool empty() const { return !(width > 0 && height > 0); }
    // The left and top edges belong to the box, the right and bottom ones do not, so a point on
    // the border between two neighbours is not counted twice.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
    Rect grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    Rect intersected(const Rect& other) const {
        const Rect common = between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                    std::min(bottom(), other.bottom()));
        // Boxes that are apart give a negative side here, and boxes that only touch give a zero
        // one: {0, 0, 10, 10} and {10, 0, 5, 5} share a width of 10 - 10 = 0. Either way the
        // result is the all-zero box, without a leftover position.
        return common.empty() ? Rect{} : common;
    }

    Rect united(const Rect& other) const {
        // An empty box must not pull the union towards its own position.
        if (empty() || other.empty())
            return empty() ? other : *this;
        return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                       std::max(bottom(), other.bottom()));
    }

    bool operator==(const Rect&) const = default;
};

inline Rect rectOf(Size size) {
    return {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
}

// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }

    // Takes the unit square to `rect`.
    static Matrix onto(const Rect& rect) { return {rect.width, 0, 0, rect.height, rect.x, rect.y}; }

    // `inner` is applied first.
    Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The upright box around the mapped rectangle.
    Rect operator()(const Rect& rect) const {
        const Point middle = (*this)(rect.center());
        // Absolute values add up the extents whatever the signs. A quarter turn (a = 0, b = 1, c =
        // -1, d = 0) makes a 4 by 2 box 0 * 4 + 1 * 2 = 2 wide and 4 high.
        const float width = std::abs(a) * rect.width + std::abs(c) * rect.height;
        const float height = std::abs(b) * rect.width + std::abs(d) * rect.height;
        return {middle.x - width / 2, middle.y - height / 2, width, height};
    }

    float determinant() const { return a * d - b * c; }
    float stretchX() const { return std::sqrt(a * a + b * b); }
    float stretchY() const { return std::sqrt(c * c + d * d); }

    std::optional<Matrix> inverse() const {
        const float det = determinant();
        // NaN ends up here too. The limit is absolute: scaling by 0.00003 both ways has
        // determinant 9e-10 and so gets no inverse.
        if (!(std::abs(det) > 1e-9f))
            return std::nullopt;
        return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    bool operator==(const Matrix&) const = default;
};

} // namespace quillaby
