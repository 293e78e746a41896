/*
 * Keeps a caption describing the selected site. A selection message leads to UpdateDescription,
 * where Describe reduces the site to a template index and a few strings, Fill puts those strings
 * in place of the keys in the template, and Show cuts the result to the caption's width and sets
 * it. Templates and keys come from the same string list, so the wording can change without
 * touching the code.
 */
#include "GUI/Attachments/Status/SSiteDescriptionAttachment.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/MemoryShims/MemoryShims.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SVexMessage.h"

#include "Platform/Core/LException.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/Fonts/PortTruncation.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/QDText.h"
#include "Platform/QuickDraw/StPortTextState.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"
#include "Platform/Text/TextUtils.h"
#include "Platform/Text/WordBreaks.h"
#include "Toolbox/MFileSpec.h"
#include "Toolbox/MNewHandle.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

// The first byte of a Pascal string is its length. An item that does not exist comes back as an
// empty string.
std::string Item(SInt16 listID, SInt16 index) {
    Str255 item = {};
    GetIndString(item, listID, index);
    return std::string(reinterpret_cast<const char*>(item + 1), item[0]);
}

std::string FirstWord(const std::string& text) {
    std::string word = text;
    OffsetTable offsets;
    // Looks up the word at offset 0; its end is the second offset of the first pair, so "Red barn"
    // becomes "Red". The length is capped because the call takes a 16-bit count.
    FindWordBreaks(word.data(), SInt16(std::min<std::size_t>(word.size(), 0x7FFF)), 0, true,
                   nullptr, offsets, smCurrentScript);
    word.resize(std::size_t(offsets[0].offSecond));
    return word;
}

// Every occurrence of the key by the substitute, through the platform's replacement; an empty
// key (a missing item) leaves the text.
void Replace(std::string& text, const std::string& key, const std::string& substitute) {
    if (key.empty()) return;
    Str255 keyString = {};
    // The length must fit one byte, so a key beyond 255 bytes is cut.
    keyString[0] = UInt8(std::min<std::size_t>(key.size(), 255));
    std::memcpy(keyString + 1, key.data(), keyString[0]);
    MNewHandle base(text.data(), SInt32(text.size()));
    MNewHandle substitution(substitute.data(), SInt32(substitute.size()));
    // ReplaceText edits the handle in place. Only negative results are errors; a key that does not
    // occur in the text is none.
    const SInt16 result = ReplaceText(base, substitution, keyString);
    if (result < 0) LException::Throw(result);
    // The size is read back from the handle, since the replacement may have made the text longer
    // or shorter.
    text.assign(*base, std::size_t(base.GetSize()));
}

// The caption's port (the current one while the caption has none) in the caption's font; the
// port and its text settings go back as they were.
class StCaptionFont {
public:
    explicit StCaptionFont(LPane& caption) {
        GetPort(&mSavedPort);
        if (GrafPtr port = caption.GetMacPort()) SetPort(port);
        GetPort(&mPort);
        if (mPort == nullptr) return;
        // Saved only after the port is chosen, because the text settings belong to the current
        // port. The colour is saved beside them, as the text traits may change it too.
        mText.emplace();
        GetForeColor(&mFore);
        const auto* traits = dynamic_cast<const LCaption*>(&caption);
        UTextTraits::SetPortTextTraits(traits != nullptr ? traits->GetTextTraitsID()
                                                         : kSystemTextTraits);
    }
    ~StCaptionFont() {
        if (mPort != nullptr) {
            // The settings go back into the port they came from, so that port is made current
            // first. Resetting mText restores them, and the caller's port returns last.
            SetPort(mPort);
            RGBForeColor(&mFore);
            mText.reset();
        }
        SetPort(mSavedPort);
    }
    StCaptionFont(const StCaptionFont&) = delete;
    StCaptionFont& operator=(const StCaptionFont&) = delete;

private:
    GrafPtr mSavedPort = nullptr;
    GrafPtr mPort = nullptr;
    // Optional, so that saving can wait for the port switch and restoring can come before the
    // switch back.
    std::optional<StPortTextState> mText;
    RGBColor mFore{0, 0, 0};
};

} // namespace

SSiteDescriptionAttachment::SSiteDescriptionAttachment(LPane* caption, SQuilloryPane* canvas,
                                                       SInt16 stringListID)
    : LAttachment(msg_Nothing), mCaption(caption), mCanvas(canvas), mStringListID(stringListID) {
    if (caption != nullptr) caption->AddAttachment(this, nullptr, true);
}

void SSiteDescriptionAttachment::ListenToMessage(MessageT message, void* ioParam) {
    // With this message ioParam points to the site reference; null is allowed and is described as
    // no selection.
    if (message == msg_SiteSelected) UpdateDescription(static_cast<HORef<SSite>*>(ioParam));
}

void SSiteDescriptionAttachment::UpdateDescription(HORef<SSite>* site) {
    if (mCaption == nullptr) return;
    // Both a null pointer and a reference that holds no site end up as null here.
    const SSite* selected = site != nullptr ? static_cast<SSite*>(*site) : nullptr;
    Show(Fill(Describe(selected)));
}

SSiteDescriptionAttachment::Description
SSiteDescriptionAttachment::Describe(const SSite* site) const {
    // No site, a site type not listed below and a text site without text all return this default
    // Description.
    Description description;
    if (site == nullptr) return description;
    switch (site->SiteType()) {
    case kGraphicSite:
    case kSymbolSite: {
        description.name = site->MiscGraphicName();
        const char* file = site->MiscGraphicFile();
        // One leading separator is dropped from the name shown.
        if (*file == MFileSpec::sPathSeperator) ++file;
        description.file = file;
        description.index = description.file.empty() ? kGraphicIndex : kGraphicFileIndex;
        break;
    }
    case kGroupSite:
        description.index = kGroupIndex;
        break;
    case kShapeSite:
        description.index = kShapeIndex;
        break;
    case kTextSite:
        // Leaves before CurrentText, so an empty text is not expanded.
        if (site->MiscMessageLength() == 0) break;
        description.name = CurrentText(*site);
        description.index = site->GetAllLabels() != 0 ? kAllLabelsTextIndex : kRecordsTextIndex;
        // Records count from 0 inside and from 1 for the reader: current record 0 of 5 gives "1"
        // and "5".
        description.record = std::to_string(site->GetCurrentRecord() + 1);
        description.recordCount = std::to_string(site->GetNumRecords());
        break;
    default:
        break;
    }
    return description;
}

// The current record's text with its merge fields shown by the document's field names.
std::string SSiteDescriptionAttachment::CurrentText(const SSite& site) const {
    // Stays null without a canvas or a model, and the expansion is then called without field
    // names.
    const MergeFieldList* fields = nullptr;
    if (mCanvas != nullptr && mCanvas->Model() != nullptr)
        fields = mCanvas->Model()->MergeInfo()->GetFieldNames();
    // The handle belongs to this method from here on, so it is freed both after the expansion and
    // when the expansion throws.
    Handle record = site.OrphanCurrentText();
    if (record == nullptr) return std::string();
    HARef<char> expanded(nullptr);
    try {
        expanded = SVexMessage::ExpandTextFields(record, fields);
    } catch (...) {
        GlobalFree(record);
        throw;
    }
    GlobalFree(record);
    // Read as a C string, so the text ends at the first zero byte.
    return expanded != nullptr ? std::string(&expanded[0]) : std::string();
}

std::string SSiteDescriptionAttachment::Fill(const Description& description) const {
    std::string text = Item(mStringListID, description.index);
    // The keys are replaced even without a name, so that a graphic of no name shows none
    // rather than its key.
    Replace(text, Item(mStringListID, kNameKeyIndex), FirstWord(description.name));
    Replace(text, Item(mStringListID, kFileKeyIndex), description.file);
    Replace(text, Item(mStringListID, kRecordKeyIndex), description.record);
    Replace(text, Item(mStringListID, kRecordCountKeyIndex), description.recordCount);
    return text;
}

void SSiteDescriptionAttachment::Show(std::string text) {
    Rect frame = {0, 0, 0, 0};
    mCaption->CalcLocalFrameRect(frame);
    const SInt16 width = SInt16(frame.right - frame.left);
    {
        // The caption's font is needed only for measuring. The block ends before the caption is
        // changed, so the caller's port is back by then.
        const StCaptionFont font(*mCaption);
        SInt16 length = SInt16(std::min<std::size_t>(text.size(), 0x7FFF));
        // Text exactly as wide as the frame is cut too: in a frame 200 wide, text of 200 pixels is
        // truncated to fit 199. TruncText lowers length, and the resize drops the rest.
        if (TextWidth(text.data(), 0, length) >= width)
            TruncText(SInt16(width - 1), text.data(), &length, truncEnd);
        text.resize(std::size_t(length));
    }
    Str255 description = {};
    // A descriptor holds at most 255 bytes, so longer text is cut here even if the frame has room.
    description[0] = UInt8(std::min<std::size_t>(text.size(), 255));
    std::memcpy(description + 1, text.data(), description[0]);
    Str255 shown = {};
    mCaption->GetDescriptor(shown);
    // The caption is set only when its text differs, which saves needless redrawing when the same
    // description comes again. The lengths are compared first, so memcmp runs over equal lengths.
    if (shown[0] != description[0] || std::memcmp(shown + 1, description + 1, shown[0]) != 0)
        mCaption->SetDescriptor(description);
}
