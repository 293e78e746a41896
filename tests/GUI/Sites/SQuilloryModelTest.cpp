#include "GUI/Sites/SQuilloryModel.h"

#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

namespace {

MAEDesc Small(SInt16 value) {
    return MAEDesc(typeSInt16, &value, sizeof value);
}

TEST(SQuilloryModelScriptingTest, AMonthIsReadFromItsNumber) {
    SQuilloryModel::Month month = SQuilloryModel::January;
    const SInt32 june = 5;
    MAEDesc(typeSInt32, &june, sizeof june) >> month;
    EXPECT_EQ(month, SQuilloryModel::June);
    Small(11) >> month;
    EXPECT_EQ(month, SQuilloryModel::December);
}

TEST(SQuilloryModelScriptingTest, NumbersThatAreNoMonthAreRefusedAndLeaveTheMonth) {
    SQuilloryModel::Month month = SQuilloryModel::March;
    for (SInt16 wrong : {SInt16(12), SInt16(-1), SInt16(32767)}) {
        EXPECT_THROWS_CODE(Small(wrong) >> month, errAECoercionFail);
        EXPECT_EQ(month, SQuilloryModel::March) << wrong;
    }
}

} // namespace
