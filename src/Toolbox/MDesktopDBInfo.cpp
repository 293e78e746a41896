/*
 * Asks the Desktop Manager once about an open database and keeps the answer as a snapshot for the
 * accessors.
 */
#include "Toolbox/MDesktopDBInfo.h"

#include "Toolbox/MPB.h"

MDesktopDBInfo::MDesktopDBInfo(const MDesktopDB& database) {
    MPB<DTPBRec> pb;
    pb.ioDTRefNum = database;
    MDesktopDB::CheckOSErr(PBDTGetInfoSync(&pb));
    m_refNum = pb.ioDTRefNum;
    m_dirID = pb.ioDirID;
    m_logicalLength = pb.ioDTLgLen;
    m_physicalLength = pb.ioDTPhyLen;
    m_index = pb.ioIndex;
}
