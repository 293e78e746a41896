#pragma once
// Saves a variable's value and writes it back at the end of the scope, also when an exception
// leaves it.

template <class T> class MRestoreValue {
public:
    explicit MRestoreValue(T& variable) : mVariable(&variable), mSaved(variable) {}
    ~MRestoreValue() { *mVariable = mSaved; }

    MRestoreValue(const MRestoreValue&) = delete;
    MRestoreValue& operator=(const MRestoreValue&) = delete;

    operator T&() const { return *mVariable; }

private:
    T* mVariable;
    T mSaved;
};
