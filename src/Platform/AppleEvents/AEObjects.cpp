/*
 * Builds object specifiers, offsets and ranges out of ordinary descriptors. Specifiers and ranges
 * go through MakeRecord, which copies keyed parts into a temporary record and coerces that to the
 * final type. Since the parts are copied, the inputs stay the caller's unless disposeInputs is
 * set, and then they are disposed of on success and failure alike.
 */
#include "Platform/AppleEvents/AEObjects.h"

#include "Platform/Core/MacErrors.h"

#include <initializer_list>
#include <utility>

namespace {

// A record of the given type built from keyed descriptors.
OSErr MakeRecord(DescType type, std::initializer_list<std::pair<AEKeyword, const AEDesc*>> items,
                 AEDesc* result) {
    AERecord record;
    if (OSErr err = AECreateList(nullptr, 0, true, &record)) return err;
    OSErr err = noErr;
    // After the first error the remaining parts are skipped, and the record is still disposed of
    // below.
    for (const auto& [keyword, desc] : items)
        if (err == noErr) err = AEPutKeyDesc(&record, keyword, desc);
    if (err == noErr) err = AECoerceDesc(&record, type, result);
    AEDisposeDesc(&record);
    return err;
}

// Skips null pointers because it also runs when an argument is missing.
void DisposeIf(Boolean dispose, AEDesc* a, AEDesc* b) {
    if (!dispose) return;
    if (a) AEDisposeDesc(a);
    if (b) AEDisposeDesc(b);
}

} // namespace

OSErr CreateObjSpecifier(DescType desiredClass, AEDesc* theContainer, DescType keyForm,
                         AEDesc* keyData, Boolean disposeInputs, AEDesc* objSpecifier) {
    if (theContainer == nullptr || keyData == nullptr || objSpecifier == nullptr) {
        DisposeIf(disposeInputs, theContainer, keyData);
        return paramErr;
    }
    AEDesc want, form;
    // Both are made null first so that the disposal below works even if a creation fails.
    AEInitializeDesc(&want);
    AEInitializeDesc(&form);
    OSErr err = AECreateDesc(typeType, &desiredClass, sizeof desiredClass, &want);
    if (err == noErr) err = AECreateDesc(typeEnumerated, &keyForm, sizeof keyForm, &form);
    if (err == noErr)
        err = MakeRecord(typeObjectSpecifier,
                         {{keyAEDesiredClass, &want},
                          {keyAEContainer, theContainer},
                          {keyAEKeyForm, &form},
                          {keyAEKeyData, keyData}},
                         objSpecifier);
    AEDisposeDesc(&want);
    AEDisposeDesc(&form);
    // Comes last because MakeRecord reads the inputs. With disposeInputs set, objSpecifier must
    // not be one of them, or the new specifier would be disposed of here.
    DisposeIf(disposeInputs, theContainer, keyData);
    return err;
}

OSErr CreateOffsetDescriptor(SInt32 theOffset, AEDesc* theDescriptor) {
    return AECreateDesc(typeSInt32, &theOffset, sizeof theOffset, theDescriptor);
}

OSErr CreateRangeDescriptor(AEDesc* rangeStart, AEDesc* rangeStop, Boolean disposeInputs,
                            AEDesc* theDescriptor) {
    if (rangeStart == nullptr || rangeStop == nullptr || theDescriptor == nullptr) {
        DisposeIf(disposeInputs, rangeStart, rangeStop);
        return paramErr;
    }
    OSErr err =
        MakeRecord(typeRangeDescriptor,
                   {{keyAERangeStart, rangeStart}, {keyAERangeStop, rangeStop}}, theDescriptor);
    // For the same reason theDescriptor has to be separate from both ends.
    DisposeIf(disposeInputs, rangeStart, rangeStop);
    return err;
}
