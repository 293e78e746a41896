#pragma once
// The Dialog Manager's resources read from their bytes: 'DITL' item lists, 'DLOG' dialog
// templates and 'ALRT' alert templates, in the classic big-endian layouts. The bytes come from
// resource files, which are outside data: every count and length is checked against the bytes
// there are, and a record that does not fit is refused as a whole.

#include "Platform/Core/MacTypes.h"

#include <optional>
#include <string>
#include <vector>

// The Dialog Manager's item type codes.
enum : SInt16 {
    userItem = 0,
    ctrlItem = 4,
    btnCtrl = 0,
    chkCtrl = 1,
    radCtrl = 2,
    resCtrl = 3,
    statText = 8,
    editText = 16,
    iconItem = 32,
    picItem = 64,
    itemDisable = 128,
};

namespace DialogResources {

struct ItemTemplate {
    Rect rect{};
    UInt8 type = 0;        // with the disabled bit
    std::string text;      // texts of buttons, boxes and text items, Mac Roman
    SInt16 resourceID = 0; // controls from resources, icons and pictures
};

struct DialogTemplate {
    Rect bounds{};
    SInt16 procID = 0;
    bool visible = false;
    bool goAway = false;
    SInt32 refCon = 0;
    SInt16 itemsID = 0;
    std::string title;
    UInt16 position = 0; // 0 when the record ends before it
};

struct AlertTemplate {
    Rect bounds{};
    SInt16 itemsID = 0;
    UInt16 stages = 0;
    UInt16 position = 0;
};

// A 'CNTL' control template.
struct ControlTemplate {
    Rect bounds{};
    SInt16 value = 0;
    bool visible = false;
    SInt16 maximum = 0;
    SInt16 minimum = 0;
    SInt16 procID = 0;
    SInt32 refCon = 0;
    std::string title;
};

// Nothing when the bytes are not a whole record. An item list whose count is 0xFFFF (zero
// items) reads as empty.
std::optional<std::vector<ItemTemplate>> ReadItemList(const UInt8* data, size_t size);
std::optional<DialogTemplate> ReadDialogTemplate(const UInt8* data, size_t size);
std::optional<AlertTemplate> ReadAlertTemplate(const UInt8* data, size_t size);
std::optional<ControlTemplate> ReadControlTemplate(const UInt8* data, size_t size);

} // namespace DialogResources
