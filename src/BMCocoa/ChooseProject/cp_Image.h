#pragma once
// A picture the chooser draws: the pixels of a thumbnail the program handed over, or a picture
// file read when it is first drawn.

#include "BMCocoa/ChooseProject/cp_Geometry.h"
#include "Platform/Quartz/CGImage.h"

#include <cairo.h>

#include <memory>
#include <string>

class cp_Image {
public:
    ~cp_Image();
    cp_Image(const cp_Image&) = delete;
    cp_Image& operator=(const cp_Image&) = delete;

    // A copy of the image's pixels, read at once; none for null or an image whose pixels
    // cannot be read.
    static std::shared_ptr<cp_Image> FromQuartz(CGImageRef image);
    // The picture file at the path, read on first use.
    static std::shared_ptr<cp_Image> FromFile(const std::string& path);

    // ARGB32 pixels, or null when the file does not read.
    cairo_surface_t* Surface();
    int Width();
    int Height();
    // Paints the picture scaled into the rectangle (nothing when it does not read).
    void Paint(cairo_t* cr, const cp_Rect& rect);
    // A new surface of the picture scaled to that size (the caller destroys it); null when
    // it does not read.
    cairo_surface_t* CreateScaled(int width, int height);

private:
    cp_Image() = default;

    cairo_surface_t* mSurface = nullptr;
    std::string mPath; // of a file still to be read
};
