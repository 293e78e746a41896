#pragma once
// Owns a POSIX file descriptor and closes it at the end of its life.

#include <unistd.h>
#include <utility>

class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : mFd(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : mFd(std::exchange(other.mFd, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) Reset(std::exchange(other.mFd, -1));
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Reset(); }

    int Get() const { return mFd; }
    bool IsOpen() const { return mFd >= 0; }
    // Closes the descriptor; returns close's result (0 when nothing was open).
    int Reset(int fd = -1) {
        int result = mFd >= 0 ? ::close(mFd) : 0;
        mFd = fd;
        return result;
    }

private:
    int mFd = -1;
};
