#pragma once
// Work that a thread or its owner runs: one operation, whose answer is the thread's result.

class SRunnable {
public:
    SRunnable() = default;
    SRunnable(const SRunnable&) = delete;
    SRunnable& operator=(const SRunnable&) = delete;
    virtual ~SRunnable() = default;

    virtual void* Run() = 0;
};
