#include "Toolbox/MAlert.h"

MAlert* MAlert::sTopAlert = nullptr;
ModalFilterUPP MAlert::sModalFilterProc = &MAlert::ModalFilterProc;

MAlert::MAlert() : m_next(sTopAlert) {
    sTopAlert = this;
}

MAlert::~MAlert() {
    if (sTopAlert == this) {
        sTopAlert = m_next;
    } else {
        // Alerts end in reverse order of construction; one that ends out of turn is taken out
        // of the stack, so no alert above it keeps its address.
        for (MAlert* above = sTopAlert; above != nullptr; above = above->m_next)
            if (above->m_next == this) {
                above->m_next = m_next;
                break;
            }
    }
    m_next = nullptr;
}

Boolean MAlert::OnModalFilter(DialogRef dialog, EventRecord& event, SInt16& itemHit) {
    return StdFilterProc(dialog, &event, &itemHit);
}

Boolean MAlert::ModalFilterProc(DialogRef dialog, EventRecord* event, SInt16* itemHit) {
    if (sTopAlert == nullptr || event == nullptr || itemHit == nullptr) return false;
    try {
        return sTopAlert->OnModalFilter(dialog, *event, *itemHit);
    } catch (...) {
        return false;
    }
}

SInt16 MAlert::DoAlert(SInt16 id) {
    return Alert(id, sModalFilterProc);
}

SInt16 MAlert::DoStopAlert(SInt16 id) {
    return StopAlert(id, sModalFilterProc);
}

SInt16 MAlert::DoNoteAlert(SInt16 id) {
    return NoteAlert(id, sModalFilterProc);
}

SInt16 MAlert::DoCautionAlert(SInt16 id) {
    return CautionAlert(id, sModalFilterProc);
}
