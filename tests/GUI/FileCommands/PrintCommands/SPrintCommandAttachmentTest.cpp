// The Print command's layout question, headless: portrait only for a current panel laid out
// taller than wide.

#include "GUI/FileCommands/PrintCommands/SPrintCommandAttachment.h"

#include "GUI/Document/DocumentTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace DocumentTest;

class PrintCommandLayout : public DocumentFixture {};

// Each row sets the size of the panel that the new document's model shows, then asks a command
// made on that document, so no row sees another's sizes.
TEST_F(PrintCommandLayout, IsPortraitOnlyForAPanelTallerThanWide) {
    struct Case {
        UInt16 width, height;
        bool portrait;
    };
    // The 2000 by 2000 row fixes the tie: equal sides are not portrait. The rows with 65535 cover
    // the top of UInt16; read as signed 16 bits it would be -1, less than 1, and both answers
    // would flip.
    const Case cases[] = {{1920, 2560, true},
                          {2560, 1920, false},
                          {2000, 2000, false},
                          {1, 65535, true},
                          {65535, 1, false}};
    for (const Case& row : cases) {
        SCOPED_TRACE(std::to_string(row.width) + " by " + std::to_string(row.height));
        auto* doc = new SQuilloryDoc(&mApp, Sign(1), false, false);
        HORef<SPanel> panel = doc->GetPane()->Model()->Panel();
        panel->SetLayoutWidth(row.width);
        panel->SetLayoutHeight(row.height);
        auto* print = new SPrintCommandAttachment(doc, SPrintCommandAttachment::cmd_Print);
        EXPECT_EQ(print->PortraitLayout(), row.portrait);
        delete doc;
    }
}

} // namespace
