/*
 * Builds the PostScript source that SEps and the drawer hand to the interpreter. Format sizes each
 * text and Literal quotes the path, which is placed right before the guard so that run finds it on
 * the operand stack.
 */
#include "GUI/FileCommands/EPS/EPSText.h"

#include "GUI/FileCommands/EPS/EPSPlacement.h"
#include "Platform/PostScript/PSKit.h"

#include <cstdarg>
#include <cstdio>

namespace {

constexpr const char* kMeasureGuard = "{run}stopped{errordict/handleerror get exec exit}if";
constexpr const char* kDrawGuard = "{run grestore}stopped{errordict/handleerror get exec}if";
constexpr const char* kTextGuard = "stopped{errordict/handleerror get exec exit}if";

// printf into a string of the text's own length.
std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The sizing pass uses up args, so the printing pass needs its own copy.
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(length > 0 ? size_t(length) : 0, '\0');
    if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

// The path as a string literal, parentheses included, every byte kept.
std::string Literal(const char* path) {
    return PSStringLiteral(path != nullptr ? path : "");
}

} // namespace

// The matrix maps x to x + t * y and leaves y alone: with t 0.5 the point (10, 20) goes to (20,
// 20).
std::string SkewText(float tangent) {
    return Format("[ 1 0 %f 1 0 0 ] concat ", double(tangent));
}

std::string MeasureText(const char* path, bool hasSkew, float tangent) {
    const std::string literal = Literal(path);
    if (!hasSkew) return Format("%s%s", literal.c_str(), kMeasureGuard);
    return Format("%s %s%s", SkewText(tangent).c_str(), literal.c_str(), kMeasureGuard);
}

// The last translation comes after the scale, so its offsets are divided by it: tx1 10, tx2 30 and
// sx 2 print 10, which moves the picture by 20.
std::string DrawPrologue(const EPSPrologueNumbers& n, const char* path) {
    return Format("%f %f translate %f %f translate %f rotate %f %f translate %f %f scale %f %f "
                  "translate %s \n %s%s",
                  double(n.tx1), double(n.ty1), double(n.cx), double(n.cy), double(n.degrees),
                  double(-n.cx), double(-n.cy), double(n.sx), double(n.sy),
                  double((n.tx2 - n.tx1) / n.sx), double((n.ty2 - n.ty1) / n.sy),
                  SkewText(n.tangent).c_str(), Literal(path).c_str(), kDrawGuard);
}

std::string GuardedText(const char* text) {
    return Format("{%s%s}", text != nullptr ? text : "", kTextGuard);
}
