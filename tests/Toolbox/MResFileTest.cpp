/*
 * Checks resource files through creating, adding, replacing, closing and reopening, and the guards
 * that restore the current file and the loading flag. Opening an MResFile makes its file the
 * current one, a setting shared by the whole program. Each test therefore declares an MCurResFile
 * before its first MResFile: it is destroyed after it and puts the earlier file back once the
 * others have closed. A handle passed to AddResource goes over to the file on success and stays
 * with the caller if the call throws.
 */
#include "Toolbox/MResFile.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Toolbox/MCurResFile.h"
#include "Toolbox/MFileSpec.h"
#include "Toolbox/MResIterator.h"
#include "Toolbox/MResLoad.h"

#include "FileTestSupport.h"
#include "Support/ThrowsCode.h"

#include <stdexcept>

namespace {

using namespace ToolboxFileTest;

constexpr ResType kType = FourCC("tEST");
constexpr ResType kNoSuchType = FourCC("none");

// Makes a handle holding exactly the characters, with no count or nul. The caller owns it until a
// file takes it.
Handle Bytes(const std::string& text) {
    Handle h = NewHandle(Size(text.size()));
    std::memcpy(*h, text.data(), text.size());
    return h;
}

std::string Text(Handle h) {
    return h == nullptr ? "<none>" : std::string(*h, size_t(GetHandleSize(h)));
}

class MResFileTest : public FileTest {
protected:
    // Creates the file but does not open it; that is left to MResFile.
    MFileSpec NewResFile(const std::string& name) {
        MFileSpec spec = In(Work(), name);
        spec.CreateResFile(FourCC("BMpf"), FourCC("HVBM"), -1);
        return spec;
    }
};

TEST_F(MResFileTest, MadeFilledClosedReopenedAndReadBack) {
    MFileSpec spec = NewResFile("Brindlemark Preferences");
    // Longer than 65535, so a size kept in 16 bits would not survive the round trip.
    std::string big(70000, 'b');
    {
        MCurResFile keep;
        MResFile file(spec, fsRdWrPerm);
        ASSERT_NE(file.GetRefNum(), -1);
        EXPECT_EQ(CurResFile(), file.GetRefNum());
        file.AddResource(Bytes("first"), kType, 128, PStr("named"));
        file.AddResource(Bytes(big), kType, 129, nullptr, true);
        SInt16 id = file.GetUniqueID(kType);
        EXPECT_GE(id, 128);
        // The ID is only suggested, not reserved: nothing exists under it until a resource is
        // added.
        EXPECT_FALSE(file.HasResource(kType, id));
    }
    EXPECT_TRUE(spec.HasResourceFork());
    MCurResFile keep;
    // The first object has closed the file by now, so what is read below comes from what was
    // written to it.
    MResFile file(spec, fsRdPerm);
    ASSERT_NE(file.GetRefNum(), -1);
    EXPECT_EQ(Text(file.GetResource(kType, 128)), "first");
    EXPECT_EQ(Text(file.GetResource(kType, PStr("named"))), "first");
    EXPECT_EQ(Text(file.GetResource(kType, 129)), big);
    // A resource that is not there gives null, not an exception.
    EXPECT_EQ(file.GetResource(kType, 130), nullptr);
}

TEST_F(MResFileTest, DuplicateAddThrowsAndReplaceReplaces) {
    MFileSpec spec = NewResFile("dup");
    MCurResFile keep;
    MResFile file(spec, fsRdWrPerm);
    file.AddResource(Bytes("one"), kType, 200, nullptr);
    Handle second = Bytes("two");
    // The failed add leaves second with the test, which is why it can be passed on again below.
    EXPECT_THROWS_CODE(file.AddResource(second, kType, 200, nullptr), addResFailed);
    EXPECT_EQ(Text(file.GetResource(kType, 200)), "one");
    file.AddOrReplaceResource(second, kType, 200, nullptr);
    EXPECT_EQ(Text(file.GetResource(kType, 200)), "two");
    Handle same = file.GetResource(kType, 200);
    // The handle is already the resource being replaced. Disposing of the old one first would free
    // the very data to be put back.
    file.AddOrReplaceResource(same, kType, 200, nullptr);
    EXPECT_EQ(Text(file.GetResource(kType, 200)), "two") << "putting back its own handle";
}

TEST_F(MResFileTest, AFileThatDidNotOpenTouchesNoOtherFile) {
    MFileSpec current = NewResFile("current");
    MCurResFile keep;
    MResFile open(current, fsRdWrPerm);
    // Placed in the current file as a decoy: a lookup through the failed object must not find it.
    open.AddResource(Bytes("in current"), kType, 300, nullptr);

    MFileSpec plain = In(Work(), "plain");
    // Made with Create and not CreateResFile, so there is no resource fork to open.
    plain.Create(FourCC("TEXT"), MFileSpec::sDefaultCreator, -1);
    {
        MResFile failed(plain, fsRdWrPerm);
        // A failed opening does not throw. The object holds -1, lookups through it find nothing,
        // and calls that need a file throw resFNotFound.
        EXPECT_EQ(failed.GetRefNum(), -1);
        EXPECT_EQ(CurResFile(), open.GetRefNum());
        EXPECT_EQ(failed.GetResource(kType, 300), nullptr) << "no read from the current file";
        EXPECT_FALSE(failed.HasResource(kType, 300));
        Handle h = Bytes("stray");
        EXPECT_THROWS_CODE(failed.AddResource(h, kType, 301, nullptr), resFNotFound);
        // The file did not take the handle, so it is still the test's to dispose of.
        DisposeHandle(h);
        EXPECT_THROWS_CODE(failed.Use(), resFNotFound);
        EXPECT_THROWS_CODE(failed.GetUniqueID(kType), resFNotFound);
    }
    EXPECT_EQ(open.GetResource(kType, 301), nullptr);
    EXPECT_EQ(Text(open.GetResource(kType, 300)), "in current");
}

TEST_F(MResFileTest, AnExceptionRestoresTheCurrentFileAndClosesTheOpenedOne) {
    MFileSpec outer = NewResFile("outer"), inner = NewResFile("inner");
    MCurResFile keep;
    MResFile outerFile(outer, fsRdWrPerm);
    // Kept outside the block, because innerFile no longer exists when the number is tried again.
    SInt16 innerRefNum = -1;
    try {
        // Unwinding destroys innerFile first and then scope, so the file closes before the outer
        // one becomes current again.
        MCurResFile scope;
        MResFile innerFile(inner, fsRdWrPerm);
        innerRefNum = innerFile.GetRefNum();
        innerFile.AddResource(Bytes("written"), kType, 400, nullptr);
        throw std::runtime_error("failure in the block");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(CurResFile(), outerFile.GetRefNum());
    // Selecting the old number must fail, which shows that the file was closed.
    UseResFile(innerRefNum);
    EXPECT_EQ(ResError(), resFNotFound) << "closed";
    UseResFile(outerFile.GetRefNum());
    MResFile reopened(inner, fsRdPerm);
    EXPECT_EQ(Text(reopened.GetResource(kType, 400)), "written") << "written when it closed";
}

TEST_F(MResFileTest, AnInnerObjectOnAnOpenFileLeavesItOpen) {
    MFileSpec spec = NewResFile("kept open");
    MCurResFile keep;
    MResFile outer(spec, fsRdWrPerm);
    {
        MResFile inner(spec, fsRdPerm);
        // Opening a file that is already open gives the same reference number. The inner object
        // must know that it did not open the file, or its end would close it under the outer one.
        EXPECT_EQ(inner.GetRefNum(), outer.GetRefNum());
    }
    EXPECT_NO_THROW(outer.Use());
    outer.AddResource(Bytes("still open"), kType, 500, nullptr);
}

TEST_F(MResFileTest, IteratorWalksTheChain) {
    MFileSpec first = NewResFile("first"), second = NewResFile("second");
    MCurResFile keep;
    MResFile a(first, fsRdWrPerm);
    a.AddResource(Bytes("a1"), kType, 128, nullptr);
    a.AddResource(Bytes("a2"), kType, 129, nullptr);
    MResFile b(second, fsRdWrPerm);
    b.AddResource(Bytes("b1"), kType, 128, nullptr);

    MResIterator none(kNoSuchType);
    EXPECT_FALSE(none);
    std::vector<std::string> seen;
    for (MResIterator it(kType); it; ++it)
        seen.push_back(Text(it.Resource()));
    // Two resources in one file and one in the other; ID 128 occurs in both files and counts
    // twice.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], Text(GetIndResource(kType, 1)));
}

TEST_F(MResFileTest, GuardsPutTheirSettingBack) {
    MFileSpec spec = NewResFile("guards");
    MCurResFile keep;
    MResFile file(spec, fsRdWrPerm);
    SInt16 before = CurResFile();
    {
        MCurResFile other(0);
        EXPECT_EQ(CurResFile(), 0);
        // The guard converts to the saved number, not to the one it switched to.
        EXPECT_EQ(SInt16(other), before);
    }
    EXPECT_EQ(CurResFile(), before);
    // Read and not assumed, so the test holds whichever way the flag was set.
    Boolean load = LMGetResLoad();
    {
        MResLoad off(false);
        EXPECT_FALSE(LMGetResLoad());
    }
    EXPECT_EQ(LMGetResLoad(), load);
}

} // namespace
