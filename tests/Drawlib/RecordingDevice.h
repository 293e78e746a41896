#pragma once
// A device for the tests of the device table and dispatch: all 18 operations filled, each
// writing one readable line to a log and answering with a result the test may set. The
// colouring records the colour as the current one, as every real colouring does.

#include "Drawlib/DrawlibTestSupport.h"
#include "Drawlib/d_device.h"
#include "Drawlib/d_devices.h"
#include "Platform/QuickDraw/QDRegions.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

class RecordingDevice {
public:
    static inline std::vector<std::string> log;
    // The answers of the drawing operations.
    static inline SInt16 fillResult = 0;
    static inline SInt16 brushResult = 0;
    static inline SInt16 lineResult = 0;
    static inline SInt16 pathQueryResult = 2;
    static inline SInt16 errorResult = 0;
    // The block each init and reset was given.
    static inline std::vector<void*> blocks;
    // The bounds of the mask of the last image copy; empty without one.
    static inline Rect imageMaskBounds = {0, 0, 0, 0};

    static void Clear() {
        log.clear();
        blocks.clear();
        imageMaskBounds = Rect{0, 0, 0, 0};
        fillResult = brushResult = lineResult = errorResult = 0;
        pathQueryResult = 2;
    }

    static DeviceOperations Operations() {
        return {Reset,     Init,      Finish,    Coloring,  Fill,          Brush,
                DrawLine,  BrushLine, PathQuery, PathStart, PathMoveto,    PathLineto,
                PathCurve, PathClose, PathStop,  FlexImage, PathFlexImage, Error};
    }

    // The log without the colour lines.
    static std::vector<std::string> Drawing() {
        std::vector<std::string> lines;
        for (const std::string& line : log)
            if (line.rfind("color", 0) != 0) lines.push_back(line);
        return lines;
    }

private:
    template <typename... T> static void Write(const T&... parts) {
        std::ostringstream s;
        const char* separator = "";
        ((s << separator << parts, separator = " "), ...);
        log.push_back(s.str());
    }

    static std::string Points(const SInt16* xs, const SInt16* ys, const UInt16* counts) {
        std::ostringstream s;
        UInt32 i = 0;
        for (const UInt16* k = counts; *k != 0; ++k) {
            s << "[";
            for (UInt16 j = 0; j < *k; ++j, ++i)
                s << (j ? " " : "") << xs[i] << "," << ys[i];
            s << "]";
        }
        return s.str();
    }

    static std::string Pair(const ColorPair* colors) {
        if (colors == nullptr) return "none";
        return std::to_string(colors->fill) + "/" + std::to_string(colors->frame);
    }

    static void Reset(void* block) {
        blocks.push_back(block);
        Write("reset", int(theMainDevice.deviceIndex));
    }
    static void Init(void* block) {
        blocks.push_back(block);
        Write("init", int(theMainDevice.deviceIndex));
    }
    static void Finish() { Write("finish", int(theMainDevice.deviceIndex)); }
    static void Coloring(UInt32 color) {
        theMainDevice.drawingColor = color;
        Write("color", color);
    }
    static SInt16 Fill(const SInt16* xs, const SInt16* ys, const UInt16* counts) {
        Write("fill", theMainDevice.drawingColor, Points(xs, ys, counts));
        return fillResult;
    }
    static SInt16 Brush(UInt16 w, UInt16 h, const SInt16* xs, const SInt16* ys,
                        const UInt16* counts) {
        Write("brush", theMainDevice.drawingColor, std::to_string(w) + "x" + std::to_string(h),
              Points(xs, ys, counts));
        return brushResult;
    }
    static SInt16 DrawLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1) {
        Write("line", x0, y0, x1, y1);
        return lineResult;
    }
    static SInt16 BrushLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1) {
        Write("brushLine", theMainDevice.drawingColor,
              std::to_string(theMainDevice.brushWidth) + "x" +
                  std::to_string(theMainDevice.brushHeight),
              x0, y0, x1, y1);
        return lineResult;
    }
    static SInt16 PathQuery() { return pathQueryResult; }
    static SInt16 PathStart(const ColorPair* colors, UInt32 brush, UInt16 code) {
        Write("pathStart", Pair(colors), brush, code);
        return 0;
    }
    static SInt16 PathMoveto(SInt16 x, SInt16 y) {
        Write("moveto", x, y);
        return 0;
    }
    static SInt16 PathLineto(SInt16 x, SInt16 y) {
        Write("lineto", x, y);
        return 0;
    }
    static SInt16 PathCurve(const SInt16* xs, const SInt16* ys) {
        Write("curveto", xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
        return 0;
    }
    static SInt16 PathClose() {
        Write("close");
        return 0;
    }
    static SInt16 PathStop(const ColorPair* colors, UInt32 brush) {
        Write("pathStop", Pair(colors), brush);
        return 0;
    }
    static void KeepMask(RgnHandle mask) {
        imageMaskBounds = Rect{0, 0, 0, 0};
        if (mask != nullptr) GetRegionBounds(mask, &imageMaskBounds);
    }
    static SInt16 FlexImage(GWorldPtr, const Rect*, const Rect*, SInt16 mode, RgnHandle mask) {
        KeepMask(mask);
        Write("flex", mode);
        return 0;
    }
    static SInt16 PathFlexImage(GWorldPtr, const Rect*, const Rect*, SInt16 mode, RgnHandle mask) {
        KeepMask(mask);
        Write("pathFlex", mode);
        return 0;
    }
    static SInt16 Error() { return errorResult; }
};

// The library started with the recorder registered at an index of the test's choosing; the
// library's reset at the end clears every registration.
class RecordingDeviceTest : public DrawlibTest {
protected:
    void SetUp() override {
        DrawlibTest::SetUp();
        RecordingDevice::Clear();
        ASSERT_EQ(InitializeDrawLibrary(), 0);
    }
    void TearDown() override {
        FinishDrawLibrary();
        ResetDrawlibState();
    }

    // Registers the recorder at the index and opens it there.
    void OpenRecorder(SInt16 index, void* block = nullptr) {
        RegisterDrawDevice(index, RecordingDevice::Operations());
        InitDrawDevice(index, block);
        RecordingDevice::log.clear();
        RecordingDevice::blocks.clear();
    }
};
