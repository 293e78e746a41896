/*
 * Runs PostScript in a Ghostscript child process and turns the report lines it prints into calls
 * on the configuration's device callback. The order is psiint, then a stream opened, wrapped by
 * ps_file, marked executable and pushed, then psimon until its result is not 0, then psifin;
 * psisys does all of this for a list of files. One run exists at a time, in gRun, and the settings
 * persist between runs. A drawing run delivers fills, strokes, clips and images as they arrive,
 * while a measuring run delivers one fill covering the ink's box after the process has ended well.
 */
#include "Platform/PostScript/PSKit.h"

#include "Platform/PostScript/PSPrologue.h"
#include "Platform/PostScript/PSReports.h"
#include "Platform/Processes/ChildProcess.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <vector>

struct PSStream {
    std::string text;
};

// The streams are held through unique_ptr so that pointers already handed out stay valid when the
// vector grows. They last until psifin clears them.
struct PSMemoryFileSystem {
    PSBoundFileSystem bound;
    std::vector<std::unique_ptr<PSStream>> streams; // of the current run
};

// Empty because only the address of its one instance matters: psiint puts it in the configuration,
// and a push on another stack is refused.
struct PSExecutionStack {};

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSliceMilliseconds = 10;
// Lines of the interpreter and of the PostScript logged in one run.
constexpr int kMostLoggedLines = 5;
// The longest line read; a longer marked line fails the run, a longer other line is dropped.
constexpr size_t kLongestLine = size_t(24) << 20;
// Successive pieces share a point, so each further full piece adds 1798 new points.
constexpr SInt32 kMostStrokePoints = 1799;

struct Settings {
    bool measuring = false;
    bool hasReadable = false;
    std::string readable;
    int timeLimit = 30000;
    std::string program = "gs";
    PSKitLogSink sink = nullptr;
    bool missingLogged = false;
} gSettings;

// The most bytes of a mirrored image the kit holds to hand it over upright.
constexpr size_t kMostHeldImageBytes = size_t(48) << 20;

// The image being received. An open image that is neither held nor accepted still has its rows
// checked and counted, but draws nothing.
struct ImageState {
    bool open = false;     // between an image report and its end
    // Once this is set the device is owed a DvImgEnd, sent at the image's end or by CloseDevice if
    // the run stops first.
    bool accepted = false; // the device took it
    SInt32 kind = 0;
    SInt32 columns = 0;
    SInt32 rows = 0;
    SInt32 rowsSeen = 0;
    // A mirrored image is held whole and handed over at its end, its rows and samples turned.
    bool held = false;
    bool resampled = false;     // a mask, or rotated or skewed
    UInt8 color[3] = {0, 0, 0}; // a mask's
    bool flipRows = false;
    bool flipSamples = false;
    PSPoint corners[4] = {};
    std::vector<UInt8> heldRows;
};

// All the state of one run, made by psiint and deleted by psifin. It passes from prepared to
// pushed to over; once over, psimon keeps answering the result in end.
struct Run {
    bool prepared = false;
    std::string folder;
    std::vector<std::string> readable;
    ChildSession child;
    bool pushed = false;
    bool over = false;
    SInt32 end = 0;
    bool measuring = false;
    // Set when the program is pushed, so time between psiint and the push does not count.
    Clock::time_point deadline;
    std::string output;
    std::string error;
    size_t outputScanned = 0; // bytes of the output's part line known to hold no line end
    // Set after the start of an overlong line was thrown away: the rest, up to its line end, must
    // go too.
    bool skippingOutput = false;
    int loggedLines = 0;
    bool deviceOpen = false;
    PSPaletteEntry palette[256] = {};
    PSDeviceDescription description = {};
    bool trueColor = false;
    bool boxFound = false;
    SInt32 box[4] = {0, 0, 0, 0};
    ImageState image;
    std::vector<UInt8> rowBytes;
};

Run* gRun = nullptr;
PSExecutionStack gStack;

void Log(const std::string& line) {
    if (gSettings.sink != nullptr)
        gSettings.sink(line.c_str());
    else
        std::fprintf(stderr, "PostScript: %s\n", line.c_str());
}

// A line of the interpreter's or the PostScript's own, logged while few were.
void LogOther(Run& run, std::string_view line) {
    if (run.loggedLines < kMostLoggedLines)
        Log(std::string(line));
    else if (run.loggedLines == kMostLoggedLines)
        Log("(more lines of the interpreter not shown)");
    ++run.loggedLines;
}

std::vector<std::string> Environment(const std::string& folder) {
    const char* path = std::getenv("PATH");
    std::vector<std::string> environment = {
        std::string("PATH=") + (path != nullptr && *path != 0 ? path : "/usr/bin:/bin"),
        "LC_ALL=C",
    };
    // Home and temporary folders all point to the run's private folder, so files Ghostscript makes
    // there vanish when psifin removes it.
    for (const char* name : {"HOME", "TMPDIR", "TMP", "TEMP"})
        environment.push_back(std::string(name) + "=" + folder);
    return environment;
}

// Ghostscript reads the permission's value as a list separated by colons, a "*" anywhere as any
// characters (no escape makes it literal), and a trailing "/" as every file below it: such a path
// cannot be permitted alone, and the run then reads no file of its own.
bool PermittableAlone(const std::string& path) {
    return !path.empty() && path.find_first_of(":*") == std::string::npos && path.back() != '/';
}

// Builds the command line: under -dSAFER, the files named by --permit-file-read are opened to the
// program. In a drawing run the nullpage device paints nothing, as the shapes come as report lines
// on the output instead.
std::vector<std::string> Arguments(const Run& run) {
    std::vector<std::string> arguments = {
        gSettings.program,
        "-dSAFER",
        "-dBATCH",
        "-dNOPAUSE",
        "-dQUIET",
        "-dNOPROMPT",
        // The bbox device measures in pixels: a finer grid gives the ink within a tenth.
        run.measuring ? "-r720" : "-r72",
        run.measuring ? "-sDEVICE=bbox" : "-sDEVICE=nullpage",
        "-dDEVICEWIDTHPOINTS=" + std::to_string(kPSPageHeight),
        "-dDEVICEHEIGHTPOINTS=" + std::to_string(kPSPageHeight),
        "-dFIXEDMEDIA",
    };
    for (const std::string& file : run.readable)
        arguments.push_back("--permit-file-read=" + file);
    // Makes Ghostscript read its program from standard input, which PSExecutionStackPush fills and
    // then closes.
    arguments.push_back("-_");
    return arguments;
}

// The device gets a pointer to the run's own description and palette and may fill them in during
// DvOpen. That is why the colour mode is read only after the call; it decides the format of all
// image rows that follow.
void OpenDevice(stPS_CONFIG* config, Run& run) {
    run.description.palette = run.palette;
    run.description.colorMode = 0;
    run.description.capabilities = 0;
    PSDVOPEN open{&run.description};
    if (config->device != nullptr) config->device(DvOpen, &open, config);
    run.trueColor = (run.description.colorMode & 0x01000000) != 0;
    run.deviceOpen = true;
}

void CloseDevice(stPS_CONFIG* config, Run& run) {
    if (!run.deviceOpen) return;
    // Cleared before the callbacks, so a second close does nothing. An image the device has begun
    // is ended first, which keeps its start and end calls paired.
    run.deviceOpen = false;
    if (run.image.accepted && config->device != nullptr) config->device(DvImgEnd, nullptr, config);
    run.image = ImageState{};
    if (config->device != nullptr) config->device(DvClose, nullptr, config);
}

// Without a callback the answer is 0, which counts as accepted, so the run still goes through to
// its end.
SInt32 Device(stPS_CONFIG* config, PS_DEVFNC operation, void* record) {
    return config->device != nullptr ? config->device(operation, record, config) : 0;
}

// Ends the run early: the process killed, the device closed; the positive result.
SInt32 Stop(stPS_CONFIG* config, Run& run) {
    run.child.Kill();
    CloseDevice(config, run);
    run.over = true;
    run.end = 1;
    return run.end;
}

// A stroke longer than the device takes goes as strokes sharing their end points.
SInt32 Stroke(stPS_CONFIG* config, PSReport& report) {
    // With 4000 points the pieces start at 0, 1798 and 3596 and hold 1799, 1799 and 404 points.
    // The last point of one piece is the first of the next, so no segment is lost.
    const auto total = SInt32(report.points.size());
    for (SInt32 first = 0; first < total;) {
        const SInt32 count = std::min(kMostStrokePoints, total - first);
        // Every piece must begin with a move (0), though its first point may have been a line's
        // end in the whole stroke. The old command is put back after the call, leaving the report
        // as it was.
        UInt8 startCommand = report.commands[size_t(first)];
        report.commands[size_t(first)] = 0;
        PSDVLINE line{report.width,
                      report.miterLimit,
                      {report.color[0], report.color[1], report.color[2]},
                      count,
                      report.points.data() + first,
                      report.commands.data() + first};
        const SInt32 result = Device(config, DvLine, &line);
        report.commands[size_t(first)] = startCommand;
        if (result != 0) return result;
        // Needed for the loop to end: stepping back to the shared point here would leave one point
        // over, sent again and again, since a count of 1 advances by 0.
        if (first + count >= total) break;
        first += count - 1;
    }
    return 0;
}

// Compares the low byte of each palette component by squared distance: a sample 255, 0, 0 is 25 +
// 100 = 125 away from an entry 250, 10, 0. On a tie the lowest index wins.
UInt8 NearestEntry(const Run& run, UInt8 red, UInt8 green, UInt8 blue) {
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < 256; ++i) {
        const long dr = long(run.palette[i].red & 0xFF) - red;
        const long dg = long(run.palette[i].green & 0xFF) - green;
        const long db = long(run.palette[i].blue & 0xFF) - blue;
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return UInt8(best);
}

// Hands one row of red, green and blue samples to the device: at true colour as it is, else two
// bytes a sample, the second the nearest palette entry.
void SendRow(stPS_CONFIG* config, Run& run, const UInt8* samples) {
    ImageState& image = run.image;
    if (!run.trueColor) {
        // The zero fill supplies the first byte of each pair: three samples become 0 i0 0 i1 0 i2.
        // The buffer is reused for each row, so the device can rely on the pointer only during the
        // call.
        run.rowBytes.assign(size_t(image.columns) * 2, 0);
        for (SInt32 i = 0; i < image.columns; ++i)
            run.rowBytes[size_t(2 * i + 1)] =
                NearestEntry(run, samples[3 * i], samples[3 * i + 1], samples[3 * i + 2]);
        samples = run.rowBytes.data();
    }
    PSDVIMGROW row{image.columns, samples};
    Device(config, DvImgRow, &row);
}

// One image row of the report; false when it does not fit its image.
bool ImageRow(stPS_CONFIG* config, Run& run, const PSReport& report) {
    ImageState& image = run.image;
    if (!image.open) return true; // no image of ours: nothing to draw
    // Kind 1 carries red, green and blue for each sample; a mask carries one byte of coverage.
    const size_t perSample = image.kind == 1 ? 3 : 1;
    if (report.samples.size() != size_t(image.columns) * perSample) return false;
    // A row more than the image announced fails the report, and through Dispatch stops the run.
    if (image.rowsSeen >= image.rows) return false;
    ++image.rowsSeen;
    if (image.held)
        image.heldRows.insert(image.heldRows.end(), report.samples.begin(), report.samples.end());
    else if (image.accepted)
        SendRow(config, run, report.samples.data());
    return true;
}

// A mask or a rotated or skewed image, resampled into its upright device rectangle with each
// device pixel's coverage: the sample under the pixel's centre, nothing outside the image.
void SendResampledImage(stPS_CONFIG* config, Run& run) {
    ImageState& image = run.image;
    // An image that ended before all its rows came is not drawn. The device has not been told of
    // it, so accepted stays false and no DvImgEnd follows.
    if (image.rowsSeen != image.rows) return;
    const PSPoint* c = image.corners;
    SInt32 left = c[0].x, right = c[0].x, top = c[0].y, bottom = c[0].y;
    for (int i = 1; i < 4; ++i) {
        left = std::min(left, c[i].x);
        right = std::max(right, c[i].x);
        top = std::min(top, c[i].y);
        bottom = std::max(bottom, c[i].y);
    }
    // The differences are taken in 64 bits because two far-apart 32-bit corners could overflow.
    // The area limit assumes 4 bytes a pixel, so 48 MiB allows 12,582,912 pixels: 3500 by 3500
    // passes, 3600 by 3600 is left out.
    const int64_t width = int64_t(right) - left, height = int64_t(bottom) - top;
    if (width <= 0 || height <= 0 || width > 0x7FFF || height > 0x7FFF ||
        uint64_t(width * height) * 4 > kMostHeldImageBytes)
        return;
    // u runs along the image's first row and v from its first row to its last, both from corner 0.
    // A determinant of 0 means the two are parallel, so the image covers no area and could not be
    // inverted.
    const double ux = double(c[1].x) - c[0].x, uy = double(c[1].y) - c[0].y;
    const double vx = double(c[2].x) - c[0].x, vy = double(c[2].y) - c[0].y;
    const double det = ux * vy - uy * vx;
    if (det == 0) return;
    PSDVIMGSTR start{kPSImageWithCoverage,
                     SInt32(width),
                     SInt32(height),
                     {{left, top}, {right, top}, {left, bottom}, {right, bottom}}};
    if (Device(config, DvImgStr, &start) != 0) return;
    image.accepted = true;
    const bool mask = image.kind == 0;
    const size_t perSample = mask ? 1 : 3;
    // An output pixel is its coverage followed by three colour bytes at true colour, or by one
    // palette index otherwise.
    const size_t outPerSample = run.trueColor ? 4 : 2;
    std::vector<UInt8> row(size_t(width) * outPerSample);
    for (SInt32 y = 0; y < SInt32(height); ++y) {
        std::fill(row.begin(), row.end(), 0);
        for (SInt32 x = 0; x < SInt32(width); ++x) {
            const double px = left + x + 0.5 - c[0].x, py = top + y + 0.5 - c[0].y;
            const double a = (px * vy - py * vx) / det;
            const double b = (ux * py - uy * px) / det;
            // The upper bounds are exclusive, so a centre exactly on the far edge lies outside.
            // Skipped pixels keep the zeros of the fill, that is, no coverage.
            if (!(a >= 0 && a < 1 && b >= 0 && b < 1)) continue;
            const auto column = std::min(SInt32(a * image.columns), image.columns - 1);
            const auto line = std::min(SInt32(b * image.rows), image.rows - 1);
            const UInt8* sample =
                image.heldRows.data() +
                (size_t(line) * size_t(image.columns) + size_t(column)) * perSample;
            // A mask's sample is itself the coverage and its colour is the same for the whole
            // image; a colour sample covers its pixel fully.
            const UInt8 coverage = mask ? sample[0] : 255;
            if (coverage == 0) continue;
            const UInt8* rgb = mask ? image.color : sample;
            UInt8* out = row.data() + size_t(x) * outPerSample;
            out[0] = coverage;
            if (run.trueColor)
                std::copy(rgb, rgb + 3, out + 1);
            else
                out[1] = NearestEntry(run, rgb[0], rgb[1], rgb[2]);
        }
        PSDVIMGROW out{SInt32(width), row.data()};
        Device(config, DvImgRow, &out);
    }
}

// Corners 0 and 1 are the ends of the first row, 2 and 3 those of the last. Mirrored images pass
// this test too, since it compares sides and not directions.
bool Upright(const PSPoint (&c)[4]) {
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[2].x && c[1].x == c[3].x;
}

// A held image goes to the device upright: its first row at the top, each row left to right.
void SendHeldImage(stPS_CONFIG* config, Run& run) {
    ImageState& image = run.image;
    PSDVIMGSTR start{1, image.columns, image.rows, {}};
    std::copy(std::begin(image.corners), std::end(image.corners), start.corners);
    // The row count is tested first, so an incomplete image never reaches the device as a start
    // without its rows.
    if (image.rowsSeen != image.rows || Device(config, DvImgStr, &start) != 0) return;
    image.accepted = true;
    const size_t rowBytes = size_t(image.columns) * 3;
    std::vector<UInt8> row(rowBytes);
    for (SInt32 r = 0; r < image.rows; ++r) {
        // With 4 rows flipped, output row 0 comes from held row 3. The corners were already
        // reordered in Dispatch, so rows and corners must be turned by the same flags.
        const SInt32 source = image.flipRows ? image.rows - 1 - r : r;
        const UInt8* from = image.heldRows.data() + size_t(source) * rowBytes;
        for (SInt32 i = 0; i < image.columns; ++i) {
            const SInt32 at = image.flipSamples ? image.columns - 1 - i : i;
            // Three bytes move together, so mirroring reverses the samples but keeps red, green
            // and blue in order.
            std::copy(from + 3 * at, from + 3 * at + 3, row.begin() + 3 * i);
        }
        SendRow(config, run, row.data());
    }
}

// Moves followed by another move or by nothing start no segment (the text of a space, the point
// a glyph's outline leaves): they go, so they reach neither the drawing nor the observed bounds.
void DropLoneMoves(PSReport& report) {
    // Compacts both arrays in place; kept never passes i, so the command at i + 1 is still unread
    // and intact. Commands 0 0 1 1 0 become 0 1 1.
    size_t kept = 0;
    const size_t count = report.points.size();
    for (size_t i = 0; i < count; ++i) {
        const bool lone =
            report.commands[i] == 0 && (i + 1 == count || report.commands[i + 1] == 0);
        if (lone) continue;
        report.points[kept] = report.points[i];
        report.commands[kept] = report.commands[i];
        ++kept;
    }
    report.points.resize(kept);
    report.commands.resize(kept);
}

// Hands one report to the device; false stops the run.
bool Dispatch(stPS_CONFIG* config, Run& run, PSReport& report) {
    if (report.kind == PSReportKind::Fill || report.kind == PSReportKind::Stroke) {
        DropLoneMoves(report);
        // A path of nothing but moves draws nothing; it is skipped as a success and the device is
        // not called.
        if (report.points.empty()) return true;
    }
    switch (report.kind) {
    case PSReportKind::Fill: {
        PSDVPOLY poly{report.rule,
                      {report.color[0], report.color[1], report.color[2]},
                      SInt32(report.points.size()),
                      report.points.data(),
                      report.commands.data()};
        // A non-zero answer from the device to a fill or stroke stops the whole run, whereas its
        // answer to a clip is not looked at.
        return Device(config, DvPoly, &poly) == 0;
    }
    case PSReportKind::Stroke:
        return Stroke(config, report) == 0;
    case PSReportKind::Clip: {
        const PSClipSegment segment{
            0, 0, report.box[0], report.box[1], report.box[2], report.box[3]};
        PSDVCLIP clip{1, &segment};
        Device(config, DvClip, &clip);
        return true;
    }
    case PSReportKind::Image: {
        if (run.image.open) return false; // an image inside an image
        PSDVIMGSTR start{1, report.columns, report.rows, {}};
        std::copy(std::begin(report.corners), std::end(report.corners), start.corners);
        // Starts from a fresh state so that no flags, counts or held rows of an earlier image
        // carry over.
        run.image = ImageState{};
        ImageState& image = run.image;
        image.open = true;
        image.kind = report.imageKind;
        image.columns = report.columns;
        image.rows = report.rows;
        const PSPoint(&c)[4] = report.corners;
        // Device y grows downward, so a first row at y 100 with the last at y 20 means the image
        // is upside down.
        image.flipRows = c[0].y > c[2].y;
        image.flipSamples = c[0].x > c[1].x;
        if (report.imageKind == 0 || !Upright(c)) {
            const size_t perSample = report.imageKind == 0 ? 1 : 3;
            // The image stays open although it will not be drawn: its rows are still checked, and
            // its end report clears the state as usual.
            if (size_t(report.columns) * size_t(report.rows) * perSample > kMostHeldImageBytes)
                return true; // read and dropped
            image.held = image.resampled = true;
            std::copy(std::begin(c), std::end(c), image.corners);
            std::copy(report.color, report.color + 3, image.color);
            return true;
        }
        if (Upright(c) && (image.flipRows || image.flipSamples)) {
            if (size_t(report.columns) * size_t(report.rows) * 3 > kMostHeldImageBytes)
                return true; // read and dropped
            image.held = true;
            // Puts the corners in upright order. Flipped rows alone give c[2], c[3], c[0], c[1];
            // both flips give c[3], c[2], c[1], c[0].
            const int r0 = image.flipRows ? 2 : 0;
            const int s0 = image.flipSamples ? 1 : 0;
            image.corners[0] = c[r0 + s0];
            image.corners[1] = c[r0 + 1 - s0];
            image.corners[2] = c[2 - r0 + s0];
            image.corners[3] = c[2 - r0 + 1 - s0];
            return true;
        }
        // An upright image is streamed row by row without being held. If the device refuses it,
        // the run goes on and its rows are dropped.
        image.accepted = Device(config, DvImgStr, &start) == 0;
        return true;
    }
    case PSReportKind::Row:
        return ImageRow(config, run, report);
    case PSReportKind::End:
        if (!run.image.open) return true;
        // Held images are drawn here, when all rows are in; these calls set accepted if the device
        // took the start, so the test below must come after them.
        if (run.image.resampled)
            SendResampledImage(config, run);
        else if (run.image.held)
            SendHeldImage(config, run);
        if (run.image.accepted) Device(config, DvImgEnd, nullptr);
        run.image = ImageState{};
        return true;
    }
    return true;
}

// The bbox device's line of the ink's box at its full precision, rounded to whole units.
void ReadBox(Run& run, std::string_view line) {
    constexpr std::string_view kBox = "%%HiResBoundingBox: ";
    if (line.substr(0, kBox.size()) != kBox) return;
    SInt32 values[4];
    // strtod needs text that ends in a zero byte, which a view into the buffer does not give.
    std::string text(line.substr(kBox.size()));
    char* at = text.data();
    for (SInt32& value : values) {
        char* end = nullptr;
        const double v = std::strtod(at, &end);
        // Written as a negated range so that a NaN fails it as well. The bound also keeps the
        // rounded value within SInt32.
        if (end == at || !(v >= -kPSPageHeight && v <= 2.0 * kPSPageHeight)) return;
        value = SInt32(std::lround(v));
        at = end;
    }
    // Anything left after the fourth number rejects the line. The box is stored only now, so a bad
    // line leaves an earlier one in place. A line with 71.6 99.5 200.2 300.4 stores 72, 100, 200,
    // 300.
    if (*at != 0) return;
    std::copy(values, values + 4, run.box);
    run.boxFound = true;
}

// Handles the whole lines of the output (and at the end the last part line); false stops the
// run.
bool HandleOutput(stPS_CONFIG* config, Run& run, bool atEnd) {
    size_t start = 0;
    PSReport report;
    for (;;) {
        // Continues where the last call stopped looking, so a long line arriving in many pieces is
        // not searched from its start each time. The mark holds for the first search only, hence
        // the reset.
        size_t end = run.output.find('\n', std::max(start, run.outputScanned));
        run.outputScanned = 0;
        if (end == std::string::npos) {
            if (!atEnd || start >= run.output.size()) break;
            end = run.output.size();
        }
        const std::string_view line(run.output.data() + start, end - start);
        start = end + 1;
        // This is the tail of a line whose start was dropped, so it is neither parsed nor logged.
        if (run.skippingOutput) {
            run.skippingOutput = false;
            continue;
        }
        // A measuring run takes its result from the error output, so lines here are plain
        // messages.
        if (run.measuring) {
            LogOther(run, line);
            continue;
        }
        switch (ParsePSReportLine(line, report)) {
        case PSLineResult::Other:
            LogOther(run, line);
            break;
        case PSLineResult::Malformed:
            Log("a report of the interpreter does not parse: " + std::string(line.substr(0, 80)));
            return false;
        case PSLineResult::Report:
            if (!Dispatch(config, run, report)) return false;
            break;
        }
    }
    // The lines were views into the buffer, so it is cut only after the loop. A last line without
    // a line end puts start one past the size, which the minimum corrects.
    run.output.erase(0, std::min(start, run.output.size()));
    run.outputScanned = run.output.size();
    if (run.output.size() > kLongestLine) {
        // A lost report would leave the drawing wrong, so it stops the run; an overlong message
        // can be dropped. While already skipping, the buffer holds the middle of a line, and its
        // first bytes mean nothing.
        if (!run.skippingOutput && run.output.rfind(kPSReportMarker, 0) == 0 && !run.measuring) {
            Log("a report of the interpreter is too long");
            return false;
        }
        run.output.clear();
        run.outputScanned = 0;
        run.skippingOutput = true;
    }
    return true;
}

void HandleErrors(Run& run, bool atEnd) {
    size_t start = 0;
    for (;;) {
        size_t end = run.error.find('\n', start);
        if (end == std::string::npos) {
            if (!atEnd || start >= run.error.size()) break;
            end = run.error.size();
        }
        const std::string_view line(run.error.data() + start, end - start);
        start = end + 1;
        // The bbox device writes its boxes to the error output as %% comments. They go to ReadBox
        // and do not use up the few lines that may be logged.
        if (run.measuring && line.rfind("%%", 0) == 0) {
            ReadBox(run, line);
            continue;
        }
        LogOther(run, line);
    }
    run.error.erase(0, std::min(start, run.error.size()));
    // Bounds the memory taken by a line that never ends.
    if (run.error.size() > kLongestLine) run.error.clear();
}

// The measured ink as one fill of its four corners, in device space.
bool DeliverBox(stPS_CONFIG* config, Run& run) {
    if (!run.boxFound) return true;
    // PostScript's y grows upward and the device's downward, so both are taken from the page
    // height: box values 100 and 300 become height - 100 for the bottom and height - 300 for the
    // top.
    const SInt32 left = run.box[0], bottom = kPSPageHeight - run.box[1];
    const SInt32 right = run.box[2], top = kPSPageHeight - run.box[3];
    // Both sizes must be zero for this: a box of zero width but some height is still delivered.
    if (left == right && top == bottom) return true; // no ink
    const PSPoint points[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    const UInt8 commands[4] = {0, 1, 1, 1};
    PSDVPOLY poly{0, {0, 0, 0}, 4, points, commands};
    return Device(config, DvPoly, &poly) == 0;
}

} // namespace

PSMemoryFileSystem gFFsBuf;

namespace {

// Copies the text, so the caller's buffer may go once this returns. Null text is accepted with
// length 0 and gives an empty stream.
PSStream* OpenMemoryStream(PSBoundFileSystem* self, const char* text, unsigned long length) {
    if (self != &gFFsBuf.bound || (text == nullptr && length != 0)) return nullptr;
    auto stream = std::make_unique<PSStream>();
    stream->text.assign(text == nullptr ? "" : text, length);
    gFFsBuf.streams.push_back(std::move(stream));
    return gFFsBuf.streams.back().get();
}

} // namespace

// Must come before the first open through the returned pointer, as this sets its function. Binding
// again is harmless.
PSBoundFileSystem* FFsBufBind(PSMemoryFileSystem& fileSystem) {
    fileSystem.bound.open = OpenMemoryStream;
    return &fileSystem.bound;
}

// Makes a file object that is not yet executable; the caller must add kPSExecutable or the push
// refuses it. The object only points to the stream, which must outlive the push.
SInt32 ps_file(PSObject* slot, PSStream* stream) {
    if (slot == nullptr || stream == nullptr) return 7;
    *slot = PSObject{kPSFileType, 0, 0, stream};
    return 0;
}

// Starts the interpreter and sends it the whole program. It works once for each psiint, and
// answers 7 for a second push, an object that is not an executable file, or a process that does
// not start.
SInt32 PSExecutionStackPush(PSExecutionStack* stack, const PSObject* object) {
    if (stack != &gStack || gRun == nullptr || !gRun->prepared || gRun->pushed ||
        object == nullptr || object->type != kPSFileType ||
        (object->attributes & kPSExecutable) == 0 || object->stream == nullptr)
        return 7;
    Run& run = *gRun;
    ChildStart start{Arguments(run), Environment(run.folder), run.folder};
    if (!run.child.Start(start)) {
        Log("the interpreter \"" + gSettings.program + "\" cannot be started");
        return 7;
    }
    if (run.measuring) {
        run.child.Send(PSMeasuringPrologue());
        run.child.Send(object->stream->text);
        run.child.Send(PSMeasuringEpilogue());
    } else {
        // The prologue goes first so that its definitions are in force when the text runs. The
        // newline after the text closes a last token or comment that has no line end.
        run.child.Send(PSDrawingPrologue());
        run.child.Send(object->stream->text);
        run.child.Send("\n");
    }
    // With -dBATCH, Ghostscript leaves once its input ends; without this it would wait for more
    // until the time limit.
    run.child.EndInput();
    run.pushed = true;
    run.deadline = Clock::now() + std::chrono::milliseconds(gSettings.timeLimit);
    return 0;
}

SInt32 psiint(stPS_CONFIG* config, int, char**) {
    if (config == nullptr) return 7;
    if (gRun != nullptr) psifin(config);
    // The folder does not exist yet and is not needed here: this environment serves only to search
    // PATH for the program.
    const std::vector<std::string> environment = Environment(std::string());
    if (LocateProgram(gSettings.program, environment).empty()) {
        if (!gSettings.missingLogged)
            Log("the interpreter \"" + gSettings.program + "\" is not on the search path");
        // Later attempts fail silently, until PSKitSetProgram clears this mark.
        gSettings.missingLogged = true;
        return 7;
    }
    const char* temporary = std::getenv("TMPDIR");
    std::string folderTemplate =
        std::string(temporary != nullptr && *temporary == '/' ? temporary : "/tmp") +
        "/brindlemark-ps-XXXXXX";
    // mkdtemp writes the real name over the Xs in place, so folderTemplate is the folder's path
    // from here on.
    if (::mkdtemp(folderTemplate.data()) == nullptr) { // mkdtemp makes it 0700
        Log("no private folder for the interpreter");
        return 7;
    }
    gRun = new Run;
    gRun->prepared = true;
    gRun->folder = folderTemplate;
    // Copied, so changing the setting during a run affects the next one. The time limit and the
    // program are read later, at the push.
    gRun->measuring = gSettings.measuring;
    if (gSettings.hasReadable) {
        if (PermittableAlone(gSettings.readable))
            gRun->readable.push_back(gSettings.readable);
        else
            Log("the file cannot be opened to the interpreter alone: " + gSettings.readable);
    }
    config->executionStack = &gStack;
    return 0;
}

// Does one slice of the run: 0 asks to be called again, -1 means it ended well, and a positive
// result means it failed or was stopped. With nothing pushed it answers -1 at once, without
// opening the device.
SInt32 psimon(stPS_CONFIG* config) {
    if (config == nullptr || gRun == nullptr) return 7; // no run was prepared
    if (!gRun->pushed) return -1;
    Run& run = *gRun;
    if (run.over) return run.end;
    if (!run.deviceOpen) OpenDevice(config, run);
    // Checked once a slice, so the time the device's callbacks take counts towards the limit too.
    if (Clock::now() >= run.deadline) {
        Log("the interpreter passed its time limit");
        return Stop(config, run);
    }
    const bool open = run.child.Pump(kSliceMilliseconds, run.output, run.error);
    HandleErrors(run, false);
    if (!HandleOutput(config, run, false)) return Stop(config, run);
    if (open) return 0;
    bool exited = false;
    int status = -1;
    // The pipes can close a little before the process is gone. The short sleep keeps the caller's
    // loop from spinning until its status is known.
    if (!run.child.Ended(exited, status)) {
        ::usleep(1000);
        return 0;
    }
    // No more bytes can come now, so a last line without a line end is handled as a whole one.
    HandleErrors(run, true);
    if (!HandleOutput(config, run, true)) return Stop(config, run);
    if (!exited || status != 0) {
        Log(exited ? "the interpreter ended with status " + std::to_string(status)
                   : std::string("the interpreter was stopped by a signal"));
        return Stop(config, run);
    }
    // The box goes out only after a successful exit, and before CloseDevice, because the device
    // must still be open to take the fill.
    if (run.measuring && !DeliverBox(config, run)) return Stop(config, run);
    CloseDevice(config, run);
    run.over = true;
    run.end = -1;
    return run.end;
}

// Can be called at any point, with or without a run. The process is killed before its folder is
// removed, since it works in there. Streams from the file system become invalid here.
SInt32 psifin(stPS_CONFIG* config) {
    if (gRun != nullptr) {
        gRun->child.Kill();
        if (config != nullptr) CloseDevice(config, *gRun);
        std::error_code ignored;
        if (!gRun->folder.empty()) std::filesystem::remove_all(gRun->folder, ignored);
        delete gRun;
        gRun = nullptr;
    }
    gFFsBuf.streams.clear();
    if (config != nullptr) config->executionStack = nullptr;
    return 0;
}

// Runs the files in order as one program. Returns 0 when it ended well, 1 when the run could not
// be prepared and 2 for a later failure.
SInt32 psisys(stPS_CONFIG* config, int argc, char** argv) {
    if (psiint(config, 0, nullptr) != 0) return 1;
    std::string text;
    for (int i = 0; i < argc; ++i) {
        if (argv == nullptr || argv[i] == nullptr) continue;
        std::string file = argv[i];
        // The folder and the name are joined as they are, so the folder must bring its own final
        // slash.
        if (!file.empty() && file.front() != '/' && config->resourceFolder != nullptr)
            file = config->resourceFolder + file;
        if (PermittableAlone(file))
            gRun->readable.push_back(file);
        else
            Log("the file cannot be opened to the interpreter alone: " + file);
        // Quoting the name keeps parentheses or backslashes in it from breaking the program. The
        // file /a/b.ps adds the line (/a/b.ps) run.
        text += PSStringLiteral(file) + " run\n";
    }
    PSBoundFileSystem* fileSystem = FFsBufBind(gFFsBuf);
    PSObject object{};
    PSStream* stream = fileSystem->open(fileSystem, text.data(), text.size());
    SInt32 result = ps_file(&object, stream);
    if (result == 0) {
        object.attributes |= kPSExecutable;
        result = PSExecutionStackPush(config->executionStack, &object);
    }
    if (result == 0) {
        config->monitorRequest = 1;
        while ((result = psimon(config)) == 0) {
        }
    }
    psifin(config);
    // Read from the saved result, because psifin has already removed the run.
    return result < 0 ? 0 : 2;
}

void PSKitSetMeasuring(bool measuring) {
    gSettings.measuring = measuring;
}

// Keeps a copy of the path for later runs; null withdraws it.
void PSKitSetReadableFile(const char* path) {
    gSettings.hasReadable = path != nullptr;
    gSettings.readable = path != nullptr ? path : "";
}

void PSKitSetTimeLimit(int milliseconds) {
    // At least 1, so zero or a negative value gives a run that times out almost at once and not an
    // unlimited one.
    gSettings.timeLimit = std::max(milliseconds, 1);
}

int PSKitTimeLimit() {
    return gSettings.timeLimit;
}

void PSKitSetProgram(const char* program) {
    gSettings.program = program != nullptr && *program != 0 ? program : "gs";
    // A different program deserves its own message if it is missing too.
    gSettings.missingLogged = false;
}

void PSKitSetLogSink(PSKitLogSink sink) {
    gSettings.sink = sink;
}

std::string PSStringLiteral(std::string_view bytes) {
    std::string literal = "(";
    for (const char c : bytes) {
        // Without the unsigned cast, bytes above 0x7F could be negative and would print as long
        // octal numbers. Byte 0xE9 becomes \351 and a line feed \012; always three digits, so a
        // digit that follows is not taken into the escape.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '(' || c == ')' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (byte < 0x20 || byte > 0x7E) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            literal += escape;
        } else {
            literal += c;
        }
    }
    return literal + ")";
}
