#pragma once
// The paths the open device is given while a recorder lives, each call passed on to the device,
// for the raster floors that paint the same paths with Cairo alone.

#include "CairoPathFloor.h"

#include "Drawlib/d_device.h"

#include <vector>

class DevicePathRecorder {
public:
    DevicePathRecorder();
    ~DevicePathRecorder();
    DevicePathRecorder(const DevicePathRecorder&) = delete;
    DevicePathRecorder& operator=(const DevicePathRecorder&) = delete;

    const std::vector<RecordedPath>& Paths() const;

private:
    DeviceOperations mDevice;
};
