#pragma once
// Object specifiers: records that name objects of a program for Apple events. A specifier
// holds the class of the objects wanted, the specifier of their container (the null
// descriptor for the application itself), a key form and the key data; a range is a record of
// two specifiers. The application framework resolves them (Platform/Framework/LModelDirector.h).

#include "Platform/AppleEvents/AEDataModel.h"

enum : OSErr {
    errAENoSuchObject = -1728,
    errAEUnknownObjectType = -1731,
    errAEBadKeyForm = -10002,
    errAENotModifiable = -10003,
    errAENotAnElement = -10008,
};

enum : DescType {
    typeObjectSpecifier = FourCC("obj "),
    typeRangeDescriptor = FourCC("rang"),
    typeAbsoluteOrdinal = FourCC("abso"),
    typeCurrentContainer = FourCC("ccnt"),
    typeObjectBeingExamined = FourCC("exmn"),
    cProperty = FourCC("prop"),
    cApplication = FourCC("capp"),
    cDocument = FourCC("docu"),
};

enum : AEKeyword {
    keyAEDesiredClass = FourCC("want"),
    keyAEContainer = FourCC("from"),
    keyAEKeyForm = FourCC("form"),
    keyAEKeyData = FourCC("seld"),
    keyAERangeStart = FourCC("star"),
    keyAERangeStop = FourCC("stop"),
    keyAEData = FourCC("data"),
    keyAERequestedType = FourCC("rtyp"),
    keyAEObjectClass = FourCC("kocl"),
    keyAEInsertHere = FourCC("insh"),
    keyAEPropData = FourCC("prdt"),
    // The object and the position of an insertion location.
    keyAEObject = FourCC("kobj"),
    keyAEPosition = FourCC("kpos"),
};

// Insertion locations: a record of the object and a position relative to it.
enum : DescType {
    typeInsertionLoc = FourCC("insl"),
    kAEBeginning = FourCC("bgng"),
    kAEEnd = FourCC("end "),
    kAEBefore = FourCC("befo"),
    kAEAfter = FourCC("afte"),
    kAEReplace = FourCC("rplc"),
};

// Key forms (values of keyAEKeyForm, type 'enum').
enum : DescType {
    formAbsolutePosition = FourCC("indx"),
    formRelativePosition = FourCC("rele"),
    formTest = FourCC("test"),
    formRange = FourCC("rang"),
    formPropertyID = FourCC("prop"),
    formName = FourCC("name"),
    formUniqueID = FourCC("ID  "),
};

// Absolute ordinals (key data of type 'abso' for formAbsolutePosition).
enum : DescType {
    kAEFirst = FourCC("firs"),
    kAELast = FourCC("last"),
    kAEMiddle = FourCC("midd"),
    kAEAny = FourCC("any "),
    kAEAll = FourCC("all "),
};

// Common properties.
enum : DescType {
    pClass = FourCC("pcls"),
    pContainer = FourCC("pcnt"),
    pName = FourCC("pnam"),
};

// With disposeInputs, the container and key data (or the range's ends) are disposed of, also
// when the call fails.
OSErr CreateObjSpecifier(DescType desiredClass, AEDesc* theContainer, DescType keyForm,
                         AEDesc* keyData, Boolean disposeInputs, AEDesc* objSpecifier);
OSErr CreateOffsetDescriptor(SInt32 theOffset, AEDesc* theDescriptor);
OSErr CreateRangeDescriptor(AEDesc* rangeStart, AEDesc* rangeStop, Boolean disposeInputs,
                            AEDesc* theDescriptor);
