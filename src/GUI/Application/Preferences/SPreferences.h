#pragma once
// The application's preferences record: resource 'BMpf' 1000 of the preferences file. The
// values live in the classes that use them (the defaults of new projects in the project model,
// the printing switches in the print registry, the default font in the font registry, ...);
// the record only carries them across launches.
//
// The record, big-endian, a string being a length byte and its characters: version (written
// 14), a zero byte, card type, month (0 to 11), year, play sounds; from version 2 a zero byte;
// from 3 units, EPS preview, default font name, signature, new project at start-up; from 4 a
// reserved byte; from 5 the default project type's file type; from 6 never warn about reverse
// printing; from 7 the size of the default colour profile's identifier and its bytes; from 8
// to 13 never warn about multiple pages, reduced colour, alternate printing, the printer's
// margins, banded printing and the canvas's backing store. A reader takes the fields the
// stored version has, and never more than these, so a later version's record reads too.
//
// Every value is handed to its owner as soon as it is read, so a record cut short keeps what
// came before the cut. Values whose owners are not part of the program yet are kept as read and
// written back unchanged, so that nothing a user saved is lost.
//
// The colour profile's identifier names the default profile of new projects: with colour
// management, the installed profile it names, else (none installed matches, or the bytes are
// no identifier) the system profile; without colour management the identifier is skipped and
// the default profile stays. A save writes the identifier of the default profile.

#include "Platform/Core/MacTypes.h"

#include <cstddef>
#include <string>
#include <vector>

class SPreferences {
public:
    static constexpr ResType sResType = FourCC("BMpf");
    static constexpr SInt16 kPreferencesID = 1000;
    static constexpr SInt16 kRecordVersion = 14;

    // Registers itself as ThePreferences() and sets the start-up defaults that depend on the
    // date (month and year of new calendars), the bundle or the system (units of new
    // documents) and the user (the signature).
    SPreferences(SInt16 resID, SInt16 resFile);
    virtual ~SPreferences();
    SPreferences(const SPreferences&) = delete;
    SPreferences& operator=(const SPreferences&) = delete;

    static SPreferences* ThePreferences() { return sPreferences; }

    // Reads the record from the preferences file (or, failing that, the files opened before
    // it) and hands each value to its owner. No record, or a version of 0 or less, leaves the
    // defaults; any failure is written to the error log. Never throws.
    void Restore();
    // Writes the whole record (version 14) into the preferences file. Nothing is written
    // before Restore() has run, so a start-up that ends early never replaces the user's stored
    // preferences with defaults. Resource and memory failures reach the caller.
    void Save();
    bool WasRestored() const { return mRestored; }

    // The fields of the record's bytes, applied one by one as far as the stored version goes.
    // A version of 0 or less applies nothing. A record shorter than its version says throws
    // LException(eofErr) after applying what came before the cut; a negative profile size
    // throws LException(paramErr).
    void ApplyRecord(const UInt8* bytes, std::size_t size);
    // The record that Save() writes.
    std::vector<UInt8> BuildRecord() const;

    // The units that the application's bundle names: 0 inches, 1 metric, -1 none.
    static SInt8 UnitsFromPlist();

    // Brings the signature fields of every open project's text sites up to date after the
    // signature changed: sites on the face shown are drawn again, the others take the new
    // text when they are next drawn.
    static void RefreshSignature();

    // The values kept for owners that do not hold them yet, as read (or their defaults).
    struct KeptValues {
        UInt8 playSounds = 0;
        UInt8 newOnStartup = 1;
        // Used only while no font registry or no project-type registry exists.
        std::string defaultFontName;
        OSType defaultProjectType = 0;
    };
    const KeptValues& Kept() const { return mKept; }
    KeptValues& Kept() { return mKept; }

private:
    SInt16 mResID;
    SInt16 mResFile;
    bool mRestored = false;
    KeptValues mKept;

    static SPreferences* sPreferences;
};
