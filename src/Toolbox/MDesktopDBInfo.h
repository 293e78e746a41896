#pragma once
// The description of a desktop database, as its information call gives it.

#include "Toolbox/MDesktopDB.h"

class MDesktopDBInfo {
public:
    // Throws LException with the Desktop Manager's result.
    explicit MDesktopDBInfo(const MDesktopDB& database);

    SInt16 RefNum() const { return m_refNum; }
    SInt32 DirID() const { return m_dirID; }
    SInt32 LogicalLength() const { return m_logicalLength; }
    SInt32 PhysicalLength() const { return m_physicalLength; }
    SInt16 Index() const { return m_index; }

private:
    SInt16 m_refNum;
    SInt32 m_dirID;
    SInt32 m_logicalLength;
    SInt32 m_physicalLength;
    SInt16 m_index;
};
