/*
 * Works out from resources and the desktop's settings whether an image editor is available. The
 * named desktop entry is tried first; failing that, the listed file types are turned into
 * extensions until one has a default application.
 */
#include "GUI/FileCommands/TouchUp/TouchUpEditor.h"

#include "Platform/Files/ExtensionTypes.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Processes/Launching.h"
#include "Platform/Resources/MacResources.h"

#include <cstring>

namespace {

constexpr SInt16 kTouchUpTypesID = 1004;

bool EndsWith(const std::string& text, const char* end) {
    const size_t length = std::strlen(end);
    // The strict comparison refuses text that is nothing but the ending: ".desktop" alone has 8
    // characters, which is not more than 8.
    return text.size() > length && text.compare(text.size() - length, length, end) == 0;
}

} // namespace

std::string TouchUpEditor::DesktopEntryID() {
    Handle resource = GetResource(kEditorType, kEditorID);
    if (resource == nullptr || *resource == nullptr) return {};
    // Built with an explicit size, because resource data need not end in a zero.
    std::string id(*resource, size_t(GetHandleSize(resource)));
    id = id.substr(0, id.find('\0'));
    if (!EndsWith(id, ".desktop") || id.find('/') != std::string::npos) return {};
    return id;
}

bool TouchUpEditor::EditorFound() {
    const std::string entry = DesktopEntryID();
    if (!entry.empty() && IsDesktopEntryInstalled(entry)) return true;
    Handle types = GetResource(FourCC("FTP#"), kTouchUpTypesID);
    if (types == nullptr || *types == nullptr) return false;
    // Each type takes four bytes and a remainder is ignored: 10 bytes give 2 types.
    const Size count = GetHandleSize(types) / 4;
    for (Size index = 0; index < count; ++index) {
        const auto* bytes = reinterpret_cast<const UInt8*>(*types) + 4 * index;
        // Put together high byte first, whatever the machine's byte order: 0x54 0x49 0x46 0x46
        // gives 0x54494646.
        const OSType type = (OSType(bytes[0]) << 24) | (OSType(bytes[1]) << 16) |
                            (OSType(bytes[2]) << 8) | OSType(bytes[3]);
        const std::string extension = ExtensionTypes::Get().ExtensionOf(type);
        if (!extension.empty() && HasDefaultApplicationForName("picture." + extension)) return true;
    }
    return false;
}
