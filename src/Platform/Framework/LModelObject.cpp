/*
 * Implements a containment tree of objects that answer Apple events, plus two process-wide
 * registries: live objects, used to vet pointers taken from tokens, and lazy objects awaiting
 * deletion. The constructors, SetSuperModel, SetLaziness and the destructor keep the tree and both
 * registries in step. An event enters at HandleAppleEvent, which picks a handler by number;
 * objects named in results leave as specifiers, which MakeSpecifier builds by walking up towards
 * the default model. Failures leave as LException carrying an Apple Event Manager code.
 */
#include "Platform/Framework/LModelObject.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/LModelProperty.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/Processes/Processes.h"

#include <cstring>
#include <set>
#include <string>

LModelObject* LModelObject::sDefaultModel = nullptr;

namespace {

// A function-local static is built on first use, so a model object constructed during static
// initialization already finds its registry.
std::set<const LModelObject*>& LiveObjects() {
    static std::set<const LModelObject*> live;
    return live;
}

TArray<LModelObject*>& LazyObjects() {
    static TArray<LModelObject*> lazy;
    return lazy;
}

// Being [[noreturn]], this can end a function that returns a value with no return after it.
[[noreturn]] void NoSuchObject() {
    LException::Throw(errAENoSuchObject);
}

// The descriptor's data coerced to the type, as bytes; false when it does not coerce.
bool CoercedBytes(const AEDesc& desc, DescType type, std::string& bytes) {
    StAEDescriptor coerced;
    if (AECoerceDesc(&desc, type, &coerced) != noErr) return false;
    bytes.assign(size_t(AEGetDescDataSize(&coerced)), '\0');
    return AEGetDescData(&coerced, bytes.data(), Size(bytes.size())) == noErr;
}

// The class of elements that a count or create event names.
DescType ElementClass(const AppleEvent& event) {
    DescType elemClass = 0, type;
    Size size;
    LException::ThrowIfOSErr(AEGetParamPtr(&event, keyAEObjectClass, typeType, &type, &elemClass,
                                           sizeof elemClass, &size));
    return elemClass;
}

// The result of comparing a with b by the operator, from their three-way order.
bool Ordered(DescType op, int order) {
    // The sign of the order is all that counts, so a raw std::string::compare result will do.
    switch (op) {
    case FourCC("=   "):
        return order == 0;
    case FourCC("<   "):
        return order < 0;
    case FourCC(">   "):
        return order > 0;
    case FourCC("<=  "):
        return order <= 0;
    case FourCC(">=  "):
        return order >= 0;
    default:
        LException::Throw(errAEEventNotHandled);
    }
}

} // namespace

LModelObject::LModelObject() {
    LiveObjects().insert(this);
}

LModelObject::LModelObject(LModelObject* superModel, DescType kind) : mModelKind(kind) {
    LiveObjects().insert(this);
    SetSuperModel(superModel);
}

LModelObject::~LModelObject() {
    LModelObject* sub = nullptr;
    // Deleting the last sub model makes its destructor call SetSuperModel(nullptr), which takes it
    // off this list, so the count falls from, say, 3 to 0 and the fetch at index 0 then fails. The
    // sub models must go first, while this object's list still exists.
    while (mSubModels.FetchItemAt(ArrayIndexT(mSubModels.GetCount()), sub))
        delete sub;
    // Inside a destructor the virtual call runs this class's version, not a subclass's override.
    SetSuperModel(nullptr);
    SetLaziness(false);
    if (sDefaultModel == this) sDefaultModel = nullptr;
    if (sStreamingModel == this) sStreamingModel = nullptr;
    LiveObjects().erase(this);
}

void LModelObject::SetSuperModel(LModelObject* superModel) {
    // Setting the same super model again moves the object to the end of its list.
    if (mSuperModel) mSuperModel->mSubModels.Remove(this);
    mSuperModel = superModel;
    if (mSuperModel) mSuperModel->mSubModels.AddItem(this);
}

bool LModelObject::MoveSubModelTo(LModelObject* subModel, ArrayIndexT index) {
    if (subModel == nullptr || subModel->mSuperModel != this) return false;
    mSubModels.Remove(subModel);
    const ArrayIndexT count = ArrayIndexT(mSubModels.GetCount());
    // The index applies to the list after the removal: with A, B, C, moving A to 2 gives B, A, C,
    // and an index above the remaining 2 puts it last.
    mSubModels.InsertItemsAt(1, index < 1 ? 1 : index > count ? count + 1 : index, subModel);
    return true;
}

bool LModelObject::HasSubModel(const LModelObject* subModel) const {
    for (ArrayIndexT i = 1; i <= ArrayIndexT(mSubModels.GetCount()); ++i)
        if (mSubModels[i] == subModel) return true;
    return false;
}

void LModelObject::SetLaziness(bool lazy) {
    // The list changes only when the flag does, so an object is listed at most once.
    if (lazy && !mLazy) LazyObjects().AddItem(this);
    if (!lazy && mLazy) LazyObjects().Remove(this);
    mLazy = lazy;
}

void LModelObject::FinalizeLazies() {
    LModelObject* lazy = nullptr;
    // The destructor clears laziness and so unlists the object, which is why the first item is
    // fetched each time round. A lazy sub model deleted along with its super model has dropped out
    // of the list too, so it is not deleted twice.
    while (LazyObjects().FetchItemAt(index_First, lazy))
        delete lazy;
}

SInt32 LModelObject::CountSubModels(DescType modelID) const {
    if (!mUseSubModelList) return 0;
    SInt32 count = 0;
    for (ArrayIndexT i = 1; i <= ArrayIndexT(mSubModels.GetCount()); ++i)
        if (mSubModels[i]->GetModelKind() == modelID) ++count;
    return count;
}

void LModelObject::GetSubModelByPosition(DescType modelID, SInt32 position,
                                         AEDesc& outToken) const {
    // The position is counted down for matching kinds alone, as && skips the others: with kinds x,
    // y, x, position 2 of x drops to 1, passes y and reaches 0 at the third item. Position 0 steps
    // to -1 and finds nothing.
    if (mUseSubModelList)
        for (ArrayIndexT i = 1; i <= ArrayIndexT(mSubModels.GetCount()); ++i)
            if (mSubModels[i]->GetModelKind() == modelID && --position == 0)
                return PutInToken(mSubModels[i], outToken);
    NoSuchObject();
}

void LModelObject::GetSubModelByName(DescType modelID, ConstStr255Param name,
                                     AEDesc& outToken) const {
    if (mUseSubModelList)
        for (ArrayIndexT i = 1; i <= ArrayIndexT(mSubModels.GetCount()); ++i) {
            Str255 subName;
            LModelObject* sub = mSubModels[i];
            // Compares the length byte and then the characters, so case matters and a prefix does
            // not match. An empty name compares one byte and finds the first sub model of the kind
            // whose name is empty, as GetModelName leaves it by default.
            if (sub->GetModelKind() == modelID &&
                std::memcmp(sub->GetModelName(subName), name, size_t(name[0]) + 1) == 0)
                return PutInToken(sub, outToken);
        }
    NoSuchObject();
}

void LModelObject::GetSubModelByUniqueID(DescType, const AEDesc&, AEDesc&) const {
    NoSuchObject();
}

// Inverse of GetSubModelByPosition: it counts by the same rule, so the number put in a specifier
// leads back to the same object while the list is unchanged.
SInt32 LModelObject::GetPositionOfSubModel(DescType modelID, const LModelObject* subModel) const {
    SInt32 position = 0;
    if (mUseSubModelList)
        for (ArrayIndexT i = 1; i <= ArrayIndexT(mSubModels.GetCount()); ++i) {
            if (mSubModels[i]->GetModelKind() != modelID) continue;
            ++position;
            if (mSubModels[i] == subModel) return position;
        }
    NoSuchObject();
}

StringPtr LModelObject::GetModelName(Str255 outName) const {
    outName[0] = 0;
    return outName;
}

// The new property joins this object's sub models, hence the const_cast, and is lazy by default:
// FinalizeLazies deletes it, or this object's destructor if that comes first. The caller must not.
LModelObject* LModelObject::GetModelProperty(DescType property) const {
    return new LModelProperty(property, const_cast<LModelObject*>(this));
}

void LModelObject::GetAEProperty(DescType property, const AEDesc&, AEDesc& outPropertyDesc) const {
    switch (property) {
    case pClass:
        LException::ThrowIfOSErr(
            AECreateDesc(typeType, &mModelKind, sizeof mModelKind, &outPropertyDesc));
        break;
    case pContainer:
        if (mSuperModel == nullptr) NoSuchObject();
        // Gives the null descriptor when the container is the default model.
        mSuperModel->MakeSpecifier(outPropertyDesc);
        break;
    default:
        LException::Throw(errAEUnknownObjectType);
    }
}

void LModelObject::SetAEProperty(DescType property, const AEDesc&, AEDesc&) {
    LException::Throw(property == pClass || property == pContainer ? errAENotModifiable
                                                                   : errAEUnknownObjectType);
}

bool LModelObject::AEPropertyExists(DescType property) const {
    return property == pClass || property == pContainer;
}

void LModelObject::GetImportantAEProperties(AERecord& outRecord) const {
    LException::ThrowIfOSErr(
        AEPutKeyPtr(&outRecord, pClass, typeType, &mModelKind, sizeof mModelKind));
}

void LModelObject::HandleAppleEvent(const AppleEvent& event, AppleEvent& reply, AEDesc& outResult,
                                    SInt32 eventNumber) {
    switch (eventNumber) {
    case ae_GetData:
    case ae_GetDataSize:
        HandleGetData(event, outResult, eventNumber);
        break;
    case ae_SetData:
        HandleSetData(event, reply);
        break;
    case ae_CountElements: {
        SInt32 count = CountSubModels(ElementClass(event));
        LException::ThrowIfOSErr(AECreateDesc(typeSInt32, &count, sizeof count, &outResult));
        break;
    }
    case ae_CreateElement: {
        DescType elemClass = 0, type;
        Size size;
        LException::ThrowIfOSErr(AEGetParamPtr(&event, keyAEObjectClass, typeType, &type,
                                               &elemClass, sizeof elemClass, &size));
        // A null return leaves outResult untouched, as there is no object to name.
        if (LModelObject* made = HandleCreateElementEvent(elemClass, typeNull, this, event, reply))
            made->MakeSpecifier(outResult);
        break;
    }
    case ae_Delete:
        HandleDelete(reply, outResult);
        break;
    default:
        LException::Throw(errAEEventNotHandled);
    }
}

void LModelObject::HandleGetData(const AppleEvent&, AEDesc& outResult, SInt32 eventNumber) {
    MakeSpecifier(outResult);
    if (eventNumber != ae_GetDataSize) return;
    SInt32 size = AEGetDescDataSize(&outResult);
    // The specifier has to be disposed before its descriptor is reused for the size, or its data
    // would leak.
    AEDisposeDesc(&outResult);
    LException::ThrowIfOSErr(AECreateDesc(typeSInt32, &size, sizeof size, &outResult));
}

void LModelObject::HandleSetData(const AppleEvent&, AppleEvent&) {
    LException::Throw(errAENotModifiable);
}

LModelObject* LModelObject::HandleCreateElementEvent(DescType, DescType, LModelObject*,
                                                     const AppleEvent&, AppleEvent&) {
    LException::Throw(errAEEventNotHandled);
}

void LModelObject::HandleDelete(AppleEvent&, AEDesc&) {
    LException::Throw(errAEEventNotHandled);
}

bool LModelObject::CompareToDescriptor(DescType, const AEDesc&) const {
    LException::Throw(errAEEventNotHandled);
}

void LModelObject::MakeSpecifier(AEDesc& outSpecifier) const {
    AEInitializeDesc(&outSpecifier);
    // Ends the recursion up the tree and ensures that MakeSelfSpecifier, when called from here,
    // has a super model to ask.
    if (this == sDefaultModel || mSuperModel == nullptr) return;
    StAEDescriptor container;
    mSuperModel->MakeSpecifier(container);
    MakeSelfSpecifier(container, outSpecifier);
}

void LModelObject::MakeSelfSpecifier(AEDesc& container, AEDesc& outSpecifier) const {
    // Throws errAENoSuchObject when the super model's sub-model list is off, unless the super
    // model overrides GetPositionOfSubModel.
    SInt32 position = mSuperModel->GetPositionOfSubModel(mModelKind, this);
    StAEDescriptor key;
    LException::ThrowIfOSErr(CreateOffsetDescriptor(position, &key));
    // Passing false leaves both input descriptors undisposed: the container belongs to the caller
    // and the key to its StAEDescriptor.
    LException::ThrowIfOSErr(CreateObjSpecifier(mModelKind, &container, formAbsolutePosition, &key,
                                                false, &outSpecifier));
}

void LModelObject::SendSelfAE(AEEventClass eventClass, AEEventID eventID, bool execute) const {
    SendSelfAE(eventClass, eventID, 0, nullptr, execute);
}

void LModelObject::SendSelfAE(AEEventClass eventClass, AEEventID eventID, AEKeyword keyword,
                              const AEDesc* parameter, bool execute) const {
    ProcessSerialNumber self{0, kCurrentProcess};
    StAEDescriptor target, event, reply, specifier;
    LException::ThrowIfOSErr(AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target));
    LException::ThrowIfOSErr(AECreateAppleEvent(eventClass, eventID, &target, kAutoGenerateReturnID,
                                                kAnyTransactionID, &event));
    MakeSpecifier(specifier);
    // The default model or a detached object yields a null specifier; the event then goes without
    // a direct object, which the director gives to the default model.
    if (specifier.Type() != typeNull)
        LException::ThrowIfOSErr(AEPutParamDesc(&event, keyDirectObject, &specifier));
    if (parameter) LException::ThrowIfOSErr(AEPutParamDesc(&event, keyword, parameter));
    AESendMode mode = kAENoReply | kAECanInteract | (execute ? 0 : kAEDontExecute);
    LException::ThrowIfOSErr(
        AESend(&event, &reply, mode, kAENormalPriority, kAEDefaultTimeout, nullptr, nullptr));
}

void LModelObject::PutInToken(const LModelObject* model, AEDesc& outToken) {
    // The token holds the pointer's bytes, not the object, so it does not keep the object alive.
    LException::ThrowIfOSErr(AECreateDesc(typeModelToken, &model, sizeof model, &outToken));
}

LModelObject* LModelObject::GetModelFromToken(const AEDesc& token) {
    LModelObject* model = nullptr;
    if (token.descriptorType != typeModelToken || AEGetDescDataSize(&token) != sizeof model)
        NoSuchObject();
    AEGetDescData(&token, &model, sizeof model);
    // The pointer is looked up by value before anything dereferences it, since the object may have
    // been deleted after the token was made.
    if (LiveObjects().count(model) == 0) NoSuchObject();
    return model;
}

bool LModelObject::CompareDescriptors(const AEDesc& left, DescType comparisonOperator,
                                      const AEDesc& right) {
    std::string a, b;
    // Text on either side forces a text comparison: the text "10" sorts below 9 because '1'
    // precedes '9', whereas the numbers 10 and 9 compare as 10 > 9. Values that do not both coerce
    // to doubles are compared as text too.
    bool texts = left.descriptorType == typeChar || right.descriptorType == typeChar;
    if (!texts && CoercedBytes(left, typeIEEE64BitFloatingPoint, a) &&
        CoercedBytes(right, typeIEEE64BitFloatingPoint, b) && a.size() == sizeof(double) &&
        b.size() == sizeof(double)) {
        double x, y;
        std::memcpy(&x, a.data(), sizeof x);
        std::memcpy(&y, b.data(), sizeof y);
        // Two numbers accept just the five ordering operators; 'cont', 'bgwt' and 'ends' make
        // Ordered throw errAEEventNotHandled.
        return Ordered(comparisonOperator, x < y ? -1 : x > y ? 1 : 0);
    }
    if (!CoercedBytes(left, typeChar, a) || !CoercedBytes(right, typeChar, b))
        LException::Throw(errAECoercionFail);
    switch (comparisonOperator) {
    case FourCC("cont"):
        return a.find(b) != std::string::npos;
    case FourCC("bgwt"):
        // When a is shorter than b, the whole of a is compared and differs: "ab" does not begin
        // with "abc". An empty b matches.
        return a.compare(0, b.size(), b) == 0;
    case FourCC("ends"):
        // The size test comes first because the unsigned subtraction would wrap for a shorter a,
        // and compare would then throw std::out_of_range.
        return a.size() >= b.size() && a.compare(a.size() - b.size(), b.size(), b) == 0;
    default:
        return Ordered(comparisonOperator, a.compare(b));
    }
}
