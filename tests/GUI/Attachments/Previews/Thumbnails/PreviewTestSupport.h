#pragma once
// Previews drawn for their tests: a 32-bit offscreen world current for the length of a scope
// with a port view over it and a pane in that view; the library session that notes which
// device its drawers open; the boxes of the export tests in place of the library's shapes.

#include "GUI/FileCommands/ExportDrawers/ExportTestSupport.h"

#include "Platform/Framework/Panes/LGrafPortView.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDOffscreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace PreviewTest {

// A session that notes the devices it opens.
class RecordingVexLib : public SVexLib {
public:
    struct PrintingDevice {
        Rect bounds;
        short value;
    };
    void InitStandardDrawDevice(unsigned char colour) override {
        ++screenDevices;
        SVexLib::InitStandardDrawDevice(colour);
    }
    void InitPrintingDevice(unsigned char colour, const Rect& bounds, short value) override {
        printingDevices.push_back({bounds, value});
        SVexLib::InitPrintingDevice(colour, bounds, value);
    }

    int screenDevices = 0;
    std::vector<PrintingDevice> printingDevices;
};

// The recording session with the application's resources and the boxes.
class WithRecordingSession {
public:
    WithRecordingSession() {
        OpenApplicationResources();
        mLibrary = std::make_unique<RecordingVexLib>();
        SVexStruct::InstallMaker(kSymbolSite, ExportTest::QuartzBox::Make);
        ExportTest::QuartzBox::sFail = false;
    }
    ~WithRecordingSession() {
        SVexStruct::InstallMaker(kSymbolSite, nullptr);
        mLibrary.reset();
        MacResources::CloseAll();
        QDResetScreens();
    }
    WithRecordingSession(const WithRecordingSession&) = delete;
    WithRecordingSession& operator=(const WithRecordingSession&) = delete;

    RecordingVexLib& Library() const { return *mLibrary; }

private:
    std::unique_ptr<RecordingVexLib> mLibrary;
};

// A pane that notes the port rectangles it is asked to invalidate.
class NotingPane : public LPane {
public:
    explicit NotingPane(const SPaneInfo& info) : LPane(info) {}
    void InvalPortRect(const Rect* portRect) override {
        if (portRect != nullptr) invalidated.push_back(*portRect);
        LPane::InvalPortRect(portRect);
    }
    std::vector<Rect> invalidated;
};

// A white 32-bit world of the size, current while the object lives, with a view over it and a
// pane at the place in the view.
class PreviewPort {
public:
    PreviewPort(SInt16 width, SInt16 height, const Rect& pane) {
        const Rect bounds{0, 0, height, width};
        EXPECT_EQ(NewGWorld(&mWorld, 32, &bounds, nullptr, nullptr, 0), noErr);
        SetGWorld(mWorld, nullptr);
        EraseRect(&bounds);
        mView = std::make_unique<LGrafPortView>(mWorld);
        const SPaneInfo info{FourCC("prev"),
                             SInt16(pane.right - pane.left),
                             SInt16(pane.bottom - pane.top),
                             true,
                             true,
                             {},
                             pane.left,
                             pane.top,
                             0,
                             0};
        mPane = new NotingPane(info);
        mPane->PutInside(mView.get());
    }
    ~PreviewPort() {
        mView.reset();
        SetGWorld(nullptr, nullptr);
        DisposeGWorld(mWorld);
    }
    PreviewPort(const PreviewPort&) = delete;
    PreviewPort& operator=(const PreviewPort&) = delete;

    NotingPane& Pane() const { return *mPane; }
    GWorldPtr World() const { return mWorld; }
    // Draws the pane (and its attachments) now.
    void Draw() const { mPane->Draw(nullptr); }

    // The pixel as 0xRRGGBB.
    UInt32 Pixel(int h, int v) const {
        PixMapHandle pm = GetGWorldPixMap(mWorld);
        const auto* row = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pm)) +
                          size_t(v) * size_t(GetPixRowBytes(pm));
        return reinterpret_cast<const UInt32*>(row)[h] & 0xFFFFFF;
    }

private:
    GWorldPtr mWorld = nullptr;
    std::unique_ptr<LGrafPortView> mView;
    NotingPane* mPane = nullptr;
};

} // namespace PreviewTest
