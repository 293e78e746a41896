// The application's declared document types and the project types agree, and the file dialogs'
// default filter knows the projects through the registry.

#include "GUI/Sites/BundleDocumentTypes.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"

#include "Platform/Files/ApplicationResources.h"
#include "Platform/Files/Files.h"
#include "Platform/Navigation/DocumentTypes.h"
#include "Support/FileBytes.h"
#include "Support/TemporaryHome.h"
#include "Toolbox/MNavProjectFilter.h"

#include <gtest/gtest.h>

namespace {

TEST(DocumentTypes, TheResourceListsTheBundlesTypes) {
    // An ASSERT that fails inside the helper returns from the helper alone; this wrapper ends the
    // test as well, before it reads from resources that did not open.
    ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
    const auto listed = LaunchServices::ReadDocumentTypes();
    MacResources::CloseAll();
    std::vector<LaunchServices::DocumentType> declared;
    // Flattens the bundle's types into one row per extension, each with the type's first OS type:
    // a type with two extensions gives two rows. The order matters, as the lists are compared
    // index by index.
    for (const BundleDocumentType& type : MainBundleDocumentTypes())
        for (const char* extension : type.extensions)
            declared.push_back({type.osTypes.front(), extension});
    ASSERT_EQ(listed.size(), declared.size());
    for (size_t index = 0; index < listed.size(); ++index) {
        EXPECT_EQ(listed[index].fileType, declared[index].fileType) << index;
        EXPECT_EQ(listed[index].extension, declared[index].extension) << index;
    }
}

TEST(DocumentTypes, TheDefaultFilterAsksTheRegistry) {
    TemporaryHome home("bm-types");
    // Neither RegisterModelTypes nor the filter is handed the registry, so it is made first and
    // outlives the loop.
    SModelTypeRegistry registry;
    RegisterModelTypes();
    struct Case {
        const char* file;
        bool shown;
    };
    // The registry knows a project type by its own extension, not its stationery's.
    for (const Case& c : {Case{"Birthday.pgc", true}, Case{"Shop.ssn", false},
                          Case{"photo.jpeg", false}, Case{"Birthday.gfx", false}}) {
        const auto path = home.Root() / c.file;
        // The file must exist for FSPathMakeRef to succeed. Every file holds the same single byte,
        // so only its name can decide the answer.
        TestFiles::WriteFile(path, "x");
        FSRef ref;
        ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr),
                  noErr);
        AEDesc item = {typeNull, nullptr};
        ASSERT_EQ(AECreateDesc(typeFSRef, &ref, sizeof ref, &item), noErr);
        EXPECT_EQ(MNavProjectFilter::Shows(item, nullptr), c.shown) << c.file;
        AEDisposeDesc(&item);
    }
}

} // namespace
