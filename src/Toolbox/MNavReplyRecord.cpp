/*
 * Starts as an empty reply and calls NavDisposeReply only once validRecord is set.
 */
#include "Toolbox/MNavReplyRecord.h"

MNavReplyRecord::MNavReplyRecord() : NavReplyRecord{} {
    selection = AEDesc{typeNull, nullptr};
    validRecord = false;
}

MNavReplyRecord::~MNavReplyRecord() {
    if (validRecord) NavDisposeReply(this);
    validRecord = false;
}
