/*
 * Builds a ready-made shape site by looking the shape up in the graphic collection. The string
 * list of the tool supplies a file and a shape name, which a temporary preview site carries into
 * the category search. The named shape's reference is then resolved into the preview, and its
 * graphic attributes are copied to the real site. The inherited click handling does the tracking
 * and the insertion.
 */
#include "GUI/InputCommands/SFixedGraphicTool.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/GraphicsTable/SCollectionNodeLock.h"
#include "GUI/GraphicsTable/SGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicCollectionView.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/InputCommands/SShapeTool.h"
#include "GUI/Serialization/SPreviewSite.h"

#include "Platform/Resources/MacResources.h"
#include "Toolbox/MAERecord.h"

#include <string>

namespace {

constexpr const char* kLogSource = "GUI/Input Commands/SFixedGraphicTool";
constexpr SInt16 kFileItem = 3;
constexpr SInt16 kNameItem = 4;
// The shape is named by its file's path inside the collection folder.
constexpr GraphicReferenceType kPathReference = GraphicReferenceType(1);
// The basic shapes' own alignments in their frame.
constexpr UInt8 kShapeAlignmentX = 80;
constexpr UInt8 kShapeAlignmentY = 4;

// The categories the fixed tools' shapes were found in, kept while the program runs.
SGraphicCollectionView::CategoryNames& CategoryCache() {
    // Shared by all the fixed tools and made on the first call, so later searches can use what
    // earlier ones found.
    static SGraphicCollectionView::CategoryNames cache;
    return cache;
}

std::string Item(SInt16 list, SInt16 item) {
    Str255 text;
    // An empty string is set up first, so the result has a defined length even if nothing is
    // written to it.
    text[0] = 0;
    GetIndString(text, list, item);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

} // namespace

HORef<SSite> SFixedGraphicTool::GetGraphic(const APoint& pivot, const APoint& size) {
    HORef<SSite> site =
        new SSite(kSymbolSite, kSiteBasic, pivot, UInt16(size.x), UInt16(size.y), 0, nullptr);
    site->SetMiscGraphicCategory(SShapeTool::kBasicShapesCategory);

    // The search and the resolving work on this site; the one to be returned takes the attributes
    // only after both have succeeded.
    HORef<SSite> preview = new SPreviewSite(*site, false);
    preview->SetMiscGraphicRefType(kPathReference);
    const std::string name = Item(mToolNumber, kNameItem);
    preview->SetMiscGraphicFile(Item(mToolNumber, kFileItem).c_str());
    preview->SetMiscGraphicName(name.c_str());

    SGraphicCollection* collection = SGraphicRegistry::TheGraphicCollection();
    SGraphicCollectionView* view = collection != nullptr ? collection->GetCategoryView() : nullptr;
    SCollectionCategory* category = nullptr;
    if (view != nullptr) {
        // Not found is the end of the view's own list (none when it could not be listed).
        const auto position = view->GetSiteCategory(*preview, CategoryCache());
        const SCollectionCategory::NodeList* categories = view->GetSubCategories();
        if (categories != nullptr && position != categories->end())
            category = dynamic_cast<SCollectionCategory*>(*position);
    }
    if (category == nullptr) {
        // The number logged is this source line, so it changes when lines are added above.
        CReportError::ReportError(kLogSource, __LINE__);
        return nullptr;
    }

    // Held until the function returns, so it covers the loading and the use of the shape found.
    const SCollectionNodeLock lock(category);
    category->LoadSubNodes();
    unsigned char shapeName[256];
    // The length has to fit the leading byte, so at most 255 characters are copied behind it.
    shapeName[0] = UInt8(name.size() < 255 ? name.size() : 255);
    name.copy(reinterpret_cast<char*>(shapeName + 1), shapeName[0]);
    const SCollectionCategory::NodeList* shapes = category->GetSubResources();
    const auto shape = category->GetNamedSubResource(shapeName);
    if (shapes == nullptr || shape == shapes->end()) return nullptr;

    MAERecord reference(nullptr, 0);
    (*shape)->MakeReference(reference);
    collection->ResolveReference(*preview, reference);
    // Set after the reference is resolved, so that resolving cannot replace them, and before the
    // copy that takes them to the site.
    preview->SetAlignmentX(kShapeAlignmentX);
    preview->SetAlignmentY(kShapeAlignmentY);
    site->CopyGraphicAttributes(*preview);
    return site;
}
