#pragma once
// The class registrar: the classes that layouts may name, each under its four-character class
// id, with the function that makes an object of the class from its layout data. Registering
// an id again replaces the earlier class. TRegistrar<T> registers a class.
//
// A layout class is an attachable (a commander or a pane) or an attachment; the made object
// is handed back through those bases, so whoever reads a layout can attach and own it.

#include "Platform/Framework/FrameworkTypes.h"

class LAttachable;
class LAttachment;
class LCommander;
class LStream;

// An object made from a layout: its bases as the framework sees them (null where the class
// has no such base), how to finish its creation and how to delete it.
struct SLayoutObject {
    void* object = nullptr;
    LAttachable* attachable = nullptr;
    LAttachment* attachment = nullptr;
    LCommander* commander = nullptr;
    void (*finishCreate)(void* object) = nullptr; // null when the class has no FinishCreate
    void (*destroy)(void* object) = nullptr;
};

using ClassCreatorFunc = SLayoutObject (*)(LStream* stream);

class URegistrar {
public:
    static void RegisterClass(ClassIDT classID, ClassCreatorFunc creator);
    static bool ClassIsRegistered(ClassIDT classID);
    // Makes an object of the class from the stream; LException(err_UnknownClass) for an id
    // that is not registered.
    static SLayoutObject CreateObject(ClassIDT classID, LStream* stream);
    // Forgets every class (at the end of the program).
    static void DisposeClassTable();
};
