// A message text as a project stores it, loaded into the message field of a document with a
// few merge fields: the first byte chooses how many fields there are (0 to 7), the rest is the
// text up to its first NUL. The text written back must load again to the same text and the
// same objects (each showing the same text), no byte 1 may stand in the field but its
// objects, and the text written back from that must not change again. Copied and pasted
// into the emptied field, the text must come back as it was written.

#include "FuzzSupport.h"
#include "GUI/FileCommands/VexMessageEdit/SVexMessageEdit.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/LHandleStream.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Scrap/Scrap.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// A message field of 300 by 100 pixels in the window, editing and selecting in the system font.
SVexMessageEdit* MakeField(LWindow& window) {
    LHandleStream data;
    data << SInt32(FourCC("text")) << SInt16(300) << SInt16(100) << true << true;
    data << UInt8(0) << UInt8(0) << UInt8(0) << UInt8(0);
    data << SInt32(10) << SInt32(10) << SInt32(0) << SInt32(-1);
    data << SInt32(300) << SInt32(100) << SInt32(0) << SInt32(0) << SInt32(1) << SInt32(1)
         << SInt16(0);
    data << SInt16(0x6000) << SInt16(0) << SInt32(0) << SInt32(0) << SInt32(0);
    data.SetMarker(0, streamFrom_Start);
    LPane::SetDefaultView(&window);
    auto* field = new SVexMessageEdit(&data);
    LPane::SetDefaultView(nullptr);
    return field;
}

struct Loaded {
    std::string plain;
    std::vector<std::string> shown;
    std::string written;
};

Loaded Load(SVexMessageEdit& field, const std::string& message) {
    field.SelectAll();
    field.Delete();
    field.InsertMergeText(message);
    Loaded loaded{field.GetText(), {}, {}};
    for (const EmbeddedObject& object : field.GetEngine().Content().Objects())
        loaded.shown.push_back(*field.GetField(object));
    Handle written = field.GetMergeText(0, 2147483647);
    loaded.written.assign(*written, size_t(GetHandleSize(written)));
    DisposeHandle(written);
    return loaded;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 4096) return 0;
    static LWindow* window = [] {
        const Rect bounds{40, 40, 240, 400};
        const unsigned char title[] = {4, 'T', 'e', 's', 't'};
        return new LWindow(nullptr, bounds, title, 0, 0);
    }();
    static SVexMessageEdit* field = MakeField(*window);
    MergeFieldList names;
    for (int i = 0; i < (data[0] & 0x07); ++i)
        names.emplace_back(new std::string("<<Field " + std::to_string(i + 1) + ">>"));
    field->SetFields(&names);
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const std::string message(bytes, std::find(bytes, bytes + size - 1, '\0'));

    const Loaded first = Load(*field, message);
    FUZZ_CHECK(std::count(first.plain.begin(), first.plain.end(), '\x01') ==
                   std::ptrdiff_t(first.shown.size()),
               "a byte 1 in the field that is no object");
    FUZZ_CHECK(first.written.size() >= first.plain.size(), "the text written back lost bytes");
    const Loaded second = Load(*field, first.written);
    FUZZ_CHECK(second.plain == first.plain, "the text written back loads as another text");
    FUZZ_CHECK(second.shown == first.shown, "the text written back loads as other objects");
    const Loaded third = Load(*field, second.written);
    FUZZ_CHECK(third.written == second.written, "the text written back changes again");

    ClearCurrentScrap();
    field->SelectAll();
    field->ObeyCommand(cmd_Copy, nullptr);
    field->Delete();
    field->ObeyCommand(cmd_Paste, nullptr);
    Handle pasted = field->GetMergeText(0, 2147483647);
    const std::string pastedText(*pasted, size_t(GetHandleSize(pasted)));
    DisposeHandle(pasted);
    FUZZ_CHECK(pastedText == third.written, "the text copied and pasted is another text");
    field->SetFields(nullptr);
    return 0;
}
