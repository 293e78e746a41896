/*
 * Gives the nodes of a preview table their captions and layout thumbnails. A caption is the node's
 * name, followed where possible by a second line with the layout's size. To get that size the
 * layout is resolved through a reference to its node, brought to a legal fold, measured on its
 * first panel and formatted into a template from the string resources. Any failure on that path is
 * thrown and ends in AddCaption, which falls back to the name alone.
 */
#include "GUI/FileCommands/PreviewTable/SCategoryPreviewTable.h"

#include "GUI/FileCommands/CardFold/SCardFoldDialog.h"
#include "GUI/FileCommands/PreviewTable/SLayoutThumbnailProperty.h"
#include "GUI/GraphicsTable/SCollectionLayout.h"
#include "GUI/GraphicsTable/SLayoutCollection.h"
#include "GUI/GraphicsTable/STextProperty.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"
#include "Toolbox/MAERecord.h"
#include "Toolbox/MNumFormatString.h"
#include "Toolbox/MNumberParts.h"
#include "Toolbox/MStr.h"

namespace {

constexpr SInt16 kNotationPartsID = 200;
constexpr ResType kNumberPartsType = FourCC("NoPt");

using Text = MStr<unsigned char[256]>;

// The card type of new projects, put back when the caption is made.
class StNewCardType {
public:
    // Changes a setting shared by all models, so it is held only while a layout is being resolved;
    // the destructor restores it even when that throws.
    explicit StNewCardType(SQuilloryModel::CardType type) : mSaved(SQuilloryModel::NewCardType()) {
        SQuilloryModel::SetNewCardType(type);
    }
    ~StNewCardType() { SQuilloryModel::SetNewCardType(mSaved); }
    StNewCardType(const StNewCardType&) = delete;
    StNewCardType& operator=(const StNewCardType&) = delete;

private:
    SQuilloryModel::CardType mSaved;
};

HORef<SQuilloryModel> ResolveLayout(const SCollectionNode& node) {
    MAERecord reference(nullptr, 0);
    node.MakeReference(reference);
    const StNewCardType firstFold(0);
    HORef<SQuilloryModel> model = SLayoutCollection::SResolveReference(reference, nullptr);
    // A model without panels is refused here, which is what lets SizeText take the first panel
    // without checking.
    if (model == nullptr || model->Panels().empty()) LException::Throw(err_NilPointer);
    return model;
}

void FormatNumber(unsigned char* out, double value, const unsigned char* format,
                  const NumberParts& parts) {
    const MNumFormatString formatted(format, parts, kNotationPartsID, kNumberPartsType);
    Float80 extended;
    MNumFormatString::DoubleToExtended(value, extended);
    // A number that cannot be formatted is thrown as an error, so the caption loses its whole size
    // line rather than showing half of one.
    if (formatted.ExtendedToString(extended, parts, out) != fFormatOK) LException::Throw(paramErr);
}

// The layout's size in the units of new projects, filled into its template.
Text SizeText(const SCollectionNode& node) {
    const bool metric = SQuilloryModel::NewDocUnits() == SQuilloryModel::Centimetres;
    Text text(SCategoryPreviewTable::kCaptionStringsID,
              metric ? SCategoryPreviewTable::kMetricTemplateIndex
                     : SCategoryPreviewTable::kInchTemplateIndex);
    HORef<SQuilloryModel> model = ResolveLayout(node);
    // Done before measuring, so that the size shown is that of the layout after this call.
    SCardFoldDialog::KeepToLegalFold(*model, SCardFoldDialog::kCardSizesID,
                                     SCardFoldDialog::kCardSizesType);
    const HORef<SPanel>& panel = model->Panels().front();
    // Dividing by the scale times the layout unit turns the panel's size into caption units: if
    // the product is 36, a width of 180 shows as 5.
    const double unit = double(model->GetLayoutScale()) * SQuilloryModel::GetLayoutUnit();
    // Written as a negation so that a NaN is refused along with zero and negative values, before
    // anything is divided by it.
    if (!(unit > 0)) LException::Throw(paramErr);

    Str255 format = {};
    GetIndString(format, SCategoryPreviewTable::kCaptionStringsID,
                 SCategoryPreviewTable::kNumberFormatIndex);
    const MNumberParts parts(smCurrentScript);
    Str255 width = {}, height = {};
    FormatNumber(width, panel->LayoutWidth() / unit, format, parts);
    FormatNumber(height, panel->LayoutHeight() / unit, format, parts);
    const Text widthKey(SCategoryPreviewTable::kCaptionStringsID,
                        SCategoryPreviewTable::kWidthKeyIndex);
    const Text heightKey(SCategoryPreviewTable::kCaptionStringsID,
                         SCategoryPreviewTable::kHeightKeyIndex);
    // The keys are themselves read from the string resources, so template and keys must agree
    // there for the numbers to appear.
    text.Replace(width, widthKey.AsPascalString());
    text.Replace(height, heightKey.AsPascalString());
    return text;
}

} // namespace

void SCategoryPreviewTable::AddCaption(SCollectionNode** node) {
    unsigned char name[256];
    (*node)->GetDescriptor(name);
    Text caption(name);
    try {
        const Text size = SizeText(**node);
        caption += "\r";
        caption += size.AsPascalString();
    } catch (...) {
        // A layout that cannot be read, or a caption past 255 characters, keeps the bare name.
        caption = name;
    }
    new STextProperty(*node, kCaptionKey, caption.AsPascalString());
}

void SCategoryPreviewTable::AddThumbnail(std::vector<SCollectionNode*>::const_iterator item,
                                         SThumbnailProperty::ThumbCode code) {
    // The cast gives null for a node that is not a layout, and such a node gets no thumbnail here.
    if (dynamic_cast<SCollectionLayout*>(*item) != nullptr)
        new SLayoutThumbnailProperty(*item, code);
}
