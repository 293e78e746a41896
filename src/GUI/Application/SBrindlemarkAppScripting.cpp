// The application in the scripting object model: its project documents by the order of their
// windows, and its own properties (the format versions it writes and the recent documents).

#include "GUI/Application/SBrindlemarkApp.h"

#include "GUI/Application/Preferences/SPreferencesModelObject.h"
#include "GUI/FileCommands/RecentDocuments/SSavedRecentDocMenu.h"
#include "GUI/Serialization/SSiteFormatter.h"
#include "GUI/Serialization/SVexResFormatter.h"
#include "GUI/Serialization/VexResDocument/SVexResDocument.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/AEFileSpecs.h"
#include "Platform/Framework/Application/LSingleDoc.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Windows/Windows.h"

#include <functional>

namespace {

// Calls the visit with each framework window, front to back, whose single-window document is
// of the class, and its 1-based place among them, until the visit answers true.
void VisitDocWindows(DescType modelID,
                     const std::function<bool(LSingleDoc& document, SInt32 position)>& visit) {
    SInt32 position = 0;
    for (WindowRef window = GetWindowList(); window != nullptr; window = GetNextWindow(window)) {
        LSingleDoc* document =
            SBrindlemarkApp::FindSingleDocFromWindow(LWindow::FetchWindowObject(window));
        if (document == nullptr || document->GetModelKind() != modelID) continue;
        if (visit(*document, ++position)) return;
    }
}

bool IsDocumentClass(DescType modelID) {
    return modelID == SBrindlemarkApp::cProjectDocument ||
           modelID == SBrindlemarkApp::cContainerDocument;
}

bool HasFormatTool() {
    return GetResource(SBrindlemarkApp::kFormatToolType, SBrindlemarkApp::kFormatToolID) != nullptr;
}

// The value as an unsigned long; a value that is none throws the coercion's error.
UInt32 UnsignedValue(const AEDesc& value) {
    StAEDescriptor coerced;
    LException::ThrowIfOSErr(AECoerceDesc(&value, typeUInt32, &coerced));
    UInt32 number = 0;
    if (AEGetDescDataSize(&coerced.Get()) != Size(sizeof number))
        LException::Throw(errAECoercionFail);
    LException::ThrowIfOSErr(AEGetDescData(&coerced.Get(), &number, sizeof number));
    return number;
}

void PutUnsigned(UInt32 number, AEDesc& out) {
    LException::ThrowIfOSErr(AECreateDesc(typeUInt32, &number, sizeof number, &out));
}

// The new format version from a set-property value: only with the format tool among the
// resources, and only within the versions the writers know.
UInt16 FormatVersion(const AEDesc& value, UInt32 lowest, UInt32 highest) {
    if (!HasFormatTool()) LException::Throw(errAENoSuchObject);
    const UInt32 version = UnsignedValue(value);
    if (version < lowest || version > highest)
        LException::Throw(SBrindlemarkApp::kAEValueOutOfRange);
    return UInt16(version);
}

// The recent documents, oldest first, as file specifications; entries whose file is not found
// are left out.
void GetRecentDocuments(AEDesc& out) {
    LException::ThrowIfOSErr(AECreateList(nullptr, 0, false, &out));
    const SSavedRecentDocMenu* menu = SSavedRecentDocMenu::TheRecentMenu();
    if (menu == nullptr) return;
    for (SInt16 item = 1;; ++item) {
        FSSpec file{};
        const OSErr err = menu->GetSelectedFSSpec(item, file);
        if (err == -1) break;
        if (err != noErr) continue;
        LException::ThrowIfOSErr(AEPutPtr(&out, 0, typeFSS, &file, sizeof file));
    }
}

// Registers each file of the list as a recent document; an item that is no file throws the
// coercion's error, after the items before it.
void SetRecentDocuments(const AEDesc& value) {
    StAEDescriptor list;
    LException::ThrowIfOSErr(AECoerceDesc(&value, typeAEList, &list));
    SInt32 count = 0;
    LException::ThrowIfOSErr(AECountItems(&list.Get(), &count));
    SSavedRecentDocMenu* menu = SSavedRecentDocMenu::TheRecentMenu();
    for (SInt32 index = 1; index <= count; ++index) {
        FSSpec file = NthFileSpecOfList(list.Get(), index);
        if (menu != nullptr) menu->RegisterFile(file);
    }
}

} // namespace

LSingleDoc* SBrindlemarkApp::FindSingleDocFromWindow(LWindow* window) {
    if (window == nullptr) return nullptr;
    const TArray<LDocument*>& documents = LDocument::GetDocumentList();
    for (ArrayIndexT i = 1; i <= ArrayIndexT(documents.GetCount()); ++i)
        if (auto* single = dynamic_cast<LSingleDoc*>(documents[i]))
            if (single->GetWindow() == window) return single;
    return nullptr;
}

void SBrindlemarkApp::GetSingleDocByPosition(DescType modelID, SInt32 position, AEDesc& outToken) {
    LSingleDoc* found = nullptr;
    VisitDocWindows(modelID, [&](LSingleDoc& document, SInt32 at) {
        if (at != position) return false;
        found = &document;
        return true;
    });
    if (found == nullptr) LException::Throw(errAENoSuchObject);
    PutInToken(found, outToken);
}

SInt32 SBrindlemarkApp::GetPositionOfSingleDoc(DescType modelID, const LModelObject* model) {
    SInt32 found = 0;
    VisitDocWindows(modelID, [&](LSingleDoc& document, SInt32 at) {
        if (static_cast<const LModelObject*>(&document) != model) return false;
        found = at;
        return true;
    });
    if (found == 0) LException::Throw(errAENoSuchObject);
    return found;
}

SInt32 SBrindlemarkApp::CountSubModels(DescType modelID) const {
    if (modelID != cContainerDocument) return LDocApplication::CountSubModels(modelID);
    return SInt32(SVexResDocument::GetVexResDocumentList().size());
}

void SBrindlemarkApp::GetSubModelByName(DescType modelID, ConstStr255Param name,
                                        AEDesc& outToken) const {
    if (modelID != cContainerDocument)
        return LDocApplication::GetSubModelByName(modelID, name, outToken);
    SVexResDocument* document = SVexResDocument::FindNamedVexResDocument(name);
    if (document == nullptr) LException::Throw(errAENoSuchObject);
    PutInToken(document, outToken);
}

void SBrindlemarkApp::GetSubModelByPosition(DescType modelID, SInt32 position,
                                            AEDesc& outToken) const {
    if (!IsDocumentClass(modelID))
        return LDocApplication::GetSubModelByPosition(modelID, position, outToken);
    GetSingleDocByPosition(modelID, position, outToken);
}

SInt32 SBrindlemarkApp::GetPositionOfSubModel(DescType modelID,
                                              const LModelObject* subModel) const {
    if (!IsDocumentClass(modelID)) return LDocApplication::GetPositionOfSubModel(modelID, subModel);
    return GetPositionOfSingleDoc(modelID, subModel);
}

void SBrindlemarkApp::GetAEProperty(DescType property, const AEDesc& requestedType,
                                    AEDesc& outPropertyDesc) const {
    switch (property) {
    case pContainerFormat:
        PutUnsigned(gVexResFormat, outPropertyDesc);
        break;
    case pSiteFormat:
        PutUnsigned(SSiteFormatter::sFormatVersion, outPropertyDesc);
        break;
    case pRecentDocuments:
        GetRecentDocuments(outPropertyDesc);
        break;
    default:
        LDocApplication::GetAEProperty(property, requestedType, outPropertyDesc);
    }
}

void SBrindlemarkApp::SetAEProperty(DescType property, const AEDesc& value, AEDesc& outAEReply) {
    switch (property) {
    case pContainerFormat:
        gVexResFormat = FormatVersion(value, 3, 5);
        break;
    case pSiteFormat:
        SSiteFormatter::sFormatVersion = FormatVersion(value, 257, 259);
        break;
    case pRecentDocuments:
        SetRecentDocuments(value);
        break;
    default:
        LDocApplication::SetAEProperty(property, value, outAEReply);
    }
}

bool SBrindlemarkApp::AEPropertyExists(DescType property) const {
    switch (property) {
    case pRecentDocuments:
    case pContainerFormat:
    case pSiteFormat:
    case SPreferencesModelObject::pPreferences:
        return true;
    default:
        return LDocApplication::AEPropertyExists(property);
    }
}
