#pragma once
// What the fuzz targets of a document's fork share: the application's resources, the project
// types and the classes of a document's window, and one hidden sign document, made once.

#include "GUI/Document/SQuilloryBackingStore.h"
#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/FileCommands/GWorldView/SGWorldView.h"
#include "GUI/Panes/DialogMenu/SDocumentWindow.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LScrollerView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Resources/ResourceFork.h"

namespace DocumentFuzz {

struct Session {
    SModelTypeRegistry types;
    LCommander application{nullptr};
    SQuilloryDoc* document = nullptr;
    Session() {
        OSErr err = noErr;
        MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        RegisterModelTypes();
        types.SetDefaultType(&sSign);
        TRegistrar<LWindow>::Register();
        TRegistrar<SDocumentWindow>::Register();
        TRegistrar<LScrollerView>::Register();
        // The project window's ruler scroller reads as a plain scroller view here.
        TRegistrar<LScrollerView>::Register(FourCC("rscr"));
        TRegistrar<LPane>::Register();
        TRegistrar<LCaption>::Register();
        TRegistrar<SGWorldView>::Register();
        TRegistrar<SQuilloryBackingStore>::Register();
        TRegistrar<SQuilloryPane>::Register();
        SQuilloryPane::SetUseBackingStore(0);
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
        document = new SQuilloryDoc(&application, model, false, false);
    }
};

inline SQuilloryDoc& Document() {
    static Session* session = new Session;
    return *session->document;
}

} // namespace DocumentFuzz
