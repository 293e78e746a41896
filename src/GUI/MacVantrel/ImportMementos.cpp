/*
 * Builds zeroed handles that start with a bitmap header, throwing instead of returning null, and
 * turns length-prefixed file names into C strings.
 */
#include "GUI/MacVantrel/ImportMementos.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Toolbox/MFileSpec.h"

#include <cstring>

Handle NewImportMemento(size_t size, const BitmapHeaderFields& header) {
    Handle memento = size >= BitmapHeader::kSize && size <= size_t(0x7FFFFFFF)
                         ? NewHandleClear(Size(size))
                         : nullptr;
    if (memento == nullptr) {
        const OSErr err = MemError();
        LException::Throw(err != noErr ? ExceptionCode(err) : ExceptionCode(memFullErr));
    }
    WriteBitmapHeader(header, *memento);
    return memento;
}

void CopyImportName(char* buffer, const MFileSpec& file) {
    const unsigned char* name = file.Name();
    // A name of 64 or more characters is cut to 63, which puts the NUL at index 63 at the latest.
    const size_t length = name[0] < 64 ? name[0] : 63;
    std::memcpy(buffer, name + 1, length);
    buffer[length] = '\0';
}
