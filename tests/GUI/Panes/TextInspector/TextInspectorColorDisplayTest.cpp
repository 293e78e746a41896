// The inspector's colour controls driving a project through the document's layer commands: the
// layer chosen in the popup becomes the text site's current layer, and a chip clicked colours
// that layer, undone in one step.

#include "InspectorTestSupport.h"

#include "GUI/ObjectCommands/ColorCommands/SLayerCommands.h"
#include "GUI/ObjectCommands/SColorRegistry.h"

#include <optional>

namespace {

using namespace InspectorTest;

// The chip grid's columns and rows.
constexpr int kChipColumns = 14, kChipRows = 17;

// The first drawing area inside the widget: the colour tab holds the chips' only one.
GtkWidget* DrawingAreaIn(GtkWidget* widget) {
    if (widget == nullptr || GTK_IS_DRAWING_AREA(widget)) return widget;
    if (!GTK_IS_CONTAINER(widget)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkWidget* found = nullptr;
    for (GList* child = children; child != nullptr && found == nullptr; child = child->next)
        found = DrawingAreaIn(GTK_WIDGET(child->data));
    g_list_free(children);
    return found;
}

class InspectorColours : public InspectorFixture {
protected:
    void SetUp() override {
        InspectorFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        mColors.emplace(140);
    }
    void TearDown() override {
        InspectorFixture::TearDown();
        mColors.reset();
    }

    // The sign with the layer commands on its canvas, the canvas the target.
    void Open(const std::vector<Made>& sites) {
        SQuilloryDoc& doc = Project(sites);
        SQuilloryPane* pane = doc.GetPane();
        new SSelectLayerCommandAttachment(pane, cmd_SelectLayer, 4100);
        new SLayerColorCommandAttachment(pane, cmd_LayerColor, 4200);
        LCommander::SwitchTarget(pane);
    }
    // A press and release of the first button on the chip of the column and row (from 1), as
    // the X server sends them.
    void ClickChip(int column, int row) {
        GtkWidget* area = DrawingAreaIn(Widget("ctrl:PRTB:1002"));
        ASSERT_NE(area, nullptr);
        ASSERT_TRUE(gtk_widget_get_mapped(area));
        const int width = gtk_widget_get_allocated_width(area) / kChipColumns;
        const int height = gtk_widget_get_allocated_height(area) / kChipRows;
        for (bool press : {true, false}) {
            GdkEvent* event = gdk_event_new(press ? GDK_BUTTON_PRESS : GDK_BUTTON_RELEASE);
            event->button.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(area)));
            event->button.send_event = TRUE;
            event->button.time = GDK_CURRENT_TIME;
            event->button.x = (column - 1) * width + width / 2;
            event->button.y = (row - 1) * height + height / 2;
            event->button.button = 1;
            event->button.state = press ? GdkModifierType(0) : GDK_BUTTON1_MASK;
            gdk_event_set_device(event, DisplayTestSupport::Pointer());
            gdk_display_put_event(gdk_display_get_default(), event);
            gdk_event_free(event);
        }
        Settle();
    }

    std::optional<SColorRegistry> mColors;
};

TEST_F(InspectorColours, AChipColoursTheTextsCurrentLayerUndoably) {
    Open({{}});
    Show({0});
    gtk_notebook_set_current_page(GTK_NOTEBOOK(Widget("ctrl:PRTT:1000")), 2);
    mInspector->UpdateMenus();
    Settle();
    ASSERT_TRUE(Enabled(kLayers));
    ASSERT_TRUE(Enabled(kChips));
    // The popup's third layer is surface 2.
    gtk_combo_box_set_active(GTK_COMBO_BOX(Widget("ctrl:laym:2001")), 2);
    Settle();
    ASSERT_EQ(At(0)->GetCurrentSurface(), 2);
    const std::vector<UInt8> before(At(0)->GetColorSetColors(),
                                    At(0)->GetColorSetColors() + kSiteColorCount);

    // Chip 38 (column 3, row 5) shows the drawing colour of its swatch.
    const UInt8 color = UInt8(mColors->ColorCodeToSwatchIndex(2 * 17 + 4));
    ASSERT_NE(before[2], color);
    ClickChip(3, 5);
    std::vector<UInt8> expected = before;
    expected[2] = color;
    EXPECT_EQ(std::vector<UInt8>(At(0)->GetColorSetColors(),
                                 At(0)->GetColorSetColors() + kSiteColorCount),
              expected);
    Undo();
    EXPECT_EQ(std::vector<UInt8>(At(0)->GetColorSetColors(),
                                 At(0)->GetColorSetColors() + kSiteColorCount),
              before);
}

} // namespace
