#pragma once
// The chooser's view geometry: double-precision points, sizes and rectangles in a flipped view
// (y grows downwards).

struct cp_Point {
    double x = 0;
    double y = 0;
};

struct cp_Size {
    double width = 0;
    double height = 0;
};

struct cp_Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double MaxX() const { return x + width; }
    double MaxY() const { return y + height; }
    // Whether the two share some area (an empty rectangle meets nothing).
    bool Intersects(const cp_Rect& other) const;
};

// The smallest rectangle of whole coordinates that holds the rectangle.
cp_Rect IntegralRect(const cp_Rect& rect);
