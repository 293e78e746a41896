#pragma once
// What the printing pane's tests share: page formats of chosen paper, printer margins and
// resolution, projects of a chosen panel size, and a pane over such a project that takes the
// document's settings from the test (overlap, custom margins, multiple setting) and decides
// its rotation by the base class's rules, as construction does.

#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Printing/SPrintingPane.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Platform/Memory/MacMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace PaneTest {

// Paper and the printer's margins in points, portrait, at the resolution.
struct Paper {
    double width = 612, height = 792;
    double top = 18, left = 18, bottom = 18, right = 18;
    double dpi = 300;
};

inline void SetPaper(SPrintSpec& spec, const Paper& p) {
    auto n = [](double v) { return std::to_string(v); };
    const std::string text =
        "[Page Format]\nVersion=1\nPaperName=\nPaperWidth=" + n(p.width) +
        "\nPaperHeight=" + n(p.height) + "\nMarginTop=" + n(p.top) + "\nMarginLeft=" + n(p.left) +
        "\nMarginBottom=" + n(p.bottom) + "\nMarginRight=" + n(p.right) + "\nOrientation=1\n" +
        "HorizontalResolution=" + n(p.dpi) + "\nVerticalResolution=" + n(p.dpi) + "\n";
    Handle flat = NewHandle(Size(text.size()));
    std::memcpy(*flat, text.data(), text.size());
    spec.SetFlatPageFormat(flat);
    DisposeHandle(flat);
    ASSERT_EQ(spec.VRes(), SInt16(p.dpi));
}

// A project of the type whose panel is the size given in layout units (1/256 inch at the
// type's layout scale), with the panel's printing flags.
inline HORef<SQuilloryModel> Project(const SModelType& type, UInt16 width, UInt16 height,
                                     UInt16 flags = 0) {
    HORef<SQuilloryModel> model = new SQuilloryModel(type.GetPanelType(0, 0), "Times", &type, 0);
    HORef<SPanel> panel = model->Panel();
    panel->SetLayoutWidth(width);
    panel->SetLayoutHeight(height);
    panel->SetSourceMap(type.GetMargin());
    panel->SetPrintingFlags(flags);
    return model;
}

// The document's settings a pane takes at construction.
struct DocSettings {
    UInt16 overlap = 0;               // 1/256 inch
    UInt16 margins[4] = {0, 0, 0, 0}; // left, top, right, bottom
    UInt16 multiple = 1;
};

// A pane over the project without a document or canvas pane; it draws nothing.
class Pane : public SPrintingPane {
public:
    Pane(SPrintSpec& spec, SQuilloryModel* model, const DocSettings& doc = {},
         GrafPtr port = nullptr, bool reportIntoSession = false)
        : SPrintingPane(nullptr, nullptr, &spec, port, reportIntoSession) {
        mModel = model;
        mOverlap = mScale * float(LayoutToPixels(doc.overlap, 1, 72));
        std::memcpy(mDocMargins, doc.margins, sizeof mDocMargins);
        mDocMultiple = doc.multiple;
        DecideRotation();
    }
    void DrawSelf() override {}

    STypeRect Full() { return FullPrintingRect(); }
};

} // namespace PaneTest
