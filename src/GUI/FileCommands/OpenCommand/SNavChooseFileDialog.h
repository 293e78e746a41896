#pragma once
// The open dialog of the Open command: the platform's open dialog with a preview of the first
// panel of a selected project file.

#include "Toolbox/MNavGetFile.h"

#include "Platform/Framework/FrameworkTypes.h"
#include "Platform/QuickDraw/QDPorts.h"

#include <functional>
#include <memory>

class SQuilloryModel;

class SNavChooseFileDialog : public MNavGetFile {
public:
    explicit SNavChooseFileDialog(MNavigationEventHandler* handler) : MNavGetFile(handler) {}

    // While the dialog shows its preview area: reads the first selected item when it is a
    // project file and draws its first panel. True when it drew a preview, false to leave the
    // preview area to the dialog. A project that can't be read leaves by the reader's exception.
    Boolean OnPreview(NavCBRec* params) override;

    // Whether the item (a file-system reference or specification) is a file with a name whose
    // Finder type is a project type; its specification then goes to file.
    static bool IsPreviewable(const AEDesc& item, FSSpec& file);
    // The project of the file, read with its resource fork open for the length of the read and
    // of whileOpen (the current resource file kept). Afterwards a file of the program's older
    // creator is given the creator '????'.
    static std::unique_ptr<SQuilloryModel>
    ReadPreviewProject(const FSSpec& file,
                       const std::function<void(SQuilloryModel&)>& whileOpen = {});
    // Draws the first panel of the project file once into the port, in a pane 'prev' covering
    // the frame; the port, its pen and its clip are kept. The reader's exception when the file
    // does not read.
    static void DrawPreview(const FSSpec& file, GrafPtr port, const Rect& frame);

    static constexpr PaneIDT kPreviewPaneID = FourCC("prev");
    // The creator of the program's files before it took its present signature, and the one a
    // preview gives such a file.
    static constexpr OSType kOldCreator = FourCC("HVBm");
    static constexpr OSType kPreviewedCreator = FourCC("????");
};
