/*
 * Numbers the font families and picks a TrueType face for each family and style through
 * fontconfig. Build fills the family list on first use, and the lookups by name or number go
 * through it. Face resolves a number to a family, Match and Sorted ask fontconfig for candidates,
 * and Loaded opens the font file once and keeps it. The fontconfig configuration, the family list
 * and the chosen faces all depend on the font folders, so UseFontFolder discards them together.
 */
#include "Platform/Fonts/FontCatalog.h"

#include "Platform/Fonts/Fonts.h"

#include "Platform/Text/MacRoman.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <strings.h>

namespace {

// The old platform's families, with their numbers, and the generic family that stands in for
// each.
struct ClassicFamily {
    SInt16 number;
    const char* name;
    const char* generic;
};

// A non-null generic marks a family as one of these in FamilyNumbers and Match. Number 0 is also
// what FamilyNumber returns for an unknown name.
constexpr ClassicFamily kClassic[] = {
    {0, "Lucida Grande", "sans-serif"}, {2, "New York", "serif"}, {3, "Geneva", "sans-serif"},
    {4, "Monaco", "monospace"},         {20, "Times", "serif"},   {21, "Helvetica", "sans-serif"},
    {22, "Courier", "monospace"},
};

constexpr SInt32 kFirstNumber = 256;

// A name no font has, to learn what fontconfig gives for one.
constexpr char kUnknownFamily[] = "-no-such-family-";

// A number from the family's name, the same in every run: FNV-1a, folded into the range above
// the old platform's own numbers.
SInt16 NumberFor(const std::string& name) {
    UInt32 hash = 2166136261u;
    for (unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    // The remainder is at most 32,511, so the result runs from 256 to 32,767 and stays positive in
    // 16 bits. Two names can still meet on one number, which Build resolves.
    return SInt16(kFirstNumber + hash % UInt32(32768 - kFirstNumber));
}

struct FcConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct FcPatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FcFontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

// Created on first use by Config, which reads the folders only at that moment. A changed folder
// list has no effect until this is reset.
std::unique_ptr<FcConfig, FcConfigDeleter> sConfig;

FcConfig* Config(const std::vector<std::string>& folders) {
    if (!sConfig) {
        sConfig.reset(FcInitLoadConfigAndFonts());
        for (const std::string& folder : folders)
            FcConfigAppFontAddDir(sConfig.get(), reinterpret_cast<const FcChar8*>(folder.c_str()));
    }
    return sConfig.get();
}

// Copies the text, because the pattern owns the string and may be freed while the result is still
// in use. A missing value gives the empty string.
std::string StringOf(FcPattern* p, const char* object, int n = 0) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(p, object, n, &value) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(value);
}

// Names compared without regard to ASCII case.
std::string Folded(std::string name) {
    // The cast matters for Mac Roman bytes above 127: a negative char is not a valid argument for
    // tolower.
    for (char& ch : name)
        ch = char(std::tolower(UInt8(ch)));
    return name;
}

bool InFolder(const std::string& file, const std::vector<std::string>& folders) {
    return std::any_of(folders.begin(), folders.end(),
                       [&](const std::string& f) { return file.rfind(f, 0) == 0; });
}

} // namespace

FontCatalog& FontCatalog::Shared() {
    static FontCatalog catalog;
    return catalog;
}

// The newest folder goes to the front. mFaces is left alone, so FontFace pointers handed out
// earlier stay valid.
void FontCatalog::UseFontFolder(const std::string& path) {
    mFolders.insert(mFolders.begin(), path);
    sConfig.reset();
    mBuilt = false;
    mChosen.clear();
}

void FontCatalog::Build() {
    if (mBuilt) return;
    mBuilt = true;
    mFamilies.clear();
    // Added before the installed families, so an installed "Geneva" is dropped as a duplicate
    // below and the name keeps number 3.
    for (const ClassicFamily& c : kClassic)
        mFamilies.push_back({c.number, c.name, c.name, c.generic});
    FcConfig* config = Config(mFolders);
    std::unique_ptr<FcPattern, FcPatternDeleter> pattern(FcPatternBuild(
        nullptr, FC_FONTFORMAT, FcTypeString, "TrueType", FC_OUTLINE, FcTypeBool, FcTrue, nullptr));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, nullptr);
    std::unique_ptr<FcFontSet, FcFontSetDeleter> fonts(FcFontList(config, pattern.get(), objects));
    FcObjectSetDestroy(objects);
    // The folder's families first, each group by name, so that numbers come out the same.
    std::set<std::string> first, rest;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        std::string family = StringOf(fonts->fonts[i], FC_FAMILY);
        if (family.empty()) continue;
        (InFolder(StringOf(fonts->fonts[i], FC_FILE), mFolders) ? first : rest).insert(family);
    }
    std::set<SInt16> taken;
    std::set<std::string> named;
    for (const Family& f : mFamilies) {
        taken.insert(f.number);
        named.insert(Folded(f.name));
    }
    // The application font has no entry of its own, because Find redirects it, so its number is
    // reserved here.
    taken.insert(applFont);
    for (const std::set<std::string>* group : {&first, &rest})
        for (const std::string& utf8 : *group) {
            std::size_t unmapped = 0;
            std::string name = UTF8ToMacRoman(utf8, &unmapped);
            // Skips names that Mac Roman can't express in full, names too long for a Pascal
            // string's length byte, and names already present in another case. A family found in
            // both groups is thus added once, from the first.
            if (unmapped != 0 || name.size() > 255 || !named.insert(Folded(name)).second) continue;
            SInt16 number = NumberFor(utf8);
            // Takes the next free number on a collision: if 300 and 301 are taken, a name hashing
            // to 300 gets 302. After 32,767 the search wraps to 256. The sorted sets make the
            // outcome repeatable for the same fonts.
            while (taken.count(number))
                number = SInt16(number == 32767 ? kFirstNumber : number + 1);
            taken.insert(number);
            mFamilies.push_back({number, name, utf8, nullptr});
        }
}

// The pointer leads into mFamilies, so it holds only until the list is rebuilt after
// UseFontFolder.
FontCatalog::Family* FontCatalog::Find(SInt16 number) {
    Build();
    if (number == applFont) number = 3; // the application font is Geneva
    for (Family& f : mFamilies)
        if (f.number == number) return &f;
    return nullptr;
}

SInt16 FontCatalog::FamilyNumber(const std::string& name) {
    Build();
    for (const Family& f : mFamilies)
        if (strcasecmp(f.name.c_str(), name.c_str()) == 0) return f.number;
    return 0;
}

// An unknown number leaves *name unchanged.
bool FontCatalog::FamilyName(SInt16 number, std::string* name) {
    const Family* f = Find(number);
    if (f != nullptr) *name = f->name;
    return f != nullptr;
}

std::vector<SInt16> FontCatalog::FamilyNumbers() {
    Build();
    std::vector<SInt16> numbers;
    // The first round collects the installed families, which have no generic, and the second the
    // old ones.
    for (bool classic : {false, true})
        for (const Family& f : mFamilies)
            if ((f.generic != nullptr) == classic) numbers.push_back(f.number);
    return numbers;
}

bool FontCatalog::IsFamily(SInt16 number) {
    return Find(number) != nullptr;
}

FontFace* FontCatalog::Face(SInt16 family, Style style) {
    // Other style bits don't affect the choice of font, so bold with underline shares the cached
    // entry of plain bold.
    style &= bold | italic;
    auto chosen = mChosen.find({family, style});
    if (chosen != mChosen.end() && mBuilt) return chosen->second;
    const Family* f = Find(family);
    // The result is dereferenced next, which relies on the system font being in the table Build
    // starts with.
    if (f == nullptr) f = Find(systemFont);
    FontFace* face = Match(*f, style);
    mChosen[{family, style}] = face;
    return face;
}

// The first TrueType font fontconfig sorts for the family name and style.
FontFace* FontCatalog::Sorted(const char* name, Style style) {
    FcConfig* config = Config(mFolders);
    std::unique_ptr<FcPattern, FcPatternDeleter> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT,
                        (style & bold) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT,
                        (style & italic) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern.get(), FC_WIDTH, FC_WIDTH_NORMAL);
    // Both substitutions must come before FcFontSort: they apply the configuration's aliases and
    // fill in the properties left unset.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result;
    // Sorting without trimming keeps every candidate, so the loop can pass over other formats and
    // files that fail to load.
    std::unique_ptr<FcFontSet, FcFontSetDeleter> sorted(
        FcFontSort(config, pattern.get(), FcFalse, nullptr, &result));
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        FcPattern* font = sorted->fonts[i];
        if (StringOf(font, FC_FONTFORMAT) != "TrueType") continue;
        // Tells apart the fonts within one collection file; it stays 0 if the pattern has no
        // index.
        int index = 0;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        if (FontFace* face = Loaded(StringOf(font, FC_FILE), index)) return face;
    }
    return nullptr;
}

// fontconfig's choice for the name; for an old family whose name fontconfig knows no alias of
// (it then gives what it gives any unknown name), the generic family's choice.
FontFace* FontCatalog::Match(const Family& family, Style style) {
    FontFace* face = Sorted(family.utf8.c_str(), style);
    if (family.generic == nullptr) return face;
    // Comparing pointers is enough, because Loaded returns the same object for the same file and
    // index. If "Geneva" gets the same face as the made-up name, "sans-serif" is asked for
    // instead.
    if (face == nullptr || face == Sorted(kUnknownFamily, style))
        face = Sorted(family.generic, style);
    return face;
}

// The key joins path and index, as in "a.ttc#1". A failed load is stored as null too, so the file
// isn't tried again. The map owns the faces and nothing here erases them, which keeps the returned
// pointers usable.
FontFace* FontCatalog::Loaded(const std::string& path, int index) {
    const std::string key = path + "#" + std::to_string(index);
    auto it = mFaces.find(key);
    if (it == mFaces.end()) it = mFaces.emplace(key, FontFace::Load(path, index)).first;
    return it->second.get();
}
