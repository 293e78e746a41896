// Every Arrange command's step is undone under the command's own name.

#include "GUI/EditCommands/Arrange/GroupCommands.h"
#include "GUI/EditCommands/Arrange/SizeCommands.h"
#include "GUI/EditCommands/Arrange/StackingCommands.h"

#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"

#include <string>

namespace {

using namespace ArrangeTest;

// Runs each command of kTexts once on a new project and compares the name of the undo step it
// posts. The table holds a pointer to an instance of this template for each attachment class, so
// one loop can attach classes that have different types. The number in a row serves both to attach
// the command and to run it.
template <class Attachment> void Add(SQuilloryPane& pane, CommandT command) {
    new Attachment(&pane, command);
}

struct TextCase {
    CommandT command;
    void (*add)(SQuilloryPane&, CommandT);
    const char* undo;
};

const TextCase kTexts[] = {
    {3201, Add<SBringToFrontCommandAttachment>, "Undo Bring to Front"},
    {3202, Add<SSendToBackCommandAttachment>, "Undo Send to Back"},
    {3203, Add<SMoveUpCommandAttachment>, "Undo Move Up"},
    {3204, Add<SMoveBackCommandAttachment>, "Undo Move Back"},
    {3211, Add<SMaximizeCommandAttachment>, "Undo Maximize"},
    {3212, Add<SShrinkToFitCommandAttachment>, "Undo Shrink to Fit"},
    {3221, Add<SCenterHCommandAttachment>, "Undo Center Horizontally"},
    {3222, Add<SCenterVCommandAttachment>, "Undo Center Vertically"},
    {3231, Add<SAlignHCommandAttachment>, "Undo Align Horizontally"},
    {3232, Add<SAlignVCommandAttachment>, "Undo Align Vertically"},
    {3241, Add<SGroupSiteCommandAttachment>, "Undo Group"},
    {3242, Add<SUngroupSiteCommandAttachment>, "Undo Ungroup"},
    {1242, Add<SRemoveCropCommandAttachment>, "Undo Remove Crop"},
};

class UndoTexts : public ArrangeFixture {};

TEST_F(UndoTexts, NameTheCommand) {
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.undo);
        // A group and a cropped site apart from two plain sites, the group and the cropped
        // site selected; the cropped site is the current one.
        Project({{1},
                 {2, 1, false, {300, 0}, 400, 200},
                 {3, 0, false, {300, 0}},
                 {4, 0, false, {-300, 100}},
                 {5}});
        Tagged(4)->SetCrop({1, 2, 3, 4});
        c.add(Pane(), c.command);
        // This one selection has to enable every row. Site 1 behind and site 5 in front leave room
        // for the stacking commands, two selected sites allow aligning and grouping, site 2 is a
        // group to ungroup, and site 4 has the crop to remove.
        Select({4, 2});
        ASSERT_TRUE(Enabled(c.command));
        Pane().ProcessCommand(c.command);
        // Read straight after the command, while its step is the latest one.
        EXPECT_EQ(UndoText(), c.undo);
        CloseAll();
    }
}

} // namespace
