/*
 * Edits a message text in which each field stands as one embedded object, and converts between
 * that form and message text with escapes. Inward, InsertMergeText and Paste pass message text to
 * PieceOf, which scans it, builds objects through MakeObject and returns styled text for the
 * engine. Outward, GetMergeText walks the content and writes the field objects back through
 * AppendField. An object's data holds only kind, index and parameter bytes, so the text it stands
 * for is looked up in mFields or SVexMessage whenever it is drawn or asked for. The field list
 * must therefore be set before merge fields are inserted.
 */
#include "GUI/FileCommands/VexMessageEdit/SVexMessageEdit.h"

#include "GUI/EditCommands/Actions/SPasteTextAction.h"
#include "GUI/FileCommands/VexMessageEdit/MessageFieldScan.h"
#include "GUI/GraphicsTable/MStringUtil.h"
#include "GUI/Sites/SSite.h"
#include "GUI/Sites/SVexMessage.h"

#include "Platform/Core/LException.h"
#include "Platform/Cursors/Cursors.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/TextEngine/TextEngineClipboard.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/StPortTextState.h"
#include "Platform/Scrap/Scrap.h"
#include "Platform/TextEngine/TextLayout.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The highest field number a merge marker's two digits hold.
constexpr SInt32 kMarkerNumbers = 255;
// A date's parameters are its format letter and up to this many digits, so at most 9 bytes.
constexpr size_t kDateDigits = 8;
constexpr RGBColor kFieldColor{16384, 8192, 8192};
// Below the frame's top, where an object's text stands.
constexpr SInt16 kTextDrop = 12;

// What an object carries: its kind, its index (big-endian) and its parameter bytes.
struct FieldData {
    char kind = 0;
    SInt32 index = -1;
    // A view into the bytes it was read from, so it must not outlive them.
    std::string_view parameters;
};

// Packs a field as one kind byte, four index bytes and the parameters. Kind M with index 26 begins
// 4D 00 00 00 1A; an index of -1 becomes four FF bytes, which Decode turns back into -1.
std::vector<UInt8> Encode(char kind, SInt32 index, std::string_view parameters) {
    std::vector<UInt8> data{UInt8(kind), UInt8(UInt32(index) >> 24), UInt8(UInt32(index) >> 16),
                            UInt8(UInt32(index) >> 8), UInt8(index)};
    data.insert(data.end(), parameters.begin(), parameters.end());
    return data;
}

// The inverse of Encode. The parameters point into the object's data, so the object must stay
// alive and unchanged while the result is used. Data shorter than the 5 leading bytes gives kind 0
// and index -1, for which ObjectText answers an empty text.
FieldData Decode(const EmbeddedObject& object) {
    const std::vector<UInt8>& d = object.data;
    if (d.size() < 5) return {};
    return {char(d[0]), SInt32(UInt32(d[1]) << 24 | UInt32(d[2]) << 16 | UInt32(d[3]) << 8 | d[4]),
            std::string_view(reinterpret_cast<const char*>(d.data() + 5), d.size() - 5)};
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string FromPascal(const unsigned char* pascal) {
    std::string out;
    return MStringUtil::Convert(pascal, out);
}

// The expansion of a date or version field by its translator, over a NUL-ended copy.
std::string Translate(void (*translator)(Str255, const char*&, char*),
                      std::string_view parameters) {
    const std::string copy(parameters);
    const char* cursor = copy.c_str();
    Str255 out{};
    translator(out, cursor, nullptr);
    return FromPascal(out);
}

// The field an object is written back as.
void AppendField(std::string& out, const FieldData& field, bool hexFollows) {
    out += SVexMessage::sFieldEscape;
    out += field.kind;
    if (field.kind == 'M') {
        static const char kDigits[] = "0123456789abcdef";
        // Only the low 8 bits of the number are written: index 254 gives ff, while 255 would wrap
        // to 00, which is why MakesObject stops below kMarkerNumbers.
        const UInt32 number = UInt32(field.index) + 1;
        out += kDigits[(number >> 4) & 0xF];
        out += kDigits[number & 0xF];
        return;
    }
    std::string_view parameters = field.parameters;
    if (field.kind == 'D' && hexFollows && !parameters.empty() &&
        parameters.size() < 1 + kDateDigits) {
        // Leading zeros keep the value and end the digits where the field ends.
        out += parameters[0];
        // For letter k with digits 1f before a plain 7, parameters holds 3 bytes, so 9 - 3 = 6
        // zeros go in and the field reads k0000001f; the 7 stays text.
        out.append(1 + kDateDigits - parameters.size(), '0');
        parameters.remove_prefix(1);
    }
    out += parameters;
}

// Copies the bytes into a new block that the caller must dispose of. A failed allocation throws,
// with memFullErr where MemError reports no error, so the result is never null.
Handle NewBlock(const std::string& bytes) {
    Handle block = NewHandle(Size(bytes.size()));
    if (block == nullptr) LException::Throw(MemError() != noErr ? MemError() : OSErr(memFullErr));
    if (!bytes.empty()) std::memcpy(*block, bytes.data(), bytes.size());
    return block;
}

// The fields now alive, not owned: the constructor adds each and the destructor takes it out, so
// GetVexMessageEdit never meets a dead pointer.
std::vector<SVexMessageEdit*>& LiveFields() {
    static std::vector<SVexMessageEdit*> fields;
    return fields;
}

} // namespace

SVexMessageEdit::SVexMessageEdit(LStream* stream) : SWASTEEdit(stream) {
    LiveFields().push_back(this);
    // The drawer keeps this pointer, so it must not be called once the field is gone.
    SetObjectDrawer(kObjectKind, [this](const EmbeddedObject& object, const Rect& where) {
        DrawObject(&where, object);
    });
}

SVexMessageEdit::~SVexMessageEdit() {
    auto& live = LiveFields();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

SVexMessageEdit* SVexMessageEdit::GetVexMessageEdit(const TextEngine& engine) {
    for (SVexMessageEdit* field : LiveFields())
        if (&field->GetEngine() == &engine) return field;
    return nullptr;
}

// A missing list, an index outside it or a null name gives an empty text rather than an error, so
// an object without a name can still be measured and drawn.
std::string SVexMessageEdit::ObjectText(char kind, SInt32 index,
                                        std::string_view parameters) const {
    switch (kind) {
    case 'M':
        if (mFields != nullptr && index >= 0 && size_t(index) < mFields->size()) {
            const std::string* name = (*mFields)[size_t(index)];
            if (name != nullptr) return *name;
        }
        return {};
    case 'D':
        return Translate(&SVexMessage::TranslateDateField, parameters);
    case 'V':
        return Translate(&SVexMessage::TranslateVersionField, parameters);
    case 'S':
        return FromPascal(SVexMessage::sSignature);
    default:
        return {};
    }
}

// Hands out the list's own string for a merge field with a name, and a new string in the other
// cases. The bounds tests match those of ObjectText, so both find the same name.
HORef<std::string> SVexMessageEdit::GetField(const EmbeddedObject& object) const {
    const FieldData field = Decode(object);
    if (field.kind == 'M' && mFields != nullptr && field.index >= 0 &&
        size_t(field.index) < mFields->size() && (*mFields)[size_t(field.index)] != nullptr)
        return (*mFields)[size_t(field.index)];
    return new std::string(ObjectText(field.kind, field.index, field.parameters));
}

// PieceOf and MakeObject both decide by this test, so a field PieceOf has accepted is certain to
// get an object.
bool SVexMessageEdit::MakesObject(char kind, SInt32 index) const {
    switch (kind) {
    case 'M':
        return mFields != nullptr && index >= 0 && size_t(index) < mFields->size() &&
               index < kMarkerNumbers;
    case 'D':
    case 'V':
    case 'S':
        return true;
    default:
        // No other field can be written back into a message.
        return false;
    }
}

std::optional<EmbeddedObject> SVexMessageEdit::MakeObject(char kind, SInt32 index,
                                                          std::string_view parameters,
                                                          const TextStyle& style) {
    if (!MakesObject(kind, index)) return std::nullopt;
    // A merge marker is rebuilt from the index alone, so the digits scanned from a message are not
    // kept.
    if (kind == 'M') parameters = {};
    Str255 text{};
    MStringUtil::Convert(ObjectText(kind, index, parameters), text);
    // The port is focused before its text state is saved and the style set, because GetFontInfo
    // and StringWidth measure with the current port's font.
    FocusDraw();
    StPortTextState keep;
    SetPortStyle(style);
    FontInfo info{};
    GetFontInfo(&info);
    EmbeddedObject object;
    object.kind = kObjectKind;
    object.data = Encode(kind, index, parameters);
    object.width = StringWidth(text);
    object.height = info.ascent;
    return object;
}

void SVexMessageEdit::InsertField(char kind, SInt32 index, std::string_view parameters) {
    if (auto object = MakeObject(kind, index, parameters, GetEngine().TypingStyle())) {
        GetEngine().InsertObject(std::move(*object));
        Refresh();
    }
}

// Works in two passes: the first collects the plain text with one kObjectChar for each accepted
// field and notes its offset, the second exchanges those placeholders for objects. The noted
// fields keep views into message, which must stay alive until the return.
StyledText SVexMessageEdit::PieceOf(std::string_view message, const StyledText* styled) {
    struct Placed {
        SInt32 offset;
        MessageFieldScan::Field field;
    };
    std::string plain;
    std::vector<Placed> fields;
    MessageFieldScan::Scan(
        message, [&](std::string_view run) { plain += run; },
        [&](const MessageFieldScan::Field& field) {
            // A field that makes no object goes, with the text around it kept.
            if (!MakesObject(field.code, field.argument)) return;
            fields.push_back({SInt32(plain.size()), field});
            plain += char(kObjectChar);
        });
    const TextStyle typing = GetEngine().TypingStyle();
    StyledText piece(typing);
    // The clipboard's styles are of use only if its text matches byte for byte, placeholders
    // included; otherwise the style offsets would fall on other characters.
    if (styled != nullptr && styled->Text() == plain && styled->Objects().empty()) {
        piece = *styled;
    } else {
        piece.Insert(0, plain, typing);
    }
    // One character goes out and one object comes in at each place, so the text keeps its length
    // and the later offsets stay right. The style is read before the deletion, while the
    // placeholder still carries it.
    for (const Placed& placed : fields) {
        const TextStyle style = piece.StyleAt(placed.offset);
        piece.Delete(placed.offset, placed.offset + 1);
        // The result is dereferenced untested because the scan above noted only fields that
        // MakesObject accepts.
        piece.InsertObject(
            placed.offset,
            *MakeObject(placed.field.code, placed.field.argument, placed.field.parameters, style),
            style);
    }
    return piece;
}

void SVexMessageEdit::InsertMergeText(std::string_view message) {
    GetEngine().Insert(PieceOf(message, nullptr));
    Refresh();
}

void SVexMessageEdit::AdjustInsertion(StyledText& piece) {
    const std::string& text = piece.Text();
    // Runs from the end backwards, so that a deletion moves only characters already examined.
    for (SInt32 at = piece.Length() - 1; at >= 0; --at)
        if (UInt8(text[size_t(at)]) == kObjectChar && piece.ObjectAt(at) == nullptr)
            piece.Delete(at, at + 1);
}

Handle SVexMessageEdit::GetData() const {
    return NewBlock(GetText());
}

Handle SVexMessageEdit::GetMergeText(SInt32 start, SInt32 end) const {
    const StyledText& content = GetEngine().Content();
    const std::string& text = content.Text();
    // Clamping end against the clamped start makes a reversed range empty: 8 to 3 in a text of 10
    // becomes 8 to 8.
    start = std::clamp(start, SInt32(0), content.Length());
    end = std::clamp(end, start, content.Length());
    std::string out;
    out.reserve(size_t(end - start));
    for (SInt32 at = start; at < end; ++at) {
        const EmbeddedObject* object =
            UInt8(text[size_t(at)]) == kObjectChar ? content.ObjectAt(at) : nullptr;
        // An object of another kind has no written field, so its single byte is copied as it
        // stands.
        if (object == nullptr || object->kind != kObjectKind) {
            out += text[size_t(at)];
            continue;
        }
        // Only a character inside the range counts, since one past end is not written after the
        // date. A following object shows here as the byte 1, which is no hexadecimal digit.
        const bool hexFollows = at + 1 < end && IsHexDigit(text[size_t(at) + 1]);
        AppendField(out, Decode(*object), hexFollows);
    }
    return NewBlock(out);
}

OSErr SVexMessageEdit::DrawObject(const Rect* frame, const EmbeddedObject& object) const {
    Str255 text{};
    MStringUtil::Convert(*GetField(object), text);
    StColorPenState keep;
    StPortTextState keepText;
    // The style comes from the object's own offset in the content, so the object passed must carry
    // its place in the text.
    SetPortStyle(GetEngine().Content().StyleAt(object.offset));
    RGBForeColor(&kFieldColor);
    MoveTo(frame->left, SInt16(frame->top + kTextDrop));
    DrawString(text);
    return noErr;
}

Boolean SVexMessageEdit::ObeyCommand(CommandT command, void* ioParam) {
    switch (command) {
    case cmd_Cut:
    case cmd_Copy:
        return CopyWithMergeText(command, ioParam);
    case cmd_Paste:
        return Paste(ioParam);
    default:
        return SWASTEEdit::ObeyCommand(command, ioParam);
    }
}

Boolean SVexMessageEdit::CopyWithMergeText(CommandT command, void* ioParam) {
    const TextEngine& engine = GetEngine();
    // Cutting needs an editable field, copying only a selectable one; without that or without a
    // selection no merge text is made and the base alone acts.
    const bool allowed = command == cmd_Cut ? IsEditable() : IsSelectable();
    // The range is written before a cut takes it away.
    Handle merge = allowed && engine.HasSelection()
                       ? GetMergeText(engine.SelStart(), engine.SelEnd())
                       : nullptr;
    const Boolean handled = SWASTEEdit::ObeyCommand(command, ioParam);
    if (merge != nullptr) {
        // The scrap is fetched after the base's command, because clearing the scrap makes earlier
        // references to it invalid.
        ScrapRef scrap = nullptr;
        // As with the base's text, a clipboard that refuses the flavour leaves it out.
        if (GetCurrentScrap(&scrap) == noErr)
            PutScrapFlavor(scrap, kMergeTextFlavor, kScrapFlavorMaskNone, GetHandleSize(merge),
                           *merge);
        DisposeHandle(merge);
    }
    return handled;
}

Boolean SVexMessageEdit::Paste(void* ioParam) {
    ScrapRef scrap = nullptr;
    Size size = 0;
    // Without merge text on the clipboard the base pastes as usual.
    if (!IsEditable() || GetCurrentScrap(&scrap) != noErr ||
        GetScrapFlavorSize(scrap, kMergeTextFlavor, &size) != noErr)
        return SWASTEEdit::ObeyCommand(cmd_Paste, ioParam);
    std::string mergeText(size_t(size), '\0');
    if (GetScrapFlavorData(scrap, kMergeTextFlavor, &size, mergeText.data()) != noErr)
        return SWASTEEdit::ObeyCommand(cmd_Paste, ioParam);
    // The call sets size to the number of bytes available, so the string is cut to that before it
    // is read.
    mergeText.resize(size_t(size));

    // The merge fields the text uses, as a text site reads them.
    SSite site(kTextSite, 0, APoint{0, 0}, 0, 0, 0, nullptr);
    Handle block = NewBlock(mergeText);
    SPasteTextAction::PasteTextIntoSite(site, block, false);
    DisposeHandle(block);
    // The count is checked before the engine is touched, so a refused paste leaves the text and
    // selection alone. It still answers true, as the command has been dealt with.
    SInt16 highest = -1;
    site.GetMergeInfo(highest);
    const SInt32 fields = mFields != nullptr ? SInt32(mFields->size()) : 0;
    if (highest > fields) {
        InitCursor();
        StopAlert(kTooManyFieldsAlert, nullptr);
        return true;
    }

    // The styled clipboard text may be absent or differ from the merge text; PieceOf then falls
    // back to the typing style.
    const auto styled = TextEngineClipboard::Get(GetEngine().TypingStyle());
    GetEngine().Insert(PieceOf(mergeText, styled ? &*styled : nullptr), TextEngine::Change::Paste);
    Redraw();
    UserChangedText();
    return true;
}
