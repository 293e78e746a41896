// MFileSpec's paths: the colon-path constructor, POSIX paths and file URLs.

#include "Toolbox/MFileSpec.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

const char* const kSource = "Toolbox++/MFileSpec";
constexpr size_t kMaxPartialPath = 255;
constexpr UInt32 kPathBufferSize = 2048;

const char* NextColon(const char* from, const char* end) {
    const char* colon = std::strchr(from, ':');
    return colon != nullptr ? colon : end;
}

char* NewText(const std::string& text) {
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~' || c == '/';
}

} // namespace

void MFileSpec::Resolve(const char* path, unsigned char report) {
    m_bConstructorStatusFlag = false;
    if (path == nullptr) {
        CReportError::ReportError(kSource, 424, UInt32(0));
        return;
    }
    vRefNum = 0;
    parID = 0;
    const char* end = path + std::strlen(path);
    for (const char* p = path;;) {
        const char* a = *p != '\0' ? NextColon(p + 1, end) : p;
        const char* b = a != end ? NextColon(a + 1, end) : a;
        size_t length = size_t(b - p);
        if (length > kMaxPartialPath) {
            CReportError::ReportError(kSource, 464, UInt32(0));
            return;
        }
        Str255 partial;
        partial[0] = UInt8(length);
        std::memcpy(partial + 1, p, length);
        OSErr err = FSMakeFSSpec(vRefNum, parID, partial, this);
        if (err != noErr && (b != end || report)) {
            MyReportError();
            return;
        }
        if (b == end) {
            m_bConstructorStatusFlag = true;
            return;
        }
        p = a;
    }
}

char* MFileSpec::MakePath() const {
    FSRef ref;
    UInt8 path[kPathBufferSize];
    if (FSpMakeFSRef(this, &ref) != noErr || FSRefMakePath(&ref, path, sizeof path) != noErr) {
        CReportError::ReportError(kSource, 754, UInt32(0));
        return nullptr;
    }
    return NewText(reinterpret_cast<const char*>(path));
}

char* MFileSpec::MakeFileURL() const {
    try {
        char* path = MakePath();
        if (path == nullptr) return nullptr;
        std::string url = "file://";
        for (const char* c = path; *c != '\0'; ++c) {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(*c));
            url += Unreserved(static_cast<unsigned char>(*c)) ? std::string(1, *c) : escaped;
        }
        delete[] path;
        if (IsFolder() && url.back() != '/') url += '/';
        return NewText(url);
    } catch (...) {
        CReportError::ReportError(kSource, 792, UInt32(0));
        return nullptr;
    }
}

CFURLRef MFileSpec::MakeCFURL() const {
    const std::unique_ptr<char[]> url(MakeFileURL());
    if (url == nullptr) return nullptr;
    CFURLRef made =
        CFURLCreateWithBytes(nullptr, reinterpret_cast<const UInt8*>(url.get()),
                             CFIndex(std::strlen(url.get())), kCFStringEncodingUTF8, nullptr);
    if (made == nullptr) CReportError::ReportError(kSource, 811, UInt32(0));
    return made;
}
