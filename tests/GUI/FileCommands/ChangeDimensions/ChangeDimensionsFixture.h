#pragma once
// Projects for the Change Dimensions command's tests, built as the document's tests build them:
// a project of a type with two scalable boxes on every face and the command on its canvas; and
// every face's layout size, label layout and site placements, to compare before and after.

#include "GUI/FileCommands/ChangeDimensions/SChangeDimensionsCommandAttachment.h"

#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"
#include "GUI/Sites/ModelTypes.h"

#include <cstring>
#include <vector>

namespace ChangeDimensionsTest {

using ArrangeTest::Box;
constexpr CommandT cmd_ChangeDimensions = SChangeDimensionsCommandAttachment::cmd_ChangeDimensions;
constexpr SInt16 kUndoTexts = SChangeDimensionsCommandAttachment::STRx_ChangeDimensions;

class ChangeDimensionsCommandTest : public ArrangeTest::ArrangeFixture {
protected:
    // A project of the type with two boxes on every face, the command on its canvas.
    void Make(const SModelType& type, SQuilloryModel::CardType cardType = 0, bool visible = false) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(type.GetPanelType(0, 0), "Times", &type, cardType);
        for (UInt16 index = 0; index < model->FaceCount(); ++index) {
            const UInt32 face = model->IndexToFace(index);
            HORef<SPanel> old = model->GetPanel(face);
            if (old == nullptr) continue;
            SiteList sites{CanvasTest::BoxSite({-200, -100}, 300, 150, 0),
                           CanvasTest::BoxSite({250, 120}, 200, 100, 0)};
            for (const HORef<SSite>& site : sites)
                site->SetStatusFlag(kSiteScalable);
            HORef<SPanel> panel = new SPanel(old->GetPanel(), sites);
            panel->SetSourceMap(model->GetDocMargin());
            model->SetPanel(face, panel);
        }
        model->SetChangesMade(0);
        mDoc = new SQuilloryDoc(&mApp, model, visible, false);
        Pane().ZoomToFit();
        new SChangeDimensionsCommandAttachment(&Pane(), cmd_ChangeDimensions);
    }

    // Every face's layout size, label layout and site placements.
    struct Face {
        UInt16 width, height;
        LabelSpecFormat labels;
        std::vector<Placement> placements;
    };
    std::vector<Face> Faces() {
        std::vector<Face> faces;
        for (UInt16 index = 0; index < Model().FaceCount(); ++index) {
            HORef<SPanel> panel = Model().GetPanel(Model().IndexToFace(index));
            if (panel == nullptr) continue;
            Face face{panel->LayoutWidth(), panel->LayoutHeight(), {}, {}};
            panel->GetLabelSpec(face.labels);
            for (const HORef<SSite>& site : panel->GetSiteList())
                face.placements.push_back(site->GetPlacement());
            faces.push_back(face);
        }
        return faces;
    }
    std::vector<Face> mResults;

    static bool SamePlacements(const Face& a, const Face& b) {
        if (a.placements.size() != b.placements.size()) return false;
        for (size_t i = 0; i < a.placements.size(); ++i)
            if (std::memcmp(&a.placements[i], &b.placements[i], sizeof(Placement)) != 0)
                return false;
        return true;
    }
    static bool SameLabels(const LabelSpecFormat& a, const LabelSpecFormat& b) {
        return a.topMargin == b.topMargin && a.leftMargin == b.leftMargin &&
               a.bottomMargin == b.bottomMargin && a.rightMargin == b.rightMargin &&
               a.horizontalGap == b.horizontalGap && a.verticalGap == b.verticalGap &&
               a.columns == b.columns && a.rows == b.rows;
    }
};

} // namespace ChangeDimensionsTest
