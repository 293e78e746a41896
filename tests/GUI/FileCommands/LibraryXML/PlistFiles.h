#pragma once
// Property-list files for the tests of the media libraries' readers, written by Python's
// plistlib (an independent writer of the format) from a tagged JSON the tests build: a
// dictionary is {"d": [[key, value], ...]} with its order kept, an array {"a": [...]}, and
// other JSON values stand for themselves.

#include "Support/DebianPython.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace PlistFiles {

inline std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// A dictionary of the key and value pairs, their order kept.
inline std::string Dict(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string json = "{\"d\": [";
    for (size_t i = 0; i < pairs.size(); ++i)
        json += (i ? ", [" : "[") + Quoted(pairs[i].first) + ", " + pairs[i].second + "]";
    return json + "]}";
}

inline std::string Array(const std::vector<std::string>& values) {
    std::string json = "{\"a\": [";
    for (size_t i = 0; i < values.size(); ++i)
        json += (i ? ", " : "") + values[i];
    return json + "]}";
}

// The property-list file plistlib writes of the tagged JSON.
inline std::string PlistOf(const std::string& json) {
    const DebianPython::Result result = DebianPython::Run(R"(
import json, plistlib, sys
def value(x):
    if isinstance(x, dict) and "d" in x:
        return {k: value(v) for k, v in x["d"]}
    if isinstance(x, dict) and "a" in x:
        return [value(v) for v in x["a"]]
    return x
with open(sys.argv[1], encoding="utf-8") as f:
    sys.stdout.buffer.write(plistlib.dumps(value(json.load(f)), sort_keys=False))
)",
                                                          json);
    EXPECT_EQ(result.status, 0) << result.errors;
    return result.output;
}

// Writes the bytes as the file, making its folders.
inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace PlistFiles
