/*
 * Keeps the glyph sets of the fonts in use and lets the TrueType foundry reach them through
 * adapter objects. A foundry request goes to GlyphCacheAccess, which looks up the current cache
 * each time and wraps the set it finds in a GlyphSetAccess that forwards the queries. InitGlobals
 * has to run before a lookup can succeed; after CloseGlobals lookups log an error and give null.
 */
#include "GUI/MacVantrel/SGlyphMan.h"

#include "TrueTypeGlue/FoundryGlyphCache.h"
#include "TrueTypeGlue/TrueTypeFoundry.h"

#include "Drawlib/v_graphic_color.h"
#include "Drawlib/v_message_function.h"
#include "Drawlib/v_psd_graphic.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/MacVantrel/MacBitmap.h"

SGlyphMan* TheGlyphMan = nullptr;

namespace {

constexpr char kSource[] = "GUI/MacVantrel/SGlyphMan";
constexpr int kNoCacheLine = 38;
constexpr int kCacheExistsLine = 52;
constexpr size_t kUnusedSetsKept = 5;

// The foundry reaches the cache through these, installed with the first cache.
class GlyphSetAccess final : public FoundryGlyphSet {
public:
    explicit GlyphSetAccess(const HORef<SGlyphSet>& set) : fSet(set) {}
    GlobalGlyphMetrics GetGlobalMetrics() override { return fSet->GetGlobalMetrics(); }
    SInt32 GetGlyphMetrics(UInt16 code, GlyphMetrics* metrics) override {
        return fSet->GetGlyphMetrics(code, metrics);
    }
    SInt32 GetGlyphGlyphOutline(UInt16 code, GlyphOutline* outline) override {
        return fSet->GetGlyphGlyphOutline(code, outline);
    }
    SInt32 GetGlyphIndex(UInt16 code) override { return fSet->GetGlyphIndex(code); }

private:
    // This reference keeps the set alive if the cache drops its entry while the foundry still
    // works with it.
    HORef<SGlyphSet> fSet;
};

class GlyphCacheAccess final : public FoundryGlyphCache {
public:
    // Asking through GetGlyphMan means that a query without a cache also writes a line in the
    // error log.
    bool Exists() override { return GetGlyphMan() != nullptr; }
    std::unique_ptr<FoundryGlyphSet> GetGlyphSet(const PolyFont& font) override {
        SGlyphMan* cache = GetGlyphMan();
        if (cache == nullptr) return nullptr;
        HORef<SGlyphSet> set = cache->GetGlyphSet(font);
        if (set == nullptr) return nullptr;
        return std::make_unique<GlyphSetAccess>(set);
    }
};

GlyphCacheAccess sAccess;

} // namespace

void SGlyphMan::InitGlobals() {
    InstallFoundryGlyphCache(&sAccess);
    InstallTrueTypeFoundry();
    InstallMessageFunction();
    InstallGraphicFunctions();
    InstallPsdStudioFunction();
    MacBitmap::InstallBitmapDrawing();
    if (TheGlyphMan != nullptr) {
        CReportError::ReportError(kSource, kCacheExistsLine);
        return;
    }
    TheGlyphMan = new SGlyphMan;
}

void SGlyphMan::CloseGlobals() {
    delete TheGlyphMan;
    // Cleared so that later lookups see null instead of a deleted cache, and InitGlobals can make
    // a new one.
    TheGlyphMan = nullptr;
}

SGlyphMan* GetGlyphMan() {
    if (TheGlyphMan == nullptr) CReportError::ReportError(kSource, kNoCacheLine);
    return TheGlyphMan;
}

HORef<SGlyphSet> SGlyphMan::GetGlyphSet(const PolyFont& font) {
    const GlyphSetKey key{font};
    if (auto found = fGlyphSets.find(key); found != fGlyphSets.end()) return found->second;
    // Pruning comes before the insertion, because the new set starts with a use count of 0 and
    // could be erased at once. Five sets are therefore left alone here and become six below.
    DeleteUnusedGlyphs();
    HORef<SGlyphSet> set(new SGlyphSet(font));
    fGlyphSets.emplace(key, set);
    return set;
}

void SGlyphMan::DeleteUnusedGlyphs() {
    for (auto it = fGlyphSets.begin();
         fGlyphSets.size() > kUnusedSetsKept && it != fGlyphSets.end();) {
        // Sets in use are skipped but still count towards the limit: of eight sets with seven in
        // use, one is erased and seven remain.
        if (it->second->IsInUse())
            ++it;
        else
            it = fGlyphSets.erase(it);
    }
}
