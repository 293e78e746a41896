// rescompile: compiles the application's resources from their text form into a resource file.
//
//     rescompile -o Brindlemark.rsrc resources/strings.r ...
//
// The output is written beside its place and renamed into it, so a failed run leaves no
// partial file.

#include "rescompile/ResourceCompiler.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/DiskIO.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

std::string ReadSource(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ResourceCompiler::CompileError(path, 0, "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteOutput(const std::string& path, const std::vector<UInt8>& bytes) {
    if (DiskIO::ReplaceFile(path, bytes, 0644) != noErr)
        throw ResourceCompiler::CompileError(path, 0, "cannot be written");
}

} // namespace

int main(int argc, char** argv) {
    std::string output;
    std::vector<std::string> sources;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "-o" && i + 1 < argc)
            output = argv[++i];
        else
            sources.push_back(argument);
    }
    if (output.empty() || sources.empty()) {
        std::cerr << "usage: rescompile -o OUTPUT SOURCE...\n";
        return 2;
    }
    try {
        std::vector<ResourceCompiler::ResourceDefinition> definitions;
        for (const std::string& source : sources) {
            auto parsed = ResourceCompiler::ParseSource(ReadSource(source), source);
            definitions.insert(definitions.end(), parsed.begin(), parsed.end());
        }
        WriteOutput(output, ResourceCompiler::CompileFork(definitions));
    } catch (const std::exception& e) {
        std::cerr << "rescompile: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
