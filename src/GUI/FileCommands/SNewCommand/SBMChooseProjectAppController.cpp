/*
 * Gives the project chooser a root category to browse and turns the layout the user picked into a
 * create-element event that the program sends to itself. InstantiateDocument goes from URL to file
 * spec, from the file to the name of its one layout, and then puts both into the event's property
 * record. The helpers throw failure numbers, and the Guard around the work logs them, so they do
 * not travel on into the dialog bundle.
 */
#include "GUI/FileCommands/SNewCommand/SBMChooseProjectAppController.h"

#include "GUI/FileCommands/SNewCommand/NewCommandErrors.h"
#include "GUI/FileCommands/SNewCommand/SBMCategoryProxy.h"
#include "GUI/Serialization/SVexResParser.h"
#include "GUI/Utility/SBufferedFile.h"
#include "GUI/Utility/SDialogHandler.h"
#include "Platform/Files/Files.h"
#include "Platform/Processes/Processes.h"
#include "Toolbox/MFileSpec.h"

#include <cstring>
#include <vector>

namespace {

using namespace NewCommandErrors;

constexpr SInt32 kPageSize = 4096;
constexpr CFIndex kMaxPath = 4096;

// A descriptor disposed when the block ends.
struct StDesc {
    AEDesc desc;
    // Initialised at once so that the destructor can dispose it even when a Check throws before it
    // is filled.
    StDesc() { AEInitializeDesc(&desc); }
    ~StDesc() { AEDisposeDesc(&desc); }
    StDesc(const StDesc&) = delete;
    StDesc& operator=(const StDesc&) = delete;
};

void Check(OSErr err) {
    // The log shows kInstantiateOther (772) for any of these errors; the OSErr value itself is
    // dropped.
    if (err != noErr) throw int(kInstantiateOther);
}

FSSpec FileOfURL(CFURLRef url) {
    if (url == nullptr) throw int(kNoLayoutURL);
    std::vector<UInt8> path(kMaxPath);
    FSRef ref;
    // The URL is resolved against its base to a full path, which must then lead to an existing
    // file for an FSRef to be made.
    if (!CFURLGetFileSystemRepresentation(url, true, path.data(), kMaxPath) ||
        FSPathMakeRef(path.data(), &ref, nullptr) != noErr)
        throw int(kURLNotAFile);
    FSSpec spec{};
    if (FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr) != noErr)
        throw int(kNoFileSpec);
    return spec;
}

// The name of the file's one entry; a damaged container raises the reader's number.
std::vector<char> NameOfOnlyEntry(const FSSpec& spec) {
    SBufferedFile buffered(MFileSpec(spec), fsRdPerm, kPageSize);
    SVexResParser parser(buffered);
    std::vector<HORef<SVexResourceModelData>> entries;
    // A listing cut short by damage is not taken for the whole file.
    if (SInt32 err = parser.Parse(entries, false, false); err != 0) throw int(err);
    // An empty file fails here just as one with two layouts does, because the event can name only
    // one.
    if (entries.size() != 1) throw int(kNotOneEntry);
    const char* name = entries.front()->Name();
    // The NUL is left out: typeChar data carries its own length, so a name of four letters is sent
    // as 4 bytes.
    return std::vector<char>(name, name + std::strlen(name));
}

void SendCreateElement(const std::vector<char>& name, const FSSpec& spec) {
    using C = SBMChooseProjectAppController;
    // kCurrentProcess addresses the running program without looking up its real serial number.
    const ProcessSerialNumber self{0, kCurrentProcess};
    StDesc target, event, properties, reply;
    Check(AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target.desc));
    Check(AECreateAppleEvent(C::kCreateEventClass, C::kCreateEventID, &target.desc,
                             kAutoGenerateReturnID, kAnyTransactionID, &event.desc));
    const DescType documentClass = C::kDocumentClass;
    Check(AEPutParamPtr(&event.desc, C::keyObjectClass, typeType, &documentClass,
                        sizeof documentClass));
    // The true asks for a record instead of a plain list; the keyed puts below need one.
    Check(AECreateList(nullptr, 0, true, &properties.desc));
    Check(
        AEPutKeyPtr(&properties.desc, C::keyLayoutName, typeChar, name.data(), Size(name.size())));
    Check(AEPutKeyPtr(&properties.desc, C::keyLayoutFile, typeFSS, &spec, sizeof spec));
    // The record is copied into the event, so its keys must be complete by now, and both
    // descriptors are still disposed separately.
    Check(AEPutParamDesc(&event.desc, C::keyProperties, &properties.desc));
    Check(AESend(&event.desc, &reply.desc, kAEWaitReply, kAENormalPriority, kAEDefaultTimeout,
                 nullptr, nullptr));
}

} // namespace

SBMChooseProjectAppController::SBMChooseProjectAppController(SLayoutCollection::COLLECTION_ID id,
                                                             CFStringRef title)
    : mCollectionID(id), mTitle(title) {}

SBMChooseProjectAppController::~SBMChooseProjectAppController() {
    if (mTitle != nullptr) CFRelease(mTitle);
}

cp_IBMCategory* SBMChooseProjectAppController::GetRootCategory() {
    cp_IBMCategory* root = nullptr;
    Guard(kRootCategoryMissing, [&] {
        SLayoutCollection* collection = SLayoutCollection::TheLayoutCollection(mCollectionID);
        if (collection == nullptr) throw int(kRootCategoryMissing);
        // The collection is itself a category, so it is wrapped directly as the root.
        root = new SBMCategoryProxy(collection);
    });
    return root;
}

void SBMChooseProjectAppController::InstantiateDocument(CFURLRef layoutURL) {
    Guard(kInstantiateOther, [&] {
        const FSSpec spec = FileOfURL(layoutURL);
        SendCreateElement(NameOfOnlyEntry(spec), spec);
    });
}

void SBMChooseProjectAppController::ShowHelp(int helpIndex) {
    SDialogHandler::ShowHelp(SInt16(helpIndex));
}
