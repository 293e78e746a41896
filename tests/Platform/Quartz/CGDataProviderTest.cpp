/*
 * Makes providers from a few kinds of path in a temporary folder, rewrites the files behind them
 * and compares the provider's bytes with the original contents.
 */
#include "Platform/Quartz/CGDataProvider.h"

#include "Platform/Quartz/CGObjects.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A provider over a file holds the file's bytes as they were when it was made; anything that is
// not a readable regular file gives none.
TEST(CGDataProviderWithURL, HoldsTheBytesOfARegularFileOnly) {
    // The process id in the name keeps test programs running side by side out of each other's
    // folder.
    const fs::path folder = fs::temp_directory_path() / ("bm-provider-" + std::to_string(getpid()));
    fs::create_directories(folder / "sub");
    // The length has to be given: the bytes contain a zero after the first 8, where a plain C
    // string would end.
    const std::string bytes("\x89PNG\r\n\x1a\n\0tail", 13);
    std::ofstream(folder / "picture.png", std::ios::binary) << bytes;
    std::ofstream(folder / "empty", std::ios::binary).flush();
    struct Case {
        const char* name;
        bool provided;
        std::string contents;
    };
    const Case cases[] = {
        {"picture.png", true, bytes},
        {"empty", true, ""},
        {"missing.png", false, ""},
        {"sub", false, ""},
    };
    for (const Case& c : cases) {
        CFURLRef url = CFURLCreateFromFileSystemPath(nullptr, (folder / c.name).string(), false);
        CGDataProviderRef provider = CGDataProviderCreateWithURL(url);
        CFRelease(url);
        ASSERT_EQ(provider != nullptr, c.provided) << c.name;
        if (provider == nullptr) continue;
        // Overwriting the file before the comparison shows whether the bytes were read when the
        // provider was made or are fetched later.
        std::ofstream(folder / c.name, std::ios::binary) << "changed afterwards";
        EXPECT_EQ(std::string(static_cast<const char*>(provider->data), provider->size), c.contents)
            << c.name;
        CGDataProviderRelease(provider);
    }
    EXPECT_EQ(CGDataProviderCreateWithURL(nullptr), nullptr);
    fs::remove_all(folder);
}

} // namespace
