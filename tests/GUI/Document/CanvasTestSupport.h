#pragma once
// A canvas pane in a window for the canvas tests: the pane fills the window's content, shows a
// model of the project type given, and reports what its repeater broadcasts. Headless unless
// the test opens the display first.

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"

#include "Drawlib/v_placement_edit.h"

#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/LListener.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/QuickDraw/QDScreens.h"
#include "Platform/Windows/Windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace CanvasTest {

// What the pane's repeater broadcast, by message.
class Reports : public LListener {
public:
    void ListenToMessage(MessageT message, void* parameter) override {
        messages.push_back(message);
        switch (message) {
        case SQuilloryPane::msg_PanelZoomed:
            zoom = *static_cast<double*>(parameter);
            break;
        case SQuilloryPane::msg_SitePositioned:
            position = parameter != nullptr
                           ? std::optional<APoint>(*static_cast<APoint*>(parameter))
                           : std::nullopt;
            break;
        default:
            break;
        }
    }
    std::vector<MessageT> messages;
    double zoom = 0;
    std::optional<APoint> position;
};

inline SPaneInfo FillingPane(PaneIDT id, SInt16 width, SInt16 height) {
    return SPaneInfo{
        id, width, height, true, true, {true, true, true, true}, 0, 0, 0, kEnclosingSuperView};
}

inline SViewInfo ImageOf(SInt32 width, SInt32 height) {
    return SViewInfo{{width, height}, {0, 0}, {1, 1}, 0};
}

// The point of the layout that lies at the pane's local point, and back.
inline APoint ToLayout(SQuilloryPane& pane, APoint local) {
    Rect map;
    Rotangle rotangle;
    pane.Model()->Panel()->GetRotangleMap(map, rotangle);
    VextypeMapPoint(&local, &rotangle.rect, &map);
    return local;
}
inline APoint ToLocal(SQuilloryPane& pane, APoint layout) {
    Rect map;
    Rotangle rotangle;
    pane.Model()->Panel()->GetRotangleMap(map, rotangle);
    VextypeMapPoint(&layout, &map, &rotangle.rect);
    return layout;
}

class CanvasFixture : public ::testing::Test {
protected:
    static constexpr SInt16 kWidth = 300;
    static constexpr SInt16 kHeight = 200;
    static constexpr PaneIDT kCanvasID = FourCC("qlpn");

    void SetUp() override {
        WindowsReset();
        EventsReset();
        RegisterModelTypes();
        mSavedUse = SQuilloryPane::GetUseBackingStore();
        SQuilloryPane::SetUseBackingStore(0);
    }
    void TearDown() override {
        mPane = nullptr;
        mWindow.reset();
        SQuilloryPane::SetUseBackingStore(mSavedUse);
        WindowsReset();
        EventsReset();
        QDResetScreens();
    }

    // A window whose content the pane fills, showing a new model of the type.
    SQuilloryPane& MakeCanvas(const SModelType& type, SModelType::CardType card = 0,
                              SInt16 width = kWidth, SInt16 height = kHeight) {
        const Rect bounds = {100, 100, SInt16(100 + height), SInt16(100 + width)};
        mWindow = std::make_unique<LWindow>(&mApp, bounds, nullptr, documentProc,
                                            windAttr_Enabled | windAttr_Targetable);
        LPane::SetDefaultView(mWindow.get());
        LCommander::SetDefaultCommander(mWindow.get());
        mPane = new SQuilloryPane(FillingPane(kCanvasID, width, height), ImageOf(width, height));
        LPane::SetDefaultView(nullptr);
        mPane->SetModel(new SQuilloryModel(type.GetPanelType(0, card), "Times", &type, card));
        mPane->GetRepeater()->AddListener(&mReports);
        return *mPane;
    }

    SModelTypeRegistry mTypes;
    LCommander mApp{nullptr};
    std::unique_ptr<LWindow> mWindow;
    SQuilloryPane* mPane = nullptr;
    Reports mReports;
    UInt8 mSavedUse = 1;
};

} // namespace CanvasTest
