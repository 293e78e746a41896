/*
 * Keeps one program-wide pointer without owning it; replacing it deletes nothing.
 */
#include "TrueTypeGlue/FoundryGlyphCache.h"

namespace {

FoundryGlyphCache* sCache = nullptr;

} // namespace

void InstallFoundryGlyphCache(FoundryGlyphCache* cache) {
    sCache = cache;
}

FoundryGlyphCache* InstalledFoundryGlyphCache() {
    return sCache;
}
