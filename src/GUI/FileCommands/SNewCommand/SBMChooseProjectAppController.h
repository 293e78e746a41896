#pragma once
// What the project chooser asks of the program: its title, the root of one layout collection
// of the catalogue and the making of a new document from the layout the user chose, which is
// the application's own create-element Apple event so that it can be recorded.

#include "GUI/GraphicsTable/SLayoutCollection.h"
#include "Platform/AppleEvents/AppleEvents.h"
#include "Toolbox/Includes/TRefcountImpl.h"
#include "Toolbox/Includes/cp_IApplication.h"

class SBMChooseProjectAppController : public TRefcountImpl<cp_IApplication> {
public:
    // Event and parameters of the create-element event the chosen layout sends.
    static constexpr AEEventClass kCreateEventClass = FourCC("core");
    static constexpr AEEventID kCreateEventID = FourCC("crel");
    static constexpr AEKeyword keyObjectClass = FourCC("kocl");
    static constexpr AEKeyword keyProperties = FourCC("prdt");
    static constexpr AEKeyword keyLayoutName = FourCC("layn");
    static constexpr AEKeyword keyLayoutFile = FourCC("layd");
    static constexpr DescType kDocumentClass = FourCC("docu");

    // Takes the title over (it may be null) and releases it when destroyed.
    SBMChooseProjectAppController(SLayoutCollection::COLLECTION_ID id, CFStringRef title);
    ~SBMChooseProjectAppController() override;
    SBMChooseProjectAppController(const SBMChooseProjectAppController&) = delete;
    SBMChooseProjectAppController& operator=(const SBMChooseProjectAppController&) = delete;

    SLayoutCollection::COLLECTION_ID GetCollectionID() const { return mCollectionID; }

    CFStringRef GetDialogTitle() override { return mTitle; }
    // A new proxy over the collection's root, or null (logged) when it does not exist.
    cp_IBMCategory* GetRootCategory() override;
    // Sends the create-element event for the layout file, which must hold exactly one layout;
    // failures are logged and no document is made.
    void InstantiateDocument(CFURLRef layoutURL) override;
    void ShowHelp(int helpIndex) override;

private:
    SLayoutCollection::COLLECTION_ID mCollectionID;
    CFStringRef mTitle;
};
