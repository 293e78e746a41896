// The project document as a scripting object: its properties, its panels as elements of class
// 'Cpnl' and its whole sheet size.

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/StAEDescriptor.h"

namespace {

// Answers scripting requests about the document from the model in its pane, and leaves properties
// and element classes it doesn't handle, or properties asked for while there is no model, to
// LSingleDoc. Panels are addressed by a position from 1, which the model's IndexToFace maps from a
// zero-based index to a face. Tokens for panels are made from model objects reached through the
// function pointers in sPanelModels, which have to be set before a panel can be handed out.
constexpr const char* kLogSource = "GUI/Document/SQuilloryDocScripting";

constexpr DescType kReadOnly = FourCC("Prdo");
constexpr DescType kCardFold = FourCC("layf");
constexpr DescType kMonth = FourCC("laym");
constexpr DescType kYear = FourCC("layy");
constexpr DescType kFaceCount = FourCC("Pfct");
constexpr DescType kPreviewBackground = FourCC("Ppvi");
constexpr DescType kUSLetter = FourCC("Pusl");
constexpr DescType kA4 = FourCC("Pafr");
constexpr DescType kPanelClass = FourCC("Cpnl");

[[noreturn]] void NoSuchObject() {
    LException::Throw(errAENoSuchObject);
}

// Copies sizeof value bytes into the descriptor, so T must have the width that the type code
// promises: SInt16 with typeSInt16, SInt32 with typeSInt32. Callers name T outright to keep an
// argument's own type from deciding it.
template <class T> void Put(DescType type, T value, AEDesc& out) {
    LException::ThrowIfOSErr(AECreateDesc(type, &value, sizeof value, &out));
}

void PutBoolean(bool value, AEDesc& out) {
    Put<Boolean>(typeBoolean, value ? 1 : 0, out);
}

} // namespace

// A property that doesn't apply, such as the month of a project that is no calendar, throws
// errAENoSuchObject and writes no descriptor.
void SQuilloryDoc::GetAEProperty(DescType property, const AEDesc& requestedType,
                                 AEDesc& outPropertyDesc) const {
    const HORef<SQuilloryModel> model = mPane != nullptr ? mPane->Model() : nullptr;
    if (model == nullptr)
        return LSingleDoc::GetAEProperty(property, requestedType, outPropertyDesc);
    const SModelType* type = model->GetDocType();
    const bool calendar = type != nullptr && type->IsCalendar();
    switch (property) {
    case kReadOnly:
        return PutBoolean(model->GetReadOnly(), outPropertyDesc);
    case kCardFold:
        // The table has a fold for each card type the model knows; any other has no fold.
        if (model->FaceCount() < 2 || model->GetCardType() >= std::size(sAEFoldMap)) NoSuchObject();
        return Put<UInt32>(typeEnumerated, CardType2AECardFold(model->GetCardType()),
                           outPropertyDesc);
    case kMonth:
        if (!calendar) NoSuchObject();
        return Put<SInt16>(typeSInt16, SInt16(model->GetMonth()), outPropertyDesc);
    case kYear:
        if (!calendar) NoSuchObject();
        return Put<SInt32>(typeSInt32, model->GetYear(), outPropertyDesc);
    case kFaceCount:
        return Put<SInt16>(typeSInt16, SInt16(model->FaceCount()), outPropertyDesc);
    case kPreviewBackground:
        return Put<SInt16>(typeSInt16, model->GetPPRID(), outPropertyDesc);
    case kUSLetter:
    case kA4: {
        SInt32 width = 0, height = 0;
        // Without a panel both sizes stay 0, which matches neither sheet, so the answer is false.
        GetDocumentSize(width, height);
        // Integer division leaves a tolerance. For the first sheet a width of 2176 to 2201 passes
        // (21760 / 256 = 85, 22010 / 256 = 85) and a height of 2816 to 2841; for the second, 2110
        // to 2119 by 2990 to 2999.
        const bool sheet = property == kUSLetter
                               ? (width * 10) / 256 == 85 && (height * 10) / 256 == 110
                               : width / 10 == 211 && height / 10 == 299;
        return PutBoolean(sheet, outPropertyDesc);
    }
    default:
        return LSingleDoc::GetAEProperty(property, requestedType, outPropertyDesc);
    }
}

// The preview background is the one property set here. The value is coerced, checked for size and
// copied out before the model is touched, so a value that can't become a 16-bit number throws and
// changes nothing.
void SQuilloryDoc::SetAEProperty(DescType property, const AEDesc& value, AEDesc& outAEReply) {
    const HORef<SQuilloryModel> model = mPane != nullptr ? mPane->Model() : nullptr;
    if (property != kPreviewBackground || model == nullptr)
        return LSingleDoc::SetAEProperty(property, value, outAEReply);
    StAEDescriptor number;
    LException::ThrowIfOSErr(AECoerceDesc(&value, typeSInt16, &number));
    SInt16 id = 0;
    if (AEGetDescDataSize(&number.Get()) != Size(sizeof id)) LException::Throw(errAECoercionFail);
    LException::ThrowIfOSErr(AEGetDescData(&number.Get(), &id, sizeof id));
    model->SetPPRID(id);
}

// Answers with a plain yes or no where GetAEProperty would throw, for instance false for the card
// fold of a project with fewer than two faces.
bool SQuilloryDoc::AEPropertyExists(DescType property) const {
    const HORef<SQuilloryModel> model = mPane != nullptr ? mPane->Model() : nullptr;
    if (model == nullptr) return LSingleDoc::AEPropertyExists(property);
    switch (property) {
    case kReadOnly:
    case kFaceCount:
        return true;
    case kCardFold:
        return model->FaceCount() >= 2;
    case kMonth:
    case kYear:
        return model->GetDocType() != nullptr && model->GetDocType()->IsCalendar();
    default:
        return LSingleDoc::AEPropertyExists(property);
    }
}

// Without a model there are no panels, so the count is 0 and not an error.
SInt32 SQuilloryDoc::CountSubModels(DescType modelID) const {
    if (modelID != kPanelClass) return LSingleDoc::CountSubModels(modelID);
    const HORef<SQuilloryModel> model = mPane != nullptr ? mPane->Model() : nullptr;
    return model != nullptr ? model->FaceCount() : 0;
}

// The upper bound keeps position - 1 within 16 bits: 0x10000 gives index 65535, and one more would
// wrap to 0 and answer the first panel.
void SQuilloryDoc::GetSubModelByPosition(DescType modelID, SInt32 position,
                                         AEDesc& outToken) const {
    if (modelID != kPanelClass)
        return LSingleDoc::GetSubModelByPosition(modelID, position, outToken);
    const HORef<SQuilloryModel> model = mPane != nullptr ? mPane->Model() : nullptr;
    // A position past the faces is logged and answers no token: the framework then reports
    // the missing object.
    if (model == nullptr || position < 1 || position > 0x10000) {
        CReportError::ReportError(kLogSource, __LINE__);
        return;
    }
    const UInt32 face = model->IndexToFace(UInt16(position - 1));
    // HasFace is asked first, so GetPanel is called only for a face the model has.
    const HORef<SPanel> panel = model->HasFace(face) ? model->GetPanel(face) : nullptr;
    if (panel == nullptr) {
        CReportError::ReportError(kLogSource, __LINE__);
        return;
    }
    GetPanelModelFromPanel(panel, outToken);
}

// The reverse of GetSubModelByPosition: walks the same indexes until one leads to the object's
// panel, then adds 1, so index 0 is position 1. An object with no panel, or one whose panel isn't
// found, throws errAENoSuchObject.
SInt32 SQuilloryDoc::GetPositionOfSubModel(DescType modelID, const LModelObject* subModel) const {
    if (modelID != kPanelClass) return LSingleDoc::GetPositionOfSubModel(modelID, subModel);
    const HORef<SQuilloryModel> model = mPane != nullptr ? mPane->Model() : nullptr;
    const HORef<SPanel> panel = subModel != nullptr && sPanelModels.panelOf != nullptr
                                    ? sPanelModels.panelOf(*subModel)
                                    : nullptr;
    if (model == nullptr || panel == nullptr) NoSuchObject();
    for (UInt16 index = 0; index < model->FaceCount(); ++index) {
        const UInt32 face = model->IndexToFace(index);
        if (model->HasFace(face) && model->GetPanel(face) == panel) return SInt32(index) + 1;
    }
    NoSuchObject();
}

// Looks for an object already standing for the panel before making one, so repeated requests don't
// add a second object when the first is among the submodels.
void SQuilloryDoc::GetPanelModelFromPanel(const HORef<SPanel>& panel, AEDesc& outToken) const {
    if (sPanelModels.make == nullptr || sPanelModels.panelOf == nullptr || panel == nullptr)
        NoSuchObject();
    const TArray<LModelObject*>& subs = GetSubModels();
    // The array counts from 1. The kind is tested first, so panelOf is given only panel objects.
    for (ArrayIndexT i = 1; i <= ArrayIndexT(subs.GetCount()); ++i)
        if (subs[i]->GetModelKind() == kPanelClass && sPanelModels.panelOf(*subs[i]) == panel)
            return PutInToken(subs[i], outToken);
    // The cast is needed because make takes a document it may change, while this method is const.
    PutInToken(sPanelModels.make(*const_cast<SQuilloryDoc*>(this), panel), outToken);
}

// Sizes the whole sheet from the first panel; both results are 0 when there is none. A label grid
// of two or more cells is measured from its margins, cells and gaps, otherwise the card type
// decides.
void SQuilloryDoc::GetDocumentSize(SInt32& outWidth, SInt32& outHeight) const {
    outWidth = outHeight = 0;
    const HORef<SQuilloryModel> model = mPane != nullptr ? mPane->Model() : nullptr;
    if (model == nullptr || model->Panels().empty() || model->Panels()[0] == nullptr) return;
    const SPanel& panel = *model->Panels()[0];
    const SInt32 w = panel.LayoutWidth();
    const SInt32 h = panel.LayoutHeight();
    LabelSpecFormat spec;
    panel.GetLabelSpec(spec);
    // Every sum in 32 bits: a large sheet overflows the 16-bit fields it is made of.
    if (SInt32(spec.rows) * SInt32(spec.columns) >= 2) {
        // Each column brings its gap: margins of 100 and 100, three columns of 600 and a gap of 50
        // give 200 + 3 * 650 = 2150.
        outWidth = SInt32(spec.leftMargin) + SInt32(spec.rightMargin) +
                   SInt32(spec.columns) * (w + SInt32(spec.horizontalGap));
        outHeight = SInt32(spec.topMargin) + SInt32(spec.bottomMargin) +
                    SInt32(spec.rows) * (h + SInt32(spec.verticalGap));
        return;
    }
    // For a panel of 100 by 200, type 2 gives 200 by 100, type 4 gives 200 by 200, type 5 gives
    // 100 by 400, and the rest keep 100 by 200.
    switch (model->GetCardType()) {
    case 2:
        outWidth = h;
        outHeight = w;
        break;
    case 4:
        outWidth = h;
        outHeight = 2 * w;
        break;
    case 5:
        outWidth = w;
        outHeight = 2 * h;
        break;
    default:
        outWidth = w;
        outHeight = h;
        break;
    }
}
