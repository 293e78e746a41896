#pragma once

// Compiling one resource from its text form, for the tests of each resource kind's source.

#include "rescompile/ResourceCompiler.h"
#include "rescompile/ResourceKinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SourceTestSupport {

inline std::vector<UInt8> Bytes(const std::string& text) {
    return std::vector<UInt8>(text.begin(), text.end());
}

// The bytes of the one resource the source defines; the file name is what errors would name.
inline std::vector<UInt8> Compiled(const std::string& source, const std::string& fileName) {
    std::vector<ResourceCompiler::ResourceDefinition> definitions =
        ResourceCompiler::ParseSource(source, fileName);
    EXPECT_EQ(definitions.size(), 1u);
    return ResourceCompiler::ResourceData(definitions.at(0));
}

// The source is refused with an error whose text holds the message.
inline void ExpectRefused(const std::string& source, const std::string& fileName,
                          const std::string& message) {
    try {
        Compiled(source, fileName);
        ADD_FAILURE() << "accepted: " << source.substr(0, 80);
    } catch (const ResourceCompiler::CompileError& e) {
        EXPECT_NE(std::string(e.what()).find(message), std::string::npos)
            << e.what() << " / " << message;
    }
}

} // namespace SourceTestSupport
