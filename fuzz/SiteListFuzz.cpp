// Site lists from outside bytes, as the clipboard's 'Sit#' flavour holds them: the flattened
// descriptor, the list's merge question and its sites. A descriptor that reads flattens again
// to bytes that read back the same; the merge question and the sites must agree; sites that
// read are written again and must read back to the same bytes; a list that reads pastes its
// sites into a document's panel, which its undo gives back; nothing may be left behind.

#include "FuzzSupport.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Actions/SPasteSitesAction.h"
#include "GUI/Serialization/SClipboardSiteFormatter.h"
#include "GUI/Serialization/SClipboardSiteParser.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Core/LException.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"
#include "Toolbox/MAEList.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

Handle HandleOf(const void* data, size_t size) {
    Handle handle = NewHandle(Size(size));
    if (size > 0) std::memcpy(*handle, data, size);
    return handle;
}

// The flattened list of the sites' items.
std::string Write(const SiteList& sites) {
    MAEList list(nullptr, 0, false);
    SClipboardSiteFormatter(list).Format(sites);
    const AEDesc& desc = list;
    std::string flat(std::size_t(AESizeOfFlattenedDesc(&desc)), '\0');
    FUZZ_CHECK(AEFlattenDesc(&desc, flat.data(), Size(flat.size()), nullptr) == noErr,
               "a list of sites cannot be flattened");
    return flat;
}

// The descriptor of flattened bytes flattened again; empty when the bytes are none.
std::string Reflatten(const void* data, size_t size) {
    AEDesc desc;
    if (AEUnflattenDesc(data, Size(size), &desc) != noErr) return {};
    std::string flat(std::size_t(AESizeOfFlattenedDesc(&desc)), '\0');
    FUZZ_CHECK(AEFlattenDesc(&desc, flat.data(), Size(flat.size()), nullptr) == noErr,
               "a descriptor read cannot be flattened");
    AEDisposeDesc(&desc);
    return flat;
}

// A sign's canvas in a hidden window, made once.
struct Canvas {
    SModelTypeRegistry types;
    LCommander application{nullptr};
    LWindow* window = nullptr;
    SQuilloryPane* pane = nullptr;
    Canvas() {
        OSErr err = noErr;
        MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        RegisterModelTypes();
        SQuilloryPane::SetUseBackingStore(0);
        const Rect bounds = {100, 100, 300, 400};
        window = new LWindow(&application, bounds, nullptr, documentProc,
                             windAttr_Enabled | windAttr_Targetable);
        LPane::SetDefaultView(window);
        LCommander::SetDefaultCommander(window);
        pane = new SQuilloryPane(
            SPaneInfo{
                1, 300, 200, true, true, {true, true, true, true}, 0, 0, 0, kEnclosingSuperView},
            SViewInfo{{300, 200}, {0, 0}, {1, 1}, 0});
        LPane::SetDefaultView(nullptr);
        pane->SetModel(new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0));
    }
};

// The paste of the list into a canvas's panel adds its sites, and its undo takes them out.
void Paste(Handle list, size_t count) {
    static Canvas* canvas = new Canvas;
    SQuilloryPane& pane = *canvas->pane;
    SPanel& panel = *pane.Model()->Panel();
    const size_t before = panel.GetSiteList().size();
    try {
        // Under the texts of Paste.
        SPasteSitesAction action(1213, &pane, list, pane.GetInsertPivot());
        action.Redo();
        FUZZ_CHECK(panel.GetSiteList().size() == before + count,
                   "a paste added another number of sites than the list holds");
        action.Undo();
    } catch (const LException&) {
        FUZZ_CHECK(false, "a list that reads cannot be pasted");
    }
    FUZZ_CHECK(pane.Model()->Panel()->GetSiteList().size() == before,
               "the undo of a paste left sites behind");
}

// False when the bytes are no list of sites.
bool Read(Handle list, SiteList& sites) {
    try {
        SClipboardSiteParser(sites).ParseFlattened(list);
    } catch (const LException&) {
        return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::SlowGuard guard("site list");
    const SInt32 before = AEDescriptorsInUse();
    {
        // A list's items read with the keyword of list items, so the first flattening may
        // differ from the input; from then on the bytes stay.
        const std::string flat = Reflatten(data, size);
        FUZZ_CHECK(flat.empty() || Reflatten(flat.data(), flat.size()) == flat,
                   "a descriptor changed on its way through its flattened bytes");
        Handle list = HandleOf(data, size);
        SInt16 highest = -2;
        bool merge = false;
        bool answered = true;
        try {
            merge = SClipboardSiteParser::GetMergeInfo(list, highest);
        } catch (const LException&) {
            answered = false;
        }
        SiteList sites;
        const bool read = Read(list, sites);
        if (read) Paste(list, sites.size());
        DisposeHandle(list);
        FUZZ_CHECK(answered == read, "the merge question and the sites disagree on the bytes");
        if (read) {
            SInt16 expected = -2;
            bool any = false;
            for (const HORef<SSite>& site : sites) {
                SInt16 field = 0;
                if (!site->GetMergeInfo(field)) continue;
                any = true;
                expected = std::max(expected, field);
            }
            FUZZ_CHECK(any == merge && expected == highest,
                       "the merge question differs from the sites' own answers");
            std::string first;
            try {
                first = Write(sites);
            } catch (const LException&) {
                FUZZ_CHECK(false, "a site that was read cannot be written");
            }
            Handle again = HandleOf(first.data(), first.size());
            SiteList reread;
            const bool readAgain = Read(again, reread);
            DisposeHandle(again);
            FUZZ_CHECK(readAgain, "written sites cannot be read");
            FUZZ_CHECK(reread.size() == sites.size() && Write(reread) == first,
                       "a site changed on its way through the list");
        }
    }
    FUZZ_CHECK(AEDescriptorsInUse() == before, "descriptors left behind");
    return 0;
}
