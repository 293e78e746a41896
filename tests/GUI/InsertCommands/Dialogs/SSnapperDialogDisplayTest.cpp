// The snapping dialog window on the virtual display: its minimum size and steps are the hints
// the window manager is given, the steps counted from the minimum, so a drag of its frame
// offers only snapped sizes.

#include "GUI/InsertCommands/Dialogs/SSnapperDialog.h"

#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Last: Xlib's macros (None, Bool) would break the test framework's names.
#include <X11/Xutil.h>
#include <gdk/gdkx.h>

namespace {

// The hints the X server holds for the window's toplevel.
XSizeHints HintsOf(WindowRef window) {
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(GetWindowGtkWindow(window)));
    Display* x = GDK_WINDOW_XDISPLAY(gdk);
    XSync(x, False);
    XSizeHints hints{};
    long supplied = 0;
    if (!XGetWMNormalHints(x, GDK_WINDOW_XID(gdk), &hints, &supplied)) hints.flags = 0;
    return hints;
}

TEST(SnapperDialogOnDisplay, TheWindowManagerIsGivenTheMinimumAndTheStepsCountedFromIt) {
    ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
    TRegistrar<SSnapperDialog>::Register();
    const std::string bytes = TestFiles::ReadFile(BM_INSERT_DIALOG_LAYOUTS);
    OSErr err = noErr;
    ASSERT_NE(
        MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1, nullptr, &err),
        -1);
    LCommander app(nullptr);
    std::unique_ptr<SSnapperDialog> dialog(
        dynamic_cast<SSnapperDialog*>(LWindow::CreateWindow(6000, &app)));
    ASSERT_NE(dialog, nullptr);
    dialog->SetIncrements(136, 184);
    dialog->Show();
    ASSERT_TRUE(DisplayTestSupport::WaitShown(dialog->GetMacWindow()));

    const XSizeHints hints = HintsOf(dialog->GetMacWindow());
    ASSERT_EQ(hints.flags & (PMinSize | PBaseSize | PResizeInc), PMinSize | PBaseSize | PResizeInc);
    EXPECT_EQ(hints.min_width, 300);
    EXPECT_EQ(hints.min_height, 200);
    EXPECT_EQ(hints.base_width, 300);
    EXPECT_EQ(hints.base_height, 200);
    EXPECT_EQ(hints.width_inc, 136);
    EXPECT_EQ(hints.height_inc, 184);

    // Without steps the window sizes freely again.
    dialog->SetIncrements(0, 0);
    EXPECT_TRUE(DisplayTestSupport::PumpUntil(
        [&] { return (HintsOf(dialog->GetMacWindow()).flags & PResizeInc) == 0; }));

    dialog.reset();
    MacResources::CloseAll();
    URegistrar::DisposeClassTable();
}

} // namespace
