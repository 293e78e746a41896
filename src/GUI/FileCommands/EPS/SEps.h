#pragma once
// EPS pictures, drawn by running their file through the PostScript interpreter every time.
// Start-up tells the interpreter its resource folder once; the interpreter itself is started
// and stopped around every run.

class MFileSpec;

class SEps {
public:
    virtual ~SEps() = default;

    // Hands the interpreter the POSIX path of its resource folder, followed by "/". A folder
    // that cannot be named (it does not exist) is written to the error log and leaves the
    // interpreter without a resource folder, so EPS runs fail rather than start start-up over.
    static void Setup_PSI_Engine(const MFileSpec& resourceFolder);

    // EPS pictures show their PICT preview instead of being interpreted: 0 or 1, a preference.
    static unsigned char sPICTPreview;
};
