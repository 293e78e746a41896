#pragma once
// Runs a Python program under Debian's own interpreter, whose codecs, unicodedata and fontTools
// (python3-fonttools) give the independent answers that tests check the platform's bytes
// against. A python3 found earlier on PATH may be another installation without Debian's
// packages, so the interpreter is named by its path.

#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <sys/wait.h>

namespace DebianPython {

inline constexpr const char* kInterpreter = "/usr/bin/python3";

struct Result {
    int status = -1; // the exit status, or -1 when the program did not run to its end
    std::string output;
    std::string errors;
};

// Runs the program with the path of a file holding the input as its one argument (sys.argv[1])
// and gives what it wrote to its standard output and error.
inline Result Run(const std::string& program, const std::string& input = "") {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "bm-python-XXXXXX").string();
    Result result;
    if (::mkdtemp(pattern.data()) == nullptr) return result;
    const fs::path folder = pattern;
    TestFiles::WriteFile(folder / "program.py", program);
    TestFiles::WriteFile(folder / "input", input);
    const std::string command =
        std::string(kInterpreter) + " '" + (folder / "program.py").string() + "' '" +
        (folder / "input").string() + "' 2>'" + (folder / "errors").string() + "'";
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
            result.output.append(buffer, got);
        int status = ::pclose(pipe);
        if (status != -1 && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    }
    result.errors = TestFiles::ReadFile(folder / "errors");
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return result;
}

// Bytes as the programs read and print them: two lowercase hex digits a byte, "-" for none,
// so that every field of a line is one word.
inline std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (char c : bytes) {
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 15];
    }
    return hex.empty() ? "-" : hex;
}

// Runs the program and gives its output; a program that fails fails the test.
inline std::string Output(const std::string& program, const std::string& input = "") {
    Result result = Run(program, input);
    EXPECT_EQ(result.status, 0) << kInterpreter << " failed:\n" << result.errors;
    return result.output;
}

} // namespace DebianPython
