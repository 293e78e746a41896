// The container document in the object model: its properties, new entries made by the create
// event, the import event and the save event.

#include "GUI/Serialization/VexResDocument/SVexResDocument.h"

#include "GUI/Serialization/ColumnView/SModelObjectColumnView.h"
#include "GUI/Serialization/VexResDocument/ExtractInsertLocation.h"
#include "GUI/Serialization/VexResDocument/SVexResourceModelObject.h"

#include "Toolbox/MFileSpec.h"
#include "Toolbox/MFolderIterator.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/AEFileSpecs.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UAppleEventsMgr.h"

namespace {

// The two layout types stand in for each other: a document whose mFileType is either one imports
// files of both, as DoAEImportFile tests the document and the file with this same function.
bool IsLayoutType(OSType type) {
    return type == SVexResDocument::kLayoutType || type == SVexResDocument::kLayoutSetType;
}

// The entry object an object specifier names among the document's entries, or null.
LModelObject* EntryNamedBy(const SVexResDocument& document, const AEDesc& specifier) {
    // Resolving alone is not enough, because a specifier can lead to an object of another
    // container. A specifier that yields no object, or one that is not a sub model of this
    // document, ends in errAENoSuchObject, so a caller that gets a pointer back needs no null
    // test.
    StAEDescriptor token;
    LModelDirector::Resolve(specifier, token);
    LModelObject* object = LModelObject::GetModelFromToken(token);
    if (object == nullptr || !document.HasSubModel(object)) LException::Throw(errAENoSuchObject);
    return object;
}

} // namespace

void SVexResDocument::HandleAppleEvent(const AppleEvent& event, AppleEvent& reply,
                                       AEDesc& outResult, SInt32 eventNumber) {
    if (eventNumber == ae_Import) {
        HandleImport(event, reply, outResult);
        return;
    }
    // Both save parameters are optional. When one is absent or cannot be coerced, its local is put
    // back to its starting value, in case the failed call wrote part of it, and DoAESave gets an
    // empty file specification or the type '****' instead of an error.
    if (eventNumber == ae_Save) {
        FSSpec file{};
        DescType type = 0;
        Size size = 0;
        if (AEGetParamPtr(&event, keyFiles, typeFSS, &type, &file, sizeof file, &size) != noErr)
            file = FSSpec{};
        OSType fileType = FourCC("****");
        if (AEGetParamPtr(&event, keyFileType, typeType, &type, &fileType, sizeof fileType,
                          &size) != noErr)
            fileType = FourCC("****");
        DoAESave(file, fileType);
        return;
    }
    LSingleDoc::HandleAppleEvent(event, reply, outResult, eventNumber);
}

void SVexResDocument::GetAEProperty(DescType property, const AEDesc& requestedType,
                                    AEDesc& outPropertyDesc) const {
    switch (property) {
    case pFileType:
        LException::ThrowIfOSErr(
            AECreateDesc(typeEnumerated, &mFileType, sizeof mFileType, &outPropertyDesc));
        break;
    // The list follows the table's row order, counted from 1, and is empty when nothing is
    // selected. Rows that have no model object are left out. Index 0 in AEPutDesc appends to the
    // list.
    case pSelection: {
        LException::ThrowIfOSErr(AECreateList(nullptr, 0, false, &outPropertyDesc));
        TableIndexT rows = 0, cols = 0;
        mListView->GetTableSize(rows, cols);
        for (TableIndexT row = 1; row <= rows; ++row) {
            if (!mListView->CellIsSelected({row, 1})) continue;
            LModelObject* entry = mListView->CellToModel({row, 1});
            if (entry == nullptr) continue;
            StAEDescriptor specifier;
            entry->MakeSpecifier(specifier);
            LException::ThrowIfOSErr(AEPutDesc(&outPropertyDesc, 0, &specifier));
        }
        break;
    }
    case pName: {
        Str255 title;
        GetDescriptor(title);
        // A Str255 keeps its length in byte 0, so the text starts at title + 1 and needs no
        // terminator.
        LException::ThrowIfOSErr(AECreateDesc(typeChar, title + 1, title[0], &outPropertyDesc));
        break;
    }
    default:
        LSingleDoc::GetAEProperty(property, requestedType, outPropertyDesc);
    }
}

void SVexResDocument::SetAEProperty(DescType property, const AEDesc& value, AEDesc& outAEReply) {
    switch (property) {
    case pFileType: {
        StAEDescriptor coerced;
        LException::ThrowIfOSErr(AECoerceDesc(&value, typeEnumerated, &coerced));
        OSType type = 0;
        // The size is checked before the copy so that exactly four bytes fill `type`. mFileType is
        // assigned last, so a value that fails to coerce leaves the old type in place.
        if (AEGetDescDataSize(&coerced.Get()) != Size(sizeof type))
            LException::Throw(errAECoercionFail);
        LException::ThrowIfOSErr(AEGetDescData(&coerced.Get(), &type, sizeof type));
        mFileType = type;
        break;
    }
    case pSelection: {
        StAEDescriptor list;
        // Coercing to a list lets a single specifier work as a list of one. An empty list clears
        // the selection.
        LException::ThrowIfOSErr(AECoerceDesc(&value, typeAEList, &list));
        SInt32 count = 0;
        LException::ThrowIfOSErr(AECountItems(&list.Get(), &count));
        // Every specifier is resolved before the selection changes.
        std::vector<STableCell> cells;
        for (SInt32 index = 1; index <= count; ++index) {
            StAEDescriptor specifier;
            AEKeyword keyword = 0;
            LException::ThrowIfOSErr(
                AEGetNthDesc(&list.Get(), index, typeWildCard, &keyword, &specifier));
            STableCell cell;
            // An entry without a cell in the table is passed over silently, while a specifier that
            // does not resolve throws and leaves the old selection standing.
            if (mListView->ModelToCell(EntryNamedBy(*this, specifier.Get()), cell))
                cells.push_back(cell);
        }
        mListView->UnselectAllCells();
        for (const STableCell& cell : cells)
            mListView->SelectCell(cell);
        break;
    }
    default:
        LSingleDoc::SetAEProperty(property, value, outAEReply);
    }
}

bool SVexResDocument::AEPropertyExists(DescType property) const {
    // Keep this in step with the cases of GetAEProperty: a property added there but not here would
    // be reported as missing.
    return property == pFileType || property == pSelection || property == pName ||
           LSingleDoc::AEPropertyExists(property);
}

StringPtr SVexResDocument::GetModelName(Str255 outName) const {
    return GetDescriptor(outName);
}

// Makes an entry, fills it from the event's optional parameters and only then places it. Element
// classes other than the entry class go to LSingleDoc.
LModelObject* SVexResDocument::HandleCreateElementEvent(DescType elemClass, DescType insertPosition,
                                                        LModelObject* target,
                                                        const AppleEvent& event,
                                                        AppleEvent& reply) {
    if (elemClass != SVexResourceModelObject::cVexResource)
        return LSingleDoc::HandleCreateElementEvent(elemClass, insertPosition, target, event,
                                                    reply);
    // Read before MakeEntry, so that the catch block can restore the mark as it was before this
    // event did anything.
    const Boolean wasModified = mIsModified;
    SVexResourceModelObject* entry = MakeEntry(nullptr);
    // A property that cannot be set takes the new entry away again: it was never shown, and
    // the document is as it was.
    try {
        StAEDescriptor data;
        // The direct data is applied before the property record, so a 'VxRd' in the record wins
        // over the data parameter. Leaving out either parameter is no error, and with neither the
        // entry stays empty.
        if (AEGetParamDesc(&event, keyData, typeWildCard, &data) == noErr) {
            StAEDescriptor ignored;
            entry->SetAEProperty(SVexResourceModelObject::pVexResData, data, ignored);
        }
        StAEDescriptor properties;
        if (AEGetParamDesc(&event, keyProperties, typeAERecord, &properties) == noErr) {
            SInt32 count = 0;
            LException::ThrowIfOSErr(AECountItems(&properties.Get(), &count));
            for (SInt32 index = 1; index <= count; ++index) {
                StAEDescriptor item, ignored;
                AEKeyword keyword = 0;
                LException::ThrowIfOSErr(
                    AEGetNthDesc(&properties.Get(), index, typeWildCard, &keyword, &item));
                // The record's keywords serve directly as property codes. One that the entry does
                // not know falls through to LModelObject.
                entry->SetAEProperty(keyword, item, ignored);
            }
        }
    } catch (...) {
        delete entry;
        SetModified(wasModified);
        throw;
    }
    SetModified(true);
    // The target is deleted only if it belongs to this document. The test against `entry` keeps
    // the new entry from being deleted as its own predecessor.
    const bool replacing =
        insertPosition == kAEReplace && target != nullptr && target != entry && HasSubModel(target);
    PlaceEntry(entry, insertPosition, target);
    // The target stays in the document until the new entry has been placed with reference to it.
    // It is taken out of the document before it is deleted, so the document is not left listing a
    // dead object.
    if (replacing) {
        RemoveSubModel(target);
        delete target;
    }
    return entry;
}

void SVexResDocument::HandleImport(const AppleEvent& event, AppleEvent&, AEDesc&) {
    DescType position = kAEBeginning;
    LModelObject* target = nullptr;
    ExtractInsertLocation(event, position, target);
    StAEDescriptor files;
    // Unlike the save event, an import must name its files: a missing parameter throws. One file
    // alone is coerced to a list of one.
    LException::ThrowIfOSErr(AEGetParamDesc(&event, keyFiles, typeAEList, &files));
    SInt32 count = 0;
    LException::ThrowIfOSErr(AECountItems(&files.Get(), &count));
    for (SInt32 index = 1; index <= count; ++index) {
        FSSpec file = NthFileSpecOfList(files.Get(), index);
        // Passing false for `recurse` means that a folder named in the event gives up the files
        // directly inside it, but not those of its subfolders.
        DoAEImportFile(file, position, target, false);
    }
}

void SVexResDocument::DoAEImportFile(const FSSpec& file, DescType position, LModelObject* target,
                                     Boolean recurse) {
    const MFileSpec spec(file);
    if (spec.IsFolder()) {
        DoAEImportDirectory(file, position, target, recurse);
        return;
    }
    FInfo info{};
    spec.GetFinderInfo(info);
    // A file of an unsuitable type is skipped without an error, so a folder of mixed files can be
    // imported. For example, a kLayoutSetType document takes a kLayoutType file but not a
    // kGraphicsType one, which only a kGraphicsType document takes.
    const bool taken = IsLayoutType(info.fdType)      ? IsLayoutType(mFileType)
                       : info.fdType == kGraphicsType ? mFileType == kGraphicsType
                                                      : false;
    if (taken) DoAEImportVexResFile(file, position, target);
}

void SVexResDocument::DoAEImportDirectory(const FSSpec& folder, DescType position,
                                          LModelObject* target, Boolean recurse) {
    const MFileSpec spec(folder);
    MFolderIterator end(spec.Volume(), spec.GetDirID());
    // The iterator starts equal to `end` and is advanced before the first comparison, so an empty
    // folder never enters the body.
    for (MFolderIterator item = end; ++item != end;) {
        // The check has to be made here, because DoAEImportFile opens any folder it is given,
        // whatever `recurse` says. Without it, a plain import would descend through every level.
        if (item.IsFolder() && !recurse) continue;
        const FSSpec inside = MFileSpec(item.Name(), item.Directory(), item.Volume());
        DoAEImportFile(inside, position, target, recurse);
    }
}

void SVexResDocument::DoAEImportVexResFile(const FSSpec& file, DescType position,
                                           LModelObject* target) {
    // The whole file is read before the first entry is made, so a file that cannot be read adds
    // nothing to the document. ReadEntries reports failure by throwing a bare UInt16, which is
    // turned into an LException here.
    std::vector<HORef<SVexResourceModelData>> entries;
    try {
        entries = ReadEntries(file);
    } catch (UInt16 code) {
        // The event answers with the reader's failure.
        LException::Throw(code);
    }
    const bool replacing = position == kAEReplace && target != nullptr && HasSubModel(target);
    for (const HORef<SVexResourceModelData>& data : entries) {
        SVexResourceModelObject* entry = MakeEntry(data);
        SetModified(true);
        PlaceEntry(entry, position, target);
    }
    // The target goes only after all of the file's entries are placed, since each of them is
    // positioned with reference to it.
    if (replacing) {
        RemoveSubModel(target);
        delete target;
    }
}
