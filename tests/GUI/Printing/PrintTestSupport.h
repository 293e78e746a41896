#pragma once
// What the printing tests share: the session a job needs, a printing pane of the tests' own
// that counts its sheets as told, notes every page it draws and records a failure on the page
// told (as the engines report theirs), and an answerer of the alerts and dialogs that come up
// while a job runs.

#include "GUI/Printing/SPrintingPane.h"
#include "GUI/Printing/SPrintout.h"

#include "Platform/Controls/Controls.h"
#include "Platform/Core/LException.h"
#include "Platform/Dialogs/DialogResources.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Windows/Windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace PrintTest {

// What a job needs before it prints: the display, a fresh window list and event queue, the
// program's resources and the classes the printout's layout makes.
inline void OpenPrinting() {
    ASSERT_TRUE(WindowsOpenDisplay()) << "needs a display";
    WindowsReset();
    EventsReset();
    ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
    TRegistrar<LPlaceHolder>::Register();
    TRegistrar<SPrintout>::Register();
}

class SheetsPane : public SPrintingPane {
public:
    // A pane without a document; the model, when given, is the project it prints.
    SheetsPane(SPrintSpec& spec, bool reportIntoSession, UInt32 across, UInt32 down,
               SQuilloryModel* model = nullptr)
        : SPrintingPane(nullptr, nullptr, &spec, nullptr, reportIntoSession), mAcross(across),
          mDown(down) {
        mModel = model;
    }
    // The failure recorded, or thrown from the drawing.
    void FailOnPage(UInt32 page, long code, bool thrown = false) {
        mFailPage = page;
        mCode = code;
        mThrown = thrown;
    }
    void CountPanels(UInt32& across, UInt32& down) override {
        across = mAcross;
        down = mDown;
    }
    void DrawSelf() override {
        const UInt32 page = GetPrintPanel().pageNumber;
        drawn.push_back(page);
        if (page != mFailPage) return;
        if (mThrown) LException::Throw(ExceptionCode(mCode));
        RecordException(mCode);
    }

    std::vector<UInt32> drawn;

private:
    UInt32 mAcross, mDown;
    UInt32 mFailPage = 0;
    long mCode = 0;
    bool mThrown = false;
};

// The text of the item of a dialog's or alert's item list resource, as the resource holds it.
inline std::string ItemText(SInt16 itemsID, SInt16 item) {
    Handle items = GetResource(FourCC("DITL"), itemsID);
    if (items == nullptr) return {};
    auto list = DialogResources::ReadItemList(reinterpret_cast<const UInt8*>(*items),
                                              size_t(GetHandleSize(items)));
    if (!list || item < 1 || size_t(item) > list->size()) return {};
    return (*list)[size_t(item - 1)].text;
}

inline std::string TextOf(const unsigned char* s) {
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

// What came up: the text of its first static text item (its message), and ^0 as it was then.
struct Shown {
    std::string message;
    std::string code;
};

// Answers every dialog that comes up in front while a job runs (an alert, or a dialog run by
// ModalDialog) by clicking the items given in turn, and a dialog that comes up after them with
// the last; item 1 is pressed by Return. Notes what each showed. Dialogs are answered while it
// lives.
class Answers {
public:
    explicit Answers(std::vector<DialogItemIndex> items = {1}) : mItems(std::move(items)) {
        sCurrent = this;
        EventsSetNestedLoopIdler(&Idle);
    }
    ~Answers() {
        EventsSetNestedLoopIdler(nullptr);
        sCurrent = nullptr;
    }
    Answers(const Answers&) = delete;
    Answers& operator=(const Answers&) = delete;

    const std::vector<Shown>& Dialogs() const { return mShown; }

private:
    static DialogRef Front() {
        if (DialogRef alert = Dialogs::RunningAlert()) return alert;
        WindowRef front = FrontWindow();
        return front != nullptr ? GetDialogFromWindow(front) : nullptr;
    }
    static void Idle() {
        Answers& self = *sCurrent;
        DialogRef dialog = Front();
        if (dialog == nullptr) return;
        const bool fresh = dialog != self.mDialog;
        if (fresh) {
            self.mDialog = dialog;
            Str255 message{};
            for (DialogItemIndex item = 1; item <= CountDITL(dialog); ++item) {
                DialogItemType type = 0;
                Handle text = nullptr;
                Rect box{};
                GetDialogItem(dialog, item, &type, &text, &box);
                if ((type & ~itemDisable) != statText) continue;
                GetDialogItemText(text, message);
                break;
            }
            Str255 code;
            const unsigned char param[] = {2, '^', '0'};
            SubstituteParamText(param, code);
            self.mShown.push_back({TextOf(message), TextOf(code)});
        }
        // One click at a time, each once its event has been taken.
        if (EventsQueueLength() != 0) return;
        if (self.mClicks < self.mItems.size()) {
            Click(dialog, self.mItems[self.mClicks++]);
            self.mClicked = dialog;
        } else if (dialog != self.mClicked) {
            Click(dialog, self.mItems.back());
            self.mClicked = dialog;
        }
    }
    static void Click(DialogRef dialog, DialogItemIndex item) {
        EventRecord e{};
        if (item == 1) {
            e.what = keyDown;
            e.message = (EventMessage(0x24) << 8) | 0x0D;
            EventsInject(e);
            return;
        }
        DialogItemType type = 0;
        Handle handle = nullptr;
        Rect box{};
        GetDialogItem(dialog, item, &type, &handle, &box);
        Rect content{};
        GetWindowContentBounds(GetDialogWindow(dialog), &content);
        e.what = mouseDown;
        e.where = {SInt16(content.top + (box.top + box.bottom) / 2),
                   SInt16(content.left + (box.left + box.right) / 2)};
        EventsInject(e);
        e.what = mouseUp;
        EventsInject(e);
    }

    static inline Answers* sCurrent = nullptr;
    // The idler runs from the ticks of the dialogs' waits for events.
    StNestedLoopTicker mTicker;
    std::vector<DialogItemIndex> mItems;
    size_t mClicks = 0;
    DialogRef mDialog = nullptr;
    DialogRef mClicked = nullptr;
    std::vector<Shown> mShown;
};

} // namespace PrintTest
