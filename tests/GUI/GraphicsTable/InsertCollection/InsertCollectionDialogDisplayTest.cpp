// The insert-collection dialog on the virtual display, from the application's layout: its
// prompt names the collection; a collection registered while it waits ends it when its name
// is the wanted one but for letter case, and not otherwise; Cancel and the close box answer no
// collection.

#include "GUI/GraphicsTable/InsertCollection/SInsertCollectionDialog.h"

#include "GUI/FileCommands/JPEGDialog/DialogSteps.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/Utility/ApplicationDialogDisplayTest.h"

#include "Platform/Framework/Application/LApplication.h"
#include "Platform/Framework/FrameworkMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace DialogSteps;

// A collection known by its name alone.
class NamedCollection : public SBMGraphicCollection {
public:
    NamedCollection(const std::string& name, bool permanent)
        : SBMGraphicCollection(permanent, nullptr), mName(name) {}
    unsigned char* GetDescriptor(unsigned char* descriptor) const override {
        descriptor[0] = UInt8(mName.size());
        std::memcpy(descriptor + 1, mName.data(), mName.size());
        return descriptor;
    }

private:
    std::string mName;
};

const unsigned char kWanted[] = "\x0c"
                                "Clip Art Two";

class InsertCollectionDialogTest : public ApplicationDialogDisplayTest {
protected:
    // Registers a collection of that name while the dialog waits.
    Step Register(const std::string& name, SGraphicCollection** made = nullptr) {
        return [this, name, made](LWindow&) {
            auto* collection = new NamedCollection(name, false);
            if (made != nullptr) *made = collection;
            mRegistry.AddSubNode(collection);
        };
    }

    LApplication mApp;
    SGraphicRegistry mRegistry{new NamedCollection("Computer", true)};
};

TEST_F(InsertCollectionDialogTest, ThePromptNamesTheCollection) {
    SInsertCollectionDialog dialog(&mApp, kWanted);
    Str255 prompt;
    ASSERT_NE(dialog.FindPaneByID(SInsertCollectionDialog::pane_Prompt), nullptr);
    dialog.FindPaneByID(SInsertCollectionDialog::pane_Prompt)->GetDescriptor(prompt);
    const std::string text(reinterpret_cast<const char*>(prompt + 1), prompt[0]);
    EXPECT_NE(text.find("\"Clip Art Two\""), std::string::npos) << text;
    EXPECT_EQ(text.find("^0"), std::string::npos) << text;
}

// Only a collection of the wanted name, letter case aside, ends the wait; one of another name
// (an accent makes another, in Mac Roman as the program's names are) and the registry's other
// messages do not.
TEST_F(InsertCollectionDialogTest, TheWantedCollectionEndsTheWait) {
    SGraphicCollection* wanted = nullptr;
    SInsertCollectionDialog dialog(&mApp, kWanted);
    Driver driver(
        {Register("Clip Art One"), Register("Clip Art Tw\x97"),
         [this](LWindow&) { mRegistry.ReportCollectionChanged(mRegistry.GetDefaultCollection()); },
         Register("CLIP art two", &wanted)});
    SGraphicCollection* answer = dialog.Run();
    EXPECT_FALSE(driver.timedOut);
    ASSERT_NE(wanted, nullptr);
    EXPECT_EQ(answer, wanted);
}

TEST_F(InsertCollectionDialogTest, CancelAndTheCloseBoxAnswerNoCollection) {
    for (const Step& end : {Click('Cncl'), Step([](LWindow& window) {
                                window.ProcessCommand(cmd_Close, nullptr);
                            })}) {
        SInsertCollectionDialog dialog(&mApp, kWanted);
        Driver driver({Register("Other"), end});
        EXPECT_EQ(dialog.Run(), nullptr);
        EXPECT_FALSE(driver.timedOut);
    }
}

} // namespace
