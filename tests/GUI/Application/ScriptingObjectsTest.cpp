/*
 * Writes scripting enumerations to a descriptor and reads one back, checking that each travels as
 * a four-byte typeEnumerated value equal to its code.
 */
#include "GUI/Application/Preferences/SPreferencesModelObject.h"
#include "GUI/Application/ScriptingObjects/SSiteModelObject.h"

#include <gtest/gtest.h>

namespace {

// Type and size are checked before the copy; value starts at zero.
UInt32 CodeIn(const MAEDesc& desc) {
    UInt32 value = 0;
    EXPECT_EQ(desc.GetType(), typeEnumerated);
    EXPECT_EQ(desc.GetDataSize(), 4);
    desc.CopyData(&value, 4);
    return value;
}

TEST(ScriptingObjectsTest, EnumerationsTravelAsTheirCodes) {
    MAEDesc desc;
    // One descriptor serves all three writes, so each must replace the value before it.
    desc << SPreferencesModelObject::AEDocUnits('Kmet');
    EXPECT_EQ(CodeIn(desc), UInt32('Kmet'));
    desc << SSiteModelObject::AESiteType('Ctxt');
    EXPECT_EQ(CodeIn(desc), UInt32('Ctxt'));
    desc << SSiteModelObject::AEGraphicReferenceType('Gfil');
    EXPECT_EQ(CodeIn(desc), UInt32('Gfil'));
}

TEST(ScriptingObjectsTest, TheDocumentUnitsAreReadBack) {
    const UInt32 code = 'Keng';
    SPreferencesModelObject::AEDocUnits units{};
    // Built from raw bytes, so reading is tested apart from writing.
    MAEDesc(typeEnumerated, &code, sizeof code) >> units;
    EXPECT_EQ(UInt32(units), code);
}

} // namespace
