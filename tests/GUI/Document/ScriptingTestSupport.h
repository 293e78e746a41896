#pragma once
// Scripts' events for the document's tests: specifiers built as a script builds them, events sent
// to the process itself through the model director of a document application, and their replies.

#include "DocumentTestSupport.h"

#include "Platform/AppleEvents/AEObjects.h"
#include "Platform/Framework/Application/LDocApplication.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/Processes/Processes.h"

#include <memory>
#include <string>

namespace ScriptingTest {

// A specifier that owns its descriptor and can be copied into larger ones.
class Spec {
public:
    Spec() { AEInitializeDesc(&mDesc); }
    Spec(const Spec& other) : Spec() { AEDuplicateDesc(&other.mDesc, &mDesc); }
    Spec& operator=(const Spec&) = delete;
    ~Spec() { AEDisposeDesc(&mDesc); }
    AEDesc& Get() { return mDesc; }
    const AEDesc& Get() const { return mDesc; }

    // The property of this object.
    Spec Property(DescType code) const {
        Spec made;
        StAEDescriptor key;
        AECreateDesc(typeType, &code, sizeof code, &key);
        CreateObjSpecifier(cProperty, const_cast<AEDesc*>(&mDesc), formPropertyID, &key, false,
                           &made.mDesc);
        return made;
    }
    // The element of the class at the 1-based position.
    Spec Element(DescType elementClass, SInt32 position) const {
        Spec made;
        StAEDescriptor key;
        CreateOffsetDescriptor(position, &key);
        CreateObjSpecifier(elementClass, const_cast<AEDesc*>(&mDesc), formAbsolutePosition, &key,
                           false, &made.mDesc);
        return made;
    }

private:
    AEDesc mDesc;
};

// The document by its place among the application's documents.
inline Spec Document(const SQuilloryDoc& doc) {
    Spec spec;
    doc.MakeSpecifier(spec.Get());
    return spec;
}

constexpr DescType kPanel = FourCC("Cpnl");
constexpr DescType kSite = FourCC("Csit");

// An event to the process itself with the direct object and, when given, its 'data'; the
// handler's failure is the answer, the reply's direct object goes into the value.
inline OSErr Send(AEEventID id, const Spec& direct, AEDesc& outValue,
                  const AEDesc* data = nullptr) {
    const ProcessSerialNumber self{0, kCurrentProcess};
    StAEDescriptor target, event, reply;
    AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target);
    AECreateAppleEvent(kAECoreSuite, id, &target, kAutoGenerateReturnID, kAnyTransactionID, &event);
    AEPutParamDesc(&event, keyDirectObject, &direct.Get());
    if (data != nullptr) AEPutParamDesc(&event, keyAEData, data);
    if (const OSErr err = AESend(&event.Get(), &reply, kAEWaitReply, kAENormalPriority,
                                 kAEDefaultTimeout, nullptr, nullptr))
        return err;
    AEGetParamDesc(&reply, keyDirectObject, typeWildCard, &outValue);
    return noErr;
}

inline OSErr Get(const Spec& spec, AEDesc& outValue) {
    return Send(kAEGetData, spec, outValue);
}

// The value's type and bytes.
struct Value {
    OSErr err = noErr;
    DescType type = typeNull;
    std::string bytes;
    template <class T> T As() const {
        T value{};
        EXPECT_EQ(bytes.size(), sizeof value);
        std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof value));
        return value;
    }
};

inline Value Bytes(const AEDesc& desc) {
    Value value;
    value.type = desc.descriptorType;
    value.bytes.assign(size_t(AEGetDescDataSize(&desc)), '\0');
    AEGetDescData(&desc, value.bytes.data(), Size(value.bytes.size()));
    return value;
}

inline Value GetValue(const Spec& spec) {
    StAEDescriptor out;
    const OSErr err = Get(spec, out);
    Value value = Bytes(out);
    value.err = err;
    return value;
}

inline OSErr SetValue(const Spec& spec, const AEDesc& data) {
    StAEDescriptor out;
    return Send(kAESetData, spec, out, &data);
}

// The documents' tests with a document application (of the test's class) as the default model
// and the director that hands it the events.
template <class Program = LDocApplication>
class ScriptingFixtureOf : public DocumentTest::DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mDirector = std::make_unique<LModelDirector>(&mProgram);
    }
    void TearDown() override {
        this->CloseAll();
        LModelObject::FinalizeLazies();
        mDirector.reset();
        LModelObject::SetDefaultModel(nullptr);
        DocumentFixture::TearDown();
    }

    // A new document around the model, hidden.
    SQuilloryDoc* NewDoc(const HORef<SQuilloryModel>& model) {
        return new SQuilloryDoc(&this->mApp, model, false, false);
    }

    Program mProgram;
    std::unique_ptr<LModelDirector> mDirector;
};

using ScriptingFixture = ScriptingFixtureOf<>;

} // namespace ScriptingTest
