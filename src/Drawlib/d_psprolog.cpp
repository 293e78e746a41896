/*
 * Sends the fixed texts around a drawing, which depend on each other through the printer's stacks.
 * The defines save the graphics state and open a dictionary, the start text leaves the origin pair
 * on the operand stack, and the finish undoes all three, so they must be sent in that order.
 */
#include "Drawlib/d_psprolog.h"

#include "Drawlib/d_pstext.h"

namespace {

// Peers and stored pictures read these texts as they stand: their wording and order are fixed.
constexpr const char* kDefines[] = {
    "gsave",
    "/Vantrel 200 dict def",
    "Vantrel begin",
    "/M { rmoveto } bind def",
    "/L { rlineto } bind def",
    "/m { moveto } bind def",
    "/l { lineto } bind def",
    "/CU { rcurveto } bind def",
    "/cu { curveto } bind def",
    "/C { closepath } bind def",
    "/N { newpath } bind def",
    "/X { 65535 div } bind def",
    "/R { setrgbcolor } bind def",
    "/r { setgray } bind def",
    "/W { dup 3 -1 roll dup 4 1 roll exch } bind def",
    "/F { eofill W m } bind def",
    "/FS { gsave eofill grestore } bind def",
    "/S { setlinewidth stroke W m } bind def",
};

constexpr const char* kFileHeader[] = {
    "%!PS-Adobe-2.0 EPSF-1.2",
    "%%Title: Vantrel Graphics",
    "%%Creator: Vantrel",
};

void SendLine(const char* text) {
    // The text goes in as an argument, so its percent signs are sent as they stand.
    SendFormattedPostScript("%s\r", text);
}

} // namespace

void SendPSDefines() {
    for (const char* line : kDefines)
        SendLine(line);
}

void SendPSBeginDraw() {
    // W turns x y into x y x y; N clears the path, m uses up one pair and the other stays for
    // later fills and strokes.
    SendLine("1 setlinejoin 1 setlinecap currentpoint W N m");
}

void SendPSFinis() {
    SendLine("pop pop end grestore");
}

void SendEPSHeader(SInt16 llx, SInt16 lly, SInt16 urx, SInt16 ury) {
    for (const char* line : kFileHeader)
        SendLine(line);
    SendCreationDate();
    // This is a format string, so four percent signs send two.
    SendFormattedPostScript("%%%%BoundingBox: %d %d %d %d\r", llx, lly, urx, ury);
    SendLine("%%EndComments");
}
