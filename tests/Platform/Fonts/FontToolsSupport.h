#pragma once
// Facts of a font file read by fontTools, an independent reader of TrueType fonts.

#include "Support/DebianPython.h"

#include <sstream>
#include <string>
#include <vector>

namespace FontTools {

// What the script prints, run with `font` the font file opened by fontTools; empty on failure.
inline std::string Run(const std::string& script, const std::string& fontPath) {
    DebianPython::Result result = DebianPython::Run("import sys\n"
                                                    "from fontTools.ttLib import TTFont\n"
                                                    "font = TTFont(open(sys.argv[1]).read())\n" +
                                                        script,
                                                    fontPath);
    return result.status == 0 ? result.output : std::string();
}

inline std::vector<long> Numbers(const std::string& text) {
    std::istringstream in(text);
    std::vector<long> numbers;
    for (long n; in >> n;)
        numbers.push_back(n);
    return numbers;
}

} // namespace FontTools
