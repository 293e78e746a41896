// The framework file: the specification it keeps, and when two specifications name one file.

#include "Platform/Framework/LFile.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Stores the name as a Pascal string: "Card" becomes the length 4 followed by its four letters.
// The empty initializer leaves the bytes after the name zero, and the name has to fit the field.
FSSpec Spec(SInt16 volume, SInt32 folder, const char* name) {
    FSSpec spec = {};
    spec.vRefNum = volume;
    spec.parID = folder;
    spec.name[0] = UInt8(std::strlen(name));
    std::memcpy(spec.name + 1, name, spec.name[0]);
    return spec;
}

TEST(FrameworkFile, KeepsTheSpecificationItIsGiven) {
    LFile file(Spec(-100, 42, "Card.pgc"));
    FSSpec kept;
    file.GetSpecifier(kept);
    EXPECT_TRUE(LFile::EqualFileSpec(kept, Spec(-100, 42, "Card.pgc")));
    // Folder and name both change, so a setter that replaced just one of them would fail the
    // comparison.
    file.SetSpecifier(Spec(-100, 43, "Sign.psn"));
    file.GetSpecifier(kept);
    EXPECT_TRUE(LFile::EqualFileSpec(kept, Spec(-100, 43, "Sign.psn")));
}

TEST(FrameworkFile, SpecificationsAreEqualOnlyInVolumeFolderAndEveryNameByte) {
    const FSSpec card = Spec(-100, 42, "Card");
    struct Case {
        const char* what;
        FSSpec other;
        bool equal;
    };
    FSSpec padded = card; // bytes past the name's length do not count
    // The length is 4, so the name ends at index 4 and index 6 lies outside it.
    padded.name[6] = 'x';
    const Case cases[] = {
        {"the same", Spec(-100, 42, "Card"), true},
        {"bytes past the name", padded, true},
        {"another volume", Spec(-101, 42, "Card"), false},
        {"another folder", Spec(-100, 43, "Card"), false},
        {"a name in another case", Spec(-100, 42, "card"), false},
        {"a longer name", Spec(-100, 42, "Cards"), false},
        {"a shorter name", Spec(-100, 42, "Car"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LFile::EqualFileSpec(card, c.other), c.equal) << c.what;
        // Asked both ways round, since a comparison bounded by one side's length could take "Card"
        // and "Cards" for equal in one direction.
        EXPECT_EQ(LFile::EqualFileSpec(c.other, card), c.equal) << c.what;
    }
}

} // namespace
