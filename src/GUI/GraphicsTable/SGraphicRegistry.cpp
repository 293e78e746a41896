/*
 * Routes requests for a site's graphic to the collections among the registry's sub nodes, stopping
 * at the first that answers. Making a registry publishes it in a static pointer and installs plain
 * functions as hooks for the drawing structures and the image cache. Those functions look the
 * registry up again at each call and forward to its virtual methods. What a find method hands out
 * goes back through the matching release method, which offers it to the collections in turn until
 * one accepts it. Joining and leaving collections are broadcast to listeners.
 */
#include "GUI/GraphicsTable/SGraphicRegistry.h"

#include "GUI/Sites/SVexStruct.h"

SGraphicRegistry* SGraphicRegistry::sGraphicRegistry = nullptr;

namespace {

// Visits the sub nodes in list order and stops at the first true, so a visitor both does the work
// and decides whether to go on. Nodes that are not graphics collections are skipped.
template <typename Visit> bool AnyCollection(const SCollectionNode& registry, Visit visit) {
    for (SCollectionNode* node : registry.GetSubNodes()) {
        const auto* collection = dynamic_cast<const SGraphicCollection*>(node);
        if (collection != nullptr && visit(*collection)) return true;
    }
    return false;
}

// The hooks are plain function pointers and carry no registry, so each fetches the current one and
// gives an empty answer or false when there is none.
Handle LookUpGraphic(Site* site) {
    SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry();
    return registry != nullptr ? registry->FindGraphic(site) : nullptr;
}

CGImageAutoRef LookUpCGGraphic(Site* site) {
    SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry();
    return registry != nullptr ? registry->FindCGGraphic(site) : CGImageAutoRef();
}

bool GiveBackGraphic(Handle data, const Site* site) {
    SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry();
    return registry != nullptr && registry->ReleaseGraphic(data, site);
}

bool GiveBackCGGraphic(CGImageRef image, const Site* site) {
    SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry();
    return registry != nullptr && registry->ReleaseCGGraphic(image, site);
}

bool GiveBackCGGraphicAlone(CGImageRef image) {
    SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry();
    return registry != nullptr && registry->ReleaseCGGraphic(image);
}

// The cache's hook returns nothing, so whether a collection took the image back is dropped here.
void GiveBackCachedImage(CGImageRef image) {
    if (SGraphicRegistry* registry = SGraphicRegistry::TheGraphicRegistry())
        registry->ReleaseCGGraphic(image);
}

// Filled by position, so the order must match the fields of GraphicLookup. Its address is handed
// out, which static storage keeps valid after the constructor returns.
const SVexStruct::GraphicLookup kLookup = {LookUpGraphic, LookUpCGGraphic, GiveBackGraphic,
                                           GiveBackCGGraphic, GiveBackCGGraphicAlone};

} // namespace

SGraphicCollection* SGraphicRegistry::TheGraphicCollection() {
    return sGraphicRegistry != nullptr ? sGraphicRegistry->GetDefaultCollection() : nullptr;
}

SGraphicRegistry::SGraphicRegistry(SGraphicCollection* defaultCollection)
    : mDefaultCollection(defaultCollection) {
    // A later registry takes over the pointer and the hooks from an earlier one.
    sGraphicRegistry = this;
    SVexStruct::InstallGraphicLookup(&kLookup);
    CGImageAutoRef::SetCacheRelease(GiveBackCachedImage);
    if (defaultCollection != nullptr) defaultCollection->SetSuperNode(this);
}

SGraphicRegistry::~SGraphicRegistry() {
    // Only the current registry clears the hooks. If A is made and then B, destroying A leaves B's
    // pointer and hooks in place.
    if (sGraphicRegistry == this) {
        sGraphicRegistry = nullptr;
        SVexStruct::InstallGraphicLookup(nullptr);
        CGImageAutoRef::SetCacheRelease(nullptr);
    }
}

void SGraphicRegistry::AddSubNode(SCollectionNode* node) {
    // Read before the base call, after which the node would count as contained. Adding a node that
    // is already here therefore broadcasts nothing.
    const bool added = !ContainsSubNode(node);
    SCollectionNode::AddSubNode(node);
    if (auto* collection = dynamic_cast<SGraphicCollection*>(node); added && collection != nullptr)
        BroadcastMessage(msg_GraphicCollectionRegistered, collection);
}

void SGraphicRegistry::RemoveSubNode(SCollectionNode* node) {
    // Announced while the collection is still in the list, so listeners can still find it there. A
    // collection that is not a sub node is not announced.
    if (auto* collection = dynamic_cast<SGraphicCollection*>(node);
        collection != nullptr && ContainsSubNode(node))
        BroadcastMessage(msg_GraphicCollectionUnregistered, collection);
    SCollectionNode::RemoveSubNode(node);
}

unsigned char* SGraphicRegistry::GetDescriptor(unsigned char* descriptor) const {
    descriptor[0] = 0;
    return descriptor;
}

void SGraphicRegistry::ReportCollectionChanged(SGraphicCollection* collection) {
    BroadcastMessage(msg_GraphicCollectionModified, collection);
}

// The visitor stores each answer in found and stops at the first non-null one; if all decline, the
// last null is returned. The caller gives the block back through ReleaseGraphic.
Handle SGraphicRegistry::FindGraphic(Site* site) const {
    Handle found = nullptr;
    AnyCollection(*this, [&](const SGraphicCollection& collection) {
        found = collection.FindGraphic(site);
        return found != nullptr;
    });
    return found;
}

CGImageAutoRef SGraphicRegistry::FindCGGraphic(Site* site) const {
    CGImageAutoRef found;
    AnyCollection(*this, [&](const SGraphicCollection& collection) {
        found = collection.FindCGGraphic(site);
        return found.Get() != nullptr;
    });
    return found;
}

CGImageAutoRef SGraphicRegistry::FindCGGraphicThumb(Site* site) const {
    CGImageAutoRef found;
    AnyCollection(*this, [&](const SGraphicCollection& collection) {
        found = collection.FindCGGraphicThumb(site);
        return found.Get() != nullptr;
    });
    return found;
}

CGImageAutoRef SGraphicRegistry::CacheCGGraphicThumb(SSite& site, Mapping mapping) const {
    CGImageAutoRef made;
    AnyCollection(*this, [&](const SGraphicCollection& collection) {
        made = collection.CacheCGGraphicThumb(site, mapping);
        return made.Get() != nullptr;
    });
    return made;
}

// Ownership is tested by really asking for the data. The block goes straight back to the same
// collection that gave it, so the caller has nothing to release.
SGraphicCollection* SGraphicRegistry::FindGraphicCollection(Site* site) const {
    const SGraphicCollection* owner = nullptr;
    AnyCollection(*this, [&](const SGraphicCollection& collection) {
        Handle data = collection.FindGraphic(site);
        if (data == nullptr) return false;
        collection.ReleaseGraphic(data, site);
        owner = &collection;
        return true;
    });
    // The visitor sees collections as const, but the list holds non-const nodes, so the cast only
    // restores the original access.
    return const_cast<SGraphicCollection*>(owner);
}

// Loops by itself because compacting changes a collection and AnyCollection passes const ones.
// Collections after the first success are not asked.
bool SGraphicRegistry::CompactCGGraphicCache() {
    for (SCollectionNode* node : GetSubNodes())
        if (auto* collection = dynamic_cast<SGraphicCollection*>(node))
            if (collection->CompactCGThumbnailCache()) return true;
    return false;
}

bool SGraphicRegistry::ReleaseGraphic(Handle data, const Site* site) const {
    // Null counts as given back, so the unchecked result of a failed find can be passed in; no
    // collection is asked.
    if (data == nullptr) return true;
    return AnyCollection(*this, [&](const SGraphicCollection& collection) {
        return collection.ReleaseGraphic(data, site);
    });
}

bool SGraphicRegistry::ReleaseCGGraphic(CGImageRef image, const Site* site) const {
    if (image == nullptr) return true;
    return AnyCollection(*this, [&](const SGraphicCollection& collection) {
        return collection.ReleaseCGGraphic(image, site);
    });
}

// For callers that hold only the image, such as the cache's hook.
bool SGraphicRegistry::ReleaseCGGraphic(CGImageRef image) const {
    if (image == nullptr) return true;
    return AnyCollection(*this, [&](const SGraphicCollection& collection) {
        return collection.ReleaseCGGraphic(image);
    });
}
