/*
 * Stores each panel read under its face and brings later faces to the front's size. The first face
 * sets the measure, so it has to be read before the others.
 */
#include "GUI/Serialization/SCardLayoutParser.h"

#include "GUI/Serialization/SCardSiteParser.h"

SCardLayoutParser::SCardLayoutParser(std::istream& in, const char* name)
    : SLayoutParser(in, new SPanelParser(in, new SCardSiteParser(in)), name) {}

void SCardLayoutParser::ParsePanels(SQuilloryModel& model, UInt16 flags) {
    model.SetLabelCount(1);
    UInt16 frontWidth = 0;
    UInt16 frontHeight = 0;
    // With a front of 400 by 600, a later face of 400 by 580 is resized to 400 by 600, while one
    // of equal size keeps what it was read with.
    for (UInt16 index = 0; index < model.FaceCount(); ++index) {
        HORef<SPanel> panel = ParsePanel(model, flags);
        model.SetPanel(model.IndexToFace(index), panel);
        if (index == 0) {
            frontWidth = panel->LayoutWidth();
            frontHeight = panel->LayoutHeight();
        } else if (panel->LayoutWidth() != frontWidth || panel->LayoutHeight() != frontHeight) {
            panel->SetSourceSize(frontWidth, frontHeight, 1);
            // The map follows the size the panel now has, as for every other panel read.
            panel->SetSourceMap(model.GetDocMargin());
        }
    }
}
