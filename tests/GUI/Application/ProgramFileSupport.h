#pragma once
// The program's file in a test's temporary home, as the application object takes it: an empty
// "brindlemark" with the data folder's fonts folder beside it.

#include "Toolbox/MFileSpec.h"

#include "Platform/Files/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

inline std::unique_ptr<MFileSpec> MakeProgramFile(const std::filesystem::path& home) {
    const std::string program = (home / "brindlemark").string();
    std::ofstream(program) << "";
    std::filesystem::create_directories(home / "Brindlemark Data" / "Fonts");
    FSRef ref{};
    FSSpec spec{};
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(program.c_str()), &ref, nullptr) != noErr ||
        FSGetCatalogInfo(&ref, 0, nullptr, nullptr, &spec, nullptr) != noErr) {
        ADD_FAILURE() << "no file specification for " << program;
        return nullptr;
    }
    return std::make_unique<MFileSpec>(spec);
}
