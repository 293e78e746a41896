// Standard alerts without a display: what stands as the last alert, by kind.

#include "Platform/Core/MacErrors.h"
#include "Platform/Dialogs/Dialogs.h"

#include <gtest/gtest.h>

namespace {

// Each test calls StandardAlert and then reads what Dialogs::LastStandardAlert has kept of it.
// That record outlives the call, so ForgetStandardAlert comes first each time; otherwise an
// earlier alert could pass for the present one. One test runs a table of kinds, with -1 and 4 just
// outside the four constants, and the other leaves out texts and passes a button record.
struct KindCase {
    AlertType asked;
    AlertType shown;
};

TEST(StandardAlert, ShowsAKindOutsideTheListAsAStopAlert) {
    const KindCase cases[] = {{kAlertStopAlert, kAlertStopAlert},
                              {kAlertNoteAlert, kAlertNoteAlert},
                              {kAlertCautionAlert, kAlertCautionAlert},
                              {kAlertPlainAlert, kAlertPlainAlert},
                              {-1, kAlertStopAlert},
                              {4, kAlertStopAlert}};
    // The first byte counts the characters, 5 here and 16 in the explanation. It has a literal of
    // its own because the E and the C that follow are hex digits and would be read into the
    // escape.
    const UInt8 error[] = "\x05"
                          "Error";
    const UInt8 explanation[] = "\x10"
                                "Caf\x8E will close.";
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.asked);
        Dialogs::ForgetStandardAlert();
        SInt16 hit = 0;
        EXPECT_EQ(StandardAlert(c.asked, error, explanation, nullptr, &hit), noErr);
        EXPECT_EQ(hit, kAlertStdAlertOKButton);
        const Dialogs::StandardAlertShown& shown = Dialogs::LastStandardAlert();
        EXPECT_TRUE(shown.shown);
        EXPECT_EQ(shown.kind, c.shown);
        EXPECT_EQ(shown.error, "Error");
        EXPECT_EQ(shown.explanation, "Caf\x8E will close.");
    }
}

TEST(StandardAlert, TextsMayBeMissingAndOtherButtonsAreRefused) {
    Dialogs::ForgetStandardAlert();
    EXPECT_EQ(StandardAlert(kAlertNoteAlert, nullptr, nullptr, nullptr, nullptr), noErr);
    EXPECT_TRUE(Dialogs::LastStandardAlert().shown);
    EXPECT_EQ(Dialogs::LastStandardAlert().error, "");

    Dialogs::ForgetStandardAlert();
    // A value set beforehand shows that the refused call writes no button number.
    SInt16 hit = 9;
    const auto* buttons = reinterpret_cast<const AlertStdAlertParamRec*>(&hit);
    EXPECT_EQ(StandardAlert(kAlertStopAlert, nullptr, nullptr, buttons, &hit), paramErr);
    EXPECT_EQ(hit, 9);
    EXPECT_FALSE(Dialogs::LastStandardAlert().shown);
}

} // namespace
