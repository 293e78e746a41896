/*
 * Keeps a project's panels in a vector and translates between card faces and positions in it,
 * depending on the face count and on whether the type is multi-page. GetPanel and SetPanel ask
 * HasFace first and then FaceToIndex, while inserting and removing pages work on positions and
 * adjust the face count themselves. Static members hold the settings for new documents; the
 * constructor copies the year, month, colours and profile into the model. A model may have no
 * project type, and the methods that need one then fall back or report.
 */
#include "GUI/Sites/SQuilloryModel.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Application/UnitsRegistry/SUnitsRegistry.h"

#include "Platform/Core/BigEndian.h"

#include <algorithm>
#include <cstring>

SQuilloryModel::CardType SQuilloryModel::sNewCardType = 0;
HORef<MCMProfileRef> SQuilloryModel::sColorProfile = nullptr;
SQuilloryModel::Units SQuilloryModel::sNewDocUnits = SQuilloryModel::Inches;
SQuilloryModel::Month SQuilloryModel::sMonth = SQuilloryModel::September;
UInt16 SQuilloryModel::sYear = 2005;

const UInt8 SQuilloryModel::sCustomColors[kSiteColorCount] = {
    0x00, 0x00, 0x11, 0x11, 0x44, 0x44, 0x44, 0x56, 0x56, 0x56, 0x68, 0x68,
    0x68, 0x7A, 0x7A, 0x7A, 0x8C, 0x8C, 0x8C, 0x32, 0x32, 0x32, 0x00};

namespace {

constexpr const char* kSource = "GUI/Sites/SQuilloryModel";
constexpr int kNoProjectType = 408;
constexpr int kNoNewPage = 761;
constexpr double kLayoutUnitsPerInch = 256.0;
constexpr double kCentimetresPerInch = 2.54;

// The units registry's value is the model's units of new documents.
struct UnitsValueInstaller {
    // Runs while static objects are set up. Units pass between the two enumerations by cast, so
    // their values must agree.
    UnitsValueInstaller() {
        SUnitsRegistry::InstallUnitsValue(
            [] { return SUnitsRegistry::Units(SQuilloryModel::NewDocUnits()); },
            [](SUnitsRegistry::Units units) {
                SQuilloryModel::SetNewDocUnits(SQuilloryModel::Units(units));
            });
    }
} sUnitsValueInstaller;

} // namespace

// Makes one blank panel per face of the type; without a type the face count is 0 and there are no
// panels.
SQuilloryModel::SQuilloryModel(BlankPanelCode code, const char* fontName, const SModelType* type,
                               CardType cardType)
    : mDocType(type), mCardType(cardType),
      mFaceCount(type != nullptr ? UInt16(type->GetFaceCount()) : 0), mYear(sYear), mMonth(sMonth),
      mProfile(GetDefaultProfile()) {
    SUnitsRegistry::RegisterClient(this);
    SetCurrentFont(fontName);
    if (type != nullptr) {
        const UInt16 printingFlags = type->GetDefaultPrintingFlags();
        for (UInt32 index = 0; index < FaceCount(); ++index) {
            HORef<SPanel> panel = new SPanel(type->GetMask(), code, printingFlags);
            // The panel's constructor sets the layout size but not the source rectangle, which the
            // mapping needs.
            panel->SetSourceMap(GetDocMargin());
            mPanels.push_back(panel);
        }
    }
    UpdateEditState();
    std::memcpy(mCustomColors, sCustomColors, kSiteColorCount);
}

SQuilloryModel::~SQuilloryModel() {
    mPanels.clear();
}

void SQuilloryModel::ListenToMessage(MessageT, void*) {}

SPanel::BlankPanelCode SQuilloryModel::BlankPanelType() {
    return sNewDocUnits == Centimetres ? SPanel::kFirstMetricBlankPanel : SPanel::kFirstBlankPanel;
}

double SQuilloryModel::GetLayoutUnit() {
    // In centimetres the unit is 256 / 2.54, about 100.8 to the centimetre.
    return sNewDocUnits == Centimetres ? kLayoutUnitsPerInch / kCentimetresPerInch
                                       : kLayoutUnitsPerInch;
}

// One face means the front alone, two add the back, and four add both inside faces. The front is
// granted even when no panel exists, so a true answer does not promise a panel.
bool SQuilloryModel::HasFace(UInt32 face) const {
    if (IsMultiPageType()) return true;
    switch (face) {
    case kFront:
        return true;
    case kInsideLeft:
    case kInsideRight:
        return mFaceCount > 3;
    case kBack:
        return mFaceCount > 1;
    default:
        return false;
    }
}

UInt32 SQuilloryModel::FaceToIndex(UInt32 face) const {
    if (IsMultiPageType()) return UInt16(face);
    if (!HasFace(face)) return kNoIndex;
    // A two-face card stores its back directly after the front, at 1. Otherwise the face value
    // serves as the position.
    return face == kBack && mFaceCount == 2 ? 1 : face;
}

// The reverse of FaceToIndex. Except for the two-face case the count is not consulted, so HasFace
// may still refuse the face given here.
UInt32 SQuilloryModel::IndexToFace(UInt16 index) const {
    if (IsMultiPageType()) return index;
    switch (index) {
    case 0:
        return kFront;
    case 1:
        return mFaceCount == 2 ? kBack : kInsideLeft;
    case 2:
        return kInsideRight;
    case 3:
        return kBack;
    default:
        return kNoFace;
    }
}

bool SQuilloryModel::SetCardFace(UInt32 face) {
    const bool has = HasFace(face);
    // A refused face leaves the current one as it was.
    if (has) mCardFace = face;
    return has;
}

HORef<SPanel> SQuilloryModel::PanelAt(UInt32 index) const {
    return index < mPanels.size() ? mPanels[index] : HORef<SPanel>(nullptr);
}

HORef<SPanel> SQuilloryModel::GetPanel(UInt32 face) {
    if (!HasFace(face)) return nullptr;
    HORef<SPanel> panel = PanelAt(FaceToIndex(face));
    // The panel learns its model here, when it is fetched, and not when it is added. SPanel::Draw
    // leaves out the disc guides while that pointer is null.
    if (panel != nullptr) panel->SetModelPtr(this);
    return panel;
}

void SQuilloryModel::SetPanel(UInt32 face, const HORef<SPanel>& panel) {
    if (!HasFace(face)) return;
    const UInt32 index = FaceToIndex(face);
    // SetPanel only replaces an existing slot; it does not grow the vector. A face the card lacks
    // is ignored, but a face without a slot is reported.
    if (index >= mPanels.size()) {
        CReportError::ReportError(kSource, __LINE__);
        return;
    }
    mPanels[index] = panel;
}

void SQuilloryModel::SetFaceCount(UInt16 count) {
    mFaceCount = count;
    // Growing adds null slots and shrinking drops the last panels, so code that walks the panels
    // must expect null.
    mPanels.resize(count, HORef<SPanel>(nullptr));
}

// The face count stays as it is, unlike in InsertPanel.
void SQuilloryModel::AddPanel(const HORef<SPanel>& panel) {
    try {
        mPanels.push_back(panel);
    } catch (...) {
        CReportError::ReportError(kSource, __LINE__);
    }
}

// Puts a blank page after the given one: index 1 of three pages places it at position 2 and
// answers 2.
UInt32 SQuilloryModel::InsertPanel(UInt32 index) {
    try {
        // The number thrown is caught below and passed on in the error report.
        if (mDocType == nullptr) throw int(kNoNewPage);
        // The size follows the units set for new documents at this moment, unless the multi-page
        // size below replaces it.
        HORef<SPanel> panel =
            new SPanel(mDocType->GetMask(), BlankPanelType(), mDocType->GetDefaultPrintingFlags());
        if (panel == nullptr) throw int(kNoNewPage);
        if (mMultiWidth != 0 && mMultiHeight != 0) {
            panel->SetLayoutWidth(mMultiWidth);
            panel->SetLayoutHeight(mMultiHeight);
        }
        // Must follow the size change, because the source rectangle is worked out from the layout
        // size.
        panel->SetSourceMap(GetDocMargin());
        // An index past the last page appends: with three pages, 5 gives position 3.
        const UInt32 at = std::min<UInt32>(index + 1, UInt32(mPanels.size()));
        mPanels.insert(mPanels.begin() + long(at), panel);
        ++mFaceCount;
    } catch (int error) {
        CReportError::ReportError(kSource, __LINE__, UInt32(error));
    } catch (...) {
        CReportError::ReportError(kSource, __LINE__);
    }
    return index + 1;
}

UInt32 SQuilloryModel::RemovePanel(UInt32 index) {
    // The first page cannot be removed, which also means the answer below, the page before the
    // removed one, exists.
    if (mPanels.empty() || index == 0) return index;
    // An index past the pages removes nothing.
    if (index >= mPanels.size()) {
        CReportError::ReportError(kSource, __LINE__);
        return index;
    }
    mPanels.erase(mPanels.begin() + long(index));
    if (mFaceCount > 1) --mFaceCount;
    return index - 1;
}

UInt32 SQuilloryModel::GetPanelIndex(const SPanel* panel) const {
    // Answers count from 1 so that 0 can mean not found. Take 1 off before using one as a
    // position, as for RemovePanel.
    for (size_t i = 0; i < mPanels.size(); ++i)
        if (mPanels[i] == panel) return UInt32(i + 1);
    return 0;
}

UInt32 SQuilloryModel::GetPanelIndexFromDrawerId(UInt32 drawerId) const {
    // A panel starts with drawer id 0, so a search for 0 finds the first panel that has not been
    // given one.
    for (size_t i = 0; i < mPanels.size(); ++i)
        if (mPanels[i] != nullptr && mPanels[i]->GetDrawerId() == drawerId) return UInt32(i + 1);
    return 0;
}

SInt16 SQuilloryModel::GetDocMargin() const {
    return mDocType != nullptr ? mDocType->GetMargin() : 0;
}

bool SQuilloryModel::IsMultiPageType() const {
    if (mDocType == nullptr) {
        // Without a type the model is treated as a card with faces. Since HasFace and the index
        // conversions ask here, each such call makes a report.
        CReportError::ReportError(kSource, __LINE__, kNoProjectType);
        return false;
    }
    return mDocType->IsMultiPage();
}

SInt32 SQuilloryModel::GetLayoutScale() const {
    return mDocType != nullptr ? mDocType->GetLayoutScale(mCardType) : 1;
}

bool SQuilloryModel::ValidAspectRatio(UInt16 width, UInt16 height, CardType cardType) {
    // The front panel's size is the reference the proposed size is held against.
    const HORef<SPanel> front = GetPanel(kFront);
    if (mDocType == nullptr || front == nullptr) return false;
    return mDocType->ValidAspectRatio(width, height, double(front->LayoutWidth()),
                                      double(front->LayoutHeight()), cardType);
}

// Count is the number of pairs, not bytes: each is a big-endian width and height, so 04 00 05 00
// means 1024 by 1280. The first pair that fits ends the search; a count of 0 gives false.
bool SQuilloryModel::ValidAspectRatio(const void* pairs, SInt32 count, CardType cardType) {
    const UInt8* bytes = static_cast<const UInt8*>(pairs);
    for (SInt32 i = 0; i < count; ++i, bytes += 4)
        if (ValidAspectRatio(ReadBE16(bytes), ReadBE16(bytes + 2), cardType)) return true;
    return false;
}

SInt16 SQuilloryModel::GetPPRID() const {
    // A nonzero background of the model's own wins over the type's; with neither the answer is 0.
    if (mPreviewBackground != 0 || mDocType == nullptr) return mPreviewBackground;
    return mDocType->GetPreviewBackground();
}

bool SQuilloryModel::IsMonochrome() {
    return std::all_of(mPanels.begin(), mPanels.end(), [](const HORef<SPanel>& panel) {
        // An empty slot does not spoil the answer, and a model with no panels counts as
        // monochrome.
        return panel == nullptr || panel->IsMonochrome();
    });
}

void SQuilloryModel::SetMonochrome() {
    for (const HORef<SPanel>& panel : mPanels)
        if (panel != nullptr) panel->SetMonochrome();
}

void SQuilloryModel::ClearMonochrome() {
    for (const HORef<SPanel>& panel : mPanels)
        if (panel != nullptr) panel->ClearMonochrome();
}

void SQuilloryModel::SetCurrentFont(const char* name) {
    // Null gives an empty name, and a long one is cut to leave room for the closing zero.
    const size_t length = name != nullptr ? strnlen(name, kSiteFontNameSize - 1) : 0;
    std::memcpy(mCurrentFont, name != nullptr ? name : "", length);
    mCurrentFont[length] = 0;
}

void SQuilloryModel::SetDraftMode(UInt8 mode) {
    mDraftMode = mode;
    // Only mode 1 selects the draft colours; other values are stored but draw as normal.
    mColorModel = mode == 1 ? Draft : Normal;
}

// Folds only a to z, whatever the locale, and neither string may be null. "Ab" against "aC" gives
// -1, the distance from B to C. When one string is the start of the other, the shorter comes
// first.
int SQuilloryModel::stricmp(const char* a, const char* b) {
    const auto upper = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    for (; *a != 0 && *b != 0; ++a, ++b) {
        // Going through unsigned char keeps bytes above 127 positive, so they sort after the ASCII
        // letters.
        const int ca = upper(static_cast<unsigned char>(*a));
        const int cb = upper(static_cast<unsigned char>(*b));
        if (ca != cb) return ca - cb;
    }
    if (*a == 0 && *b == 0) return 0;
    return *a == 0 ? -1 : 1;
}
