#include "Drawlib/v_typefunctions.h"

TypeObjectFunctions installedTypeObjectFunctions;

namespace {

constexpr UInt16 kUnreadableGraphic = 7;

// Leaves the answer unwritten, so callers must check the code before reading it.
UInt16 UnservedMessageCommand(FoundryCommand, void*, SInt16, SInt16, UInt16, UInt16) {
    return kFoundryNotServed;
}

UInt16 UnservedFoundryCommand(FoundryCommand, void*, UInt8*, UInt16, UInt16, UInt16) {
    return kFoundryNotServed;
}

UInt16 UnreadableGraphic(GraphicData*, GraphicItemData*, Outline*, const void*, UInt32, SInt16,
                         int) {
    return kUnreadableGraphic;
}

UInt16 UndrawableGraphic(Typegraphic*, VexGraphic*, RgnHandle) {
    return kUnreadableGraphic;
}

// There is no error code here: a missing colour function looks the same as a colour of 0.
UInt32 NoGraphicColor(UInt8) {
    return 0;
}

template <typename Function> Function InstalledOr(Function installed, Function standIn) {
    return installed != nullptr ? installed : standIn;
}

} // namespace

MessageFunction TypeMessageFunction() {
    return InstalledOr(installedTypeObjectFunctions.messageFunction, &UnservedMessageCommand);
}

FoundryFunction TypeTrueTypeFoundry() {
    return InstalledOr(installedTypeObjectFunctions.trueTypeFoundry, &UnservedFoundryCommand);
}

StudioFunction TypeVexStudioFunction() {
    return InstalledOr(installedTypeObjectFunctions.vexStudio, &UnreadableGraphic);
}

StudioFunction TypePsdStudioFunction() {
    return InstalledOr(installedTypeObjectFunctions.psdStudio, &UnreadableGraphic);
}

GraphicColorProc TypeGraphicColorFunction() {
    return InstalledOr(installedTypeObjectFunctions.graphicColor, &NoGraphicColor);
}

GraphicDrawer TypeEPSGraphicDrawer() {
    return InstalledOr(installedTypeObjectFunctions.epsDrawer, &UndrawableGraphic);
}

GraphicDrawer TypeBitmapGraphicDrawer() {
    return InstalledOr(installedTypeObjectFunctions.bitmapDrawer, &UndrawableGraphic);
}
