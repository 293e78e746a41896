/*
 * Turns the program's arguments into options and file names, and those names into file
 * specifications. Parsing does not touch the disk; FilesToOpen is the step that finds out which
 * names are files.
 */
#include "GUI/Application/Startup/CommandLine.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"

#include <filesystem>

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    bool options = true;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (options && argument == "--") {
            options = false;
            continue;
        }
        if (options && argument == "--print") {
            line.print = true;
            continue;
        }
        // A lone "-" is a file name like any other.
        if (options && argument.size() > 1 && argument[0] == '-') {
            // One unknown option voids the whole line: "--print a --x b" returns the error with no
            // files and print false, so nothing is half done.
            line.error = "unknown option \"" + argument + "\"";
            line.files.clear();
            line.print = false;
            return line;
        }
        line.files.push_back(argument);
    }
    return line;
}

std::vector<FSSpec> FilesToOpen(const std::vector<std::string>& paths,
                                std::vector<std::string>& missing) {
    std::vector<FSSpec> files;
    for (const std::string& path : paths) {
        std::error_code failed;
        const std::string absolute = std::filesystem::absolute(path, failed).string();
        FSRef ref{};
        FSSpec spec{};
        Boolean isFolder = false;
        // The tests run in order, each needing the one before, and spec is kept only if all
        // succeed. A failure records the path as the user gave it, not the absolute form.
        if (!failed &&
            FSPathMakeRef(reinterpret_cast<const UInt8*>(absolute.c_str()), &ref, &isFolder) ==
                noErr &&
            !isFolder && FSGetCatalogInfo(&ref, 0, nullptr, nullptr, &spec, nullptr) == noErr)
            files.push_back(spec);
        else
            missing.push_back(path);
    }
    return files;
}
