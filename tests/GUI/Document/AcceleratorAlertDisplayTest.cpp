// The save question as the program's own alerts 201 and 202, on a virtual display: the first
// letter of a button's title presses it in either case, Escape presses item 2, Return the
// default button, and a letter that begins no title leaves the alert up.

#include "DocumentTestSupport.h"

#include "Platform/Windows/DisplayTestSupport.h"
#include "Support/CaseNames.h"

#include <vector>

namespace {

using namespace DocumentTest;

constexpr UInt8 kEscape = 0x1B;
constexpr UInt8 kReturn = 0x0D;

// Types the keys into the alert that comes up, one every few turns of the loop, and notes the
// alert's texts and how often it was still up when the next key came.
class KeyTyper {
public:
    explicit KeyTyper(std::vector<UInt8> keys) : mKeys(std::move(keys)) {
        sCurrent = this;
        EventsSetNestedLoopIdler(&Idle);
    }
    ~KeyTyper() {
        EventsSetNestedLoopIdler(nullptr);
        sCurrent = nullptr;
    }
    KeyTyper(const KeyTyper&) = delete;
    KeyTyper& operator=(const KeyTyper&) = delete;

    SInt16 icon = -1;
    SInt16 items = 0;
    std::string message;
    size_t stayedUp = 0;

private:
    static void Idle() {
        KeyTyper& self = *sCurrent;
        DialogRef alert = Dialogs::RunningAlert();
        if (alert == nullptr) return;
        if (self.mAlert == nullptr) {
            self.mAlert = alert;
            self.icon = Dialogs::AlertIconKind(alert);
            self.items = CountDITL(alert);
            DialogItemType type = 0;
            Handle text = nullptr;
            Rect box{};
            GetDialogItem(alert, 4, &type, &text, &box);
            Str255 raw, shown;
            GetDialogItemText(text, raw);
            SubstituteParamText(raw, shown);
            self.message = Title(shown);
        }
        if (alert != self.mAlert || self.mNext >= self.mKeys.size()) return;
        if (++self.mTurns % 4 != 0) return;
        if (self.mNext > 0) ++self.stayedUp;
        EventRecord key{};
        key.what = keyDown;
        key.message = self.mKeys[self.mNext++];
        EventsInject(key);
    }

    static inline KeyTyper* sCurrent = nullptr;
    std::vector<UInt8> mKeys;
    size_t mNext = 0;
    int mTurns = 0;
    DialogRef mAlert = nullptr;
};

struct KeyCase {
    const char* name;
    bool quitting;
    std::vector<UInt8> keys;
    SInt16 answer;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

const KeyCase kKeyCases[] = {
    {"d presses Don't Save", false, {'d'}, answer_DontSave},
    {"D presses Don't Save", true, {'D'}, answer_DontSave},
    {"s presses Save", false, {'s'}, answer_Save},
    {"C presses Cancel", true, {'C'}, answer_Cancel},
    {"Escape presses item 2, Cancel", false, {kEscape}, answer_Cancel},
    {"Return presses the default button, Save", true, {kReturn}, answer_Save},
    {"x presses nothing, the d after it Don't Save", false, {'x', 'd'}, answer_DontSave},
    {"x and z press nothing while quitting", true, {'x', 'z', kEscape}, answer_Cancel},
};

class AcceleratorAlert : public DocumentFixture, public testing::WithParamInterface<KeyCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        DocumentFixture::SetUp();
    }
};

TEST_P(AcceleratorAlert, TheKeysPressTheButtonsOfTheirFirstLetters) {
    const KeyCase& c = GetParam();
    SQuilloryDoc& doc = *New(1);
    const std::string title = TitleOf(doc);
    KeyTyper typer(c.keys);
    {
        StNestedLoopTicker ticker;
        EXPECT_EQ(doc.AskSaveChangesByAlert(c.quitting), c.answer);
    }
    EXPECT_EQ(typer.icon, 2) << "a caution alert";
    EXPECT_EQ(typer.items, 4);
    EXPECT_NE(typer.message.find("\"" + title + "\""), std::string::npos) << typer.message;
    EXPECT_EQ(typer.message.find("Brindlemark quits") != std::string::npos, c.quitting)
        << typer.message;
    EXPECT_EQ(typer.stayedUp, c.keys.size() - 1) << "every key before the last pressed nothing";
    EXPECT_EQ(Dialogs::RunningAlert(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Keys, AcceleratorAlert, testing::ValuesIn(kKeyCases), DescribedCaseName());

} // namespace
