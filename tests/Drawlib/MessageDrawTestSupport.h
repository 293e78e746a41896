#pragma once
// A text message set in the scripted box font drawn through a recording device on a port of
// 400 by 100: what the device was given, letter path by letter path.

#include "Drawlib/DeviceWorld.h"
#include "Drawlib/RecordingDevice.h"
#include "Drawlib/d_bounds.h"
#include "Drawlib/v_charting.h"
#include "Drawlib/v_message_draw.h"

#include "MessageTestSupport.h"

#include "Platform/Memory/MacMemory.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace MessageTest {

// One letter path the device was given: its colours, its first point and the extent of its
// points.
struct DrawnPath {
    std::string colours;
    int x = 0, y = 0;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
};

class MessageDraw : public RecordingDeviceTest {
protected:
    void SetUp() override {
        RecordingDeviceTest::SetUp();
        mWorld = std::make_unique<DeviceWorld>(MakeRect(0, 0, 400, 100));
        OpenRecorder(0);
        SetDrawingRect(MakeRect(0, 0, 400, 100));
    }
    void TearDown() override {
        if (message.chart != nullptr) DisposeHandle(message.chart);
        mWorld.reset();
        RecordingDeviceTest::TearDown();
    }

    // The message of the text, to be drawn from scratch.
    void Set(const char* text) {
        message = Message(text);
        message.doLevel = -1;
    }

    // Charts the message without drawing it, as a draw would.
    void ChartOnly() {
        OpenMessage open(message);
        ASSERT_EQ(open.Result(), 0);
        ASSERT_EQ(GetMessageChart(0), 0);
        HSetState(theTypemessage.chart, chartBlockFlags);
    }

    // The paths drawn since the last call.
    std::vector<DrawnPath> Paths() {
        std::vector<DrawnPath> paths;
        for (const std::string& line : RecordingDevice::log) {
            std::istringstream words(line);
            std::string word;
            words >> word;
            if (word == "pathStart") {
                paths.emplace_back();
                words >> paths.back().colours;
            } else if ((word == "moveto" || word == "lineto") && !paths.empty()) {
                int x, y;
                words >> x >> y;
                DrawnPath& p = paths.back();
                if (word == "moveto" && p.x == 0) {
                    p.x = x;
                    p.y = y;
                }
                p.left = std::min(p.left, x);
                p.right = std::max(p.right, x);
                p.top = std::min(p.top, y);
                p.bottom = std::max(p.bottom, y);
            }
        }
        RecordingDevice::log.clear();
        return paths;
    }

    // The first x of each path drawn.
    std::vector<int> Xs() {
        std::vector<int> xs;
        for (const DrawnPath& p : Paths())
            xs.push_back(p.x);
        return xs;
    }

    Typemessage message{};
    std::unique_ptr<DeviceWorld> mWorld;
};

} // namespace MessageTest
