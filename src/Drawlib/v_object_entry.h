#pragma once
// The entry functions through which the document model's drawing structures update, bound,
// draw and pre-chart a text message, a graphic or a symbol. Each runs in the entry frame and
// answers the library's result code (theResult).
//
// Drawing opens the record's working form, opens the device (DrawOpen with the caller's output
// target and type), draws, closes the device and closes the form, which writes the chart (of a
// message) and the do level back and unlocks a graphic's data. A form that does not open writes
// nothing back and answers the code of its open; a failure after the open still closes the form.

#include "Drawlib/d_dispatch.h"
#include "Drawlib/v_records.h"

#include "Platform/QuickDraw/QDRegions.h"

// Sets the fresh record's do level after an edit of the previous one: -1 (a new layout) when the
// text or the font changed, else what the message engine's comparison finds.
UInt16 VextypeUpdateMessage(VexMessage* fresh, const VexMessage* previous);
// The message's bounds with its background and effect; never a code of its own.
UInt16 VextypeBoundMessage(Rect* bounds, const VexMessage* record);
UInt16 VextypeDrawMessage(Handle device, VexoutType outputType, VexMessage* record);
// Charts the message ahead of drawing with the fitting options; the chart, do level, point
// size and placement are written back whatever charting answered.
UInt16 VextypePreChartMessage(VexMessage* record, UInt16 options);

// Sets the fresh record's do level after an edit: -2 (new data) when the data handle changed,
// else the larger of its own level and what changed in the colours and in the graphic.
UInt16 VextypeUpdateGraphic(VexGraphic* fresh, const VexGraphic* previous);
UInt16 VextypeBoundGraphic(Rect* bounds, const VexGraphic* record);
// Draws by the record's format: 200 through the EPS drawer, 226 to 252 through the bitmap
// drawer (both given the clip region), any other through the graphic's studio function.
UInt16 VextypeDrawGraphic(Handle device, VexoutType outputType, VexGraphic* record, RgnHandle clip);

// Sets the fresh record's do level: -2 when the data handle changed, else the message engine's
// comparison of the two symbols; never a code of its own.
UInt16 VextypeUpdateSymbol(VexSymbol* fresh, const VexSymbol* previous);
UInt16 VextypeBoundSymbol(Rect* bounds, const VexSymbol* record);
UInt16 VextypeDrawSymbol(Handle device, VexoutType outputType, VexSymbol* record);
