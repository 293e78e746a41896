#pragma once
// The failures of the About command, its callback and the version text: each is written as one
// line to the error log under one source, with its number where the line number goes.

namespace AboutCommandErrors {

inline constexpr const char* kSource = "GUI/File Commands/SAboutCommand";
// The source of the about box controller's own last failure, which the callback writes.
inline constexpr const char* kControllerSource = "AboutBoxController";

enum : int {
    kCallbackNoBundle = 61,
    kCallbackNoError = 71,
    kCallbackOther = 88,
    kNullVersionText = 104,
    kFirstPieceText = 147,
    kLaterPieceText = 185,
    kVersionFormOther = 211,
    kNoBuffer = 228,
    kNoMainBundle = 241,
    kEmptySplit = 291,
    kPieceNotCopied = 309,
    kVersionTextOther = 326,
    kNoBundle = 340,
    kNoInit = 355,
    kNoVersion = 367,
    kSetVersion = 376,
    kRun = 385,
    kCommandOther = 394,
};

void Report(int number);

} // namespace AboutCommandErrors
