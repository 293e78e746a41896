// Names stored into a site's fixed fields: a graphic's name and file share one area, a text's
// font name has a field of its own; neither is ever written past its field.

#include "GUI/Sites/SSite.h"

#include "SitesTestSupport.h"

#include "Drawlib/ErrorLogTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace SitesTest;

namespace {

class GraphicNames : public testing::Test {
protected:
    GraphicNames() {
        std::strcpy(area, "Star");
        std::strcpy(area + 5, ":Basic Shapes:Star");
    }
    // The whole area as bytes, to show that a refused call changes none of it.
    std::string Area() const { return std::string(area, kSiteKindAreaSize); }
    bool Logged(int number) const {
        const std::string text = log.Text();
        return text.find("SSite") != std::string::npos &&
               text.find(std::to_string(number)) != std::string::npos;
    }

    ErrorLogInTemporaryHome log;
    HORef<SSite> site = NewSite(kGraphicSite);
    char* area = site->GetSite().kind.miscGraphicName;
};

TEST_F(GraphicNames, ANewNameMovesTheFileAlong) {
    site->SetMiscGraphicName("A much longer star");
    EXPECT_STREQ(site->MiscGraphicName(), "A much longer star");
    EXPECT_STREQ(site->MiscGraphicFile(), ":Basic Shapes:Star");
    site->SetMiscGraphicName("S");
    EXPECT_STREQ(site->MiscGraphicName(), "S");
    EXPECT_STREQ(site->MiscGraphicFile(), ":Basic Shapes:Star");
    EXPECT_TRUE(site->Basic());
    // A name taken from the area itself.
    site->SetMiscGraphicName(site->MiscGraphicFile());
    EXPECT_STREQ(site->MiscGraphicName(), ":Basic Shapes:Star");
    EXPECT_STREQ(site->MiscGraphicFile(), ":Basic Shapes:Star");
    EXPECT_EQ(log.Text().find("SSite"), std::string::npos);
}

TEST_F(GraphicNames, AFileIsStoredOnlyWhenNameAndFileFit) {
    const std::string name(300, 'n');
    site->SetMiscGraphicName(name.c_str());
    const std::string before = Area();
    site->SetMiscGraphicFile(std::string(211, 'f').c_str()); // 300 + 1 + 211 + 1 = 513
    EXPECT_EQ(Area(), before);
    EXPECT_TRUE(Logged(2292));
    site->SetMiscGraphicFile(std::string(210, 'f').c_str());
    EXPECT_EQ(site->MiscGraphicName(), name);
    EXPECT_EQ(std::string(site->MiscGraphicFile()), std::string(210, 'f'));
    site->SetMiscGraphicFile(nullptr);
    EXPECT_TRUE(Logged(2280));
    EXPECT_EQ(std::string(site->MiscGraphicFile()), std::string(210, 'f'));
}

TEST_F(GraphicNames, ANameThatLeavesNoRoomForTheFileIsRefused) {
    const std::string before = Area();
    // 494 + 1 + 18 (":Basic Shapes:Star") + 1 = 514 bytes.
    site->SetMiscGraphicName(std::string(494, 'n').c_str());
    EXPECT_EQ(Area(), before);
    EXPECT_TRUE(Logged(2256));
    site->SetMiscGraphicName(nullptr);
    EXPECT_EQ(Area(), before);
    EXPECT_TRUE(Logged(2250));
    site->SetMiscGraphicName(std::string(492, 'n').c_str()); // exactly 512 bytes
    EXPECT_EQ(std::string(site->MiscGraphicName()), std::string(492, 'n'));
    EXPECT_STREQ(site->MiscGraphicFile(), ":Basic Shapes:Star");
}

TEST_F(GraphicNames, AnAreaWithoutItsNulIsNeverReadOrWrittenPastItsEnd) {
    std::memset(area, 'x', kSiteKindAreaSize);
    site->SetMiscGraphicFile("file");
    EXPECT_TRUE(Logged(2292));
    EXPECT_EQ(Area(), std::string(kSiteKindAreaSize, 'x'));
    site->SetMiscGraphicName("Tree");
    EXPECT_STREQ(site->MiscGraphicName(), "Tree");
    EXPECT_STREQ(site->MiscGraphicFile(), "");
    // The name and path of 'x's after the name's NUL: the path runs to the area's end.
    std::memset(area, 'x', kSiteKindAreaSize);
    area[3] = 0;
    site->SetMiscGraphicName("Tr");
    EXPECT_STREQ(site->MiscGraphicName(), "Tr");
    EXPECT_EQ(std::string(site->MiscGraphicFile()), std::string(kSiteKindAreaSize - 4, 'x'));
}

TEST(TextSiteNames, KeepTheirFieldsAndCutTheFontName) {
    HORef<SSite> text = NewSite(kTextSite);
    text->SetMiscFontName("Helvetica");
    const Handle message = text->MiscMessage();
    text->SetMiscGraphicName(std::string(400, 'n').c_str());
    text->SetMiscGraphicFile("file");
    EXPECT_EQ(text->MiscMessage(), message);
    EXPECT_STREQ(text->MiscFontName(), "Helvetica");
    text->SetMiscFontName(std::string(100, 'F').c_str());
    EXPECT_EQ(std::string(text->MiscFontName()), std::string(kSiteFontNameSize - 1, 'F'));
    EXPECT_EQ(text->MiscMessage(), message);
}

} // namespace
