#pragma once
// The resource gallery tests' set-up: layout 7200 (a gallery of 'Gals' resources with 'PICT'
// pictures, four cells of 75 by 56 across, at (10, 10) of its window) over a resource file the
// test makes, each listed resource with a name and, when asked, a red picture of its id.

#include "GUI/Panes/ResourceGallery/SResourceGallery.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LListener.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

constexpr ResType kListed = FourCharCode('Gals');
constexpr ResType kPicture = FourCharCode('PICT');
constexpr MessageT kSelectionMessage = 7200;

struct Listed {
    SInt16 id;
    const char* name;
    bool picture;
};

// The ids the selection messages carried.
class SelectionRecorder : public LListener {
public:
    void ListenToMessage(MessageT message, void* ioParam) override {
        if (message == kSelectionMessage) ids.push_back(*static_cast<SInt16*>(ioParam));
    }
    std::vector<SInt16> ids;
};

class GalleryWindow : public ::testing::Test {
protected:
    void SetUp() override {
        WindowsReset();
        EventsReset();
        const std::string bytes = TestFiles::ReadFile(BM_GALLERY_LAYOUTS);
        OSErr err = noErr;
        mLayouts = MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1,
                                          nullptr, &err);
        ASSERT_NE(mLayouts, -1) << err;
        mResources = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(mResources, -1) << err;
        TRegistrar<LWindow>::Register();
        TRegistrar<SResourceGallery>::Register();
    }
    void TearDown() override {
        window.reset();
        URegistrar::DisposeClassTable();
        CloseResFile(mResources);
        CloseResFile(mLayouts);
        WindowsReset();
    }

    // Adds the resources to the test's file, then builds the window of the layout and loads the
    // gallery.
    void Open(const std::vector<Listed>& listed, ResIDT layout = 7200) {
        for (const Listed& l : listed)
            Add(l);
        window.reset(LWindow::CreateWindow(layout, &commander));
        ASSERT_NE(window, nullptr);
        gallery = dynamic_cast<SResourceGallery*>(window->FindPaneByID(FourCC("Gall")));
        ASSERT_NE(gallery, nullptr);
        gallery->AddListener(&heard);
        gallery->LoadResources();
    }
    void Add(const Listed& l) {
        UseResFile(mResources);
        std::string name(1, char(std::strlen(l.name)));
        name += l.name;
        const auto* pascal = reinterpret_cast<ConstStr255Param>(name.data());
        Handle data = NewHandle(2);
        ::AddResource(data, kListed, l.id, pascal);
        if (l.picture) ::AddResource(RedPicture(), kPicture, l.id, pascal);
        ASSERT_EQ(ResError(), noErr);
    }
    // A picture of 40 by 40 filled red.
    static Handle RedPicture() {
        const Rect frame{0, 0, 40, 40};
        TestWorld world(frame);
        PicHandle picture = OpenPicture(&frame);
        RGBForeColor(&kRedRGB);
        PaintRect(&frame);
        ClosePicture();
        return reinterpret_cast<Handle>(picture);
    }
    std::vector<SInt16> Cells() const {
        TableIndexT rows = 0, cols = 0;
        gallery->GetTableSize(rows, cols);
        std::vector<SInt16> ids;
        for (TableIndexT col = 1; col <= cols; ++col)
            ids.push_back(gallery->GetCellResource({1, col}));
        return ids;
    }
    void Press(UInt16 charCode, EventModifiers modifiers = 0) {
        EventRecord key{};
        key.what = keyDown;
        key.message = charCode;
        key.modifiers = modifiers;
        gallery->HandleKeyPress(key);
    }

    LCommander commander{nullptr};
    std::unique_ptr<LWindow> window;
    SResourceGallery* gallery = nullptr;
    SelectionRecorder heard;

private:
    SInt16 mLayouts = -1;
    SInt16 mResources = -1;
};

// Four resources whose names differ in case: the system's order puts a capital just before
// its small letter, and letters before what follows them ("Alpha", "alpha", "beta", "Gamma"),
// unlike the order of the character codes. "alpha" has no picture.
inline const std::vector<Listed> kFour = {
    {128, "beta", true},
    {129, "Alpha", true},
    {130, "alpha", false},
    {131, "Gamma", true},
};
