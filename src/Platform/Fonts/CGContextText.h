#pragma once
// Quartz text over the Font Manager's fonts. A context's font, size, encoding and drawing mode
// are part of its graphics state; its text matrix (whose translation is the text position) is
// not. ShowText draws the bytes' glyphs from the text position along the text matrix's baseline
// and moves the position past them.

#include "Platform/Quartz/CGContext.h"

enum CGTextEncoding : SInt32 {
    kCGEncodingFontSpecific = 0, // bytes are Latin-1 characters
    kCGEncodingMacRoman = 1,
};

enum CGTextDrawingMode : SInt32 {
    kCGTextFill = 0,
    kCGTextStroke = 1,
    kCGTextFillStroke = 2,
    kCGTextInvisible = 3,
    kCGTextFillClip = 4,
    kCGTextStrokeClip = 5,
    kCGTextFillStrokeClip = 6,
    kCGTextClip = 7,
};

// The font family of the name (a family the Font Manager knows, or the system font when it
// knows none) in points.
void CGContextSelectFont(CGContextRef c, const char* name, CGFloat size,
                         CGTextEncoding textEncoding);
void CGContextSetFontSize(CGContextRef c, CGFloat size);
void CGContextSetTextDrawingMode(CGContextRef c, CGTextDrawingMode mode);

void CGContextSetTextPosition(CGContextRef c, CGFloat x, CGFloat y);
CGPoint CGContextGetTextPosition(CGContextRef c);
void CGContextSetTextMatrix(CGContextRef c, CGAffineTransform t);
CGAffineTransform CGContextGetTextMatrix(CGContextRef c);

void CGContextShowText(CGContextRef c, const char* string, size_t length);
void CGContextShowTextAtPoint(CGContextRef c, CGFloat x, CGFloat y, const char* string,
                              size_t length);
