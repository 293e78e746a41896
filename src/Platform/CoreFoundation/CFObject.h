#pragma once
// The common part of every object the layer's Core Foundation makes; private to this folder.

#include <atomic>

struct CFObject {
    virtual ~CFObject() = default;
    mutable std::atomic<long> references{1};
};
