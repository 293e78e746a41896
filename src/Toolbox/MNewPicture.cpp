/*
 * Frees the held picture when another replaces it or the wrapper dies; re-attaching the same
 * handle must not kill it.
 */
#include "Toolbox/MNewPicture.h"

#include <utility>

MNewPicture::~MNewPicture() {
    if (m_pic != nullptr) KillPicture(m_pic);
}

void MNewPicture::Attach(PicHandle pic) {
    if (pic == m_pic) return;
    if (m_pic != nullptr) KillPicture(m_pic);
    m_pic = pic;
}

PicHandle MNewPicture::Detach() {
    return std::exchange(m_pic, nullptr);
}
