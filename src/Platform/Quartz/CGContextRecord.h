#pragma once
// The record behind a CGContextRef, for the Quartz layer's own code. Nothing outside
// src/Platform includes this.

#include "Platform/Quartz/CGContext.h"
#include "Platform/Quartz/CGObjects.h"
#include "Platform/QuickDraw/QDColorMatch.h"
#include "Platform/QuickDraw/QDPortRecord.h"

#include <memory>
#include <vector>

struct CGContext final : CGObject, QDPortClient {
    struct State {
        double fill[4] = {0, 0, 0, 1};
        double stroke[4] = {0, 0, 0, 1};
        double alpha = 1;
        cairo_matrix_t ctm; // user space to the default space
        bool degenerate = false;
        bool smoothFonts = true;
        // Text: the font chosen (a Font Manager face, not looked into here), its size and how
        // glyphs paint.
        const void* textFont = nullptr;
        double textSize = 0;
        SInt32 textEncoding = 0;
        SInt32 textDrawingMode = 0;
    };

    // A context drawing into the surface, whose default space base maps into the surface's
    // pixels. Null when Cairo cannot draw there or out of memory.
    static CGContext* Create(cairo_surface_t* target, const cairo_matrix_t& base);
    ~CGContext() override;

    // Whether painting can happen: an invertible transform and a sound Cairo context.
    bool Drawable() const;
    // Makes t the transform, unless it cannot be inverted (drawing then stops until the
    // state is restored).
    void SetCTM(const cairo_matrix_t& t);
    // Changes the default space, keeping user space where it is relative to it.
    void SetBase(const cairo_matrix_t& base);
    cairo_t* Cairo() const { return cr.get(); }
    // Makes the colour (red, green, blue, alpha) Cairo's source, with the context's alpha,
    // converted by the colour matching session when one is current.
    void UseColor(const double* color) const {
        double r = color[0], g = color[1], b = color[2];
        QDColorMatch::Convert(r, g, b);
        cairo_set_source_rgba(Cairo(), r, g, b, color[3] * state.alpha);
    }

    // Finishes Cairo's drawing; begun on an 8-bit port, writes the copy's pixels back into it.
    void WriteBack();
    // The port is going: the reference that QDEndCGContext would have released goes with it.
    void PortDisposed() override;

    CairoContext cr;
    CairoSurface target;
    cairo_matrix_t base;
    State state;
    std::vector<State> saved;

    // Bitmap contexts.
    std::unique_ptr<UInt8[]> ownedData;
    void* data = nullptr;
    size_t width = 0, height = 0, bytesPerRow = 0;

    // Contexts begun on a port; shadow holds an 8-bit port's pixels while drawing.
    CGrafPtr port = nullptr;
    CairoSurface shadow;

    // Text space to user space, the text position its translation; not part of the state.
    cairo_matrix_t textMatrix{1, 0, 0, 1, 0, 0};

private:
    CGContext() = default;
};

// The default space of a surface height pixels high: origin at the bottom left, y up.
cairo_matrix_t CGFlipFor(double height);
