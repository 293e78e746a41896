#pragma once
// The scripting properties of fonts: the point sizes of a panel's selection ('ptsz') and the
// font of a text site ('font'). Setting either changes the project as one undoable step, as the
// Font menu's commands do; the point-size command itself goes through 'ptsz', so a script can
// record it.

#include "GUI/Application/ScriptingObjects/SPanelSelectionModelProperty.h"
#include "GUI/Application/ScriptingObjects/SSiteModelProperty.h"

// 'ptsz' of a panel's selection: read, the point sizes (unsigned 32-bit each, in list order) of
// the current panel's shown text sites that are selected or in a selected group; set, every
// selected text site takes the size (the low 16 bits of the unsigned 32-bit value).
class SPanelFontSizeModelProperty : public SPanelSelectionModelProperty {
public:
    static constexpr DescType kPointSize = FourCC("ptsz");
    static constexpr SInt16 kResID = 303;

    // resID: the string list of the Undo texts of the change.
    SPanelFontSizeModelProperty(SInt16 resID, DescType property,
                                SPanelSelectionModelObject* selection, bool beLazy = true);

    void GetDataDesc(const AEDesc& requestedType, AEDesc& outValue) const override;
    void SetDataDesc(const AEDesc& value, AEDesc& reply) override;

private:
    SInt16 mResID;
};

// 'font' of a site object: the font name of a text site as text; set, the text takes the listed
// font of that name (case and diacritics ignored), -15279 for a name not listed. The site alone
// changes, whichever panel it lies on. Other kinds have no font: errAENoSuchObject.
class SSiteFontProperty : public SSiteModelProperty {
public:
    static constexpr DescType kFont = FourCC("font");
    static constexpr SInt16 kResID = 3430;
    static constexpr OSErr kFontNotListed = -15279;

    SSiteFontProperty(SInt16 resID, DescType property, SSiteModelObject* site, bool beLazy = true);

    void GetDataDesc(const AEDesc& requestedType, AEDesc& outValue) const override;
    void SetDataDesc(const AEDesc& value, AEDesc& reply) override;

private:
    SInt16 mResID;
};

namespace FontScripting {

// The selection objects make their 'ptsz' and the site objects their 'font' property as these
// classes from now on; Remove gives both back to the framework.
void Install();
void Remove();

} // namespace FontScripting
