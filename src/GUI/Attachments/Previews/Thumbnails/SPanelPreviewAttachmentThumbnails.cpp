// The Quartz thumbnail of a panel, drawn by the face export drawer and the Quartz image
// exporter. It lives in a library of its own above the exporters, which in turn use the
// fitting and the output types of the previews' own library.

#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"

#include "GUI/FileCommands/ExportDrawers/SFaceExportDrawer.h"
#include "GUI/FileCommands/PictureExporters/SCGImageExporter.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SVexLib.h"

#include "Platform/Core/LException.h"

#include <cstdlib>

namespace {

constexpr const char* kLogSource = "SPanelPreviewAttachment";
constexpr int kThumbnailFailedLine = 292;

// The panel marked as a layout thumbnail for the length of a block.
class StLayoutThumbnail {
public:
    explicit StLayoutThumbnail(SPanel& panel) : mPanel(panel) { mPanel.SetIsLayoutThumbnail(true); }
    ~StLayoutThumbnail() { mPanel.SetIsLayoutThumbnail(false); }
    StLayoutThumbnail(const StLayoutThumbnail&) = delete;
    StLayoutThumbnail& operator=(const StLayoutThumbnail&) = delete;

private:
    SPanel& mPanel;
};

// The thumbnail's width and height: size on the panel's longer side, the other side in the
// panel's proportions (its destination, or its source when the destination has no area).
void ThumbnailSize(SInt16 size, const SPanel& panel, SInt32& width, SInt32& height) {
    width = height = size;
    if (size == 0) return;
    Rect source;
    Rotangle rotangle;
    panel.GetRotangleMap(source, rotangle);
    const Rect& destination = rotangle.rect;
    SInt32 dw = std::abs(SInt32(destination.right) - destination.left);
    SInt32 dh = std::abs(SInt32(destination.bottom) - destination.top);
    if (dw == 0 || dh == 0) {
        dw = std::abs(SInt32(source.right) - source.left);
        dh = std::abs(SInt32(source.bottom) - source.top);
    }
    if (dw == 0 || dh == 0) return;
    if (dw > dh)
        height = height * dh / dw;
    else
        width = width * dw / dh;
}

} // namespace

CGImageAutoRef SPanelPreviewAttachment::BuildCGThumbnail(SInt16 size, const HORef<SPanel>& panel,
                                                         SMergeInfo*, SInt16 depth,
                                                         const RGBColor* background) {
    CGImageAutoRef image;
    try {
        LException::ThrowIfNil(static_cast<SPanel*>(panel));
        SInt32 width = 0;
        SInt32 height = 0;
        ThumbnailSize(size, *panel, width, height);
        const StLayoutThumbnail mark(*panel);
        SFaceExportDrawer drawer(panel, depth, nullptr, SInt16(width), SInt16(height), true);
        const SCGImageExporter exporter(drawer, background);
        CGImageRef rendered = exporter.Render();
        // The exporter has logged why it made no picture; the thumbnail's failure goes beside.
        LException::ThrowIfNil(rendered);
        image = CGImageAutoRef(rendered, false);
    } catch (...) {
        CReportError::ReportError(kLogSource, kThumbnailFailedLine);
        image = CGImageAutoRef();
    }
    SVexLib::bDrawQD = 0;
    return image;
}
