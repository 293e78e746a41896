#pragma once
// The built program with the dialog bundle's resources, for process tests that insert sites
// through the bundle's dialogs into an empty sign and read each step back from the saved file.

#include "GUI/Document/DocumentTestSupport.h"
#include "ProgramProcess.h"

#include <optional>
#include <string>

namespace InsertProcessTest {

using namespace DocumentTest;
using namespace ProgramProcess;

class InsertProcessFixture : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mProgram.emplace(mRoot);
        fs::copy(fs::path(BM_PROGRAM_DIR) / "BMCocoa Resources",
                 mProgram->Dir() / "BMCocoa Resources", fs::copy_options::recursive);
    }

    // A sign without sites, saved under the name.
    MFileSpec EmptySign(const std::string& name) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
        return SaveProject(name, *model);
    }
    SiteList SitesOf(const MFileSpec& file) { return Read(file)->Panel()->GetSiteList(); }
    // Saves the project from the keyboard and waits for the file to hold that many sites.
    bool SavedWith(Display* x, const MFileSpec& file, size_t sites) {
        Tap(x, XK_s, true);
        return WaitFor([&] {
            try {
                return SitesOf(file).size() == sites;
            } catch (...) {
                return false;
            }
        });
    }

    std::optional<Program> mProgram;
};

} // namespace InsertProcessTest
