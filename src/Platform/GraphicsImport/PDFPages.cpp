/*
 * Measures and renders the first page of a PDF by running pdfinfo and pdftoppm as child processes
 * and reading their output. Measuring looks for the PDF mark, runs pdfinfo and parses its report;
 * rendering hands back the PPM bytes undecoded. Both want an absolute path, and nothing is kept
 * between calls.
 */
#include "Platform/GraphicsImport/PDFPages.h"

#include "Platform/Processes/ChildProcess.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <string_view>

namespace {

// Pages larger than this many points are no picture we can hold.
constexpr double kLargestPage = 1e6;
// A page takes longer to render than to measure.
constexpr int kRenderTimeLimit = 30000;

bool HasPDFMark(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[1024];
    in.read(head, sizeof head);
    // gcount covers files shorter than the buffer, and is 0 for one that did not open.
    return std::string_view(head, size_t(in.gcount())).find("%PDF-") != std::string_view::npos;
}

void SkipSpaces(std::string_view& text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
}

// Takes the number off the front and leaves the rest: " 612 x 792 pts" gives 612 and leaves " x
// 792 pts". from_chars also accepts "inf" and "nan", so PDFFirstPageSize tests for finite values.
bool TakeNumber(std::string_view& text, double* value) {
    SkipSpaces(text);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
    if (error != std::errc()) return false;
    text.remove_prefix(size_t(end - text.data()));
    return true;
}

// Poppler's programs run with the system's folders and the C locale alone.
std::vector<std::string> PopplerEnvironment() {
    return {"PATH=/usr/bin:/bin", "LC_ALL=C"};
}

} // namespace

bool PDFPageSizeFromReport(const std::string& report, double* width, double* height) {
    constexpr std::string_view kLabel = "Page size:";
    for (size_t start = 0; start < report.size();) {
        size_t end = report.find('\n', start);
        if (end == std::string::npos) end = report.size();
        std::string_view line(report.data() + start, end - start);
        start = end + 1;
        // The first line with the label decides; if it is malformed the search ends, and the out
        // arguments stay unset.
        if (line.substr(0, kLabel.size()) != kLabel) continue;
        line.remove_prefix(kLabel.size());
        double w = 0, h = 0;
        if (!TakeNumber(line, &w)) return false;
        SkipSpaces(line);
        if (line.substr(0, 1) != "x") return false;
        line.remove_prefix(1);
        if (!TakeNumber(line, &h)) return false;
        *width = w;
        *height = h;
        return true;
    }
    return false;
}

bool PDFFirstPageSize(const std::string& path, int* width, int* height) {
    // The leading slash also keeps pdfinfo from taking the path for an option.
    if (path.empty() || path.front() != '/' || !HasPDFMark(path)) return false;
    ChildRun run;
    run.arguments = {"pdfinfo", path};
    run.environment = PopplerEnvironment();
    const ChildResult result = RunChild(run);
    double w = 0, h = 0;
    if (!result.exited || result.status != 0 || !PDFPageSizeFromReport(result.output, &w, &h))
        return false;
    // The upper limit keeps the conversion to int in range. Taking off 1e-6 before rounding up
    // absorbs tiny excesses: 595.276 becomes 596, but 612.0000001 stays 612.
    if (!std::isfinite(w) || !std::isfinite(h) || w <= 0 || h <= 0 || w > kLargestPage ||
        h > kLargestPage)
        return false;
    *width = int(std::ceil(w - 1e-6));
    *height = int(std::ceil(h - 1e-6));
    return true;
}

bool RenderPDFFirstPage(const std::string& path, int width, int height, std::vector<char>* ppm) {
    if (path.empty() || path.front() != '/' || width <= 0 || height <= 0) return false;
    // "P6", the size and 255, each behind one white space.
    const size_t pixels = size_t(width) * size_t(height) * 3;
    ChildRun run;
    // With no output name pdftoppm writes to standard output. Giving both scales stretches the
    // page to exactly this size, whatever its proportions.
    run.arguments = {"pdftoppm",    "-f",
                     "1",           "-l",
                     "1",           "-singlefile",
                     "-scale-to-x", std::to_string(width),
                     "-scale-to-y", std::to_string(height),
                     "--",          path};
    run.environment = PopplerEnvironment();
    run.timeLimitMilliseconds = kRenderTimeLimit;
    // The 64 extra bytes leave room for the PPM header.
    run.outputLimit = pixels + 64;
    const ChildResult result = RunChild(run);
    if (!result.exited || result.status != 0 || result.output.size() < pixels) return false;
    ppm->assign(result.output.begin(), result.output.end());
    return true;
}
