#pragma once
// The text settings of the current port: font family, style, transfer mode and size. The Font
// Manager (a layer above QuickDraw) measures and draws text with them; it installs a text engine
// here so that QuickDraw's own code (pictures played back) can draw and name text too.

#include "Platform/QuickDraw/QDPorts.h"

// Style bits of TextFace.
using Style = UInt8;
enum : Style {
    normal = 0,
    bold = 1,
    italic = 2,
    underline = 4,
    outline = 8,
    shadow = 16,
    condense = 32,
    extend = 64,
};

void TextFont(SInt16 font);
void TextFace(Style face);
void TextMode(SInt16 mode);
// In points; 0 stands for the font's default size.
void TextSize(SInt16 size);

// The port's settings; 0 (and srcOr for the mode) for a null port.
SInt16 GetPortTextFont(CGrafPtr port);
Style GetPortTextFace(CGrafPtr port);
SInt16 GetPortTextMode(CGrafPtr port);
SInt16 GetPortTextSize(CGrafPtr port);

class QDTextEngine {
public:
    // Draws the bytes at the current port's pen location, which moves past them.
    virtual void DrawText(const char* text, SInt16 count) = 0;
    // The name of a font family (empty when there is none), and the family of a name (0 when
    // there is none).
    virtual void FontName(SInt16 family, unsigned char* name) = 0;
    virtual SInt16 FamilyNumber(const unsigned char* name) = 0;

protected:
    ~QDTextEngine() = default;
};

void QDInstallTextEngine(QDTextEngine* engine);
// Null while no engine is installed.
QDTextEngine* QDGetTextEngine();
