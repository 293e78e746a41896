#pragma once
// Reads the readable text form of the application's resources (resources/README.md):
//
//     # a comment
//     'STR#' 1000 "optional name" {
//         "first string",
//         "second string"
//     }
//     'NoPt' 200 {
//         $"0100 0027"   # a resource of any type given as its bytes in hexadecimal
//     }
//
// Texts are UTF-8 and become Mac Roman; a character Mac Roman does not have is an error.

#include "Platform/Core/MacTypes.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace ResourceCompiler {

// A fault of a source, with where it was found.
class CompileError : public std::runtime_error {
public:
    CompileError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}
};

struct ResourceDefinition {
    ResType type = 0;
    SInt16 id = 0;
    bool hasName = false;
    std::string name;               // Mac Roman
    std::vector<std::string> items; // the texts between the braces, Mac Roman
    bool hexBytes = false;          // the items are $"..." bytes: the resource is their sequence
    std::string file;
    int line = 0;
};

// The definitions of one source text; file names the source in errors.
std::vector<ResourceDefinition> ParseSource(const std::string& text, const std::string& file);

} // namespace ResourceCompiler
