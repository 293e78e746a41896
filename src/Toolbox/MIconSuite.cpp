#include "Toolbox/MIconSuite.h"

#include "Platform/Core/LException.h"
#include "Platform/Files/Files.h"
#include "Toolbox/MDesktopDB.h"
#include "Toolbox/MDisposeHandle.h"

const MIconSuite::IconMapEntry MIconSuite::sIconMap[6] = {
    {kSelectorLarge1Bit, 1, FourCC("ICN#"), 256},  {kSelectorLarge4Bit, 2, FourCC("icl4"), 512},
    {kSelectorLarge8Bit, 3, FourCC("icl8"), 1024}, {kSelectorSmall1Bit, 4, FourCC("ics#"), 64},
    {kSelectorSmall4Bit, 5, FourCC("ics4"), 128},  {kSelectorSmall8Bit, 6, FourCC("ics8"), 256},
};

MIconSuite::MIconSuite(SInt16 resID, IconSelectorValue selector, unsigned char disposeData)
    : m_disposeData(disposeData != 0) {
    CheckOSErr(GetIconSuite(&m_suite, resID, selector));
}

MIconSuite::MIconSuite(const FSSpec& file, IconSelectorValue selector) {
    FInfo info;
    CheckOSErr(FSpGetFInfo(&file, &info));
    MDesktopDB database(file.vRefNum);
    CheckOSErr(NewIconSuite(&m_suite));
    int count = 0;
    try {
        for (const IconMapEntry& row : sIconMap) {
            if (!(selector & row.selector)) continue;
            try {
                MDisposeHandle<Handle> icon(NewHandle(row.dataSize));
                LException::ThrowIfNil(icon);
                HLockHi(icon);
                SInt32 size = row.dataSize;
                database.GetIcon(*static_cast<Handle>(icon), size, row.desktopType, info.fdType,
                                 info.fdCreator);
                HUnlock(icon);
                CheckOSErr(AddIconToSuite(icon, m_suite, row.resourceType));
                icon.Detach(); // the suite owns it now
                ++count;
            } catch (const LException&) {
                // That kind is not in the database: the next one may be.
            }
        }
        if (count == 0) LException::Throw(err_NilPointer);
    } catch (...) {
        // The suite made here goes with the failure; nothing is left behind.
        DisposeIconSuite(m_suite, true);
        m_suite = nullptr;
        throw;
    }
}

MIconSuite::~MIconSuite() {
    if (m_suite != nullptr) DisposeIconSuite(m_suite, m_disposeData);
    m_suite = nullptr;
}

void MIconSuite::AddIcon(Handle icon, ResType type) {
    CheckOSErr(AddIconToSuite(icon, m_suite, type));
}

void MIconSuite::Draw(const Rect& r, IconAlignmentType align, IconTransformType transform) const {
    PlotIconSuite(&r, align, transform, m_suite);
}

void MIconSuite::CheckOSErr(OSErr err) {
    if (err != noErr) LException::Throw(err);
}
