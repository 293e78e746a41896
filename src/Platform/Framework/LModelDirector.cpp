/*
 * Receives Apple events through one wildcard handler and passes them to the model objects they
 * address. Dispatch calls HandleAppleEvent, which reads the event's class and ID, resolves the
 * direct object to a token and lets HandleForToken deliver the event; an existence test stops
 * after resolving. A token is either one object or a list of them, and both Resolver and
 * HandleForToken work through a list item by item. Failures travel as exceptions and become a
 * result code at the end of HandleAppleEvent.
 */
#include "Platform/Framework/LModelDirector.h"

#include "Platform/AppleEvents/AEObjects.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/LModelObject.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UAppleEventsMgr.h"

#include <new>

LModelDirector* LModelDirector::sModelDirector = nullptr;

namespace {

// Specifiers inside specifiers: deeper ones are refused rather than followed.
constexpr int kMaxSpecifierDepth = 64;

void Check(OSErr err) {
    LException::ThrowIfOSErr(err);
}

// Reads a fixed-size value from a record, coerced to the given type; data of another size is
// refused, so a half-filled value is never returned.
template <class T> T KeyValue(const AERecord& record, AEKeyword key, DescType type) {
    T value{};
    DescType actualType;
    Size size = 0;
    Check(AEGetKeyPtr(&record, key, type, &actualType, &value, sizeof value, &size));
    if (size != sizeof value) LException::Throw(errAECorruptData);
    return value;
}

// Turns an object specifier into a token by recursion: the container is resolved first, then the
// key form picks objects inside it. Depths 0 to 64 are accepted, which bounds the recursion on
// data that the sender of an event supplies.
class Resolver {
public:
    // current: the container that 'ccnt' stands for inside a range (null outside).
    void Resolve(const AEDesc& specifier, const AEDesc* current, AEDesc& outToken, int depth) {
        if (depth > kMaxSpecifierDepth) LException::Throw(errAECorruptData);
        switch (specifier.descriptorType) {
        case typeNull:
            // A null specifier stands for the outermost container, here the default model.
            if (LModelObject::GetDefaultModel() == nullptr) LException::Throw(errAENoSuchObject);
            return LModelObject::PutInToken(LModelObject::GetDefaultModel(), outToken);
        case typeCurrentContainer:
            if (current == nullptr) LException::Throw(errAENoSuchObject);
            Check(AEDuplicateDesc(current, &outToken));
            return;
        case typeObjectSpecifier:
            return ResolveSpecifier(specifier, current, outToken, depth);
        default:
            LException::Throw(errAEWrongDataType);
        }
    }

private:
    void ResolveSpecifier(const AEDesc& specifier, const AEDesc* current, AEDesc& outToken,
                          int depth) {
        DescType want = KeyValue<DescType>(specifier, keyAEDesiredClass, typeType);
        DescType form = KeyValue<DescType>(specifier, keyAEKeyForm, typeEnumerated);
        StAEDescriptor from, key, container;
        Check(AEGetKeyDesc(&specifier, keyAEContainer, typeWildCard, &from));
        Check(AEGetKeyDesc(&specifier, keyAEKeyData, typeWildCard, &key));
        Resolve(from, current, container, depth + 1);
        if (container.Type() != typeAEList)
            return ResolveIn(*LModelObject::GetModelFromToken(container), container, want, form,
                             key, outToken, depth);
        // Every object of every container the list names.
        Check(AECreateList(nullptr, 0, false, &outToken));
        SInt32 count = 0;
        Check(AECountItems(&container.Get(), &count));
        for (SInt32 i = 1; i <= count; ++i) {
            StAEDescriptor item, token;
            Check(AEGetNthDesc(&container.Get(), i, typeWildCard, nullptr, &item));
            ResolveIn(*LModelObject::GetModelFromToken(item), item, want, form, key, token, depth);
            // Append flattens: every word of two paragraphs with 3 and 2 words ends as one list of
            // 5 tokens, not as two lists.
            Append(outToken, token);
        }
    }

    // Picks objects from one container by key form. Property, name and unique-ID lookups are left
    // to the container; positions and ranges are worked out here from the counts and positions it
    // reports.
    void ResolveIn(const LModelObject& container, const AEDesc& containerToken, DescType want,
                   DescType form, const AEDesc& key, AEDesc& outToken, int depth) {
        switch (form) {
        case formPropertyID: {
            LModelObject* property = container.GetModelProperty(KeyData<DescType>(key, typeType));
            if (property == nullptr) LException::Throw(errAENoSuchObject);
            return LModelObject::PutInToken(property, outToken);
        }
        case formAbsolutePosition:
            return ByPosition(container, want, key, outToken);
        case formName: {
            StAEDescriptor text;
            Check(AECoerceDesc(&key, typeChar, &text));
            Size length = AEGetDescDataSize(&text);
            // A Str255 holds at most 255 characters after its length byte, so a longer name can
            // match nothing.
            if (length > 255) LException::Throw(errAENoSuchObject);
            Str255 name;
            name[0] = UInt8(length);
            Check(AEGetDescData(&text, name + 1, length));
            return container.GetSubModelByName(want, name, outToken);
        }
        case formUniqueID:
            return container.GetSubModelByUniqueID(want, key, outToken);
        case formRange:
            return ByRange(container, containerToken, want, key, outToken, depth);
        default:
            LException::Throw(errAEBadKeyForm);
        }
    }

    // Turns an ordinal or a number into a position counted from 1; zero or less means there is no
    // such object.
    void ByPosition(const LModelObject& container, DescType want, const AEDesc& key,
                    AEDesc& outToken) {
        SInt32 count = container.CountSubModels(want);
        SInt32 position = 0;
        if (key.descriptorType == typeAbsoluteOrdinal) {
            switch (KeyData<DescType>(key, typeAbsoluteOrdinal)) {
            case kAEFirst:
                position = 1;
                break;
            case kAELast:
                position = count;
                break;
            case kAEMiddle:
                // The middle of 5 is 3 and of 4 is 2; an empty container gives 0, which is refused
                // below.
                position = (count + 1) / 2;
                break;
            case kAEAny:
                // Takes turns rather than choosing at random: with 3 objects and the counter at 0,
                // successive requests give 1, 2, 3, 1. The count test avoids a division by zero.
                position = count > 0 ? 1 + SInt32(mAnyCounter++ % UInt32(count)) : 0;
                break;
            case kAEAll:
                return Positions(container, want, 1, count, outToken);
            default:
                LException::Throw(errAEBadKeyForm);
            }
        } else {
            position = KeyData<SInt32>(key, typeSInt32);
            // Negative positions count from the end: with 5 objects, -1 becomes 5 and -5 becomes
            // 1, while -6 becomes 0 and is refused.
            if (position < 0) position += count + 1;
        }
        if (position <= 0) LException::Throw(errAENoSuchObject);
        SubModelAt(container, want, position, outToken);
    }

    // A container that gives no token for the position has no such object.
    static void SubModelAt(const LModelObject& container, DescType want, SInt32 position,
                           AEDesc& outToken) {
        container.GetSubModelByPosition(want, position, outToken);
        if (outToken.descriptorType == typeNull) LException::Throw(errAENoSuchObject);
    }

    // The objects between the two ends of the range, both included.
    void ByRange(const LModelObject& container, const AEDesc& containerToken, DescType want,
                 const AEDesc& key, AEDesc& outToken, int depth) {
        StAEDescriptor range, start, stop, first, last;
        Check(AECoerceDesc(&key, typeAERecord, &range));
        Check(AEGetKeyDesc(&range.Get(), keyAERangeStart, typeWildCard, &start));
        Check(AEGetKeyDesc(&range.Get(), keyAERangeStop, typeWildCard, &stop));
        // Both ends are resolved with this container as the current one, so a specifier inside the
        // range can refer back to it through typeCurrentContainer.
        Resolve(start, &containerToken, first, depth + 1);
        Resolve(stop, &containerToken, last, depth + 1);
        SInt32 from = container.GetPositionOfSubModel(want, LModelObject::GetModelFromToken(first));
        SInt32 to = container.GetPositionOfSubModel(want, LModelObject::GetModelFromToken(last));
        // A range given backwards, such as 5 to 2, covers the same objects as 2 to 5.
        if (from > to) std::swap(from, to);
        Positions(container, want, from, to, outToken);
    }

    void Positions(const LModelObject& container, DescType want, SInt32 from, SInt32 to,
                   AEDesc& outToken) {
        Check(AECreateList(nullptr, 0, false, &outToken));
        for (SInt32 position = from; position <= to; ++position) {
            StAEDescriptor token;
            SubModelAt(container, want, position, token);
            Append(outToken, token);
        }
    }

    template <class T> static T KeyData(const AEDesc& key, DescType type) {
        StAEDescriptor value;
        Check(AECoerceDesc(&key, type, &value));
        T result{};
        if (AEGetDescDataSize(&value) != Size(sizeof result)) LException::Throw(errAECorruptData);
        Check(AEGetDescData(&value, &result, sizeof result));
        return result;
    }

    // Appends a token, or the tokens of a list.
    static void Append(AEDesc& list, const AEDesc& token) {
        if (token.descriptorType != typeAEList) {
            // Index 0 makes AEPutDesc add the item at the end of the list.
            Check(AEPutDesc(&list, 0, &token));
            return;
        }
        SInt32 count = 0;
        Check(AECountItems(&token, &count));
        for (SInt32 i = 1; i <= count; ++i) {
            StAEDescriptor item;
            Check(AEGetNthDesc(&token, i, typeWildCard, nullptr, &item));
            Check(AEPutDesc(&list, 0, &item));
        }
    }

    // Shared by all resolvers, because LModelDirector::Resolve makes a new one for each request
    // and an ordinary member would start at 0 each time.
    static inline UInt32 mAnyCounter = 0;
};

OSErr Dispatch(const AppleEvent* event, AppleEvent* reply, void* refcon) {
    // The refcon is the director that the constructor passed when it installed the handler.
    return static_cast<LModelDirector*>(refcon)->HandleAppleEvent(*event, *reply);
}

// Lets the object named by the token (each object of a list) handle the event.
void HandleForToken(const AEDesc& token, const AppleEvent& event, AppleEvent& reply,
                    AEDesc& outResult, SInt32 number) {
    if (token.descriptorType != typeAEList) {
        LModelObject::GetModelFromToken(token)->HandleAppleEvent(event, reply, outResult, number);
        return;
    }
    Check(AECreateList(nullptr, 0, false, &outResult));
    SInt32 count = 0;
    Check(AECountItems(&token, &count));
    for (SInt32 i = 1; i <= count; ++i) {
        StAEDescriptor item, result;
        Check(AEGetNthDesc(&token, i, typeWildCard, nullptr, &item));
        LModelObject::GetModelFromToken(item)->HandleAppleEvent(event, reply, result, number);
        // Objects that give no result are left out, so the result list can be shorter than the
        // token list and its items need not line up with it.
        if (result.Type() != typeNull) Check(AEPutDesc(&outResult, 0, &result));
    }
}

OSErr ResultCode(ExceptionCode code) {
    // An exception code can be wider than an OSErr: narrowing 40000 would turn it into -25536, an
    // unrelated error, so errAEEventFailed is reported instead.
    return code >= -32768 && code <= 32767 ? OSErr(code) : OSErr(errAEEventFailed);
}

} // namespace

LModelDirector::LModelDirector(LModelObject* defaultModel) {
    LModelObject::SetDefaultModel(defaultModel);
    Check(AEInstallEventHandler(typeWildCard, typeWildCard, &Dispatch, this, false));
    // Set only after the handler is installed, since Check throws when that fails.
    sModelDirector = this;
}

LModelDirector::~LModelDirector() {
    AERemoveEventHandler(typeWildCard, typeWildCard, &Dispatch, false);
    if (sModelDirector == this) sModelDirector = nullptr;
}

void LModelDirector::Resolve(const AEDesc& specifier, AEDesc& outToken) {
    Resolver().Resolve(specifier, nullptr, outToken, 0);
}

OSErr LModelDirector::HandleAppleEvent(const AppleEvent& event, AppleEvent& reply) {
    // Lazy objects go when the outermost event is done: an event sent while another is
    // handled must not delete the objects the other is working with.
    static int nesting = 0;
    // Declared outside the try block, so the descriptors inside it are disposed of before the
    // outermost level finalises the lazy objects, on success and on failure alike.
    struct Nesting {
        Nesting() { ++nesting; }
        ~Nesting() {
            if (--nesting == 0) LModelObject::FinalizeLazies();
        }
    } inEvent;
    OSErr err = noErr;
    try {
        AEEventClass eventClass = 0;
        AEEventID eventID = 0;
        DescType type;
        Size size;
        Check(AEGetAttributePtr(&event, keyEventClassAttr, typeType, &type, &eventClass,
                                sizeof eventClass, &size));
        Check(AEGetAttributePtr(&event, keyEventIDAttr, typeType, &type, &eventID, sizeof eventID,
                                &size));
        SInt32 number = UAppleEventsMgr::GetAENumber(eventClass, eventID);
        StAEDescriptor direct, token, result;
        // The result is not checked because an event may lack a direct object; direct then stays
        // null and the default model gets the event.
        AEGetParamDesc(&event, keyDirectObject, typeWildCard, &direct);
        if (number == ae_DoObjectsExist) {
            Boolean exists = true;
            try {
                Resolve(direct, token);
            } catch (const LException& e) {
                // Only a missing object answers the question with false; other errors mean the
                // specifier could not be followed and are passed on.
                if (e.GetErrorCode() != errAENoSuchObject) throw;
                exists = false;
            }
            Check(AECreateDesc(typeBoolean, &exists, sizeof exists, &result));
        } else {
            // A direct object that is plain data, such as text, does not address anything: the
            // event goes to the default model, and the data can still be read from the event.
            Resolve(direct.Type() == typeObjectSpecifier ? direct.Get() : StAEDescriptor().Get(),
                    token);
            HandleForToken(token, event, reply, result, number);
        }
        // When the sender wants no reply, reply is a null descriptor, which can hold no
        // parameters.
        if (result.Type() != typeNull && reply.descriptorType != typeNull)
            Check(AEPutParamDesc(&reply, keyDirectObject, &result));
    } catch (const LException& e) {
        err = ResultCode(e.GetErrorCode());
    } catch (const std::bad_alloc&) {
        err = memFullErr;
    }
    return err;
}
