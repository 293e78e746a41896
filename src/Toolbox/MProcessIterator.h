#pragma once
// A position among the processes: one process serial number.

#include "Platform/Processes/Processes.h"

class MProcessIterator {
public:
    MProcessIterator& operator=(const MProcessIterator& other) {
        if (this != &other) mPSN = other.mPSN;
        return *this;
    }

private:
    ProcessSerialNumber mPSN{0, kNoProcess};
};
