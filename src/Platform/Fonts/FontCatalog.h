#pragma once
// The font families of the Font Manager and the font that draws each family in each style. For
// the platform layer's own code.

#include "Platform/Fonts/FontFace.h"
#include "Platform/QuickDraw/QDText.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class FontCatalog {
public:
    static FontCatalog& Shared();

    void UseFontFolder(const std::string& path);

    // Names are Mac Roman. 0 when there is no such family.
    SInt16 FamilyNumber(const std::string& name);
    bool FamilyName(SInt16 number, std::string* name);
    bool IsFamily(SInt16 number);
    // The numbers of every family: the installed families (those of the font folders first),
    // then the old platform's own, which are drawn with installed families.
    std::vector<SInt16> FamilyNumbers();

    // The font that draws the family in the style (its bold and italic bits); an unknown family
    // is drawn as the system font. Null only when the machine has no usable font at all.
    FontFace* Face(SInt16 family, Style style);

private:
    struct Family {
        SInt16 number;
        std::string name; // Mac Roman
        std::string utf8;
        const char* generic; // the generic family fontconfig falls back to
    };

    void Build();
    Family* Find(SInt16 number);
    FontFace* Match(const Family& family, Style style);
    FontFace* Sorted(const char* name, Style style);
    FontFace* Loaded(const std::string& path, int index);

    bool mBuilt = false;
    std::vector<std::string> mFolders;
    std::vector<Family> mFamilies;
    std::map<std::string, std::unique_ptr<FontFace>> mFaces; // by path and index
    std::map<std::pair<SInt16, Style>, FontFace*> mChosen;
};
