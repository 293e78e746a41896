/*
 * Attaches the picture as soon as recording opens, which disposes of the target's former one; the
 * destructor ends the recording.
 */
#include "Toolbox/MOpenPicture.h"

MOpenPicture::MOpenPicture(MNewPicture& target, const Rect& frame) : m_target(target) {
    m_target.Attach(OpenPicture(&frame));
}

MOpenPicture::MOpenPicture(MNewPicture& target, const OpenCPicParams& params) : m_target(target) {
    m_target.Attach(OpenCPicture(&params));
}

MOpenPicture::~MOpenPicture() {
    ClosePicture();
}
