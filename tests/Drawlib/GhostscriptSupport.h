#pragma once
// Ghostscript as an independent reader of the PostScript the devices write: it renders EPS files
// and printer jobs to PNG and reports where an EPS file's ink lies. It runs as a separate process
// in its safe mode, with a time limit and its arguments passed as they stand.

#include "Drawlib/PictureOps.h"
#include "Drawlib/d_pstext.h"
#include "Platform/QuickDraw/QDPortPNG.h"
#include "Support/ExternalTool.h"
#include "Support/FileBytes.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ghostscript {

constexpr std::chrono::seconds kLimit{60};

inline bool Run(std::vector<std::string> arguments, const std::filesystem::path& errors = {}) {
    arguments.insert(arguments.begin(), {"gs", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dQUIET"});
    return ExternalTool::RunProgram(arguments, kLimit, {}, errors);
}

// The EPS file at 72 dots per inch, one pixel a point, cropped to its bounding box.
inline std::optional<QDPNGImage> RenderEPS(const std::filesystem::path& eps,
                                           const std::filesystem::path& png) {
    if (!Run(
            {"-sDEVICE=png16m", "-r72", "-dEPSCrop", "-sOutputFile=" + png.string(), eps.string()}))
        return std::nullopt;
    QDPNGImage image;
    if (QDReadPNG(png.string().c_str(), &image) != noErr) return std::nullopt;
    return image;
}

// A page of width by height points of the PostScript file at 72 dots per inch.
inline std::optional<QDPNGImage> RenderPage(const std::filesystem::path& ps,
                                            const std::filesystem::path& png, int width,
                                            int height) {
    if (!Run({"-sDEVICE=png16m", "-r72",
              "-g" + std::to_string(width) + "x" + std::to_string(height),
              "-sOutputFile=" + png.string(), ps.string()}))
        return std::nullopt;
    QDPNGImage image;
    if (QDReadPNG(png.string().c_str(), &image) != noErr) return std::nullopt;
    return image;
}

struct InkBox {
    double llx, lly, urx, ury;
};

// The box of the ink the EPS file puts on the page, in page coordinates. The file is drawn in
// the middle of a large page, so that ink on any side of the page's origin is seen.
inline std::optional<InkBox> InkBounds(const std::filesystem::path& eps,
                                       const std::filesystem::path& report) {
    constexpr double kMiddle = 2000;
    if (!Run({"-sDEVICE=bbox", "-dDEVICEWIDTHPOINTS=4000", "-dDEVICEHEIGHTPOINTS=4000",
              "-dFIXEDMEDIA", "-c", "2000 2000 translate", "-f", eps.string()},
             report))
        return std::nullopt;
    const std::string text = TestFiles::ReadFile(report);
    const size_t at = text.find("%%HiResBoundingBox:");
    if (at == std::string::npos) return std::nullopt;
    InkBox box;
    if (std::sscanf(text.c_str() + at, "%%%%HiResBoundingBox: %lf %lf %lf %lf", &box.llx, &box.lly,
                    &box.urx, &box.ury) != 4)
        return std::nullopt;
    return InkBox{box.llx - kMiddle, box.lly - kMiddle, box.urx - kMiddle, box.ury - kMiddle};
}

// What a printer's driver makes of a picture that carries PostScript: the page of the picture's
// height, in points with y growing downwards as in the port; each line of the picture outside
// the PostScript comments 190 and 191 moves the printer's current point to its end (QuickDraw
// between them is for other printers), and the text of each comment 192 follows in place.
inline std::string PrinterJob(const std::vector<PictureOp>& ops, int height) {
    std::string job =
        "%!PS\n/psb {} def /pse {} def\n0 " + std::to_string(height) + " translate 1 -1 scale\n";
    bool inPostScript = false;
    for (const PictureOp& op : ops) {
        if (op.opcode == PictOp::line && !inPostScript)
            job += std::to_string(op.to.h) + " " + std::to_string(op.to.v) + " moveto\n";
        else if (op.kind == kPostScriptBeginComment)
            inPostScript = true;
        else if (op.kind == kPostScriptEndComment)
            inPostScript = false;
        else if (op.opcode == PictOp::longComment && op.kind == kPostScriptHandleComment)
            job += op.data + "\n";
    }
    return job + "showpage\n";
}

// The ops of a job for the text a device put into a port as comments 192: the printer is at the
// frame's corner when the text starts.
inline std::vector<PictureOp> PortJob(const Rect& frame, const std::vector<std::string>& texts) {
    std::vector<PictureOp> ops(1);
    ops[0].opcode = PictOp::line;
    ops[0].to = {frame.top, frame.left};
    for (const std::string& text : texts) {
        PictureOp op;
        op.opcode = PictOp::longComment;
        op.kind = kPostScriptHandleComment;
        op.data = text;
        ops.push_back(op);
    }
    return ops;
}

// The printer job of the ops on a page of the frame's right and bottom, rendered in the folder.
inline std::optional<QDPNGImage> RenderJob(const std::vector<PictureOp>& ops, const Rect& page,
                                           const ExternalTool::Scratch& scratch) {
    const std::filesystem::path job = scratch / "job.ps";
    TestFiles::WriteFile(job, PrinterJob(ops, page.bottom));
    return RenderPage(job, scratch / "job.png", page.right, page.bottom);
}

} // namespace ghostscript
