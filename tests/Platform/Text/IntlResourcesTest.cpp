/*
 * Asks GetIntlResourceTable for the number parts of the system script, which must follow the
 * numeric locale and be usable by StringToFormatRec, and for requests that it must turn down.
 */
#include "Platform/Text/IntlResources.h"

#include "Platform/Text/NumberFormatting.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

namespace {

NumberParts SystemParts() {
    Handle table = nullptr;
    SInt32 offset = -1, length = -1;
    GetIntlResourceTable(smSystemScript, smNumberPartsTable, &table, &offset, &length);
    NumberParts parts{};
    EXPECT_NE(table, nullptr);
    EXPECT_EQ(length, SInt32(sizeof(NumberParts)));
    // The table starts at an offset inside the handle's block. When no table came, the parts stay
    // zeroed and the caller's checks fail without a null read.
    if (table) std::memcpy(&parts, *table + offset, sizeof(parts));
    return parts;
}

TEST(GetIntlResourceTable, SystemScriptFollowsTheNumericLocale) {
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    NumberParts parts = SystemParts();
    EXPECT_EQ(parts.version, curNumberPartsVersion);
    // Token codes count from 1 and the array from 0. A single character sits in a[1], while a pair
    // such as E+ fills both places.
    EXPECT_EQ(parts.data[tokDecPoint - 1].a[1], '.');
    EXPECT_EQ(parts.data[tokThousands - 1].a[1], ','); // the C locale has none
    EXPECT_EQ(parts.data[tokEPlus - 1].a[0], 'E');
    EXPECT_EQ(parts.data[tokEPlus - 1].a[1], '+');

    NumFormatString record;
    const unsigned char format[] = "\x08#,##0.00";
    EXPECT_EQ(StringToFormatRec(format, &parts, &record), fFormatOK);
}

TEST(GetIntlResourceTable, OffersNoOtherScriptOrTable) {
    struct Request {
        ScriptCode script;
        SInt16 table;
    };
    for (Request r : {Request{1, smNumberPartsTable}, Request{smSystemScript, smWordWrapTable}}) {
        // A handle that is not null to begin with shows that the call itself stores the null.
        Handle table = reinterpret_cast<Handle>(1);
        SInt32 offset = -1, length = -1;
        GetIntlResourceTable(r.script, r.table, &table, &offset, &length);
        EXPECT_EQ(table, nullptr);
        EXPECT_EQ(length, 0);
    }
}

} // namespace
