#pragma once
// The application's font registry: the TrueType fonts that text sites may use, sorted by name,
// and the default font. One registry exists, reached through Registry(). Only the font table,
// the default font and the lookups of the document model and the font commands exist so far; the
// enumeration of the installed fonts and the Font menu come with the font commands.

#include "TrueTypeGlue/PolyFont.h"

#include "Toolbox/Includes/HORef.h"

#include <vector>

using FontTable = std::vector<HORef<SPolyFont>>;

class SFontRegistry {
public:
    // The registry of the Font menu of the id; it becomes Registry().
    explicit SFontRegistry(SInt16 fontMenuId);
    SFontRegistry(const SFontRegistry&) = delete;
    SFontRegistry& operator=(const SFontRegistry&) = delete;
    virtual ~SFontRegistry();

    // The registry, or null before it is made and after it is gone.
    static SFontRegistry* Registry();

    // A new record of a Font Manager font, named when a name is given.
    static HORef<SPolyFont> SetFontFM(UInt32 fontRef, ConstStr255Param name);

    // The font of the name, compared as the Font menu compares its items (case and diacritics
    // ignored); an empty reference when no font has it.
    HORef<SPolyFont> FontRefFromName(ConstStr255Param name) const;

    // The name of the default font, or the empty name when there is none; kind is not touched.
    virtual const char* GetDefaultFontName(UInt16& kind) const;
    virtual void SetDefaultFont(const HORef<SPolyFont>& font);
    // The font of exactly this name, else the default font, with kind the TrueType font kind
    // (1024); missing is 1 when there is neither. A null or empty name gives null and leaves
    // kind alone. The record belongs to the table.
    virtual PolyFont* FindFont(UInt16& kind, UInt16& missing, const char* name) const;
    HORef<SPolyFont> GetDefaultFont() const { return mDefaultFont; }

    // The table itself: the fonts in menu order.
    FontTable& GetFontTable() { return mFontTable; }

    // The name of no font.
    static const char sNullFontName[1];

private:
    static SFontRegistry* sRegistry;

    SInt16 mFontMenuId;
    FontTable mFontTable;
    HORef<SPolyFont> mDefaultFont = nullptr;
};
