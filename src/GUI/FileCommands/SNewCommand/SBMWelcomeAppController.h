#pragma once
// What the welcome screen reports back: the task the user picked, 0 until the bundle sets one;
// help goes to the program's help book.

#include "Toolbox/Includes/TRefcountImpl.h"
#include "Toolbox/Includes/wc_IApplication.h"

class SBMWelcomeAppController : public TRefcountImpl<wc_IApplication> {
public:
    void SetDoTask(DO_TASK task) override { mTask = task; }
    DO_TASK GetDoTask() const override { return mTask; }
    void ShowHelp(int helpIndex) override;
    void ShowHelpTopic(CFStringRef anchor) override;

private:
    DO_TASK mTask = kNothing;
};
