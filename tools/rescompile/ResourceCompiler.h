#pragma once
// Compiles resource definitions into the bytes of a classic resource fork, written by the
// Resource Manager's own writer.

#include "rescompile/ResourceSource.h"

#include <vector>

namespace ResourceCompiler {

// CompileError for a type and ID defined twice or data the fork cannot hold.
std::vector<UInt8> CompileFork(const std::vector<ResourceDefinition>& definitions);

} // namespace ResourceCompiler
