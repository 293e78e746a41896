// The captions of a project window's selected site, given their attachments when the document
// makes its window: they follow the canvas's selection through its repeater.

#include "GUI/Attachments/Status/SiteCaptions.h"

#include "GUI/Document/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr PaneIDT kDescription = FourCC("desc");
constexpr PaneIDT kPosition = FourCC("pos ");

class SiteCaptionsWindowTest : public DocumentTest::DocumentFixture {
protected:
    void TearDown() override {
        RemoveSiteCaptions();
        DocumentFixture::TearDown();
    }

    static std::string Caption(SQuilloryDoc& doc, PaneIDT id) {
        LPane* caption = doc.GetWindow()->FindPaneByID(id);
        if (caption == nullptr) return "<none>";
        Str255 text;
        caption->GetDescriptor(text);
        return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
    }
};

TEST_F(SiteCaptionsWindowTest, TheCaptionsFollowTheSelection) {
    InstallSiteCaptions();
    SQuilloryDoc* doc = New();
    SQuilloryPane* pane = doc->GetPane();
    pane->SetSelection(Shape(*doc));
    EXPECT_EQ(Caption(*doc, kDescription), "Shape");
    EXPECT_EQ(Caption(*doc, kPosition).rfind("X: ", 0), 0u) << Caption(*doc, kPosition);
    pane->SetSelection(HORef<SSite>(nullptr));
    EXPECT_EQ(Caption(*doc, kDescription), "");
    EXPECT_EQ(Caption(*doc, kPosition), "");
}

TEST_F(SiteCaptionsWindowTest, WithoutTheInstallationTheCaptionsStayAsTheLayoutHasThem) {
    SQuilloryDoc* doc = New();
    doc->GetPane()->SetSelection(Shape(*doc));
    EXPECT_EQ(Caption(*doc, kDescription), "");
    EXPECT_EQ(Caption(*doc, kPosition), "");
}

} // namespace
