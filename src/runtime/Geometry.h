#pragma once

#include <optional>

namespace lunvasso {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point p, Point q) { return {p.x + q.x, p.y + q.y}; }
    friend constexpr Point operator-(Point p, Point q) { return {p.x - q.x, p.y - q.y}; }
    friend constexpr Point operator*(Point p, double by) { return {p.x * by, p.y * by}; }
    friend bool operator==(Point, Point) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(Size, Size) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    bool contains(Point point) const;
    bool overlaps(const Rect& other) const;
    /// The smallest rectangle around both; an empty one adds nothing.
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(double by) { return {by, 0, 0, by, 0, 0}; }

    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The box around the mapped rectangle.
    Rect map(const Rect& rect) const;
    /// None for a map that flattens the plane.
    std::optional<Matrix> inverse() const;

    /// Applies `inner` first, then `outer`.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner)
    {
        const Point origin = outer.map(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

/// Where an object stands in its parent. It turns and scales about `pivot`, a point of its own.
struct Transform {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; ///< Degrees, clockwise.
    double skew = 0;     ///< Degrees by which the y axis leans further.
    Point pivot;

    Matrix toMatrix() const;
};

} // namespace lunvasso
