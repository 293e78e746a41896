#pragma once
// An icon suite: the icons of an icon resource, or the Finder icons of a file from its volume's
// desktop database. Suites are shared through HORef<MIconSuite>.

#include "Platform/Files/FileRecords.h"
#include "Platform/Icons/IconSuites.h"

class MIconSuite {
public:
    // The icons of the resource id that the selector names (kSelectorAllAvailableData for
    // every kind); throws LException with the result of GetIconSuite.
    MIconSuite(SInt16 resID, IconSelectorValue selector, unsigned char disposeData);
    // The file's icons that the selector names, each from the desktop database; a kind the
    // database does not have is left out. Throws LException when the file or its volume's
    // database cannot be read, and err_NilPointer when the database has none of the icons.
    MIconSuite(const FSSpec& file, IconSelectorValue selector);
    ~MIconSuite();
    MIconSuite(const MIconSuite&) = delete;
    MIconSuite& operator=(const MIconSuite&) = delete;

    void AddIcon(Handle icon, ResType type);
    void Draw(const Rect& r, IconAlignmentType align, IconTransformType transform) const;

    operator Handle() const { return m_suite; }

    static void CheckOSErr(OSErr err);

    // The kinds a file's suite can hold, in the order they are fetched.
    struct IconMapEntry {
        IconSelectorValue selector;
        SInt16 desktopType;
        ResType resourceType;
        SInt32 dataSize;
    };
    static const IconMapEntry sIconMap[6];

private:
    IconSuiteRef m_suite = nullptr;
    bool m_disposeData = true;
};
