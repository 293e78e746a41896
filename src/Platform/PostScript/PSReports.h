#pragma once
// The lines through which the kit's prologue reports what the PostScript paints, in device space.
// Each report is one line behind the marker; the PostScript being run can print too, so a marked
// line is parsed strictly as outside bytes: bounded counts, 32-bit coordinates, components of 0
// to 255. The forms, numbers in decimal and samples in hexadecimal:
//   fill RULE R G B N (m|l X Y)*N        a flattened path; RULE 0 non-zero winding, 1 even-odd
//   stroke WIDTH MITER R G B N (m|l X Y)*N  MITER in thousandths
//   clip X1 Y1 X2 Y2                     the clip's bounding box
//   image KIND COLUMNS ROWS X0 Y0 X1 Y1 X2 Y2 X3 Y3 [R G B]
//                                        the corners of the first row's start and end, then
//                                        of the last row's; KIND 1 colour, 0 a mask, which
//                                        paints in the colour that follows
//   row HEX                              one row: colour three bytes (R G B) a sample, mask one
//                                        byte of coverage a sample
//   end                                  the image's end

#include "Platform/Core/MacTypes.h"
#include "Platform/PostScript/PSKit.h"

#include <string_view>
#include <vector>

inline constexpr std::string_view kPSReportMarker = "%%BMR ";

// The most points of one path and the most samples of one image row or image side.
constexpr SInt32 kPSReportMostPoints = 1 << 20;
constexpr SInt32 kPSReportMostSamples = 1 << 14;

enum class PSReportKind { Fill, Stroke, Clip, Image, Row, End };

struct PSReport {
    PSReportKind kind = PSReportKind::Fill;
    SInt32 rule = 0;         // fill
    SInt32 width = 0;        // stroke, device units
    float miterLimit = 10.f; // stroke
    UInt8 color[3] = {0, 0, 0};
    std::vector<PSPoint> points;  // fill and stroke
    std::vector<UInt8> commands;  // 0 move, 1 line, one a point
    SInt32 box[4] = {0, 0, 0, 0}; // clip: x1, y1, x2, y2
    SInt32 imageKind = 0;         // image
    SInt32 columns = 0;
    SInt32 rows = 0;
    PSPoint corners[4] = {};
    std::vector<UInt8> samples; // row
};

enum class PSLineResult {
    Other,     // not a report: the line belongs to the interpreter or to the PostScript
    Report,    // a report, in `report`
    Malformed, // marked but does not parse: the run fails
};

PSLineResult ParsePSReportLine(std::string_view line, PSReport& report);
