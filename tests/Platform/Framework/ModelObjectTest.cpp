/*
 * Resolves object specifiers against a small tree of model objects and sends core events to the
 * same process, checking the objects reached and the error codes. A specifier goes through
 * LModelDirector, which asks the container for a token, and GetModelFromToken turns the token back
 * into a pointer the tests can compare. Events for a property take the same route and end in the
 * getter and setter of Box. The director has to be alive while specifiers are resolved or events
 * are sent. The last test stands apart and works on the event table shared by the process.
 */
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/LModelObject.h"
#include "Platform/Framework/LModelProperty.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UAppleEventsMgr.h"

#include "Platform/Core/LException.h"
#include "Platform/Processes/Processes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr DescType cBox = FourCC("Tbox");
constexpr DescType pValue = FourCC("Pval");

// Counts the events that reach a Box, so a test can tell an event that was handled from one that
// was merely recorded.
int gEventsSeen = 0;

// An element of the test container: a name, a unique id and one property of its own.
class Box : public LModelObject {
public:
    Box(LModelObject* super, std::string name, SInt32 id, SInt32 value)
        : LModelObject(super, cBox), name(std::move(name)), id(id), value(value) {}
    // Writes a Pascal string: "beta" becomes the length 4 and four letters, with no terminator,
    // since std::string::copy adds none. A name may have at most 255 bytes.
    StringPtr GetModelName(Str255 out) const override {
        out[0] = UInt8(name.size());
        name.copy(reinterpret_cast<char*>(out) + 1, name.size());
        return out;
    }
    bool AEPropertyExists(DescType property) const override {
        return property == pValue || LModelObject::AEPropertyExists(property);
    }
    // Gives the value as typeSInt32 whatever type was requested; a reader that wants another type
    // coerces it from the reply.
    void GetAEProperty(DescType property, const AEDesc& requested, AEDesc& out) const override {
        if (property != pValue) return LModelObject::GetAEProperty(property, requested, out);
        LException::ThrowIfOSErr(AECreateDesc(typeSInt32, &value, sizeof value, &out));
    }
    void SetAEProperty(DescType property, const AEDesc& data, AEDesc& reply) override {
        if (property != pValue) return LModelObject::SetAEProperty(property, data, reply);
        StAEDescriptor number;
        // Coercion lets a script send the number in another form, such as the text "42". It throws
        // before value is touched, so data that can't be read as a number leaves the old value in
        // place.
        LException::ThrowIfOSErr(AECoerceDesc(&data, typeSInt32, &number));
        AEGetDescData(&number, &value, sizeof value);
    }
    void HandleAppleEvent(const AppleEvent& event, AppleEvent& reply, AEDesc& result,
                          SInt32 number) override {
        // Counted before the base class handles the event, so an event that then fails is counted
        // too.
        ++gEventsSeen;
        LModelObject::HandleAppleEvent(event, reply, result, number);
    }
    std::string name;
    SInt32 id;
    SInt32 value;
};

class Container : public LModelObject {
public:
    // The lookup by id below and the order test both read the sub model list, so the container has
    // to keep one.
    Container() { SetUseSubModelList(true); }
    // Reads the key as a number and walks the list, which counts from 1. The cast passes over sub
    // models that are not boxes, and an id no box has is left to the base class to answer.
    void GetSubModelByUniqueID(DescType kind, const AEDesc& key, AEDesc& token) const override {
        StAEDescriptor number;
        SInt32 wanted = 0;
        LException::ThrowIfOSErr(AECoerceDesc(&key, typeSInt32, &number));
        AEGetDescData(&number, &wanted, sizeof wanted);
        for (ArrayIndexT i = 1; i <= ArrayIndexT(GetSubModels().GetCount()); ++i)
            if (auto* box = dynamic_cast<Box*>(GetSubModels()[i]); box && box->id == wanted)
                return PutInToken(box, token);
        LModelObject::GetSubModelByUniqueID(kind, key, token);
    }
};

// Specifiers built the way scripts send them.
void Specifier(DescType want, const AEDesc& container, DescType form, const AEDesc& key,
               AEDesc& out) {
    // The specifier is built from copies, so the caller's descriptors stay usable for further
    // specifiers. The false argument tells CreateObjSpecifier not to dispose its inputs; the
    // copies go with their StAEDescriptor owners.
    StAEDescriptor from, data;
    AEDuplicateDesc(&container, &from);
    AEDuplicateDesc(&key, &data);
    ASSERT_EQ(CreateObjSpecifier(want, &from, form, &data, false, &out), noErr);
}

void Long(SInt32 v, AEDesc& out) {
    AECreateDesc(typeSInt32, &v, sizeof v, &out);
}

class ModelObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        gEventsSeen = 0;
        // The director is given a pointer to app, so TearDown resets it while app still exists.
        director = std::make_unique<LModelDirector>(&app);
        a = new Box(&app, "alpha", 11, 1);
        b = new Box(&app, "beta", 22, 2);
        c = new Box(&app, "gamma", 33, 3);
    }
    void TearDown() override { director.reset(); }

    // The box at position i of the application (element by index).
    void BoxAt(SInt32 i, AEDesc& out) {
        // A null descriptor as the container stands for the application itself, the outermost
        // object.
        StAEDescriptor null, key;
        Long(i, key);
        Specifier(cBox, null, formAbsolutePosition, key, out);
    }
    // Returns the objects in the order the tokens come. One match gives a bare token, while a
    // range or "every" gives a list of tokens, so both shapes are unpacked here.
    std::vector<LModelObject*> Resolved(const AEDesc& spec) {
        StAEDescriptor token;
        LModelDirector::Resolve(spec, token);
        std::vector<LModelObject*> models;
        if (token.Type() != typeAEList) {
            models.push_back(LModelObject::GetModelFromToken(token));
            return models;
        }
        SInt32 count = 0;
        AECountItems(&token.Get(), &count);
        for (SInt32 i = 1; i <= count; ++i) {
            StAEDescriptor item;
            // List items count from 1, and the wildcard type keeps each token's own type instead
            // of coercing it.
            AEGetNthDesc(&token.Get(), i, typeWildCard, nullptr, &item);
            models.push_back(LModelObject::GetModelFromToken(item));
        }
        return models;
    }
    // Turns the LException of a failed resolution into its code; an exception of another type
    // still leaves the function and fails the test.
    OSErr ErrorOf(const AEDesc& spec) {
        try {
            Resolved(spec);
        } catch (const LException& e) {
            return OSErr(e.GetErrorCode());
        }
        return noErr;
    }
    // Sends a core event to this process and waits for the reply.
    OSErr Send(AEEventID id, const AEDesc& direct, const AEDesc* data, AEDesc& reply) {
        // Addressing the current process makes the handlers run on this fixture's own objects, so
        // a test can look at a box directly after the call.
        ProcessSerialNumber self{0, kCurrentProcess};
        StAEDescriptor target, event;
        AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target);
        AECreateAppleEvent(kAECoreSuite, id, &target, kAutoGenerateReturnID, kAnyTransactionID,
                           &event);
        AEPutParamDesc(&event, keyDirectObject, &direct);
        // Get events carry no data and pass null here; a set event carries the new value.
        if (data) AEPutParamDesc(&event, keyAEData, data);
        return AESend(&event, &reply, kAEWaitReply, kAENormalPriority, kAEDefaultTimeout, nullptr,
                      nullptr);
    }

    // Declared before the director so that it is also destroyed after it.
    Container app;
    std::unique_ptr<LModelDirector> director;
    Box *a, *b, *c;
};

TEST_F(ModelObjectTest, ElementsByIndexNameUniqueIDRangeAndEvery) {
    StAEDescriptor first, last, byName, byID, range, every, null, key, name, id, all;
    BoxAt(1, first);
    // Negative positions count from the end: with three boxes, -1 is the third.
    BoxAt(-1, last);
    AECreateDesc(typeChar, "beta", 4, &name);
    Specifier(cBox, null, formName, name, byName);
    Long(33, id);
    Specifier(cBox, null, formUniqueID, id, byID);
    EXPECT_EQ(Resolved(first), std::vector<LModelObject*>{a});
    EXPECT_EQ(Resolved(last), std::vector<LModelObject*>{c});
    EXPECT_EQ(Resolved(byName), std::vector<LModelObject*>{b});
    EXPECT_EQ(Resolved(byID), std::vector<LModelObject*>{c});

    // Box 3 thru box 2: the ends are specifiers in the current container.
    StAEDescriptor current, three, two, bounds, k3, k2;
    AECreateDesc(typeCurrentContainer, nullptr, 0, &current);
    Long(3, k3);
    Long(2, k2);
    Specifier(cBox, current, formAbsolutePosition, k3, three);
    Specifier(cBox, current, formAbsolutePosition, k2, two);
    CreateRangeDescriptor(&three, &two, false, &bounds);
    Specifier(cBox, null, formRange, bounds, range);
    // The ends are given backwards, 3 and then 2, yet the result comes in container order.
    EXPECT_EQ(Resolved(range), (std::vector<LModelObject*>{b, c}));

    // "Every" uses the same key form as an index; the key's type, an ordinal instead of a number,
    // tells them apart.
    DescType everyOrdinal = kAEAll;
    AECreateDesc(typeAbsoluteOrdinal, &everyOrdinal, 4, &all);
    Specifier(cBox, null, formAbsolutePosition, all, every);
    EXPECT_EQ(Resolved(every), (std::vector<LModelObject*>{a, b, c}));

    // Specifiers made by the objects resolve back to them.
    StAEDescriptor made;
    b->MakeSpecifier(made);
    EXPECT_EQ(Resolved(made), std::vector<LModelObject*>{b});

    StAEDescriptor fourth, missing, noName;
    BoxAt(4, fourth);
    EXPECT_EQ(ErrorOf(fourth), errAENoSuchObject);
    AECreateDesc(typeChar, "delta", 5, &missing);
    Specifier(cBox, null, formName, missing, noName);
    EXPECT_EQ(ErrorOf(noName), errAENoSuchObject);
}

TEST_F(ModelObjectTest, APropertyIsReadAndSetThroughEventsToTheProcessItself) {
    StAEDescriptor second, property, code;
    BoxAt(2, second);
    DescType pval = pValue;
    // The key of a property specifier is itself a type code, so it travels as typeType.
    AECreateDesc(typeType, &pval, 4, &code);
    Specifier(cProperty, second, formPropertyID, code, property);

    StAEDescriptor reply;
    ASSERT_EQ(Send(kAEGetData, property, nullptr, reply), noErr);
    SInt32 value = 0;
    DescType type;
    Size size;
    ASSERT_EQ(AEGetParamPtr(&reply.Get(), keyDirectObject, typeSInt32, &type, &value, 4, &size),
              noErr);
    EXPECT_EQ(value, 2);

    StAEDescriptor newValue, setReply;
    // Sent as text on purpose: SetAEProperty of Box has to coerce it to the number 42.
    AECreateDesc(typeChar, "42", 2, &newValue);
    ASSERT_EQ(Send(kAESetData, property, &newValue, setReply), noErr);
    EXPECT_EQ(b->value, 42);

    StAEDescriptor sizeReply;
    ASSERT_EQ(Send(kAEGetDataSize, property, nullptr, sizeReply), noErr);
    AEGetParamPtr(&sizeReply.Get(), keyDirectObject, typeSInt32, &type, &value, 4, &size);
    // The value is an SInt32, so its size is 4 bytes.
    EXPECT_EQ(value, 4);

    // The property object made for each event was lazy and is gone.
    EXPECT_EQ(b->GetSubModels().GetCount(), 0u);

    // An unknown property and a missing element fail with the manager's results.
    StAEDescriptor unknown, other, failed, fifth, onFifth;
    DescType nope = FourCC("nope");
    AECreateDesc(typeType, &nope, 4, &other);
    Specifier(cProperty, second, formPropertyID, other, unknown);
    // Box knows pValue and hands other codes to LModelObject, where this one ends in an error.
    EXPECT_EQ(Send(kAEGetData, unknown, nullptr, failed), errAEUnknownObjectType);
    BoxAt(5, fifth);
    Specifier(cProperty, fifth, formPropertyID, code, onFifth);
    EXPECT_EQ(Send(kAEGetData, onFifth, nullptr, failed), errAENoSuchObject);
}

TEST_F(ModelObjectTest, PropertiesSentFromCodeAndEventsRecordedWithoutExecuting) {
    // A property made for sending is lazy: the event it sends deletes it when it is done.
    StAEDescriptor seven, eight;
    Long(7, seven);
    Long(8, eight);
    (new LModelProperty(pValue, c))->SendSetDataAEDesc(seven, true);
    EXPECT_EQ(c->value, 7);
    EXPECT_EQ(c->GetSubModels().GetCount(), 0u);
    // This one lives on the stack, so it is made with lazy off; a lazy property would be deleted
    // by its own event.
    LModelProperty kept(pValue, c, false);
    kept.SendSetDataAEDesc(eight, false);
    EXPECT_EQ(c->value, 7) << "recorded, not handled";

    // The counter is compared with its value here, because the events sent above may already have
    // raised it.
    int before = gEventsSeen;
    c->SendSelfAE(kAECoreSuite, kAEGetData, false);
    EXPECT_EQ(gEventsSeen, before) << "recorded, not handled";
    c->SendSelfAE(kAECoreSuite, kAEGetData, true);
    EXPECT_EQ(gEventsSeen, before + 1);
}

TEST_F(ModelObjectTest, TokensStandOnlyForLiveObjects) {
    StAEDescriptor token;
    LModelObject::PutInToken(a, token);
    EXPECT_EQ(LModelObject::GetModelFromToken(token), a);
    delete a;
    // The token still holds the same bytes as before the delete, so the lookup has to find out
    // that they no longer stand for a live object.
    EXPECT_THROW(LModelObject::GetModelFromToken(token), LException);
    StAEDescriptor forged;
    // Two 4-byte words are enough for a pointer of 4 or 8 bytes; sizeof(void*) takes as many as
    // the platform uses.
    UInt32 bytes[2] = {0xDEADBEEF, 0x1};
    AECreateDesc(typeModelToken, bytes, sizeof(void*), &forged);
    EXPECT_THROW(LModelObject::GetModelFromToken(forged), LException);
    StAEDescriptor first;
    BoxAt(1, first);
    // Deleting the first box also took it out of the container, so position 1 is now the second
    // box.
    EXPECT_EQ(Resolved(first), std::vector<LModelObject*>{b});
}

// A container whose elements by position may give no token, as one that only logs a position
// past its elements does.
class Gaps : public LModelObject {
public:
    // Counts 3 although position 2 yields no token, so the gap lies inside the valid range and a
    // bounds check alone can't catch it.
    SInt32 CountSubModels(DescType) const override { return 3; }
    void GetSubModelByPosition(DescType, SInt32 position, AEDesc& token) const override {
        // For position 2, or one outside 1 to 3, the token is left as it came and nothing is
        // thrown.
        if (position >= 1 && position <= 3 && position != 2)
            PutInToken(&boxes[size_t(position - 1)], token);
    }
    // Finds the object by address and answers from 1: boxes[2] is position 3.
    SInt32 GetPositionOfSubModel(DescType, const LModelObject* sub) const override {
        for (size_t i = 0; i < 3; ++i)
            if (&boxes[i] == sub) return SInt32(i + 1);
        LException::Throw(errAENoSuchObject);
    }
    LModelObject boxes[3];
};

TEST(ModelDirector, APositionThatGivesNoTokenNamesNoObject) {
    Gaps gaps;
    LModelDirector director(&gaps);
    StAEDescriptor null, two, second, one, first, bounds, current, range, token;
    Long(2, two);
    Specifier(cBox, null, formAbsolutePosition, two, second);
    // GetSubModelByPosition returns normally here, so the exception has to come from the
    // resolution noticing the empty token.
    EXPECT_THROW(LModelDirector::Resolve(second, token), LException);
    // A range through it fails the same way.
    AECreateDesc(typeCurrentContainer, nullptr, 0, &current);
    StAEDescriptor k1, k3, from, to;
    // Positions 1 and 3 do give tokens, so both ends resolve and the failure comes from position 2
    // between them.
    Long(1, k1);
    Long(3, k3);
    Specifier(cBox, current, formAbsolutePosition, k1, from);
    Specifier(cBox, current, formAbsolutePosition, k3, to);
    CreateRangeDescriptor(&from, &to, false, &bounds);
    Specifier(cBox, null, formRange, bounds, range);
    try {
        StAEDescriptor listed;
        LModelDirector::Resolve(range, listed);
        ADD_FAILURE() << "the range resolved";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), errAENoSuchObject);
    }
    Long(1, one);
    Specifier(cBox, null, formAbsolutePosition, one, first);
    // After two failures the same director still resolves a position that has a token.
    LModelDirector::Resolve(first, token);
    EXPECT_EQ(LModelObject::GetModelFromToken(token), &gaps.boxes[0]);
}

TEST_F(ModelObjectTest, ASubModelMovesToAnIndexAndPositionsFollow) {
    std::vector<LModelObject*> order;
    auto Order = [&] {
        order.clear();
        for (ArrayIndexT i = 1; i <= ArrayIndexT(app.GetSubModels().GetCount()); ++i)
            order.push_back(app.GetSubModels()[i]);
        return order;
    };
    ASSERT_EQ(Order(), (std::vector<LModelObject*>{a, b, c}));
    struct Case {
        LModelObject* moved;
        ArrayIndexT index;
        std::vector<LModelObject*> after;
    };
    // Each step starts from the order the last one left. The index is the place the object has
    // after the move: moving b to 2 in b, c, a gives c, b, a. Index 0 acts as the front and 99 as
    // the end.
    const std::vector<Case> cases = {
        {c, 1, {c, a, b}},  {c, 3, {a, b, c}}, {a, 0, {a, b, c}},
        {a, 99, {b, c, a}}, {b, 2, {c, b, a}},
    };
    for (const Case& step : cases) {
        EXPECT_TRUE(app.MoveSubModelTo(step.moved, step.index));
        EXPECT_EQ(Order(), step.after);
    }
    // The last step left c, b, a, so a is third.
    EXPECT_EQ(app.GetPositionOfSubModel(cBox, a), 3);
    EXPECT_TRUE(app.HasSubModel(b));
    // Only its own sub models move.
    Box stranger(nullptr, "x", 9, 0);
    EXPECT_FALSE(app.MoveSubModelTo(&stranger, 1));
    EXPECT_FALSE(app.HasSubModel(&stranger));
    EXPECT_EQ(Order().size(), 3u);
}

TEST(EventTable, TablesFromResourcesAndTheirFaults) {
    // One record is 12 bytes: two four-letter codes and a big-endian number, here 0x0BB8, which is
    // 3000.
    const UInt8 record[] = {'m', 'i', 's', 'c', 'u', 'n', 'd', 'o', 0, 0, 0x0B, 0xB8};
    EXPECT_EQ(UAppleEventsMgr::GetAENumber(kAEMiscStandards, kAEUndo), ae_Undo);
    UAppleEventsMgr::AddEventTableFromBytes(record, sizeof record);
    // The added record takes precedence over the entry that was there for the same pair.
    EXPECT_EQ(UAppleEventsMgr::GetAENumber(kAEMiscStandards, kAEUndo), 3000);
    // Eleven bytes are not a whole record.
    EXPECT_THROW(UAppleEventsMgr::AddEventTableFromBytes(record, 11), LException);
    // The table is static, so the number is put back for whatever runs later in the process.
    UAppleEventsMgr::SetAENumber(kAEMiscStandards, kAEUndo, ae_Undo);
    EXPECT_EQ(UAppleEventsMgr::GetAENumber(FourCC("none"), FourCC("none")), ae_Nothing);
}

} // namespace
