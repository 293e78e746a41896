#pragma once
// The choose-file dialogs' previews on a virtual display: a dialog that notes its answers to
// the chooser's previews, and a user who selects an item until the dialog has answered a
// preview of it, then cancels.

#include "Platform/Navigation/Navigation.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Toolbox/MAEList.h"
#include "Toolbox/MNavigation.h"
#include "Toolbox/MNavigationEventHandler.h"

#include <gtest/gtest.h>

#include <vector>

namespace ChooserPreviews {

// The dialog with its answers to the chooser's previews noted, the rectangles it was given,
// and the port's pixels after the last preview it drew.
template <class Dialog> class Noting : public Dialog {
public:
    using Dialog::Dialog;
    Boolean OnPreview(NavCBRec* params) override {
        const Boolean drew = Dialog::OnPreview(params);
        answers.push_back(drew != 0);
        frames.push_back(params->previewRect);
        if (drew) pixels = PortPixels();
        return drew;
    }
    std::vector<bool> answers;
    std::vector<Rect> frames;
    std::vector<UInt32> pixels;
};

// Selects the item until the dialog has answered a preview of it, notes whether the preview
// area showed then, and cancels. A dialog still up after 400 events is cancelled and the test
// fails.
class Previewing : public MNavigationEventHandler {
public:
    explicit Previewing(const FSSpec& item) : mItem(item) {}
    // The answers of the dialog to watch.
    void Watch(const std::vector<bool>& answers) { mAnswers = &answers; }

    void OnEvent(NavCBRec* params) override {
        NavDialogRef context = params->context;
        if (++mEvents > 400) {
            ADD_FAILURE() << "the dialog is still up";
            NavCustomControl(context, kNavCtlCancel, nullptr);
            return;
        }
        if (mEnded) return;
        if (mAnswers != nullptr && !mAnswers->empty()) {
            showing = MNavigation::IsPreviewShowing(context);
            mEnded = NavCustomControl(context, kNavCtlCancel, nullptr) == noErr;
        } else if (mEvents % 10 == 1) {
            MAEList wanted(nullptr, 0, false);
            wanted.PutPtr(typeFSS, &mItem, sizeof mItem, 0);
            NavCustomControl(context, kNavCtlSetSelection, static_cast<AEDescList*>(wanted));
        }
    }
    bool showing = false;

private:
    FSSpec mItem;
    const std::vector<bool>* mAnswers = nullptr;
    bool mEnded = false;
    int mEvents = 0;
};

} // namespace ChooserPreviews
