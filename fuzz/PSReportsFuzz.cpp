// Lines reported through the PostScript interpreter, which the PostScript being run can forge:
// every line either is no report, parses within its bounds, or is refused.

#include "FuzzSupport.h"
#include "Platform/PostScript/PSReports.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    PSReport report;
    if (ParsePSReportLine(bytes, report) != PSLineResult::Report) return 0;
    FUZZ_CHECK(report.points.size() == report.commands.size(), "points without their commands");
    FUZZ_CHECK(report.points.size() <= size_t(kPSReportMostPoints), "a path past its bound");
    FUZZ_CHECK(report.samples.size() <= size_t(3 * kPSReportMostSamples), "a row past its bound");
    for (const UInt8 command : report.commands)
        FUZZ_CHECK(command <= 1, "a path command other than move and line");
    if (!report.commands.empty()) FUZZ_CHECK(report.commands[0] == 0, "a path without its move");
    return 0;
}
