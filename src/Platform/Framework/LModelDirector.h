#pragma once
// The model director: receives every Apple event that has no handler of its own, finds the
// model object its direct object names and lets that object handle the event under its number
// in the event table (UAppleEventsMgr). An event whose direct object is not an object
// specifier goes to the default model. When the specifier names several objects, each handles
// the event and the results are given as a list. Lazy objects are deleted after each event
// (after the outermost one, when events are sent while another is handled).
//
// Specifiers are resolved from the application down: by position (1-based, negative from the
// end, or the ordinals first, middle, last, any and every), by name, by unique id, by range
// (two specifiers within the same container) and by property. A failure throws LException
// with the Apple Event Manager's result, which is then the event's result.

#include "Platform/AppleEvents/AppleEvents.h"

class LModelObject;

class LModelDirector {
public:
    // Installs the director for every event; the model becomes the default model.
    explicit LModelDirector(LModelObject* defaultModel);
    LModelDirector(const LModelDirector&) = delete;
    LModelDirector& operator=(const LModelDirector&) = delete;
    virtual ~LModelDirector();

    static LModelDirector* GetModelDirector() { return sModelDirector; }

    // The token of the object (or the list of tokens of the objects) the specifier names. A
    // null specifier names the default model.
    static void Resolve(const AEDesc& specifier, AEDesc& outToken);

    virtual OSErr HandleAppleEvent(const AppleEvent& event, AppleEvent& reply);

private:
    static LModelDirector* sModelDirector;
};
