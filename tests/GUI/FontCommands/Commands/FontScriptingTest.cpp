// The font properties through events sent to the program itself: 'ptsz' of a panel's selection
// read and set as one undoable step, and 'font' of a site by kind, by listed name and on a face
// that is not the one shown.

#include "FontCommandsTestSupport.h"

#include "GUI/Application/ScriptingObjects/SPanelSelectionModelObject.h"

#include <string>
#include <vector>

namespace {

using namespace FontCommandsTest;

constexpr DescType kPointSize = FourCC("ptsz");
constexpr DescType kFont = FourCC("font");

class FontScripting : public FontCommandsFixture {
protected:
    Spec Selection(SInt32 panel = 1) {
        return Document(*mDoc)
            .Element(kPanel, panel)
            .Property(SPanelSelectionModelObject::kSelection);
    }
    // An event counts panels and sites from 1, so site 1 here is place 0 for At.
    Spec SiteFont(SInt32 panel, SInt32 site) {
        return Document(*mDoc).Element(kPanel, panel).Element(kSite, site).Property(kFont);
    }
    // The text goes as typeChar with its length given, so no terminating zero is sent along.
    static OSErr SetText(const Spec& spec, const std::string& text) {
        StAEDescriptor desc;
        AECreateDesc(typeChar, text.data(), Size(text.size()), &desc);
        return SetValue(spec, desc);
    }
    // Coercing the answer to a list lets one value and many be read alike; an answer that does not
    // coerce gives an empty vector. The list's items are counted from 1.
    static std::vector<UInt32> Sizes(const Spec& spec) {
        StAEDescriptor value, list;
        EXPECT_EQ(Get(spec, value), noErr);
        std::vector<UInt32> sizes;
        if (AECoerceDesc(&value.Get(), typeAEList, &list) != noErr) return sizes;
        SInt32 count = 0;
        AECountItems(&list.Get(), &count);
        for (SInt32 i = 1; i <= count; ++i) {
            StAEDescriptor item;
            AEKeyword keyword = 0;
            AEGetNthDesc(&list.Get(), i, typeUInt32, &keyword, &item);
            sizes.push_back(Bytes(item).As<UInt32>());
        }
        return sizes;
    }
};

TEST_F(FontScripting, ThePointSizesOfTheSelectionAreReadAndSetAsOneStep) {
    Sign({{.pointSize = 200},
          {.pointSize = 480},
          {.pointSize = 160, .hidden = true},
          {.pointSize = 300},
          {.kind = kShapeSite}});
    // Places 2 and 4 are selected too, yet the sizes read are 200 and 480: the hidden text and the
    // shape have no part in the answer. Place 3 is a visible text left out, to show that a set
    // stays within the selection.
    Select({0, 1, 2, 4});
    const Spec sizes = Selection().Property(kPointSize);
    EXPECT_EQ(Sizes(sizes), (std::vector<UInt32>{200, 480}));

    const UInt32 size = 360;
    StAEDescriptor value;
    AECreateDesc(typeUInt32, &size, sizeof size, &value);
    ASSERT_EQ(SetValue(sizes, value), noErr);
    EXPECT_EQ(Sizes(sizes), (std::vector<UInt32>{360, 360}));
    EXPECT_EQ(At(3)->MiscPointSize(), 300) << "not selected";
    // A single undo has to bring back two different sizes, so the step must keep each site's own.
    Do(cmd_Undo);
    EXPECT_EQ(Sizes(sizes), (std::vector<UInt32>{200, 480}));
    Do(cmd_Redo);
    EXPECT_EQ(Sizes(sizes), (std::vector<UInt32>{360, 360}));
}

struct FontCase {
    const char* name;
    SInt32 site;
    std::string value;
    OSErr err;
    const char* font; // of the site after, when it is a text
};

TEST_F(FontScripting, ASitesFontIsItsListedFontByName) {
    // A null font marks a site that has none; there reading fails just as setting does. The last
    // row shows that the site takes the list's spelling, "DejaVu Sans", and not the letters sent.
    const FontCase cases[] = {
        {"a graphic has none", 2, "DejaVu Sans", errAENoSuchObject, nullptr},
        {"a name not listed", 1, "Nowhere Gothic", -15279, "DejaVu Serif"},
        {"a listed name in other letters", 1, "dejavu SANS", noErr, "DejaVu Sans"},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.name);
        Sign({{.font = "DejaVu Serif"}, {.kind = kGraphicSite}});
        const Spec font = SiteFont(1, c.site);
        const Value before = GetValue(font);
        EXPECT_EQ(before.err, c.font != nullptr ? OSErr(noErr) : OSErr(errAENoSuchObject));
        EXPECT_EQ(SetText(font, c.value), c.err);
        if (c.font != nullptr) {
            EXPECT_EQ(before.bytes, "DejaVu Serif");
            EXPECT_EQ(GetValue(font).bytes, c.font);
        }
        CloseAll();
    }
}

TEST_F(FontScripting, AFontSetOnAFaceNotShownChangesThatSiteAlone) {
    Card({{.font = "DejaVu Serif"}}, {{.font = "DejaVu Serif"}, {.font = "DejaVu Serif"}});
    Select({0});
    // Select reaches face 0 alone, so the back's sites are marked directly. With both selected, a
    // set that went by the selection instead of the site named would change place 1 as well.
    for (size_t place : {0u, 1u})
        At(place, 3)->SetSelected();
    // Panel 2 of the event is the card's back, which the model holds as face 3.
    ASSERT_EQ(SetText(SiteFont(2, 1), "DejaVu Sans"), noErr);
    EXPECT_STREQ(At(0, 3)->MiscFontName(), "DejaVu Sans");
    EXPECT_STREQ(At(1, 3)->MiscFontName(), "DejaVu Serif") << "selected, but not named";
    EXPECT_STREQ(At(0, 0)->MiscFontName(), "DejaVu Serif");
    Do(cmd_Undo);
    EXPECT_STREQ(At(0, 3)->MiscFontName(), "DejaVu Serif");
}

} // namespace
