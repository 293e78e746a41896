#pragma once
// The holder of a script's answer text: one descriptor, null at first and disposed of with the
// holder.

#include "Toolbox/MAEDesc.h"

class ScriptResponse {
public:
    ScriptResponse() = default;
    ~ScriptResponse() = default;
    ScriptResponse(const ScriptResponse&) = delete;
    ScriptResponse& operator=(const ScriptResponse&) = delete;

    MAEDesc& Response() { return mResponse; }
    const MAEDesc& Response() const { return mResponse; }

private:
    MAEDesc mResponse;
};
