#pragma once
// A dialog's reply record, not valid when made; it disposes of the reply's storage when it
// goes, if the reply is then valid.

#include "Platform/Navigation/Navigation.h"

class MNavReplyRecord : public NavReplyRecord {
public:
    MNavReplyRecord();
    ~MNavReplyRecord();
    MNavReplyRecord(const MNavReplyRecord&) = delete;
    MNavReplyRecord& operator=(const MNavReplyRecord&) = delete;
};
