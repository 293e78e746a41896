/*
 * Notes the current port before any switch and sets it back on destruction unless null.
 */
#include "Platform/Framework/StGrafPortSaver.h"

StGrafPortSaver::StGrafPortSaver() {
    GetPort(&mSaved);
}

StGrafPortSaver::StGrafPortSaver(GrafPtr port) {
    GetPort(&mSaved);
    if (port != nullptr) SetPort(port);
}

StGrafPortSaver::~StGrafPortSaver() {
    if (mSaved != nullptr) SetPort(mSaved);
}
