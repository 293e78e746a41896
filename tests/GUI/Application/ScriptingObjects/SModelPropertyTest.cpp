// A scripting property's own properties added one by one to a record.

#include "GUI/Application/ScriptingObjects/SModelProperty.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

namespace {

constexpr DescType kAnswer = FourCC("Pans");
constexpr DescType kBroken = FourCC("Pbrk");

// A property object with one property of its own and one whose getter fails.
class Answers : public SModelProperty {
public:
    using SModelProperty::SModelProperty;
    // The failing property is reported as existing, so a request for it gets past this check and
    // reaches the getter.
    bool AEPropertyExists(DescType property) const override {
        return property == kAnswer || property == kBroken ||
               SModelProperty::AEPropertyExists(property);
    }
    void GetAEProperty(DescType property, const AEDesc& requestedType, AEDesc& out) const override {
        // Throws before anything is written to the output descriptor, so the caller has no value
        // that it could add.
        if (property == kBroken) LException::Throw(errAECoercionFail);
        if (property != kAnswer) return SModelProperty::GetAEProperty(property, requestedType, out);
        const SInt32 answer = 42;
        LException::ThrowIfOSErr(AECreateDesc(typeSInt32, &answer, sizeof answer, &out));
    }
};

TEST(SModelProperty, AddsTheValuesOfThePropertiesItHasAndNoOthers) {
    LModelObject owner;
    // The owner is a plain model object, as the test properties are answered by Answers itself. It
    // is declared first and so outlives the property that points to it.
    Answers answers(FourCC("Pobj"), &owner, false);
    StAEDescriptor record;
    ASSERT_EQ(AECreateList(nullptr, 0, true, &record), noErr);

    EXPECT_TRUE(answers.GetImportantAEProperty(kAnswer, record));
    // A property that does not exist is no error: the call returns false and the record stays as
    // it was.
    EXPECT_FALSE(answers.GetImportantAEProperty(FourCC("Pnon"), record));
    SInt32 count = 0;
    ASSERT_EQ(AECountItems(&record, &count), noErr);
    EXPECT_EQ(count, 1);
    SInt32 value = 0;
    DescType type = 0;
    Size size = 0;
    // Read back by its keyword, which shows that the value was stored under the property's own
    // code.
    ASSERT_EQ(AEGetKeyPtr(&record, kAnswer, typeSInt32, &type, &value, sizeof value, &size), noErr);
    EXPECT_EQ(value, 42);

    // For an existing property the getter's error is passed on and not turned into false. The
    // count is still 1 afterwards, so no half-made entry is left in the record.
    EXPECT_THROWS_CODE(answers.GetImportantAEProperty(kBroken, record), errAECoercionFail);
    ASSERT_EQ(AECountItems(&record, &count), noErr);
    EXPECT_EQ(count, 1);
}

} // namespace
