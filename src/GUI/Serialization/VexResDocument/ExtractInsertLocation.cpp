/*
 * Turns the optional insertion parameter of an Apple event into a container, a position and a
 * target object. The parameter is fetched with a wildcard type, so the code can branch on what was
 * really sent. Both branches that name an object go through Resolved, which gives a model object
 * or throws, so a caller that gets no target knows that no location was given.
 */
#include "GUI/Serialization/VexResDocument/ExtractInsertLocation.h"

#include "Platform/AppleEvents/AEObjects.h"
#include "Platform/Core/LException.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/LModelObject.h"
#include "Platform/Framework/StAEDescriptor.h"

namespace {

LModelObject* Resolved(const AEDesc& specifier) {
    StAEDescriptor token;
    LModelDirector::Resolve(specifier, token);
    LModelObject* object = LModelObject::GetModelFromToken(token);
    if (object == nullptr) LException::Throw(errAENoSuchObject);
    return object;
}

} // namespace

LModelObject* ExtractInsertLocation(const AppleEvent& event, DescType& outPosition,
                                    LModelObject*& outTarget) {
    // The plain specifier branch at the end relies on this position; the other branches overwrite
    // it.
    outPosition = kAEReplace;
    outTarget = nullptr;
    StAEDescriptor location;
    const OSErr err = AEGetParamDesc(&event, keyAEInsertHere, typeWildCard, &location);
    if (err == errAEDescNotFound || (err == noErr && location.Type() == typeNull)) {
        outPosition = kAEBeginning;
        return nullptr;
    }
    LException::ThrowIfOSErr(err);
    if (location.Type() == typeInsertionLoc) {
        StAEDescriptor record, object;
        LException::ThrowIfOSErr(AECoerceDesc(&location.Get(), typeAERecord, &record));
        DescType type = 0;
        Size size = 0;
        LException::ThrowIfOSErr(AEGetKeyPtr(&record.Get(), keyAEPosition, typeEnumerated, &type,
                                             &outPosition, sizeof outPosition, &size));
        LException::ThrowIfOSErr(AEGetKeyDesc(&record.Get(), keyAEObject, typeWildCard, &object));
        outTarget = Resolved(object.Get());
        if (outPosition == kAEBeginning || outPosition == kAEEnd) return outTarget;
        // The other positions name a sibling: for "before entry 3" the target is entry 3 and the
        // container is the object that holds it.
        return outTarget->GetSuperModel();
    }
    outTarget = Resolved(location.Get());
    LModelObject* container = outTarget->GetSuperModel();
    return container != nullptr ? container : LModelObject::GetDefaultModel();
}
