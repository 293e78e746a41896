#pragma once
// The text fields' tests: the dialog of three fields (tests/data/GUI/Panes/wasteedit.r, which
// the control panes' helpers open as their layouts), the classes it names, the fonts the
// styled runs use, and a listener that notes each message with the field's selection then.

#include "GUI/Panes/WASTEEdit/SWASTEEdit.h"
#include "Platform/Fonts/Fonts.h"
#include "Platform/Framework/Controls/ControlTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace WASTEEditSupport {

inline SInt16 Family(const char* name) {
    InitFonts();
    Str255 pascal{UInt8(std::strlen(name))};
    std::memcpy(pascal + 1, name, pascal[0]);
    SInt16 number = 0;
    GetFNum(pascal, &number);
    return number;
}

// Every message heard with the selection of the field that sent it at that moment.
class Recorder : public LListener {
public:
    struct Heard {
        MessageT message;
        SInt32 selStart;
        bool operator==(const Heard&) const = default;
    };
    void ListenToMessage(MessageT message, void* ioParam) override {
        auto* field = static_cast<SWASTEEdit*>(ioParam);
        heard.push_back({message, field != nullptr ? field->GetEngine().SelStart() : -1});
    }
    std::vector<MessageT> Messages() const {
        std::vector<MessageT> messages;
        for (const Heard& h : heard)
            messages.push_back(h.message);
        return messages;
    }
    std::vector<Heard> heard;
};

// The fields' dialog, shown and in front, with every field heard by the recorder; without a
// display unless a test opens one first and then the dialog.
class FieldsTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventsReset();
        WindowsReset();
        MenusHeadless::Reset();
        OpenDialog();
    }
    void OpenDialog() {
        ControlTestSupport::RegisterClasses();
        TRegistrar<SWASTEEdit>::Register();
        ControlTestSupport::OpenLayouts();
        dialog = dynamic_cast<LDialogBox*>(LWindow::CreateWindow(7300, nullptr));
        ASSERT_NE(dialog, nullptr);
        dialog->Show();
        dialog->Select();
        for (PaneIDT id : {FourCC("Frst"), FourCC("Scnd"), FourCC("Mute")})
            Field(id).AddListener(&recorder);
    }
    void TearDown() override { delete dialog; }

    SWASTEEdit& Field(PaneIDT id) { return ControlTestSupport::Find<SWASTEEdit>(*dialog, id); }
    SWASTEEdit& First() { return Field(FourCC("Frst")); }
    SWASTEEdit& Second() { return Field(FourCC("Scnd")); }
    // A local point on the field's first line, h pixels from its left.
    static Point OnFirstLine(const SWASTEEdit& field, SInt16 h) {
        Rect frame;
        field.CalcLocalFrameRect(frame);
        return {SInt16(frame.top + 8), SInt16(frame.left + h)};
    }
    static void SetDescriptor(LPane& pane, const std::string& text) {
        Str255 pascal{UInt8(text.size())};
        std::memcpy(pascal + 1, text.data(), text.size());
        pane.SetDescriptor(pascal);
    }
    static std::string Descriptor(const LPane& pane) {
        Str255 text;
        pane.GetDescriptor(text);
        return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
    }

    LDialogBox* dialog = nullptr;
    Recorder recorder;
};

} // namespace WASTEEditSupport
