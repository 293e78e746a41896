#pragma once
// The program as it stands when it opens the files named on its command line, for the length of
// the benchmarks: a temporary home holding the program's file and its data folder, the
// program's resources and a preferences file in memory, the project types, the program's pane
// classes, and the application object with its menu bar, initialised as the program
// initialises it (registries, glyph cache, splash screen, palettes). Needs the display; one at a
// time.

#include <memory>
#include <string>

class SBrindlemarkApp;

class ProgramSession {
public:
    ProgramSession();
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    SBrindlemarkApp& Application();
    // What the program wrote to its error log so far.
    std::string ErrorLog() const;

private:
    struct Parts;
    std::unique_ptr<Parts> mParts;
};
