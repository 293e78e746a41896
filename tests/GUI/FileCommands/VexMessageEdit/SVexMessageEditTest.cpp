// The message field without a display: its field objects, the text written back, the byte 1
// kept out of its text, and the clipboard with 'MTex'.

#include "GUI/FileCommands/VexMessageEdit/SVexMessageEdit.h"

#include "GUI/Sites/SVexMessage.h"

#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Controls/ControlTestSupport.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Scrap/Scrap.h"
#include "Platform/Text/DateTimeUtils.h"
#include "Platform/Windows/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr UInt32 kTime = 0xE0A1B2C3; // a day in 2023, in the afternoon
constexpr char kEscape = '\x01';

std::string Text(const unsigned char* pascal) {
    return std::string(reinterpret_cast<const char*>(pascal + 1), pascal[0]);
}

std::string DateText(DateForm form, UInt32 seconds = kTime) {
    Str255 text;
    DateString(SInt32(seconds), form, text, nullptr);
    return Text(text);
}

std::string TimeText(bool withSeconds) {
    Str255 text;
    TimeString(SInt32(kTime), withSeconds, text, nullptr);
    return Text(text);
}

std::string Bytes(Handle block) {
    std::string bytes(*block, size_t(GetHandleSize(block)));
    DisposeHandle(block);
    return bytes;
}

MergeFieldList Names(int count) {
    MergeFieldList names;
    for (int i = 1; i <= count; ++i)
        names.emplace_back(new std::string("<<Field " + std::to_string(i) + ">>"));
    return names;
}

// The stop alerts that came up while one lives, each answered with Return.
class AlertWatch {
public:
    AlertWatch() {
        sCurrent = this;
        EventsSetNestedLoopIdler(&Idle);
    }
    ~AlertWatch() {
        EventsSetNestedLoopIdler(nullptr);
        sCurrent = nullptr;
    }
    int stopAlerts = 0;

private:
    StNestedLoopTicker mTicker;
    static void Idle() {
        DialogRef alert = Dialogs::RunningAlert();
        if (alert == nullptr || alert == sCurrent->mHandled) return;
        sCurrent->mHandled = alert;
        if (Dialogs::AlertIconKind(alert) == 0) ++sCurrent->stopAlerts;
        EventRecord e{};
        e.what = keyDown;
        e.message = (EventMessage(0x24) << 8) | 0x0D;
        EventsInject(e);
    }
    static inline AlertWatch* sCurrent = nullptr;
    DialogRef mHandled = nullptr;
};

class SVexMessageEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventsReset();
        WindowsReset();
        MenusHeadless::Reset();
        OSErr err = noErr;
        ASSERT_NE(
            MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err),
            -1);
        ControlTestSupport::RegisterClasses();
        TRegistrar<SVexMessageEdit>::Register();
        ControlTestSupport::OpenLayouts();
        dialog = dynamic_cast<LDialogBox*>(LWindow::CreateWindow(7400, nullptr));
        ASSERT_NE(dialog, nullptr);
        dialog->Show();
        dialog->Select();
        UseFields(1);
        ClearCurrentScrap();
    }
    void TearDown() override {
        delete dialog;
        MacResources::CloseAll();
    }

    SVexMessageEdit& Field() {
        return ControlTestSupport::Find<SVexMessageEdit>(*dialog, FourCC("text"));
    }
    void UseFields(int count) {
        names = Names(count);
        Field().SetFields(&names);
    }
    void Load(const std::string& message) {
        Field().SelectAll();
        Field().Delete();
        Field().InsertMergeText(message);
    }
    std::string MergeText() { return Bytes(Field().GetMergeText(0, 2147483647)); }
    std::vector<std::string> ObjectTexts() {
        std::vector<std::string> texts;
        for (const EmbeddedObject& object : Field().GetEngine().Content().Objects())
            texts.push_back(*Field().GetField(object));
        return texts;
    }
    static std::string Flavor(ScrapFlavorType type) {
        ScrapRef scrap = nullptr;
        Size size = 0;
        if (GetCurrentScrap(&scrap) != noErr || GetScrapFlavorSize(scrap, type, &size) != noErr)
            return "(none)";
        std::string bytes(size_t(size), '\0');
        GetScrapFlavorData(scrap, type, &size, bytes.data());
        return bytes;
    }
    static void PutFlavor(ScrapFlavorType type, const std::string& bytes) {
        ScrapRef scrap = nullptr;
        ASSERT_EQ(GetCurrentScrap(&scrap), noErr);
        ASSERT_EQ(
            PutScrapFlavor(scrap, type, kScrapFlavorMaskNone, Size(bytes.size()), bytes.data()),
            noErr);
    }

    LDialogBox* dialog = nullptr;
    MergeFieldList names;
};

// A message text loaded into the field and written back: the objects it makes, each shown as
// its text, and the bytes it gives back.
TEST_F(SVexMessageEditTest, MessageTextsLoadAsObjectsAndComeBackAsTheirFields) {
    Str255 signature{6, 'J', 'o', ' ', 'R', 'o', 'e'};
    std::memcpy(SVexMessage::sSignature, signature, sizeof signature);
    const std::string digits = "E0A1B2C3";
    const auto e = [](const std::string& s) { return kEscape + s; };
    struct Case {
        std::string loaded;
        int fields;
        std::string written;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"ab" + e("M01") + "cd", 1, "ab" + e("M01") + "cd", {"<<Field 1>>"}},
        {e("M0a"), 30, e("M0a"), {"<<Field 10>>"}},
        {e("M1b") + e("M01"), 30, e("M1b") + e("M01"), {"<<Field 27>>", "<<Field 1>>"}},
        // Dates, versions and the signature in a field of one merge field: none is refused as
        // a merge field's index, none written as a merge marker.
        {e("DD" + digits), 1, e("DD" + digits), {DateText(shortDate)}},
        {e("DL" + digits) + ".", 1, e("DL" + digits) + ".", {DateText(longDate)}},
        {e("DA" + digits), 1, e("DA" + digits), {DateText(abbrevDate)}},
        {e("DT" + digits), 1, e("DT" + digits), {TimeText(false)}},
        {"at " + e("DS" + digits), 1, "at " + e("DS" + digits), {TimeText(true)}},
        // A date of fewer digits stands for the seconds they give.
        {e("DL1F"), 1, e("DL1F"), {DateText(longDate, 0x1F)}},
        {"v" + e("VL") + "x", 1, "v" + e("VL") + "x", {"1.2 (test build)"}},
        {e("VS"), 1, e("VS"), {"1.2"}},
        {"from " + e("S") + "!", 1, "from " + e("S") + "!", {"Jo Roe"}},
        // An unknown code goes with its escape; the text after it stays.
        {"a" + e("Zb"), 1, "ab", {}},
        {"a" + e("") + e("M01"), 1, "a" + e("M01"), {"<<Field 1>>"}},
        // Escapes cut short at the end of the text, or by the next field, go.
        {"ab" + e(""), 1, "ab", {}},
        {"ab" + e("M"), 1, "ab", {}},
        {"ab" + e("M0"), 1, "ab", {}},
        {"ab" + e("D"), 1, "ab", {}},
        {"ab" + e("V"), 1, "ab", {}},
        {e("D") + e("M01"), 1, e("M01"), {"<<Field 1>>"}},
        // A merge field beyond the list, or numbered 0, makes no object; its text stays.
        {"a" + e("M02") + "b", 1, "ab", {}},
        {"a" + e("M00") + "b", 1, "ab", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loaded);
        UseFields(c.fields);
        Load(c.loaded);
        EXPECT_EQ(ObjectTexts(), c.shown);
        EXPECT_EQ(MergeText(), c.written);
        // Each object is one byte 1 of the plain text, and no other byte 1 is there.
        EXPECT_EQ(std::count(Field().GetText().begin(), Field().GetText().end(), kEscape),
                  std::ptrdiff_t(c.shown.size()));
    }
}
// InsertField: a merge object only for an index of the list that a marker can hold, objects of
// the other kinds whatever their index; each written back as the field it was made for.
TEST_F(SVexMessageEditTest, InsertFieldMakesAnObjectOnlyWhereItCanBeWrittenBack) {
    struct Case {
        int fields;
        char kind;
        SInt32 index;
        std::string parameters;
        std::string written; // empty: nothing inserted
    };
    const Case cases[] = {
        {3, 'M', 0, "", "\x01M01"},
        {3, 'M', 2, "", "\x01M03"},
        {30, 'M', 9, "", "\x01M0a"},
        {30, 'M', 26, "", "\x01M1b"},
        {3, 'M', 3, "", ""},
        {3, 'M', -1, "", ""},
        {300, 'M', 254, "", "\x01Mff"},
        {300, 'M', 255, "", ""},
        {0, 'M', 0, "", ""},
        // The format letter as the index, beyond the one merge field: kept, with its bytes.
        {1, 'D', 'L', "LE0A1B2C3",
         "\x01"
         "DLE0A1B2C3"},
        {1, 'V', 'S', "S", "\x01VS"},
        {1, 'S', 0, "", "\x01S"},
        {0, 'S', 0, "", "\x01S"},
        // No other kind has a field to be written back as.
        {3, 'X', 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.kind) + std::to_string(c.index));
        UseFields(c.fields);
        Load("ab");
        Field().SetSelection(1, 1);
        Field().InsertField(c.kind, c.index, c.parameters);
        EXPECT_EQ(MergeText(), "a" + c.written + "b");
        EXPECT_EQ(Field().GetEngine().Content().Objects().size(), c.written.empty() ? 0u : 1u);
    }
    // Without a field list nothing is a merge field.
    Field().SetFields(nullptr);
    Load("");
    Field().InsertField('M', 0);
    EXPECT_EQ(Field().GetText(), "");
}

// A date of fewer than eight digits before text that starts with a hexadecimal digit is
// written with leading zeros, so that the text is not read back as more of its digits.
TEST_F(SVexMessageEditTest, AShortDateBeforeHexadecimalTextKeepsItsValueAndTheText) {
    Load("");
    Field().InsertField('D', 'L', "L1F");
    Field().InsertPtr("ab", 2, nullptr, false, false);
    const std::string written = MergeText();
    EXPECT_EQ(written, "\x01"
                       "DL0000001Fab");
    const std::vector<std::string> shown = ObjectTexts();
    Load(written);
    EXPECT_EQ(ObjectTexts(), shown);
    EXPECT_EQ(Bytes(Field().GetData()), "\x01"
                                        "ab");
    // Before other text, or at the end, the date keeps its bytes.
    Load("\x01"
         "DL1Fxy");
    EXPECT_EQ(MergeText(), "\x01"
                           "DL1Fxy");
}

// Every route that inserts text leaves out its bytes 1; the field's objects stay. (A typed
// byte 1 is the Home key.)
TEST_F(SVexMessageEditTest, InsertedTextLosesEveryByteOneThatIsNoObject) {
    const std::string stray = "x\x01y\x01\x01z";
    const auto setDescriptor = [&] {
        Str255 pascal{UInt8(stray.size())};
        std::memcpy(pascal + 1, stray.data(), stray.size());
        Field().SetDescriptor(pascal);
    };
    const auto insertPtr = [&] {
        Field().InsertPtr(stray.data(), SInt32(stray.size()), nullptr, false, true);
    };
    const auto pasteText = [&] {
        PutFlavor(FourCC("TEXT"), stray);
        Field().ObeyCommand(cmd_Paste, nullptr);
    };
    const struct {
        const char* route;
        std::function<void()> insert;
        bool keepsObject;
    } routes[] = {
        {"SetDescriptor", setDescriptor, false},
        {"InsertPtr", insertPtr, true},
        {"paste", pasteText, true},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.route);
        ClearCurrentScrap();
        Load("\x01M01");
        r.insert();
        EXPECT_EQ(MergeText(), r.keepsObject ? "\x01M01xyz" : "xyz");
        EXPECT_EQ(Field().GetEngine().Content().Objects().size(), r.keepsObject ? 1u : 0u);
    }
}

// Cut and copy put the plain text and 'MTex' on the clipboard; a paste of 'MTex' gives the
// fields back as objects, and one that uses more fields than the document has is refused.
TEST_F(SVexMessageEditTest, TheClipboardCarriesTheFieldsAsMergeText) {
    UseFields(3);
    Load("ab\x01M03c\x01"
         "DLE0A1B2C3d");
    Field().SetSelection(1, 6);
    ASSERT_TRUE(Field().ObeyCommand(cmd_Copy, nullptr));
    EXPECT_EQ(Flavor(FourCC("TEXT")), "b\x01"
                                      "c\x01"
                                      "d");
    EXPECT_EQ(Flavor(SVexMessageEdit::kMergeTextFlavor), "b\x01M03c\x01"
                                                         "DLE0A1B2C3d");
    const std::vector<std::string> shown = ObjectTexts();

    // Pasted elsewhere, the objects come back as they were.
    Field().SetSelection(0, Field().GetEngine().Length());
    ASSERT_TRUE(Field().ObeyCommand(cmd_Paste, nullptr));
    EXPECT_EQ(MergeText(), "b\x01M03c\x01"
                           "DLE0A1B2C3d");
    EXPECT_EQ(ObjectTexts(), shown);

    // Cut takes the selection away and leaves both flavours.
    Field().SetSelection(0, 3);
    ASSERT_TRUE(Field().ObeyCommand(cmd_Cut, nullptr));
    EXPECT_EQ(MergeText(), "\x01"
                           "DLE0A1B2C3d");
    EXPECT_EQ(Flavor(FourCC("TEXT")), "b\x01"
                                      "c");
    EXPECT_EQ(Flavor(SVexMessageEdit::kMergeTextFlavor), "b\x01M03c");

    // Merge text of field 5 in a document of 3 fields: the stop alert, and the text stays.
    ClearCurrentScrap();
    PutFlavor(FourCC("TEXT"), "x\x01y");
    PutFlavor(SVexMessageEdit::kMergeTextFlavor, "x\x01M05y");
    Load("keep \x01M01");
    Field().SetSelection(0, 4);
    {
        AlertWatch alerts;
        EXPECT_TRUE(Field().ObeyCommand(cmd_Paste, nullptr));
        EXPECT_EQ(alerts.stopAlerts, 1);
    }
    EXPECT_EQ(MergeText(), "keep \x01M01");
    // Field 3 fits.
    ClearCurrentScrap();
    PutFlavor(FourCC("TEXT"), "x\x01y");
    PutFlavor(SVexMessageEdit::kMergeTextFlavor, "x\x01M03y");
    {
        AlertWatch alerts;
        EXPECT_TRUE(Field().ObeyCommand(cmd_Paste, nullptr));
        EXPECT_EQ(alerts.stopAlerts, 0);
    }
    EXPECT_EQ(MergeText(), "x\x01M03y \x01M01");
}

// A field object is drawn as its text in dark red; the field finds its pane from its engine.
TEST_F(SVexMessageEditTest, ObjectsAreDrawnAsTheirTextsInDarkRed) {
    EXPECT_EQ(SVexMessageEdit::GetVexMessageEdit(Field().GetEngine()), &Field());
    TextEngine other;
    EXPECT_EQ(SVexMessageEdit::GetVexMessageEdit(other), nullptr);
    const auto redPixels = [&] {
        dialog->Draw(nullptr);
        Rect frame;
        Field().CalcPortFrameRect(frame);
        int red = 0;
        for (SInt16 v = frame.top; v < frame.bottom; ++v)
            for (SInt16 h = frame.left; h < frame.right; ++h) {
                const UInt32 p = WindowTestSupport::PixelAt(dialog->GetMacWindow(), h, v);
                const int r = int(p >> 16), g = int((p >> 8) & 0xFF), b = int(p & 0xFF);
                if (r > g + 24 && r > b + 24) ++red;
            }
        return red;
    };
    Load("plain");
    EXPECT_EQ(redPixels(), 0);
    Load("plain \x01M01");
    EXPECT_GT(redPixels(), 20);
    const EmbeddedObject& object = Field().GetEngine().Content().Objects().front();
    EXPECT_GT(object.width, 40);
    EXPECT_GT(object.height, 6);
}

} // namespace
