#pragma once
// Whole files as byte strings, for tests that make fixtures on disk and read results back.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace TestFiles {

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace TestFiles
