/*
 * Sends Apple events from the process to itself and checks parameters, attributes, replies and
 * errors along the way. The fixture installs DoubleHandler with a pointer to its Handled record; a
 * send runs the handler, which notes what it received there and writes any answer into the reply.
 * Tests then compare the record with what the sender got back. Errors travel as exceptions inside
 * the classes and as result codes across the handler boundary.
 */
#include "Toolbox/MAppleEvent.h"

#include "Platform/Core/MacErrors.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/MAEAddressDesc.h"
#include "Toolbox/MAEDescOperators.h"
#include "Toolbox/MPSN.h"

#include <gtest/gtest.h>

namespace {

constexpr AEEventClass kSuite = FourCC("HLBM");
constexpr AEEventID kDouble = FourCC("dobl");

// Shared between a test and the handler: failWith is set before sending to force an error, and the
// other fields report what the handler saw.
struct Handled {
    int calls = 0;
    SInt32 direct = 0;
    OSErr optionalResult = noErr;
    OSErr failWith = noErr;
};

// Doubles the direct object (required) and adds the optional 'plus' parameter when present.
OSErr DoubleHandler(const AppleEvent*, AppleEvent* reply, void* refcon) {
    Handled& handled = *static_cast<Handled*>(refcon);
    // The handler reports through its OSErr result, so exceptions from the event classes are
    // caught here and turned into codes.
    try {
        ++handled.calls;
        // A default-constructed event refers to the one now being dispatched, so the handler can
        // ignore its first argument.
        MAppleEvent event; // the event being handled
        DescType type;
        SInt32 size;
        // The final true marks the parameter as required, so its absence throws; the later call
        // passes false and gets the code back instead.
        event.GetParamPtr(type, size, &handled.direct, sizeof handled.direct, typeSInt32,
                          keyDirectObject, true);
        SInt32 plus = 0;
        handled.optionalResult =
            event.GetParamPtr(type, size, &plus, sizeof plus, typeSInt32, 'plus', false);
        if (handled.failWith) return handled.failWith;
        // The reply is a null descriptor when the sender asked for none, and then there is nowhere
        // to put the answer.
        if (reply->descriptorType != typeNull) {
            SInt32 answer = handled.direct * 2 + plus;
            AEPutParamPtr(reply, keyDirectObject, typeSInt32, &answer, sizeof answer);
        }
        return noErr;
    } catch (const LException& e) {
        return OSErr(e.GetErrorCode());
    }
}

class MAppleEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(AEInstallEventHandler(kSuite, kDouble, DoubleHandler, &mHandled, false), noErr);
    }
    void TearDown() override {
        // The handler holds a pointer to mHandled, so it must be removed before the fixture is
        // destroyed.
        AERemoveEventHandler(kSuite, kDouble, DoubleHandler, false);
        EXPECT_EQ(AEDescriptorsInUse(), mInUse);
    }

    static MAppleEvent ToSelf(AEEventID id) {
        return MAppleEvent(kSuite, id, MAEAddressDesc(MPSN(kCurrentProcess)), kAutoGenerateReturnID,
                           kAnyTransactionID);
    }

    SInt32 mInUse = AEDescriptorsInUse();
    Handled mHandled;
};

TEST_F(MAppleEventTest, EventToItselfIsHandledAndTheReplyComesBack) {
    MAppleEvent event = ToSelf(kDouble);
    SInt32 v = 20;
    event.PutParamPtr(typeSInt32, &v, sizeof v, keyDirectObject);
    MAEDesc plus;
    // Written as two bytes although the handler asks for typeSInt32, so the fetch has to coerce
    // it. The answer is 20 * 2 + 2 = 42.
    plus << SInt16(2);
    event.PutParamDesc(plus, 'plus');
    // Constructing this object sends the event and keeps the reply, so the handler has run by the
    // next line.
    MAppleEvent reply(event, kAEWaitReply, kAENormalPriority, kAEDefaultTimeout, nullptr, nullptr);
    EXPECT_EQ(mHandled.calls, 1);
    EXPECT_EQ(mHandled.direct, 20);
    EXPECT_EQ(mHandled.optionalResult, noErr);
    EXPECT_EQ(reply.GetType(), typeAppleEvent);
    // From an event, this constructor reads attributes; as a record it reads parameters.
    SInt32 answer = 0;
    MAEDesc(static_cast<const MAERecord&>(reply), keyDirectObject, typeWildCard) >> answer;
    EXPECT_EQ(answer, 42);
    // Passed as an event, the reply is searched for an attribute with this keyword, and the answer
    // is a parameter.
    EXPECT_THROWS_CODE(MAEDesc(reply, keyDirectObject, typeWildCard), errAEDescNotFound);
}

TEST_F(MAppleEventTest, AbsentOptionalParameterIsReportedNotThrown) {
    MAppleEvent event = ToSelf(kDouble);
    SInt32 v = 1;
    event.PutParamPtr(typeSInt32, &v, sizeof v, keyDirectObject);
    event.Send(kAENoReply);
    EXPECT_EQ(mHandled.calls, 1);
    EXPECT_EQ(mHandled.optionalResult, errAEDescNotFound);

    MAEDesc result;
    EXPECT_EQ(event.GetParamDesc(result, typeWildCard, 'none', false), errAEDescNotFound);
    EXPECT_THROWS_CODE(event.GetParamDesc(result, typeWildCard, 'none', true), errAEDescNotFound);
    EXPECT_EQ(event.GetParamDesc(result, typeSInt16, keyDirectObject, false), noErr);
    EXPECT_EQ(result.GetType(), typeSInt16);
    // Present but not coercible is a failure even when optional.
    MAEDesc point;
    EXPECT_THROWS_CODE(event.GetParamDesc(point, typeQDPoint, keyDirectObject, false),
                       errAECoercionFail);
}

TEST_F(MAppleEventTest, MissingRequiredParameterFailsTheSend) {
    MAppleEvent event = ToSelf(kDouble);
    // The handler's required fetch throws, the handler returns the code, and Send throws it again
    // in the sender. The call was counted before the fetch, hence the 1 below.
    EXPECT_THROWS_CODE(event.Send(kAENoReply), errAEDescNotFound);
    EXPECT_EQ(mHandled.calls, 1);
}

TEST_F(MAppleEventTest, TheHandlersErrorIsThrownAndNoReplyIsLeft) {
    MAppleEvent event = ToSelf(kDouble);
    SInt32 v = 1;
    event.PutParamPtr(typeSInt32, &v, sizeof v, keyDirectObject);
    mHandled.failWith = errAEEventNotHandled;
    EXPECT_THROWS_CODE(
        MAppleEvent(event, kAEWaitReply, kAENormalPriority, kAEDefaultTimeout, nullptr, nullptr),
        errAEEventNotHandled);
    // No handler is installed for this ID, so the same code arises without DoubleHandler being
    // run.
    EXPECT_THROWS_CODE(ToSelf('none').Send(kAENoReply), errAEEventNotHandled);
}

TEST_F(MAppleEventTest, NoReplyModeGivesANullReply) {
    MAppleEvent event = ToSelf(kDouble);
    SInt32 v = 1;
    event.PutParamPtr(typeSInt32, &v, sizeof v, keyDirectObject);
    MAppleEvent reply(event, kAENoReply, kAENormalPriority, kAEDefaultTimeout, nullptr, nullptr);
    EXPECT_EQ(reply.GetType(), typeNull);
    EXPECT_EQ(mHandled.calls, 1);
}

TEST_F(MAppleEventTest, ParametersAndAttributesAnswerPresence) {
    MAppleEvent event = ToSelf(kDouble);
    EXPECT_FALSE(event.HasParam(keyDirectObject));
    EXPECT_FALSE(event.HasAttribute('none'));
    EXPECT_TRUE(event.HasAttribute(keyEventIDAttr));
    UInt32 id = 0;
    // The event ID is kept as an attribute and read as a four-character type code.
    MAEDesc(event, keyEventIDAttr, typeType).CopyData(&id, sizeof id);
    EXPECT_EQ(id, kDouble);
    MAEDesc address(event, keyAddressAttr, typeWildCard);
    EXPECT_EQ(address.GetType(), typeProcessSerialNumber);
    EXPECT_THROWS_CODE(MAEDesc(event, 'none', typeWildCard), errAEDescNotFound);
    MAppleEvent copy(event);
    // Adding a parameter to the copy must not show in the original until the assignment below
    // brings it over.
    copy.PutParamPtr(typeChar, "x", 1, keyDirectObject);
    EXPECT_TRUE(copy.HasParam(keyDirectObject));
    EXPECT_FALSE(event.HasParam(keyDirectObject));
    event = copy;
    EXPECT_TRUE(event.HasParam(keyDirectObject));
}

TEST_F(MAppleEventTest, OutsideAHandlerTheCurrentEventIsNull) {
    MAppleEvent current;
    EXPECT_EQ(current.GetType(), typeNull);
}

TEST_F(MAppleEventTest, TheFinderCannotBeReachedFromHere) {
    MAppleEvent event(kCoreEventClass, kAEOpenDocuments, MAEAddressDesc(OSType('MACS')),
                      kAutoGenerateReturnID, kAnyTransactionID);
    // The address names another application by its signature, and no such process is found to
    // deliver the event to.
    EXPECT_THROWS_CODE(event.Send(kAENoReply), procNotFound);
}

} // namespace
