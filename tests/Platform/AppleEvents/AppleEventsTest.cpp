/*
 * Sends events from the process to itself and checks how they are dispatched, answered, recorded
 * and refused. The fixture installs Recording for 'echo', Make or MakeToSelf builds the event in
 * mEvent, and Send passes it to AESend, which runs the handler before it returns; the test can
 * therefore look at mSeen and mReply straight afterwards. Handlers, the recorder and the process
 * signature outlast a single call, so whoever sets them has to take them back. Each test ends with
 * a check that no descriptor data was leaked.
 */
#include "Platform/AppleEvents/AppleEvents.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Processes/Processes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace {

constexpr AEEventClass kTestClass = FourCC("Test");

// What the handlers saw.
struct Seen {
    int calls = 0;
    SInt32 directObject = 0;
    // The start value differs from the one the test expects, so a read that fails inside the
    // handler is noticed.
    SInt16 source = -1;
    bool replyWasNull = false;
    bool currentWasThisEvent = false;
    // Set by the test before sending; the handler returns it. The fields above go the other way,
    // from handler to test.
    OSErr answer = noErr;
};

// Notes what a handler can see and answers with twice the direct object. Its calls are not checked
// here: a failed read leaves the start value in Seen, and the test's own expectations then fail.
OSErr Recording(const AppleEvent* event, AppleEvent* reply, void* refcon) {
    Seen& seen = *static_cast<Seen*>(refcon);
    ++seen.calls;
    DescType type;
    Size size;
    AEGetParamPtr(event, keyDirectObject, typeSInt32, &type, &seen.directObject,
                  sizeof seen.directObject, &size);
    AEGetAttributePtr(event, keyEventSourceAttr, typeSInt16, &type, &seen.source,
                      sizeof seen.source, &size);
    seen.replyWasNull = reply->descriptorType == typeNull;
    // The current event is fetched into a descriptor of its own, which has to be disposed of here.
    // It is recognized by its direct object, not by its handle.
    AppleEvent current;
    AEGetTheCurrentEvent(&current);
    SInt32 value = 0;
    seen.currentWasThisEvent =
        AEGetParamPtr(&current, keyDirectObject, typeSInt32, &type, &value, 4, &size) == noErr &&
        value == seen.directObject;
    AEDisposeDesc(&current);
    // With no reply wanted the reply is the null descriptor, which cannot take a parameter.
    // Otherwise a direct object of 21 is answered with 42.
    if (!seen.replyWasNull) {
        SInt32 doubled = seen.directObject * 2;
        AEPutParamPtr(reply, keyDirectObject, typeSInt32, &doubled, sizeof doubled);
    }
    return seen.answer;
}

// The refcon is only a switch and is never read through: anything but null throws the framework's
// exception with an error code, null throws a standard one.
OSErr Throwing(const AppleEvent*, AppleEvent*, void* refcon) {
    if (refcon) LException::Throw(errAEParamMissed);
    throw std::runtime_error("not the framework's");
}

class AppleEventsTest : public ::testing::Test {
protected:
    // The handler gets a pointer to a member of this fixture, so it must not stay installed once
    // the fixture is gone; TearDown removes it.
    void SetUp() override {
        ASSERT_EQ(AEInstallEventHandler(kTestClass, 'echo', Recording, &mSeen, false), noErr);
    }
    void TearDown() override {
        AERemoveEventHandler(kTestClass, 'echo', Recording, false);
        // Both start as null descriptors, so this works for tests that never filled them. The
        // count is taken last, when nothing of the fixture's should be left.
        AEDisposeDesc(&mEvent);
        AEDisposeDesc(&mReply);
        EXPECT_EQ(AEDescriptorsInUse(), mInUse);
    }

    // An event of the class to the address, with a direct object.
    void Make(AEEventID id, DescType addressType, const void* address, Size size) {
        // The result goes straight into mEvent, so a test that makes a second event must dispose
        // of the first one before.
        AEAddressDesc target;
        ASSERT_EQ(AECreateDesc(addressType, address, size, &target), noErr);
        ASSERT_EQ(AECreateAppleEvent(kTestClass, id, &target, kAutoGenerateReturnID,
                                     kAnyTransactionID, &mEvent),
                  noErr);
        AEDisposeDesc(&target);
        SInt32 value = 21;
        ASSERT_EQ(AEPutParamPtr(&mEvent, keyDirectObject, typeSInt32, &value, sizeof value), noErr);
    }
    void MakeToSelf(AEEventID id) {
        // kCurrentProcess stands for whichever process is running, so the real serial number need
        // not be looked up.
        ProcessSerialNumber self{0, kCurrentProcess};
        Make(id, typeProcessSerialNumber, &self, sizeof self);
    }
    OSErr Send(AESendMode mode) {
        return AESend(&mEvent, &mReply, mode, kAENormalPriority, kAEDefaultTimeout, nullptr,
                      nullptr);
    }

    SInt32 mInUse = AEDescriptorsInUse();
    Seen mSeen;
    AppleEvent mEvent{typeNull, nullptr};
    AppleEvent mReply{typeNull, nullptr};
};

TEST_F(AppleEventsTest, EventToItselfReachesItsHandlerAndTheReplyComesBack) {
    MakeToSelf('echo');
    ASSERT_EQ(Send(kAEWaitReply), noErr);
    EXPECT_EQ(mSeen.calls, 1);
    EXPECT_EQ(mSeen.directObject, 21);
    // The source attribute is filled in for the handler; the test never sets it.
    EXPECT_EQ(mSeen.source, kAESameProcess);
    EXPECT_TRUE(mSeen.currentWasThisEvent);
    EXPECT_FALSE(mSeen.replyWasNull);
    ASSERT_EQ(mReply.descriptorType, typeAppleEvent);
    SInt32 answer = 0;
    DescType type;
    Size size;
    EXPECT_EQ(AEGetParamPtr(&mReply, keyDirectObject, typeSInt32, &type, &answer, 4, &size), noErr);
    EXPECT_EQ(answer, 42);
    AEEventID id = 0;
    EXPECT_EQ(AEGetAttributePtr(&mReply, keyEventIDAttr, typeType, &type, &id, 4, &size), noErr);
    // The reply is an event too, with an ID of its own instead of the 'echo' it answers.
    EXPECT_EQ(id, kAEAnswer);
    // Outside a handler there is no current event.
    AppleEvent current;
    EXPECT_EQ(AEGetTheCurrentEvent(&current), noErr);
    EXPECT_EQ(current.descriptorType, typeNull);
}

TEST_F(AppleEventsTest, NoReplyGivesTheHandlerANullReplyAndReturnsNone) {
    MakeToSelf('echo');
    ASSERT_EQ(Send(kAENoReply), noErr);
    EXPECT_EQ(mSeen.calls, 1);
    EXPECT_TRUE(mSeen.replyWasNull);
    EXPECT_EQ(mReply.descriptorType, typeNull);
    EXPECT_EQ(mReply.dataHandle, nullptr);
}

TEST_F(AppleEventsTest, TheHandlersFailureIsTheSendersResultInEveryMode) {
    MakeToSelf('echo');
    mSeen.answer = errAEEventNotHandled;
    // The same event is sent twice, so sending must not use it up. A failed send leaves no reply
    // even when one was asked for.
    for (AESendMode mode : {kAENoReply, kAEWaitReply}) {
        EXPECT_EQ(Send(mode), errAEEventNotHandled);
        EXPECT_EQ(mReply.dataHandle, nullptr);
    }
}

TEST_F(AppleEventsTest, ExceptionsDoNotLeaveTheHandler) {
    // The fixture's address serves merely as a refcon that is not null.
    ASSERT_EQ(AEInstallEventHandler(kTestClass, 'thrw', Throwing, this, false), noErr);
    MakeToSelf('thrw');
    EXPECT_EQ(Send(kAEWaitReply), errAEParamMissed);
    // Installing again for the same class and ID replaces the refcon: the next send takes the
    // other branch of Throwing, and a single removal is enough at the end.
    ASSERT_EQ(AEInstallEventHandler(kTestClass, 'thrw', Throwing, nullptr, false), noErr);
    // An exception that carries no error code of the framework turns into the general
    // errAEEventFailed.
    EXPECT_EQ(Send(kAEWaitReply), errAEEventFailed);
    EXPECT_EQ(AERemoveEventHandler(kTestClass, 'thrw', Throwing, false), noErr);
}

TEST_F(AppleEventsTest, HandlersAreFoundExactlyThenByWildCards) {
    // Lives on the stack, so the wild card handler pointing to it has to be removed before the
    // test returns.
    Seen wild;
    ASSERT_EQ(AEInstallEventHandler(kTestClass, typeWildCard, Recording, &wild, false), noErr);
    MakeToSelf('othr');
    EXPECT_EQ(Send(kAENoReply), noErr);
    EXPECT_EQ(wild.calls, 1);
    AEDisposeDesc(&mEvent);
    MakeToSelf('echo');
    EXPECT_EQ(Send(kAENoReply), noErr);
    EXPECT_EQ(mSeen.calls, 1);
    // Still 1: 'echo' has a handler of its own, and the wild card one is not called in addition.
    EXPECT_EQ(wild.calls, 1);
    EXPECT_EQ(AERemoveEventHandler(kTestClass, typeWildCard, Recording, false), noErr);
    AEDisposeDesc(&mEvent);
    MakeToSelf('othr');
    // With the wild card handler removed, nothing is left that takes 'othr'.
    EXPECT_EQ(Send(kAENoReply), errAEEventNotHandled);
    EXPECT_EQ(AERemoveEventHandler(kTestClass, typeWildCard, Recording, false),
              errAEHandlerNotFound);
}

TEST_F(AppleEventsTest, DontExecuteLeavesTheHandlerAlone) {
    MakeToSelf('echo');
    EXPECT_EQ(Send(kAENoReply | kAEDontExecute), noErr);
    EXPECT_EQ(mSeen.calls, 0);
}

// An event sent for recording only reaches the recorder, once, and never the handler; events
// that are handled are not recorded; without a recorder it goes nowhere.
TEST_F(AppleEventsTest, DontExecuteHandsTheEventToTheRecorderOnly) {
    struct Recorded {
        int count = 0;
        AEEventID id = 0;
    } recorded;
    // The lambda captures nothing, so it can be passed as a plain function pointer; the local
    // struct reaches it through the refcon.
    AEInstallEventRecorder(
        [](const AppleEvent* event, void* refcon) {
            auto& seen = *static_cast<Recorded*>(refcon);
            ++seen.count;
            DescType type;
            Size size;
            AEGetAttributePtr(event, keyEventIDAttr, typeType, &type, &seen.id, 4, &size);
        },
        &recorded);
    MakeToSelf('echo');
    EXPECT_EQ(Send(kAENoReply | kAEDontExecute), noErr);
    // Handled in the normal way, so it adds to the handler's calls and not to the recorder's
    // count.
    EXPECT_EQ(Send(kAENoReply), noErr);
    // Null takes the recorder out, after which the third send still reports noErr but reaches
    // nobody. It also ends the use of the local struct before it goes out of scope.
    AEInstallEventRecorder(nullptr, nullptr);
    EXPECT_EQ(Send(kAENoReply | kAEDontExecute), noErr);
    EXPECT_EQ(recorded.count, 1);
    EXPECT_EQ(recorded.id, AEEventID('echo'));
    EXPECT_EQ(mSeen.calls, 1);
}

TEST_F(AppleEventsTest, OnlyTheCurrentProcessCanBeReached) {
    // Applies to the whole process, not to this fixture, so it is set back at the end.
    SetCurrentProcessSignature('HLBM');
    OSType own = 'HLBM', finder = 'MACS';
    ProcessSerialNumber other{1, 0};
    ProcessSerialNumber current;
    GetCurrentProcess(&current);
    // One address and the result of sending to it. A serial number of four bytes instead of eight
    // is treated as a process not found, whereas a type that is no address at all has its own
    // error.
    struct {
        DescType type;
        const void* data;
        Size size;
        OSErr result;
    } const targets[] = {
        {typeApplSignature, &own, 4, noErr},
        {typeProcessSerialNumber, &current, 8, noErr},
        {typeApplSignature, &finder, 4, procNotFound},
        {typeProcessSerialNumber, &other, 8, procNotFound},
        {typeProcessSerialNumber, &own, 4, procNotFound},
        {typeSInt32, &own, 4, errAEUnknownAddressType},
    };
    for (const auto& t : targets) {
        Make('echo', t.type, t.data, t.size);
        // Making the event succeeds for each of these addresses; a bad one is noticed only when
        // the event is sent.
        EXPECT_EQ(Send(kAENoReply), t.result) << t.type;
        AEDisposeDesc(&mEvent);
    }
    // Two rows expect noErr, and only those two may have reached the handler.
    EXPECT_EQ(mSeen.calls, 2);
    SetCurrentProcessSignature(FourCC("????"));
}

TEST_F(AppleEventsTest, SendModesAndEventsAreChecked) {
    MakeToSelf('echo');
    EXPECT_EQ(Send(kAEQueueReply), errAEUnknownSendMode);
    // A mode must say what happens with the reply; 0 names no choice and is refused like the
    // unsupported queue reply.
    EXPECT_EQ(Send(0), errAEUnknownSendMode);
    AERecord record;
    ASSERT_EQ(AECreateList(nullptr, 0, true, &record), noErr);
    EXPECT_EQ(AESend(&record, &mReply, kAENoReply, 0, -1, nullptr, nullptr), errAENotAppleEvent);
    // Attributes belong to events, so asking a plain record for one gives the same error as
    // sending it.
    EXPECT_EQ(AESizeOfAttribute(&record, keyEventIDAttr, nullptr, nullptr), errAENotAppleEvent);
    AEDisposeDesc(&record);
    EXPECT_EQ(mSeen.calls, 0);
}

TEST_F(AppleEventsTest, AttributesAreKeptApartFromParameters) {
    MakeToSelf('echo');
    SInt32 count = 0;
    EXPECT_EQ(AECountItems(&mEvent, &count), noErr);
    EXPECT_EQ(count, 1); // the direct object only
    DescType type;
    Size size;
    EXPECT_EQ(AESizeOfAttribute(&mEvent, keyEventClassAttr, &type, &size), noErr);
    EXPECT_EQ(type, typeType);
    // The attribute found just above must not turn up among the parameters, even under the same
    // keyword.
    EXPECT_EQ(AESizeOfParam(&mEvent, keyEventClassAttr, &type, &size), errAEDescNotFound);
    AEReturnID first = 0, second = 0;
    EXPECT_EQ(AEGetAttributePtr(&mEvent, keyReturnIDAttr, typeSInt16, &type, &first, 2, &size),
              noErr);
    AEDisposeDesc(&mEvent);
    MakeToSelf('echo');
    EXPECT_EQ(AEGetAttributePtr(&mEvent, keyReturnIDAttr, typeSInt16, &type, &second, 2, &size),
              noErr);
    EXPECT_NE(first, second);
    // kAutoGenerateReturnID is a request, not a value to keep: each of the two events got a number
    // of its own in its place.
    EXPECT_NE(first, kAutoGenerateReturnID);
}

} // namespace
