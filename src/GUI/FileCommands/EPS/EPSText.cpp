#include "GUI/FileCommands/EPS/EPSText.h"

#include "GUI/FileCommands/EPS/EPSPlacement.h"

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
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(length > 0 ? size_t(length) : 0, '\0');
    if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

} // namespace

std::string PostScriptStringLiteral(const char* path) {
    std::string out;
    for (const char* p = path != nullptr ? path : ""; *p != '\0'; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '\\' || c == '(' || c == ')') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c >= 0x7F) {
            out += Format("\\%03o", unsigned(c));
        } else {
            out += char(c);
        }
    }
    return out;
}

std::string SkewText(float tangent) {
    return Format("[ 1 0 %f 1 0 0 ] concat ", double(tangent));
}

std::string MeasureText(const char* path, bool hasSkew, float tangent) {
    const std::string literal = PostScriptStringLiteral(path);
    if (!hasSkew) return Format("(%s)%s", literal.c_str(), kMeasureGuard);
    return Format("%s (%s)%s", SkewText(tangent).c_str(), literal.c_str(), kMeasureGuard);
}

std::string DrawPrologue(const EPSPrologueNumbers& n, const char* path) {
    return Format("%f %f translate %f %f translate %f rotate %f %f translate %f %f scale %f %f "
                  "translate %s \n (%s)%s",
                  double(n.tx1), double(n.ty1), double(n.cx), double(n.cy), double(n.degrees),
                  double(-n.cx), double(-n.cy), double(n.sx), double(n.sy),
                  double((n.tx2 - n.tx1) / n.sx), double((n.ty2 - n.ty1) / n.sy),
                  SkewText(n.tangent).c_str(), PostScriptStringLiteral(path).c_str(), kDrawGuard);
}

std::string GuardedText(const char* text) {
    return Format("{%s%s}", text != nullptr ? text : "", kTextGuard);
}
