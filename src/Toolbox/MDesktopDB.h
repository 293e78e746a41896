#pragma once
// A volume's desktop database: its icons, applications and comments.

#include "Platform/Icons/DesktopDatabase.h"

class MDesktopDB {
public:
    // The database of the volume (by reference number or name); throws LException with the
    // Desktop Manager's result when the volume has none. The forms with a flag give it the low
    // byte of the reply's tag.
    explicit MDesktopDB(SInt16 vRefNum);
    explicit MDesktopDB(ConstStr255Param volumeName);
    MDesktopDB(unsigned char& flag, SInt16 vRefNum);
    MDesktopDB(unsigned char& flag, ConstStr255Param volumeName);

    void CloseDown();
    static void Delete(SInt16 vRefNum);
    void Flush();
    void Reset();

    void AddIcon(const void* data, SInt32 size, SInt16 iconType, UInt32 fileType, UInt32 creator);
    // size: the bytes asked for in, the bytes given out.
    void GetIcon(void* buffer, SInt32& size, SInt16 iconType, UInt32 fileType, UInt32 creator);
    // The index'th icon of the creator: its size, type and file type; index + 1, or 0 when there
    // is no such icon.
    SInt16 GetIconInfo(SInt32& size, SInt16& iconType, UInt32& fileType, SInt16 index,
                       UInt32 creator);

    void AddAPPL(const FSSpec& application, UInt32 creator);
    void RemoveAPPL(const FSSpec& application, UInt32 creator);
    // The index'th application of the creator into the specification (its name and folder);
    // index + 1, or -1 when there is none. Never throws.
    SInt16 GetAPPL(FSSpec& application, UInt32 creator, SInt16 index);

    void SetComment(ConstStr255Param comment, const FSSpec& file);
    void RemoveComment(const FSSpec& file);
    // Into a length-byte buffer of 256 bytes.
    void GetComment(unsigned char* comment, const FSSpec& file);

    operator SInt16() const { return m_refNum; }

    static void CheckOSErr(OSErr err);

private:
    void Open(unsigned char* flag, SInt16 vRefNum, ConstStr255Param volumeName);
    // A zeroed block for the database, and one naming a file (and a creator).
    DTPBRec Block() const;
    DTPBRec FileBlock(const FSSpec& file, UInt32 creator) const;

    SInt16 m_refNum = 0;
};
