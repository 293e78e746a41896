/*
 * Builds the bytes of a resource fork from parsed definitions. CompileFork refuses duplicates,
 * opens a resource file in memory, adds the data of each definition through the Resource Manager
 * and serializes the result. The Resource Manager's current file is shared state, so it is
 * switched for the work and set back afterwards.
 */
#include "rescompile/ResourceCompiler.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "rescompile/ResourceKinds.h"

#include <cstring>
#include <set>
#include <utility>

namespace ResourceCompiler {
namespace {

constexpr SInt8 kReadWrite = 3;

// A new resource file in memory, closed at the end of the scope.
class MemoryFork {
public:
    MemoryFork() {
        // The callback drops the bytes it is given, as CompileFork fetches them with Serialize.
        mRefNum = MacResources::NewFork(
            kReadWrite, [](const std::vector<UInt8>&) { return noErr; }, &mErr);
    }
    ~MemoryFork() {
        if (mRefNum != -1) CloseResFile(mRefNum);
    }
    // A copy would close the same file a second time.
    MemoryFork(const MemoryFork&) = delete;
    MemoryFork& operator=(const MemoryFork&) = delete;

    SInt16 RefNum() const { return mRefNum; }
    OSErr Error() const { return mErr; }

private:
    SInt16 mRefNum = -1;
    OSErr mErr = noErr;
};

void Add(const ResourceDefinition& definition, const std::vector<UInt8>& data) {
    Handle h = NewHandle(Size(data.size()));
    if (h == nullptr) throw CompileError(definition.file, definition.line, "out of memory");
    if (!data.empty()) std::memcpy(*h, data.data(), data.size());
    Str255 name;
    // A Str255 begins with its length byte, and the characters follow without a closing zero.
    name[0] = UInt8(definition.name.size());
    std::memcpy(name + 1, definition.name.data(), definition.name.size());
    AddResource(h, definition.type, definition.id, definition.hasName ? name : nullptr);
    if (OSErr err = ResError()) {
        // The handle belongs to the resource file only once AddResource succeeds, so on failure it
        // is released here.
        DisposeHandle(h);
        throw CompileError(definition.file, definition.line,
                           "the resource cannot be added (" + std::to_string(err) + ")");
    }
}

} // namespace

std::vector<UInt8> CompileFork(const std::vector<ResourceDefinition>& definitions) {
    std::set<std::pair<ResType, SInt16>> defined;
    for (const ResourceDefinition& definition : definitions) {
        // Type and id count together: 'MENU' 128 and 'MBAR' 128 may both exist, but not a second
        // 'MENU' 128.
        if (!defined.insert({definition.type, definition.id}).second)
            throw CompileError(definition.file, definition.line, "type and ID defined twice");
    }
    MemoryFork fork;
    if (fork.RefNum() == -1)
        throw CompileError("", 0,
                           "no resource file in memory (" + std::to_string(fork.Error()) + ")");
    SInt16 previous = CurResFile();
    // AddResource puts resources into the current file, so the switch must come before the loop.
    UseResFile(fork.RefNum());
    for (const ResourceDefinition& definition : definitions)
        Add(definition, ResourceData(definition));
    OSErr err = noErr;
    std::vector<UInt8> bytes = MacResources::Serialize(fork.RefNum(), &err);
    // Set back before the error test, so that a failed Serialize also leaves the earlier file
    // current.
    UseResFile(previous);
    if (err != noErr)
        throw CompileError("", 0,
                           MacResources::LastErrorMessage() + " (" + std::to_string(err) + ")");
    return bytes;
}

} // namespace ResourceCompiler
