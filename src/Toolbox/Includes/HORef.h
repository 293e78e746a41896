#pragma once
// Shared owning pointers. Every copy of an HORef shares one count record; the last copy to go
// away deletes the object (HARef: the array). A holder made from a null pointer is a valid,
// empty holder. Counts are plain integers: holders live on the main thread and on the
// framework's cooperative threads only.

template <class T> class HORef {
public:
    struct R {
        explicit R(T* object) : mObject(object), mCount(0) { Inc(); }
        ~R() { delete mObject; }
        void Inc() { ++mCount; }
        void Dec() {
            if (--mCount <= 0) delete this;
        }

        T* mObject;
        int mCount;
    };

    // If the record cannot be allocated the exception leaves and the caller still owns object.
    HORef(T* object) : mRecord(new R(object)) {}
    HORef(const HORef& other) : mRecord(other.mRecord) { mRecord->Inc(); }
    ~HORef() { mRecord->Dec(); }

    HORef& operator=(const HORef& other) {
        if (mRecord != other.mRecord) {
            other.mRecord->Inc();
            mRecord->Dec();
            mRecord = other.mRecord;
        }
        return *this;
    }

    // The new record is made first, so a failed allocation leaves the holder as it was.
    HORef& operator=(T* object) {
        R* fresh = new R(object);
        mRecord->Dec();
        mRecord = fresh;
        return *this;
    }

    T* operator->() const { return mRecord->mObject; }
    T& operator*() const { return *mRecord->mObject; }
    operator T*() const { return mRecord->mObject; }

private:
    R* mRecord;
};

template <class T> class HARef {
public:
    struct R {
        explicit R(T* array) : mObject(array), mCount(0) { Inc(); }
        ~R() { delete[] mObject; }
        void Inc() { ++mCount; }
        void Dec() {
            if (--mCount <= 0) delete this;
        }

        T* mObject;
        int mCount;
    };

    HARef(T* array) : mRecord(new R(array)) {}
    HARef(const HARef& other) : mRecord(other.mRecord) { mRecord->Inc(); }
    ~HARef() { mRecord->Dec(); }

    HARef& operator=(const HARef& other) {
        if (mRecord != other.mRecord) {
            other.mRecord->Inc();
            mRecord->Dec();
            mRecord = other.mRecord;
        }
        return *this;
    }

    HARef& operator=(T* array) {
        R* fresh = new R(array);
        mRecord->Dec();
        mRecord = fresh;
        return *this;
    }

    operator T*() const { return mRecord->mObject; }
    T& operator[](long index) const { return mRecord->mObject[index]; }

private:
    R* mRecord;
};
