// Thumbnails of the model's panels, drawn through the renderer the thumbnails' layer installs.

#include "GUI/Sites/SQuilloryModel.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Panes/DocThumbPreferences/SDocThumbPreferences.h"

namespace {

constexpr const char* kLogSource = "GUI/Sites/SQuilloryModelThumbnails";
constexpr RGBColor kWhite = {0xFFFF, 0xFFFF, 0xFFFF};

// The panel marked as a thumbnail for the length of a block.
class StPanelThumbnail {
public:
    // The destructor clears the mark on each way out of the block, including an exception thrown
    // while drawing.
    explicit StPanelThumbnail(SPanel& panel) : mPanel(panel) { mPanel.SetIsThumbnail(true); }
    ~StPanelThumbnail() { mPanel.SetIsThumbnail(false); }
    StPanelThumbnail(const StPanelThumbnail&) = delete;
    StPanelThumbnail& operator=(const StPanelThumbnail&) = delete;

private:
    SPanel& mPanel;
};

} // namespace

// Stays null until a renderer is installed; until then CreatePanelThumbnail returns an empty
// image.
SQuilloryModel::PanelThumbnailRenderer SQuilloryModel::sThumbnailRenderer = nullptr;

CGImageAutoRef SQuilloryModel::CreatePanelThumbnail(const HORef<SPanel>& panel, UInt32) const {
    if (sThumbnailRenderer == nullptr || panel == nullptr) return CGImageAutoRef();
    // A panel without sites is drawn on the preferences' blank colour, one with sites on white.
    const bool empty = panel->begin() == panel->end();
    const RGBColor background =
        empty ? SDocThumbPreferences::GetInstance().GetBlankColor() : kWhite;
    return sThumbnailRenderer(panel, background);
}

CGImageAutoRef SQuilloryModel::GetPanelThumbnail(UInt32 index) {
    if (index >= mPanels.size() || mPanels[index] == nullptr) {
        CReportError::ReportError(kLogSource, __LINE__);
        return CGImageAutoRef();
    }
    const HORef<SPanel>& panel = mPanels[index];
    // The panel is given its model before the renderer is called with it.
    panel->SetModelPtr(this);
    CGImageAutoRef image;
    {
        const StPanelThumbnail mark(*panel);
        image = CreatePanelThumbnail(panel, index);
    }
    // Runs after the inner block has ended, so the panel is no longer marked as a thumbnail here.
    // An empty image is handed on as well, and then reported.
    panel->SetThumbnail(image);
    if (image.Get() == nullptr) CReportError::ReportError(kLogSource, __LINE__);
    return image;
}
