/*
 * Keeps the text font, face, mode and size in the current port's record, reads them back from a
 * given port, and holds one shared pointer to the text engine.
 */
#include "Platform/QuickDraw/QDText.h"

#include "Platform/QuickDraw/QDPortRecord.h"

namespace {

// Only the pointer is held, so the engine must outlive its use here; installing null takes it out
// again.
QDTextEngine* sEngine = nullptr;

} // namespace

// Without a current port the setting is dropped, here and in the three setters below.
void TextFont(SInt16 font) {
    if (CGrafPtr port = QDPortRecord::Current()) port->txFont = font;
}

void TextFace(Style face) {
    if (CGrafPtr port = QDPortRecord::Current()) port->txFace = face;
}

void TextMode(SInt16 mode) {
    if (CGrafPtr port = QDPortRecord::Current()) port->txMode = mode;
}

void TextSize(SInt16 size) {
    if (CGrafPtr port = QDPortRecord::Current()) port->txSize = size;
}

SInt16 GetPortTextFont(CGrafPtr port) {
    return port != nullptr ? port->txFont : 0;
}

Style GetPortTextFace(CGrafPtr port) {
    return port != nullptr ? port->txFace : Style(normal);
}

SInt16 GetPortTextMode(CGrafPtr port) {
    return port != nullptr ? port->txMode : SInt16(srcOr);
}

SInt16 GetPortTextSize(CGrafPtr port) {
    return port != nullptr ? port->txSize : 0;
}

void QDInstallTextEngine(QDTextEngine* engine) {
    sEngine = engine;
}

QDTextEngine* QDGetTextEngine() {
    return sEngine;
}
