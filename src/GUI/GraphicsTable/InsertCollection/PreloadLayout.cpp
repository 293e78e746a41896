// Preloading a project's graphics from collections that may go (discs) into the program's own
// default collection.

#include "GUI/GraphicsTable/InsertCollection/SInsertCollectionDialog.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/GraphicsTable/SCollectionNodeLock.h"
#include "GUI/GraphicsTable/SGraphicCollectionView.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/Sites/SPanel.h"

#include "Platform/Core/LException.h"
#include "Toolbox/MAERecord.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr const char* kLogSource = "GUI/Graphics Table/SInsertCollectionDialog";
constexpr GraphicReferenceType kCollectionIDReference = GraphicReferenceType(3);

using Sites = std::vector<HORef<SSite>>;

// The graphic sites of the model's faces, in face and drawing order, that refer to their
// graphic by collection id.
Sites GatherSites(SQuilloryModel& model) {
    Sites sites;
    for (UInt16 index = 0; index < model.FaceCount(); ++index) {
        const HORef<SPanel> panel = model.GetPanel(model.IndexToFace(index));
        if (panel == nullptr) continue;
        for (const HORef<SSite>& site : panel->GetSiteList()) {
            const UInt16 kind = site->SiteType();
            if (kind == kTextSite || kind == kShapeSite || kind == kGroupSite) continue;
            if (site->MiscGraphicRefType() == kCollectionIDReference) sites.push_back(site);
        }
    }
    return sites;
}

// The site's graphic name as a length-byte name.
void GraphicName(const SSite& site, unsigned char* name) {
    name[0] = UInt8(::strnlen(site.MiscGraphicName(), 255));
    std::memcpy(name + 1, site.MiscGraphicName(), name[0]);
}

// Hands the site's graphic from the collection to the default collection, which copies it and
// points the site at the copy; a site whose category or graphic the collection cannot find
// is left alone.
void CopyIntoDefault(SSite& site, SGraphicCollection& collection) {
    SGraphicCollectionView* view = collection.GetCategoryView();
    if (view == nullptr) return;
    const SGraphicCollectionView::CategoryNames hint;
    const auto position = view->GetSiteCategory(site, hint);
    if (!view->ListsHold(std::to_address(position))) return;
    auto* category = dynamic_cast<SCollectionCategory*>(*position);
    if (category == nullptr) return;
    const SCollectionNodeLock lock(category);
    category->LoadSubNodes();
    unsigned char name[256];
    GraphicName(site, name);
    const auto graphic = category->GetNamedSubResource(name);
    const SCollectionCategory::NodeList* graphics = category->GetSubResources();
    if (graphics == nullptr || graphic == graphics->end()) return;
    MAERecord reference(nullptr, 0);
    (*graphic)->MakeReference(reference);
    collection.ExportGraphic(site, SGraphicRegistry::TheGraphicCollection(), reference);
}

} // namespace

SInt32 SInsertCollectionDialog::ExtractSiteCollectionID(const SSite& site) {
    // The file text follows the name in the site's area and may fill the rest of it.
    const std::size_t nameLength = ::strnlen(site.MiscGraphicName(), kSiteKindAreaSize);
    const std::size_t room =
        nameLength < kSiteKindAreaSize ? kSiteKindAreaSize - nameLength - 1 : 0;
    const char* text = site.MiscGraphicFile();
    const std::size_t length = ::strnlen(text, room);
    std::size_t at = 0;
    bool negative = false;
    if (at < length && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    // Digits up to the colon or whatever ends them; an id beyond 32 bits is held at the limit.
    SInt64 id = 0;
    for (; at < length && text[at] >= '0' && text[at] <= '9'; ++at)
        id = std::min<SInt64>(id * 10 + (text[at] - '0'), SInt64(1) << 31);
    if (negative) id = -id;
    return SInt32(std::clamp<SInt64>(id, std::numeric_limits<SInt32>::min(),
                                     std::numeric_limits<SInt32>::max()));
}

bool SInsertCollectionDialog::CompareSiteCollectionIDs(const HORef<SSite>& a,
                                                       const HORef<SSite>& b) {
    return ExtractSiteCollectionID(*a) < ExtractSiteCollectionID(*b);
}

void SInsertCollectionDialog::PreloadLayout(HORef<SQuilloryModel> model, LCommander* commander,
                                            const MFileSpec&) {
    try {
        SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry();
        if (model == nullptr || registry == nullptr) return;
        Sites sites = GatherSites(*model);
        std::sort(sites.begin(), sites.end(), CompareSiteCollectionIDs);
        // Nothing fills the names yet: a collection that is not there is skipped.
        const CollectionNames names;
        SInt32 lastInserted = 0;
        for (const HORef<SSite>& site : sites) {
            Site record = site->GetSite();
            SGraphicCollection* collection = registry->FindGraphicCollection(&record);
            if (collection != nullptr && collection->IsPermanent()) continue;
            if (collection == nullptr) {
                const SInt32 id = ExtractSiteCollectionID(*site);
                if (id == lastInserted) continue;
                const auto name = names.find(id);
                if (name == names.end()) continue;
                Str255 wanted;
                const char* text = name->second;
                wanted[0] = UInt8(text == nullptr ? 0 : ::strnlen(text, 255));
                std::memcpy(wanted + 1, text, wanted[0]);
                const std::unique_ptr<SInsertCollectionDialog> dialog(
                    new SInsertCollectionDialog(commander, wanted));
                collection = dialog->Run();
                if (collection == nullptr) continue;
                lastInserted = id;
            }
            CopyIntoDefault(*site, *collection);
        }
    } catch (const LException& e) {
        CReportError::ReportError(kLogSource, __LINE__, UInt32(e.GetErrorCode()));
    } catch (int error) {
        CReportError::ReportError(kLogSource, __LINE__, UInt32(error));
    } catch (UInt16 error) {
        CReportError::ReportError(kLogSource, __LINE__, error);
    } catch (...) {
        CReportError::ReportError(kLogSource, __LINE__);
    }
}
