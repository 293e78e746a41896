// Reading the project file into the document: opening it and reverting to it.

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Document/SDocumentDrawer.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/FileRegistry/SFileRegistry.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMDefaultGraphicCollection.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"

#include "Toolbox/MPSN.h"
#include "Toolbox/MProcessInfo.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Resources/MacResources.h"

#include <string>

namespace {

// Projects of the oldest container version name their graphics by paths from the graphics
// folder's parent.
constexpr UInt16 kOldestContainerVersion = 3;
constexpr SInt16 kGraphicsFolderNameIndex = 9;
constexpr GraphicReferenceType kGraphicByFile{1};

// A new, empty model of the project's type, read into before the project is replaced.
HORef<SQuilloryModel> ModelLike(const SQuilloryModel& model) {
    return new SQuilloryModel(SQuilloryModel::BlankPanelType(), model.GetCurrentFont(),
                              model.GetDocType(), model.GetCardType());
}

// The application's folder holding the graphics folder, or null.
HORef<MFileSpec> GraphicsBase() {
    try {
        const MPSN current(kCurrentProcess);
        const MProcessInfo process(current);
        return SBMDefaultGraphicCollection::MakeBaseFileSpec(MFileSpec(*process.AppSpec()));
    } catch (...) {
        return nullptr;
    }
}

} // namespace

void SQuilloryDoc::DoRevert() {
    FSSpec file;
    if (!GetFileSpecifier(file)) LException::Throw(fnfErr);
    SFileRegistry* registry = SFileRegistry::Registry();
    if (registry == nullptr) LException::Throw(paramErr);

    // Read whole into a model of its own; only a project read to its end takes the place of the
    // one shown, so a file that fails to read leaves the document as it was.
    HORef<SQuilloryModel> current = mPane->Model();
    HORef<SQuilloryModel> read = ModelLike(*current);
    const UInt16 version = registry->ParseDocument(*read, MFileSpec(file));
    if (version == kOldestContainerVersion && SGraphicRegistry::TheGraphicRegistry() != nullptr)
        MoveGraphicPathsUnderGraphicsFolder(*read);
    read->SetReadOnly(current->GetReadOnly());

    mPane->ClearUpdateTask();
    mPane->SetModel(read);
    // The drawer's rows name the pages of the model that went.
    if (mDrawer != nullptr) mDrawer->RedrawBrowser();
    LoadPrintRec();
    LoadProfile();
    LoadMergeInfo();
    ZoomToFitForOverlay();
    mPane->SetDirty(false);
    mPane->Refresh();
}

void SQuilloryDoc::MoveGraphicPathsUnderGraphicsFolder(SQuilloryModel& model) {
    HORef<MFileSpec> base = GraphicsBase();
    if (base == nullptr) return;
    Str255 folderName;
    GetIndString(folderName, SBMFolderGraphicCollection::kStringsID, kGraphicsFolderNameIndex);
    if (folderName[0] == 0) return;
    HORef<MFileSpec> folder = new MFileSpec(folderName, base->GetDirID(), base->Volume());
    if (!folder->Exists()) return;
    const SBMFolderGraphicCollection collection(false, folder, true);
    const std::string prefix =
        std::string(1, MFileSpec::sPathSeperator) +
        std::string(reinterpret_cast<const char*>(folderName + 1), folderName[0]);

    for (UInt16 index = 0; index < model.FaceCount(); ++index) {
        HORef<SPanel> panel = model.GetPanel(model.IndexToFace(index));
        if (panel == nullptr) continue;
        for (HORef<SSite>& site : panel->GetSiteList()) {
            const UInt16 kind = site->SiteType();
            if (kind == kTextSite || kind == kShapeSite || kind == kGroupSite) continue;
            if (site->MiscGraphicRefType() != kGraphicByFile) continue;
            Site copy = site->GetSite();
            Handle graphic = collection.FindGraphic(&copy);
            if (graphic == nullptr) continue;
            collection.ReleaseGraphic(graphic, &copy);
            const std::string path = prefix + site->MiscGraphicFile();
            site->SetMiscGraphicFile(path.c_str());
        }
    }
}
