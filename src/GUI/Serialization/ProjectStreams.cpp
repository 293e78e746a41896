/*
 * Turns a project type into the reader or writer object that fits it. FamilyOf first reduces the
 * type's class to a family, and each of the four Make functions then switches on that family alone
 * and creates the object on the caller's stream. The switches don't list the same cases: a family
 * without a case of its own falls to the sign classes, which makes those the common fallback.
 */
#include "GUI/Serialization/ProjectStreams.h"

#include "GUI/Serialization/SCalendarDocFormatter.h"
#include "GUI/Serialization/SCalendarDocParser.h"
#include "GUI/Serialization/SCalendarLayoutFormatter.h"
#include "GUI/Serialization/SCalendarLayoutParser.h"
#include "GUI/Serialization/SCardLayoutParser.h"
#include "GUI/Serialization/SEnvelopeLayoutParser.h"
#include "GUI/Serialization/SGreetingDocFormatter.h"
#include "GUI/Serialization/SGreetingDocParser.h"
#include "GUI/Serialization/SLabelDocFormatter.h"
#include "GUI/Serialization/SLabelDocParser.h"
#include "GUI/Serialization/SLabelLayoutFormatter.h"
#include "GUI/Serialization/SLabelLayoutParser.h"
#include "GUI/Serialization/SSignDocFormatter.h"
#include "GUI/Serialization/SSignDocParser.h"
#include "GUI/Serialization/SSignLayoutFormatter.h"
#include "GUI/Serialization/SSignLayoutParser.h"

#include "GUI/Sites/SCalendarModelType.h"
#include "GUI/Sites/SEnvelopeModelType.h"
#include "GUI/Sites/SGreetingModelType.h"
#include "GUI/Sites/SLabelModelType.h"

namespace ProjectStreams {

namespace {

// A new family needs its enumerator, a test in FamilyOf and a case in each switch where the sign
// classes don't suit it; without the case, default picks them without any error.
enum class Family { Sign, Envelope, Label, Calendar, Greeting };

// Envelopes and calendars are signs of their own class, so they are asked first.
Family FamilyOf(const SModelType& type) {
    // A cast to a pointer gives null on a mismatch instead of throwing, and it also matches
    // classes derived from the one named, so a subclass stays in its parent's family.
    if (dynamic_cast<const SCalendarModelType*>(&type) != nullptr) return Family::Calendar;
    if (dynamic_cast<const SEnvelopeModelType*>(&type) != nullptr) return Family::Envelope;
    if (dynamic_cast<const SLabelModelType*>(&type) != nullptr) return Family::Label;
    if (dynamic_cast<const SGreetingModelType*>(&type) != nullptr) return Family::Greeting;
    return Family::Sign;
}

} // namespace

HORef<SDocParser> MakeDocParser(const SModelType& type, std::istream& in) {
    switch (FamilyOf(type)) {
    case Family::Label:
        return new SLabelDocParser(in);
    case Family::Calendar:
        return new SCalendarDocParser(in);
    case Family::Greeting:
        return new SGreetingDocParser(in);
    // Envelope lands here along with Sign: envelope projects are read as sign projects, and only
    // their layouts have a parser of their own.
    default:
        return new SSignDocParser(in);
    }
}

HORef<SDocFormatter> MakeDocFormatter(const SModelType& type, std::ostream& out, const char* name) {
    switch (FamilyOf(type)) {
    case Family::Label:
        return new SLabelDocFormatter(out, name);
    case Family::Calendar:
        return new SCalendarDocFormatter(out, name);
    case Family::Greeting:
        return new SGreetingDocFormatter(out, name);
    default:
        return new SSignDocFormatter(out, name);
    }
}

HORef<SDocParser> MakeLayoutParser(const SModelType& type, std::istream& in, const char* name) {
    switch (FamilyOf(type)) {
    case Family::Envelope:
        return new SEnvelopeLayoutParser(in, name);
    case Family::Label:
        return new SLabelLayoutParser(in, name);
    case Family::Calendar:
        return new SCalendarLayoutParser(in, name);
    case Family::Greeting:
        return new SCardLayoutParser(in, name);
    default:
        return new SSignLayoutParser(in, name);
    }
}

HORef<SDocFormatter> MakeLayoutFormatter(const SModelType& type, std::ostream& out,
                                         const char* name) {
    switch (FamilyOf(type)) {
    case Family::Label:
        return new SLabelLayoutFormatter(out, name);
    case Family::Calendar:
        return new SCalendarLayoutFormatter(out, name);
    // Sign, Envelope and Greeting layouts are all written by the sign formatter, although
    // MakeLayoutParser gives the last two their own parsers. A change to what the sign formatter
    // writes therefore concerns three parsers.
    default:
        return new SSignLayoutFormatter(out, name);
    }
}

} // namespace ProjectStreams
