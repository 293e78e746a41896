// The Customize dialog's effects gallery on the virtual display: an entry added under the first
// word of the site's text (or of a name asked for), kept with its pictures in the effects file
// as fontTools reads its fork back from the sidecar; removed with them; the add button off at
// 255 entries; the application's entries applied but never removed; a selection kept while
// the site looks like it; a damaged entry logged; and without an effects file nothing written.

#include "CustomizeDialogSupport.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/ObjectCommands/EffectSpec/SEffectSpec.h"

#include "Platform/Framework/Controls/LEditText.h"
#include "Platform/Framework/LDataStream.h"
#include "Platform/Framework/LHandleStream.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/MacRoman.h"
#include "Support/DebianPython.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>

namespace {

using namespace CustomizeTest;

// The effects file's fork as fontTools reads it from the sidecar: a line "type id name" for
// each resource (names in UTF-8); a 'PICT' adds its version-2 header's check and frame size ("v2
// width height", or "not v2") and what ImageMagick's PICT reader makes of it.
constexpr const char* kForkListing = R"(
import io, os, struct, subprocess, sys, tempfile
from fontTools.misc.macRes import ResourceReader
# The picture as ImageMagick's PICT reader decodes it: "read width height" and whether any
# pixel is other than white ("inked" or "blank"), or "unread".
def Decoded(picture):
    with tempfile.TemporaryDirectory(prefix='bm-pict-') as folder:
        path = os.path.join(folder, 'entry.pict')
        open(path, 'wb').write(b'\0' * 512 + picture)
        run = subprocess.run(['convert', 'pict:' + path, 'ppm:-'], capture_output=True)
    ppm = run.stdout
    if run.returncode != 0 or not ppm.startswith(b'P6'):
        return 'unread'
    fields = ppm.split(None, 4)
    width, height = int(fields[1]), int(fields[2])
    pixels = fields[4][:width * height * 3]
    return 'read %d %d %s' % (width, height, 'inked' if pixels.strip(b'\xff') else 'blank')
data = open(sys.argv[1], 'rb').read()
count, = struct.unpack('>H', data[24:26])
fork = b''
for i in range(count):
    kind, offset, length = struct.unpack('>III', data[26 + 12 * i:38 + 12 * i])
    if kind == 2:
        fork = data[offset:offset + length]
# A map without types (count - 1 = 0xFFFF), which fontTools does not read, lists nothing.
if fork and struct.unpack('>H', fork[struct.unpack('>I', fork[4:8])[0] + 28:][:2])[0] != 0xFFFF:
    reader = ResourceReader(io.BytesIO(fork))
    for kind in sorted(reader.keys()):
        for res in reader[kind]:
            line = '%s %d %s' % (kind, res.id, res.name)
            if kind in ('PICT', 'PICG'):
                d = res.data
                top, left, bottom, right = struct.unpack('>hhhh', d[2:10])
                v2 = d[10:14] == b'\x00\x11\x02\xff' and d[-2:] == b'\x00\xff'
                line += ' v2 %d %d' % (right - left, bottom - top) if v2 else ' not v2'
                line += ' ' + Decoded(d)
            print(line)
)";

std::string Text(ConstStr255Param name) {
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

// The listing's line of a picture: named as its entry, version 2, and read by ImageMagick at
// its frame's size with the effect drawn in it ("name v2 w h read w h inked").
void ExpectDrawn(const std::string& line, const std::string& name) {
    std::istringstream fields(line);
    std::string word, v2, read, ink;
    int width = 0, height = 0, readWidth = 0, readHeight = 0;
    fields >> word >> v2 >> width >> height >> read >> readWidth >> readHeight >> ink;
    EXPECT_EQ(word, MacRomanToUTF8(name)) << line;
    EXPECT_EQ(v2, "v2") << line;
    EXPECT_EQ(read, "read") << line;
    EXPECT_GT(width, 0) << line;
    EXPECT_EQ(readWidth, width) << line;
    EXPECT_EQ(readHeight, height) << line;
    EXPECT_EQ(ink, "inked") << line;
}

class GalleryOnDisplay : public CustomizeDialogFixture {
protected:
    void SetUp() override {
        CustomizeDialogFixture::SetUp();
        CReportError::InitErrorReporting();
    }
    void TearDown() override {
        CReportError::TerminateErrorReporting();
        CustomizeDialogFixture::TearDown();
    }

    // The resources of the effects file, by "type id", with their names.
    std::map<std::string, std::string> Fork() {
        std::map<std::string, std::string> lines;
        std::istringstream out(
            DebianPython::Output(kForkListing, TestFiles::ReadFile(EffectsSidecar())));
        std::string line;
        while (std::getline(out, line)) {
            const size_t second = line.find(' ', line.find(' ') + 1);
            lines[line.substr(0, second)] = line.substr(second + 1);
        }
        return lines;
    }
    // The entries of the effects file.
    SInt16 Entries() {
        const SInt16 saved = CurResFile();
        UseResFile(mEffectsFile);
        const SInt16 count = Count1Resources(kEntryType);
        UseResFile(saved);
        return count;
    }
    SResourceGallery& Gallery() { return Pane<SResourceGallery>('eftg'); }
    // The gallery's cells, as ids.
    std::vector<SInt16> Cells() {
        TableIndexT rows = 0, cols = 0;
        Gallery().GetTableSize(rows, cols);
        std::vector<SInt16> ids;
        for (TableIndexT col = 1; col <= cols; ++col)
            ids.push_back(Gallery().GetCellResource({1, col}));
        return ids;
    }
    void Add() {
        EXPECT_TRUE(
            Within([this] { mDialog->ListenToMessage(SCustomizeDialog::msg_GalleryAdd, nullptr); },
                   SCustomizeDialog::msg_GalleryAdd));
    }
    void Remove() {
        EXPECT_TRUE(Within(
            [this] { mDialog->ListenToMessage(SCustomizeDialog::msg_GalleryRemove, nullptr); },
            SCustomizeDialog::msg_GalleryRemove));
    }
    void Select(SInt16 id) {
        EXPECT_TRUE(Within([&] { Gallery().SetCurrentResource(id); },
                           SCustomizeDialog::msg_GalleryChanged));
    }
    // A saved effect of the site's look under the id and name in the current resource file;
    // the data as given when there is some.
    static void PutEntry(const SSite& site, SInt16 id, const std::string& name,
                         const std::string& data = "") {
        Handle bytes = nullptr;
        if (data.empty()) {
            const SEffectSpec spec(site, nullptr);
            LHandleStream stream;
            SCustomizeDialog::FormatEffectResource(stream, spec);
            bytes = stream.DetachDataHandle();
        } else {
            bytes = NewHandle(Size(data.size()));
            std::memcpy(*bytes, data.data(), data.size());
        }
        Str255 title;
        title[0] = UInt8(name.size());
        std::memcpy(title + 1, name.data(), name.size());
        AddResource(bytes, kEntryType, id, title);
        ASSERT_EQ(ResError(), noErr);
        WriteResource(bytes);
    }
    // An entry of the application's: in a resource file below the effects file.
    void PutApplicationEntry(const SSite& site, SInt16 id) {
        CloseResFile(mEffectsFile);
        OSErr err = noErr;
        mApplication = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(mApplication, -1);
        PutEntry(site, id, "Builtin");
        OpenEffectsFile();
    }

    SInt16 mApplication = -1;
};

TEST_F(GalleryOnDisplay, AnEntryIsNamedByTheFirstWordOfTheSitesText) {
    struct Case {
        const char* text;
        const char* name;
    };
    // A text that begins with something other than a letter takes its second word, unless
    // the first is all of it.
    const Case cases[] = {
        {"Sparkle effect", "Sparkle"}, {"Night", "Night"},      {"3 Stars", "Stars"},
        {"*Glow* bright", "Glow"},     {"\xA5 Party", "Party"}, {"Caf\x8E noir", "Caf\x8E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SInt16 before = Entries();
        Open(MakeSite(kTextSite, c.text));
        Add();
        ASSERT_EQ(Entries(), before + 1);
        UseResFile(mEffectsFile);
        Str255 name;
        name[0] = UInt8(std::strlen(c.name));
        std::memcpy(name + 1, c.name, name[0]);
        Handle entry = Get1NamedResource(kEntryType, name);
        ASSERT_NE(entry, nullptr);
        SInt16 id = 0;
        ResType type = 0;
        GetResInfo(entry, &id, &type, name);
        EXPECT_GE(id, 128);
        const std::vector<SInt16> cells = Cells();
        EXPECT_NE(std::find(cells.begin(), cells.end(), id), cells.end());
        EXPECT_FALSE(Pane('egrm').IsEnabled());
        EXPECT_TRUE(Pane('egad').IsEnabled());
        const auto fork = Fork();
        const std::string key = "Efct " + std::to_string(id);
        ASSERT_EQ(fork.count(key), 1u);
        EXPECT_EQ(fork.at(key), MacRomanToUTF8(c.name));
        ExpectDrawn(fork.at("PICT " + std::to_string(id)), c.name);
    }
}

TEST_F(GalleryOnDisplay, WithoutATextTheNameIsAskedAndCancelAddsNothing) {
    Open(MakeSite(kShapeSite));
    {
        OnNestedDialog cancel(mDialog.get(), [](SDialogHandler& asked) {
            asked.ListenToMessage(msg_Cancel, nullptr);
        });
        Add();
        EXPECT_TRUE(cancel.Done());
    }
    EXPECT_EQ(Entries(), 0);
    EXPECT_TRUE(Cells().empty());
    {
        // A name whose first word the entry takes; an empty one is asked again.
        int asked = 0;
        std::function<void(SDialogHandler&)> answer;
        std::unique_ptr<OnNestedDialog> again;
        answer = [&](SDialogHandler& dialog) {
            auto* field = dynamic_cast<LEditText*>(dialog.FindPaneByID('text'));
            ASSERT_NE(field, nullptr);
            field->SetText(++asked == 1 ? "  " : "Ocean waves");
            dialog.ListenToMessage(msg_OK, nullptr);
        };
        OnNestedDialog first(mDialog.get(), [&](SDialogHandler& dialog) {
            answer(dialog);
            again = std::make_unique<OnNestedDialog>(mDialog.get(), answer);
        });
        Add();
        EXPECT_EQ(asked, 2);
    }
    ASSERT_EQ(Entries(), 1);
    UseResFile(mEffectsFile);
    Handle entry = Get1IndResource(kEntryType, 1);
    SInt16 id = 0;
    ResType type = 0;
    Str255 name;
    GetResInfo(entry, &id, &type, name);
    EXPECT_EQ(Text(name), "Ocean");
    // The entry reads back as the site's look.
    SEffectSpec read;
    LDataStream stream(*entry, SInt32(GetHandleSize(entry)));
    SCustomizeDialog::ParseEffectResource(stream, read);
    const SEffectSpec site(*mSite, nullptr);
    EXPECT_FALSE(read != site);
}

TEST_F(GalleryOnDisplay, AnEntryTakesAShapePictureWithTheSampleGraphicAndGoesWithBoth) {
    // The sample graphic in a resource file of the test's own, below the effects file.
    CloseResFile(mEffectsFile);
    OSErr err = noErr;
    mApplication = MacResources::NewFork(
        3, [](const std::vector<UInt8>&) { return noErr; }, &err);
    ASSERT_NE(mApplication, -1);
    Handle graphic = NewHandleClear(64);
    AddResource(graphic, FourCC("GRFX"), 10705, nullptr);
    ASSERT_EQ(ResError(), noErr);
    OpenEffectsFile();

    Open(MakeSite(kTextSite, "Frost"));
    Add();
    ASSERT_EQ(Cells().size(), 1u);
    const SInt16 id = Cells()[0];
    auto fork = Fork();
    for (const char* type : {"Efct ", "PICT ", "PICG "})
        EXPECT_EQ(fork.count(type + std::to_string(id)), 1u) << type;
    ExpectDrawn(fork["PICT " + std::to_string(id)], "Frost");
    ExpectDrawn(fork["PICG " + std::to_string(id)], "Frost");

    Select(id);
    EXPECT_TRUE(Pane('egrm').IsEnabled());
    Remove();
    EXPECT_TRUE(Cells().empty());
    EXPECT_FALSE(Pane('egrm').IsEnabled());
    fork = Fork();
    for (const char* type : {"Efct ", "PICT ", "PICG "})
        EXPECT_EQ(fork.count(type + std::to_string(id)), 0u) << type;
}

TEST_F(GalleryOnDisplay, TheAddButtonIsOffFromTwoHundredAndFiftyFiveEntries) {
    UseResFile(mEffectsFile);
    HORef<SSite> site = MakeSite(kShapeSite);
    for (SInt16 i = 0; i < 254; ++i)
        PutEntry(*site, SInt16(200 + i), "E" + std::to_string(i));
    Open(MakeSite(kTextSite, "Last"));
    ASSERT_TRUE(Pane('egad').IsEnabled());
    Add();
    EXPECT_EQ(Entries(), 255);
    EXPECT_FALSE(Pane('egad').IsEnabled());
}

TEST_F(GalleryOnDisplay, AnApplicationEntryIsAppliedButNeverRemoved) {
    HORef<SSite> look = MakeSite(kShapeSite);
    look->SetForeShape(4);
    PutApplicationEntry(*look, 140);
    Open(MakeSite(kShapeSite));
    ASSERT_EQ(Cells(), std::vector<SInt16>{140});
    Select(140);
    EXPECT_EQ(mSite->ForeShape(), 4);
    EXPECT_EQ(Gallery().GetCurrentResource(), 140) << "the site looks like the entry now";
    EXPECT_FALSE(Pane('egrm').IsEnabled());
    Remove();
    UseResFile(mApplication);
    EXPECT_NE(Get1Resource(kEntryType, 140), nullptr);
    EXPECT_EQ(Cells(), std::vector<SInt16>{140});
}

TEST_F(GalleryOnDisplay, AnEntryStaysSelectedUntilTheSiteLooksOtherwise) {
    UseResFile(mEffectsFile);
    HORef<SSite> site = MakeSite(kShapeSite);
    site->SetForeShape(2);
    PutEntry(*site, 150, "Mine");
    Open(site);
    Select(150);
    EXPECT_EQ(Gallery().GetCurrentResource(), 150);
    EXPECT_TRUE(Pane('egrm').IsEnabled());
    // A message that leaves the site as it is keeps the entry.
    EXPECT_TRUE(Within([this] { mDialog->ListenToMessage(SCustomizeDialog::msg_Revert, nullptr); },
                       SCustomizeDialog::msg_Revert));
    EXPECT_EQ(Gallery().GetCurrentResource(), 150);
    Choose('shpm', 5, SCustomizeDialog::msg_ShapeMenu);
    EXPECT_EQ(Gallery().GetCurrentResource(), 0);
    EXPECT_FALSE(Pane('egrm').IsEnabled());
}

TEST_F(GalleryOnDisplay, AnEntryThatDoesNotReadIsLoggedAndTheDialogGoesOn) {
    UseResFile(mEffectsFile);
    // Version 2, then a fore shape and nothing more.
    PutEntry(*MakeSite(kShapeSite), 160, "Broken", std::string("\0\2\3", 3));
    HORef<SSite> site = MakeSite(kShapeSite);
    Open(site);
    const UInt8 shape = site->ForeShape();
    Select(160);
    EXPECT_EQ(site->ForeShape(), shape) << "nothing applied";
    const std::string log = TestFiles::ReadFile(mHome->Home() / "Documents" / "BMErrorLog.txt");
    EXPECT_NE(log.find("GUI/Object Commands/SCustomizeDialog"), std::string::npos) << log;
    // It can still be removed from the effects file.
    EXPECT_TRUE(Pane('egrm').IsEnabled());
    Choose('shpm', 4, SCustomizeDialog::msg_ShapeMenu);
    EXPECT_EQ(site->ForeShape(), 3);
}

TEST_F(GalleryOnDisplay, WithoutAnEffectsFileNothingIsWrittenAnywhere) {
    // The preferences file is current, as at start-up when the effects file did not open.
    HORef<SSite> look = MakeSite(kShapeSite);
    PutApplicationEntry(*look, 170);
    CloseResFile(mEffectsFile);
    SCustomizeDialog::SetEffectsFile(-1);
    FSSpec spec = FilesTest::SpecIn(Preferences(), "Preferences");
    FSpCreateResFile(&spec, FourCC("HVBM"), FourCC("BMpf"), -1);
    const SInt16 preferences = FSpOpenResFile(&spec, fsRdWrPerm);
    ASSERT_NE(preferences, -1);
    const fs::path sidecar = Preferences() / "._Preferences";
    const std::string before = TestFiles::ReadFile(sidecar);
    ASSERT_FALSE(before.empty());
    // The dialogs' own resource file is the application's.
    SDialogHandler::SetDefaultResFile(mApplication);

    Open(MakeSite(kTextSite, "Nowhere"));
    EXPECT_EQ(Cells(), std::vector<SInt16>{170}) << "the application's entries only";
    EXPECT_FALSE(Pane('egad').IsEnabled());
    Add();
    Select(170);
    EXPECT_FALSE(Pane('egrm').IsEnabled());
    Remove();
    mDialog.reset();
    UpdateResFile(preferences);
    CloseResFile(preferences);
    EXPECT_EQ(TestFiles::ReadFile(sidecar), before);
    UseResFile(mApplication);
    EXPECT_EQ(Count1Resources(kEntryType), 1);
    EXPECT_EQ(Count1Resources(FourCC("PICT")), 0);
}

} // namespace
