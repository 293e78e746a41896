/*
 * Builds the whole project in memory, setting the panel's size and sheet before its sites are
 * added. Lengths are in 256ths of an inch: 672 is 2.625 inches and 224 is 7/8. Each call makes a
 * new model with its own sites.
 */
#pragma once
// The printing benchmarks' sheet of 30 labels (3 by 10 of 2.625 by 7/8 inch, every tile): a
// filled ground, six shapes and a text of each label's own.

#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/ReferencePanel.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"

#include "Platform/Memory/MacMemory.h"

#include <cstring>

// A rectangle filling the label in colour 89.
inline HORef<SSite> LabelGround() {
    // The same 672 by 224 as the panel's layout, so the ground covers the label.
    HORef<SSite> site = new SSite(kShapeSite, 0, APoint{0, 0}, 672, 224, 1, nullptr);
    site->GetSite().foreShape = 0;
    for (UInt8& c : site->GetSite().colorSetColors)
        c = 89;
    site->SetNotDefaultColor();
    return site;
}

inline HORef<SQuilloryModel> LabelSheetProject() {
    HORef<SQuilloryModel> labels =
        new SQuilloryModel(sLabel.GetPanelType(0, 0), "Times", &sLabel, 0);
    HORef<SPanel> panel = labels->Panel();
    panel->SetLayoutWidth(672);
    panel->SetLayoutHeight(224);
    panel->SetSourceMap(0);
    panel->SetPrintingFlags(0x0410);
    LabelSpecFormat sheet{};
    // Across, the labels end at 48 + 3 * 672 + 2 * 32 = 2128, or 8.3125 inches.
    sheet.columns = 3;
    sheet.rows = 10;
    sheet.topMargin = 128;
    sheet.leftMargin = 48;
    sheet.horizontalGap = 32;
    sheet.verticalGap = 16;
    panel->SetLabelSpec(sheet);
    SiteList& shapes = panel->GetSiteList();
    shapes.push_back(LabelGround());
    // The shapes stand at -280, -168, -56, 56, 168 and 280, 16 apart at a width of 96, and take
    // numbers 1, 2, 3 twice.
    for (SInt16 i = 0; i < 6; ++i)
        shapes.push_back(
            reference_panel::Shape(UInt8(1 + i % 3), {SInt16(-280 + 112 * i), 0}, 96, 160));
    HORef<SSite> text = reference_panel::NewSite(kTextSite, {0, 0}, 560, 160);
    text->SetAllLabels(0);
    static constexpr char kText[] = "Label";
    // The size is 6, as it counts the closing zero.
    Handle message = NewHandle(Size(sizeof kText));
    std::memcpy(*message, kText, sizeof kText);
    text->AdoptMiscMessage(message);
    shapes.push_back(text);
    labels->SetLabelCount(30);
    return labels;
}
