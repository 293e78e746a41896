#pragma once
// The application's font registry: the TrueType fonts that text sites may use, sorted by name,
// the default font, and the Font menu's items after its own. One registry exists, reached
// through Registry(). Built, it activates the fonts of the data folder's "Fonts" folder, lists
// every TrueType font then available that has a full name and a Mac Roman character map, and
// fills the Font menu (of the current menu bar, where the menu stays) with their names.

#include "TrueTypeGlue/PolyFont.h"

#include "Platform/Framework/Application/LMenu.h"
#include "Toolbox/Includes/HORef.h"

class MFileSpec;

#include <vector>

using FontTable = std::vector<HORef<SPolyFont>>;

class SFontRegistry {
public:
    // The registry of the Font menu of the id, built from the installed fonts; it becomes
    // Registry(). Throws LException(resNotFound) without the menu's resource; a failure while
    // listing the fonts is the fatal end of RebuildFontNames.
    explicit SFontRegistry(SInt16 fontMenuId);
    // An empty registry (no fonts, no menu items of its own), for callers that fill the table.
    enum EmptyTable { kEmptyTable };
    SFontRegistry(SInt16 fontMenuId, EmptyTable);
    SFontRegistry(const SFontRegistry&) = delete;
    SFontRegistry& operator=(const SFontRegistry&) = delete;
    virtual ~SFontRegistry();

    // The registry, or null before it is made and after it is gone.
    static SFontRegistry* Registry();

    // Where the registry finds the application's data folder (null: there is none).
    using DataFolderSource = const MFileSpec* (*)();
    static void SetDataFolderSource(DataFolderSource source);
    // Ends the application at once, after the fonts could not be loaded. Without one (or when
    // it returns) the failure is thrown on as an LException.
    using QuitAtOnce = void (*)();
    static void SetQuitAtOnce(QuitAtOnce quit);

    // The kinds of directory a font service reports.
    enum FontDir : SInt16 { kFontDirectory = 0 };
    // An empty path: the registry has no font directories of its own. The path holds at least
    // one byte.
    virtual void GetDirectory(FontDir kind, char* path) const;

    // The Font menu of the current menu bar, or null.
    LMenu* FontMenu() const;
    // A synthetic command of the Font menu whose item is one of the fonts.
    bool IsFontCommand(CommandT command) const;
    UInt16 CountFonts() const;
    UInt16 GetFixedItemCount() const { return mFixedItemCount; }
    // The name of font index (1 to CountFonts()) into name, which is returned; unchanged for
    // another index.
    StringPtr GetFontName(SInt16 index, Str255 name) const;
    CommandT GetFontCommand(SInt16 index) const;
    // The table entry of a font item's command; empty for any other command.
    HORef<SPolyFont> FontRefFromCommand(CommandT command) const;
    // The index (from 1) of the font of the name, case and diacritics ignored; -1 for none.
    SInt16 IndexFromName(const char* name) const;
    // A table entry has exactly this name.
    bool IsFontInList(const char* name) const;
    // The default becomes the font of the name (case and diacritics ignored); an unlisted name
    // changes nothing.
    virtual void SetDefaultFontName(ConstStr255Param name);

    // Lists the fonts again and refills the Font menu (see the class comment). A failure (no
    // data folder: 545, no "Fonts" folder in it: 555, activation: 574, or any other) is written
    // to the error log, shown in a stop alert that says the application will now quit, and the
    // application quits at once.
    void RebuildFontNames();
    // The font's character map has a Mac Roman (platform 1, encoding 0) record, or the font
    // has no character map.
    static bool HasValidIDs(const HORef<SPolyFont>& font);
    // The sort order of the table: names compared case-insensitively, diacritics counted.
    static bool ComparePolyfontNames(const HORef<SPolyFont>& a, const HORef<SPolyFont>& b);

    // A new record of a Font Manager font, named when a name is given.
    static HORef<SPolyFont> SetFontFM(UInt32 fontRef, ConstStr255Param name);

    // A new record of the font of the 'sfnt' resource of the id, named by the font's full name
    // or, when that cannot be read, by the resource's name; the record keeps the resource. An
    // empty reference when there is no such resource; a resource error is thrown as its code.
    static HORef<SPolyFont> GetTrueTypeResource(SInt16 resID);

    // The flag markers of font names: unless bit 0x100 is set, appends "\t\t\t\t\tT!" for bit
    // 0x400, then "\t\t\t\t\tA!" for bit 0x200, each only when it fits whole in the buffer of the
    // capacity (the terminating zero included).
    static void AppendFontFlag(char* name, size_t capacity, UInt16 flags);
    // Cuts one such marker off the end of the name; the name's length before the cut. A name
    // that does not end in a marker is left whole.
    static size_t StripFontTypeFlag(char* name);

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
    static DataFolderSource sDataFolderSource;
    static QuitAtOnce sQuitAtOnce;

    void ListFonts();
    void CopyFontMenu();

    SInt16 mFontMenuId;
    UInt16 mFixedItemCount = 0;
    FontTable mFontTable;
    HORef<SPolyFont> mDefaultFont = nullptr;
};
