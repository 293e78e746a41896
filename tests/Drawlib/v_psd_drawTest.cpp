// Graphics of the second vector format drawn item by item through a recording device: the
// colours of each colour set as drawn, and damaged streams that stop the drawing.

#include "Drawlib/PsdGraphicTestSupport.h"
#include "Drawlib/RecordingDevice.h"
#include "Drawlib/d_coloring.h"
#include "Drawlib/v_graphic_color.h"
#include "Drawlib/v_graphic_draw.h"
#include "Drawlib/v_psd_graphic.h"
#include "Drawlib/v_typegraphic.h"

#include "Platform/Files/ApplicationResources.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/ResourceFork.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace psd_test;
using ::testing::ElementsAre;

std::string Screen(UInt8 color) {
    return std::to_string(VexcolorScreenRGB(color));
}

std::string Pair(UInt8 fill, UInt8 frame) {
    return Screen(fill) + "/" + (frame == 0 ? "0" : Screen(frame));
}

// The colour pair of each path drawn, as "fill/frame".
std::vector<std::string> PathColors() {
    std::vector<std::string> pairs;
    for (const std::string& line : RecordingDevice::log)
        if (line.rfind("pathStart ", 0) == 0)
            pairs.push_back(line.substr(10, line.find(' ', 10) - 10));
    return pairs;
}

class PsdGraphicDrawing : public RecordingDeviceTest {
protected:
    void SetUp() override {
        // The colours are matched against the palette of the application's resources.
        ASSERT_NO_FATAL_FAILURE(OpenApplicationResources());
        RecordingDeviceTest::SetUp();
        OpenRecorder(kScreenDevice);
        RecordingDevice::pathQueryResult = 2; // the recorder takes paths
        InstallGraphicFunctions();
        InstallPsdStudioFunction();
        wPresetColorIndex = 0;
    }
    void TearDown() override {
        installedTypeObjectFunctions = {};
        DisposeHandle(fHandle);
        RecordingDeviceTest::TearDown();
        MacResources::CloseAll();
    }

    // Draws the bytes in a 200 by 100 placement for the colour set, as an entry call does, and
    // keeps them in fHandle to look at after.
    UInt16 Draw(const Bytes& bytes, UInt16 colorSet, SInt16* doLevel = nullptr) {
        DisposeHandle(fHandle);
        fHandle = NewHandle(Size(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), reinterpret_cast<UInt8*>(*fHandle));
        VexGraphic record{};
        record.placement = MakeFrame(200, 100, 150, 100);
        record.graphicData = fHandle;
        record.graphicFormat = 212;
        record.colorSpecial = colorSet;
        record.doLevel = -1;
        record.alignment = 0x11;
        Typegraphic form{};
        EXPECT_EQ(OpenTypegraphic(&form, &record), 1);
        const UInt16 result = DrawGraphic(&form);
        if (doLevel != nullptr) *doLevel = form.doLevel;
        CloseTypegraphic(&form, &record);
        return result;
    }

    Bytes Stored() const {
        const auto* p = reinterpret_cast<const UInt8*>(*fHandle);
        return Bytes(p, p + GetHandleSize(fHandle));
    }

    Handle fHandle = nullptr;
};

TEST_F(PsdGraphicDrawing, DrawsEveryItemInTheColoursOfItsSet) {
    SInt16 doLevel = 99;
    EXPECT_EQ(Draw(ClassColoured(), 1, &doLevel), 0);
    EXPECT_EQ(doLevel, 0);
    EXPECT_THAT(PathColors(), ElementsAre(Pair(89, 17), Pair(101, 0), Pair(9, 17)));
    EXPECT_NE(ReadBE32(&Stored()[8]), 0u) << "the first drawing scans the colours";

    RecordingDevice::log.clear();
    EXPECT_EQ(Draw(ClassColoured(), 0), 0);
    EXPECT_THAT(PathColors(), ElementsAre(Pair(12, 17), Pair(12, 0), Pair(9, 17)));
}

// Damage past a good item: once the header is complete the items before the damage are drawn
// and the drawing stops at it with 7; before, the first use finds it and nothing is drawn.
TEST_F(PsdGraphicDrawing, DamageStopsTheDrawing) {
    const auto damaged = [](UInt32 colorUse) {
        return PsdGraphicBuilder(0, 100, 200, -100, colorUse)
            .FillColorOf(89)
            .Box(0x01, 0, 0, 50, 50)
            .Raw({0x03})
            .Box(0x01, 50, 50, 100, 100)
            .Graphic();
    };
    SInt16 doLevel = 0;
    EXPECT_EQ(Draw(damaged(0x40000), 1, &doLevel), 7);
    EXPECT_EQ(doLevel, 0x7FFE) << "the number of the item at which drawing stopped";
    EXPECT_THAT(PathColors(), ElementsAre(Pair(89, 0)));

    RecordingDevice::log.clear();
    EXPECT_EQ(Draw(damaged(0), 1), 7);
    EXPECT_TRUE(PathColors().empty());
    EXPECT_EQ(Stored(), damaged(0)) << "a damaged header is left as it was";
}

} // namespace
