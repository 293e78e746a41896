// The container entry dialog on the virtual display, built from the application's layout and
// driven through its fields and buttons, over an entry that keeps its name as text and its
// three words as 16-bit numbers converted from whatever it is given: the fields show the
// entry's properties as text, OK hands each field's text back in order, Cancel and the close
// box set nothing, and a text the entry refuses stops OK with what came before it set.

#include "GUI/GraphicsTable/VexResDialog/SVexResDialog.h"

#include "GUI/FileCommands/JPEGDialog/DialogSteps.h"
#include "GUI/Utility/ApplicationDialogDisplayTest.h"

#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Core/LException.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Application/LApplication.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/LModelObject.h"
#include "Platform/Framework/Panes/PaneClasses.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace DialogSteps;

// A turn of the driver doing nothing, so that the keys typed into one field arrive before the
// next step moves the target to another.
const Step kPause = [](LWindow&) {};

constexpr DescType kName = FourCC("pnam"), kType = FourCC("VxRt"), kCategory = FourCC("VxRc"),
                   kMask = FourCC("VxRm");

std::string Bytes(const AEDesc& desc) {
    std::string bytes(size_t(AEGetDescDataSize(&desc)), '\0');
    AEGetDescData(&desc, bytes.data(), Size(bytes.size()));
    return bytes;
}

// A container entry as its scripting object shows it: the name as text, the words as
// magnitudes; a set value is coerced (a text that is no number is refused) and its low 16 bits
// kept. Every set is noted with the type and bytes it came as.
class TestEntry : public LModelObject {
public:
    struct Set {
        DescType property, type;
        std::string bytes;
    };

    void GetAEProperty(DescType property, const AEDesc&, AEDesc& outDesc) const override {
        if (property == kName) {
            LException::ThrowIfOSErr(
                AECreateDesc(typeChar, name.data(), Size(name.size()), &outDesc));
            return;
        }
        const UInt32 word = words.at(property);
        LException::ThrowIfOSErr(AECreateDesc(typeMagnitude, &word, sizeof word, &outDesc));
    }
    void SetAEProperty(DescType property, const AEDesc& value, AEDesc&) override {
        sets.push_back({property, value.descriptorType, Bytes(value)});
        if (property == kName) {
            StAEDescriptor text;
            LException::ThrowIfOSErr(AECoerceDesc(&value, typeChar, &text.Get()));
            name = Bytes(text);
            return;
        }
        StAEDescriptor number;
        LException::ThrowIfOSErr(AECoerceDesc(&value, typeMagnitude, &number.Get()));
        UInt32 word = 0;
        LException::ThrowIfOSErr(AEGetDescData(&number.Get(), &word, sizeof word));
        words.at(property) = UInt16(word);
    }

    std::string name = "Birthday card";
    std::map<DescType, UInt32> words = {{kType, 32}, {kCategory, 12}, {kMask, 4464}};
    std::vector<Set> sets;
};

class VexResDialogTest : public ApplicationDialogDisplayTest {
protected:
    static std::string FieldText(const SVexResDialog& dialog, PaneIDT id) {
        LPane* pane = dialog.FindPaneByID(id);
        if (pane == nullptr) return "(no field)";
        Str255 text;
        pane->GetDescriptor(text);
        return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
    }

    LApplication mApp;
    TestEntry mEntry;
};

TEST_F(VexResDialogTest, TheFieldsShowTheEntrysPropertiesAsText) {
    mEntry.name = std::string(300, 'n');
    SVexResDialog dialog(&mApp, &mEntry);
    EXPECT_EQ(FieldText(dialog, 'name'), std::string(255, 'n'));
    EXPECT_EQ(FieldText(dialog, 'type'), "32");
    EXPECT_EQ(FieldText(dialog, 'cate'), "12");
    EXPECT_EQ(FieldText(dialog, 'mask'), "4464");
}

TEST_F(VexResDialogTest, OKWithUnchangedTextsWritesAllFourBackUnchanged) {
    SVexResDialog dialog(&mApp, &mEntry);
    Driver driver({Click('ok  ')});
    EXPECT_TRUE(dialog.Run());
    EXPECT_FALSE(driver.timedOut);
    const std::vector<std::pair<DescType, std::string>> expected = {
        {kName, "Birthday card"}, {kType, "32"}, {kCategory, "12"}, {kMask, "4464"}};
    ASSERT_EQ(mEntry.sets.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(mEntry.sets[i].property, expected[i].first) << i;
        EXPECT_EQ(mEntry.sets[i].type, typeChar) << i;
        EXPECT_EQ(mEntry.sets[i].bytes, expected[i].second) << i;
    }
    EXPECT_EQ(mEntry.name, "Birthday card");
    EXPECT_EQ(mEntry.words[kType], 32u);
    EXPECT_EQ(mEntry.words[kCategory], 12u);
    EXPECT_EQ(mEntry.words[kMask], 4464u);
}

TEST_F(VexResDialogTest, ACategoryTypedAsTextReachesTheEntryAsText) {
    SVexResDialog dialog(&mApp, &mEntry);
    Driver driver(
        {Type('cate', "70007"), kPause, Type('name', "Thank you"), kPause, Click('ok  ')});
    EXPECT_TRUE(dialog.Run());
    EXPECT_FALSE(driver.timedOut);
    ASSERT_EQ(mEntry.sets.size(), 4u);
    EXPECT_EQ(mEntry.sets[2].property, kCategory);
    EXPECT_EQ(mEntry.sets[2].type, typeChar);
    EXPECT_EQ(mEntry.sets[2].bytes, "70007");
    // The entry converts it and keeps the low 16 bits.
    EXPECT_EQ(mEntry.words[kCategory], 70007u & 0xFFFF);
    EXPECT_EQ(mEntry.name, "Thank you");
}

TEST_F(VexResDialogTest, CancelEscapeAndTheCloseBoxChangeNothing) {
    for (const Step& end : {Click('Cncl'), Key(GDK_KEY_Escape), Step([](LWindow& window) {
                                window.ProcessCommand(cmd_Close, nullptr);
                            })}) {
        SVexResDialog dialog(&mApp, &mEntry);
        Driver driver({Type('name', "Changed"), kPause, Type('mask', "1"), kPause, end});
        EXPECT_FALSE(dialog.Run());
        EXPECT_FALSE(driver.timedOut);
        EXPECT_TRUE(mEntry.sets.empty());
        EXPECT_EQ(mEntry.name, "Birthday card");
        EXPECT_EQ(mEntry.words[kMask], 4464u);
    }
}

TEST_F(VexResDialogTest, ATextTheEntryRefusesStopsOKWithThePropertiesBeforeItSet) {
    SVexResDialog dialog(&mApp, &mEntry);
    Driver driver({Type('name', "Renamed"), kPause, Type('cate', "many"), kPause, Click('ok  ')});
    EXPECT_THROW(dialog.Run(), LException);
    EXPECT_FALSE(driver.timedOut);
    ASSERT_EQ(mEntry.sets.size(), 3u);
    EXPECT_EQ(mEntry.name, "Renamed");
    EXPECT_EQ(mEntry.words[kCategory], 12u);
    EXPECT_EQ(mEntry.words[kMask], 4464u);
}

} // namespace
