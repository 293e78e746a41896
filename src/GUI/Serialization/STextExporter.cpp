#include "GUI/Serialization/STextExporter.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"

#include <cstring>
#include <string>

const char STextExporter::sSiteSeperator = 0x0D;

namespace {

// Appends the bytes to the block; a block that cannot grow is thrown as the memory error and
// keeps what it held.
void Append(Handle block, const void* bytes, Size count) {
    if (count == 0) return;
    const Size size = GetHandleSize(block);
    SetHandleSize(block, size + count);
    if (MemError() != noErr || GetHandleSize(block) != size + count) LException::Throw(memFullErr);
    std::memmove(*block + size, bytes, size_t(count));
}

} // namespace

STextExporter::STextExporter(HORef<SPanel> panel) : mPanel(panel) {
    LException::ThrowIfNil(static_cast<SPanel*>(mPanel));
    mText = NewHandle(0);
    if (mText == nullptr) LException::Throw(memFullErr);
    try {
        int count = 0;
        for (const HORef<SSite>& site : *mPanel) {
            if (!site->CurrentOrGroupSelected() || site->SiteType() != kTextSite) continue;
            if (count != 0) Append(mText, &sSiteSeperator, 1);
            Handle message = site->MiscMessage();
            if (site->MiscMessageLength() != 0 && message != nullptr) {
                // The message's bytes may move while the block grows: copy them out first.
                const std::string bytes(*message, size_t(GetHandleSize(message)));
                Append(mText, bytes.data(), Size(bytes.size()));
            }
            ++count;
        }
    } catch (...) {
        DisposeHandle(mText);
        throw;
    }
}

STextExporter::~STextExporter() {
    DisposeHandle(mText);
}
