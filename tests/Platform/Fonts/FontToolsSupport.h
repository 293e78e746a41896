#pragma once
// Facts of a font file read by fontTools, an independent reader of TrueType fonts.

#include "Support/ExternalTool.h"
#include "Support/FileBytes.h"

#include <sstream>
#include <string>
#include <vector>

namespace FontTools {

// What python prints for the script, run on the font file (sys.argv[1]); empty on failure.
inline std::string Run(const std::string& script, const std::string& fontPath) {
    ExternalTool::Scratch scratch("FontTools");
    TestFiles::WriteFile(scratch / "script.py", "import sys\nfrom fontTools.ttLib import TTFont\n"
                                                "font = TTFont(sys.argv[1])\n" +
                                                    script);
    const auto out = scratch / "out.txt";
    // Debian's own Python, which has fontTools (python3-fonttools).
    if (!ExternalTool::Run("/usr/bin/python3 " + (scratch / "script.py").string() + " '" + fontPath +
                           "' > " + out.string()))
        return {};
    return TestFiles::ReadFile(out);
}

inline std::vector<long> Numbers(const std::string& text) {
    std::istringstream in(text);
    std::vector<long> numbers;
    for (long n; in >> n;)
        numbers.push_back(n);
    return numbers;
}

} // namespace FontTools
