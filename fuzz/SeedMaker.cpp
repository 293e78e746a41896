// Writes the first inputs of the fuzz targets that have no files of the project to start from,
// with the project's own writers: sidecars, small resource forks, alias records, descriptors,
// number formats, stream records, text, drawing paths. tools/fuzz.sh runs it before fuzzing;
// the fuzzer's minimised corpus is what is kept.
//
//     fuzz_seeds RESOURCE_FILE OUTPUT_FOLDER [LAYOUT_FILE...]
//
// The layouts, link lists and event tables of the layout files (compiled resource files) seed
// the layout target, each behind the byte that chooses its reader.

#include "Drawlib/d_placement_map.h"
#include "Drawlib/d_shape.h"
#include "Drawlib/d_types.h"
#include "GUI/GlobalMemory/SNewHGlobal.h"
#include "GUI/MacVantrel/SBitmapHeader.h"
#include "GUI/Serialization/ProjectStreams.h"
#include "GUI/Serialization/SClipboardSiteFormatter.h"
#include "GUI/Serialization/SSiteFormatter.h"
#include "GUI/Serialization/SVexResFormatter.h"
#include "GUI/Serialization/svr_Thumbnail.h"
#include "GUI/Sites/DocumentFormats.h"
#include "GUI/Sites/HandleStream.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/QLName.h"
#include "GUI/Sites/ResourceFormats.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Sites/SiteFormats.h"
#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Files/Aliases.h"
#include "Platform/Files/AppleDouble.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Printing/PMCore.h"
#include "Platform/Quartz/CGBitmapContext.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "RecordStreamKinds.h"
#include "Toolbox/HostFields.h"
#include "Toolbox/MAEList.h"
#include "rescompile/ResourceKinds.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Root of the output. main sets it from its second argument before the first Write; each target
// gets a folder of its own below it, and relative names here resolve against the current folder.
fs::path gOut;

// Creates the target's folder on demand, so no caller has to prepare one. An existing file is
// truncated, which lets a second run replace its seeds; it also means that two seeds of one target
// need different names, or the later one wins.
void Write(const std::string& target, const std::string& name, const void* data, size_t size) {
    fs::create_directories(gOut / target);
    std::ofstream out(gOut / target / name, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), std::streamsize(size));
}
// Passes the string's own length on, so NUL bytes inside a seed are written like any others.
void Write(const std::string& target, const std::string& name, const std::string& bytes) {
    Write(target, name, bytes.data(), bytes.size());
}
void Write(const std::string& target, const std::string& name, const std::vector<UInt8>& bytes) {
    Write(target, name, bytes.data(), bytes.size());
}

// Copies the object's memory as it lies, in the machine's byte order and with any padding between
// fields. It suits plain data only: a type that holds pointers would put addresses into the seed.
// Fields that must be big-endian go through WriteBE32, AppendBE16 and the like instead.
template <class T> std::string BytesOf(const T& value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// One length byte, then the text: "-77" becomes 3, '-', '7', '7'. The text may have at most 255
// bytes, since a longer one would get its length modulo 256 while all of its bytes still follow.
std::string Pascal(const std::string& text) {
    return std::string(1, char(text.size())) + text;
}

// Looks in the current resource file only and returns a copy, so the result outlives the CloseAll
// in main. A resource that is not there gives an empty vector, and the seed made from it is then
// an empty file or one with just its leading fields.
std::vector<UInt8> ResourceBytes(ResType type, SInt16 id) {
    Handle h = Get1Resource(type, id);
    if (h == nullptr || *h == nullptr) return {};
    return {*h, *h + GetHandleSize(h)};
}

// The error-text table: the code looked up (64 bits), then the table; the application's own
// with a listed and an unlisted code, and a small one cut inside its second record.
void ErrorTables(const std::vector<UInt8>& application) {
    const std::string table(application.begin(), application.end());
    // The code stands in the machine's byte order, while the table behind it keeps the big-endian
    // order of the resource.
    Write("ErrorTable", "listed", BytesOf(int64_t(-108)) + table);
    Write("ErrorTable", "unlisted", BytesOf(int64_t(4242)) + table);
    std::string small;
    // Each record is 8 bytes: the code in 32 bits, then two 16-bit words. For -34 the words are
    // 1060 and 3, for -108 they are 1060 and 1.
    for (SInt32 code : {-34, -108}) {
        UInt8 record[8];
        WriteBE32(record, UInt32(code));
        WriteBE16(record + 4, 1060);
        WriteBE16(record + 6, UInt16(code == -34 ? 3 : 1));
        small.append(reinterpret_cast<const char*>(record), sizeof record);
    }
    // Leaves 13 of 16 bytes: the first record whole, and of the second its code and one byte of
    // the next word. The code looked up, -34, is in the whole record, so a match comes before the
    // cut is reached.
    small.resize(small.size() - 3);
    Write("ErrorTable", "cut", BytesOf(int64_t(-34)) + small);
}

// Gives an empty fork and one with two named TEXT resources, 128 and 129. The second is built in
// memory and taken out with Serialize, without a file behind it.
void ResourceForks() {
    OSErr err = noErr;
    Write("ResourceFork", "empty", MacResources::EmptyForkBytes());
    // The save callback drops what it is given: the seed comes from Serialize below, so nothing
    // has to be kept when the fork is closed.
    const SInt16 ref = MacResources::NewFork(
        3, [](const std::vector<UInt8>&) { return noErr; }, &err);
    // Both are length-prefixed strings that fill 6 bytes: the first is a 5 and five letters, the
    // second a 4, four characters and the literal's closing NUL. That is why the fixed 6 below
    // stays inside both literals.
    const char* texts[] = {"\x05Hello", "\x04\x8E"
                                        "t\xE9"
                                        "!"};
    for (int i = 0; i < 2; ++i) {
        // AddResource makes the handle part of the resource map, which then owns it; disposing of
        // it here would leave the map with a dead handle. The same bytes serve as the resource's
        // data and as its name.
        Handle h = NewHandle(6);
        std::memcpy(*h, texts[i], 6);
        AddResource(h, FourCC("TEXT"), SInt16(128 + i), reinterpret_cast<const UInt8*>(texts[i]));
    }
    // The fork has to be serialised before CloseResFile, which releases the map and the handles in
    // it.
    Write("ResourceFork", "named", MacResources::Serialize(ref, &err));
    CloseResFile(ref);
}

// One document is serialised twice, first with Finder information alone and then with the fork
// added, so the second seed carries both entries.
void Sidecars(const std::vector<UInt8>& fork) {
    AppleDouble document;
    FInfo info{FourCC("QDoc"), FourCC("BMrk"), 0x0100, {10, 20}, 0};
    FXInfo extended{};
    document.SetFinderInfo(info, extended);
    std::vector<UInt8> bytes;
    std::string message;
    document.Serialize(bytes, message);
    Write("AppleDouble", "finder-info", bytes);
    document.SetResourceFork(fork);
    document.Serialize(bytes, message);
    Write("AppleDouble", "with-fork", bytes);
}

// Writes the alias record of a real file. When the file cannot be turned into an FSSpec, or the
// alias cannot be made, no seed is written and the run goes on.
void Aliases() {
    // The file has to exist before the calls below, because FSPathMakeRef makes references only to
    // items that are there.
    const fs::path file = fs::temp_directory_path() / "bm-fuzz-alias-seed";
    std::ofstream(file) << "seed";
    FSRef ref;
    FSSpec spec;
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(file.c_str()), &ref, nullptr) != noErr ||
        FSGetCatalogInfo(&ref, 0, nullptr, nullptr, &spec, nullptr) != noErr)
        return;
    AliasHandle alias = nullptr;
    if (NewAlias(nullptr, &spec, &alias) == noErr) {
        Write("Alias", "file", *alias, GetHandleSize(reinterpret_cast<Handle>(alias)));
        DisposeHandle(reinterpret_cast<Handle>(alias));
    }
}

// Each seed is a four-byte type code in the machine's byte order followed by the descriptor's
// data. The text seed holds a number in characters, so that a coercion from text to a number has
// something to work on.
void Descriptors() {
    const SInt32 number = 1234;
    Write("AEDescriptor", "long", BytesOf(typeSInt32) + BytesOf(number));
    Write("AEDescriptor", "text", BytesOf(typeChar) + "-42");
    Write("AEDescriptor", "double", BytesOf(typeIEEE64BitFloatingPoint) + BytesOf(2.5));
    // The whole structure is written, including the part of the name field behind "tmp", so the
    // data has the full size of an FSSpec.
    FSSpec spec{-1, 2, "\x03tmp"};
    Write("AEDescriptor", "file", BytesOf(typeFSS) + BytesOf(spec));
    Write("AEDescriptor", "type", BytesOf(typeType) + "QFld");
}

void NumberFormats(const std::vector<UInt8>& parts) {
    // The switch byte 0: the application's table, whose round trips are checked; the table's
    // bytes follow all the same, for the inputs that switch to them.
    const std::string table = std::string(1, '\0') + std::string(parts.begin(), parts.end());
    const double number = -1234.5;
    // After the table come a format as a Pascal string, a text to be read as a number, also a
    // Pascal string, a double in the machine's own form, and one more Pascal string. The seeds
    // below keep the same order.
    Write("NumberFormat", "grouped",
          table + Pascal("#,##0.00;-#,##0.00;'zero'") + Pascal("1,234.50") + BytesOf(number) +
              Pascal("-77"));
    Write("NumberFormat", "scientific",
          table + Pascal("0.###E+00") + Pascal("1.5E+03") + BytesOf(0.000125) + Pascal("2:"));
    Write("NumberFormat", "percent",
          table + Pascal("^^0%") + Pascal(" 45%") + BytesOf(0.5) + Pascal("+2147483647"));
}

// Writes the records back to back into one stream: capacity byte, name, graphic name, handle
// block. A reader has to take them in this order, as nothing in the stream marks where one ends.
void SiteRecords() {
    std::ostringstream out;
    // The value equals the size of the two buffers below.
    out << char(32); // the capacity byte
    // Counts the four letters of "Rose" and the NUL behind them.
    unsigned char count = 5;
    char name[32] = "Rose";
    out << QLName(count, name, sizeof name);
    char graphic[32] = "Tree\0tree.vex";
    // Covers both strings and the NUL between them, 4 + 1 + 8 bytes, but not the closing NUL.
    count = 13;
    out << QLGraphicName(count, graphic, sizeof graphic);
    Handle h = NewHandle(3);
    std::memcpy(*h, "abc", 3);
    WriteHandle(out, h);
    DisposeHandle(h);
    Write("SiteRecords", "records", out.str());
}

// A panel's sites of every kind, records then texts, behind the byte that chooses the site
// format version and byte order and the byte that gives the site count; written at the newest
// version and at the one whose reference types are text.
void SiteStreams() {
    // The same five sites are written four times: in two format versions, each in both byte
    // orders.
    std::vector<HORef<SSite>> sites;
    sites.push_back(new SSite(kTextSite, 0, APoint{10, 20}, 400, 100, 1, "Arial"));
    sites.back()->SetCurrentText("Ann\tBob\nCy");
    sites.back()->SetAlignment(0xFF, 0x21);
    sites.push_back(new SSite(kSymbolSite, 0, APoint{-30, 40}, 200, 200, 1, nullptr));
    std::strcpy(sites.back()->GetSite().kind.miscGraphicName, "Star");
    sites.push_back(new SSite(kShapeSite, 0, APoint{0, 0}, 300, 100, 1, nullptr));
    sites.back()->GetSite().gradient.style = 2;
    sites.push_back(new SSite(kGraphicSite, 0, APoint{5, 5}, 600, 400, 1, nullptr));
    // The field holds two strings, a name and a path, one behind the other. strcpy would stop at
    // the first NUL and lose the path, so all 17 bytes are copied: 3 + 1 + 12 + 1.
    std::memcpy(sites.back()->GetSite().kind.miscGraphicName, "Oak\0/art/oak.vex", 17);
    sites.back()->SetMiscGraphicCategory(230);
    sites.push_back(new SSite(kGroupSite, 0, APoint{0, 0}, 600, 400, 1, nullptr));
    sites.back()->SetGroupCount(2);
    // Read before the loop changes the static, so that it can be put back after each stream.
    const UInt16 newest = SSiteFormatter::sFormatVersion;
    // Each version is paired with the number that stands for it in the first byte of the input.
    for (auto [version, index] : {std::pair<UInt16, int>{newest, 6}, {257, 4}}) {
        for (bool big : {false, true}) {
            std::ostringstream out;
            SetStreamByteOrder(out, big ? ByteOrder::BigEndian : ByteOrder::LittleEndian);
            // The version's number takes the low bits and 0x80 marks big-endian, so the newest
            // version in big-endian order gives 0x86. The second byte is the count less one: five
            // sites give 4.
            out << char(index | (big ? 0x80 : 0)) << char(sites.size() - 1);
            // The version is a static shared by every formatter, so it has to be set before this
            // one is made and stay in place until both passes are done.
            SSiteFormatter::sFormatVersion = version;
            SSiteFormatter formatter(out);
            // The records go out in one pass and the texts in a second one. Both walk the list in
            // the same order, which is all that ties a text to its site.
            for (const auto& site : sites)
                formatter.Format(*site);
            for (const auto& site : sites)
                formatter.FormatMessageText(*site);
            // Without this the project streams made later in the run would be written in the
            // version of the last loop step, 257.
            SSiteFormatter::sFormatVersion = newest;
            Write("SiteStream", "panel-" + std::to_string(version) + (big ? "-big" : ""),
                  out.str());
        }
    }
}

// Site lists as the clipboard holds them: the flattened list of a site of every kind, of one
// text site with two merge records, and of none.
void SiteLists() {
    // The text site has to stay first in the list, since the seed with merge records is made from
    // sites.front().
    SiteList sites;
    sites.push_back(new SSite(kTextSite, 0, APoint{10, 20}, 400, 100, 1, "Arial"));
    sites.back()->SetAllLabels(0);
    // The tab divides the text into two records, each with one \x01M mark of its own.
    sites.back()->SetCurrentText("Dear \x01M03,\tHello \x01M07");
    sites.push_back(new SSite(kGroupSite, 0, APoint{0, 0}, 600, 400, 1, nullptr));
    // The count of 2 is matched by the two sites pushed next, the symbol and the graphic.
    sites.back()->SetGroupCount(2);
    sites.push_back(new SSite(kSymbolSite, 0, APoint{-30, 40}, 200, 200, 1, nullptr));
    sites.push_back(new SSite(kGraphicSite, 0, APoint{5, 5}, 600, 400, 1, nullptr));
    std::memcpy(sites.back()->GetSite().kind.miscGraphicName, "Oak\0/art/oak.vex", 17);
    sites.push_back(new SSite(kShapeSite, 0, APoint{0, 0}, 300, 100, 1, nullptr));
    // Formats the list into a descriptor list and flattens it. The size is asked for first, so the
    // buffer fits exactly and the written length need not be returned.
    const auto write = [](const char* name, const SiteList& list) {
        MAEList items(nullptr, 0, false);
        SClipboardSiteFormatter(items).Format(list);
        // Refers into items through its conversion, so it is usable only while items lives.
        const AEDesc& desc = items;
        std::vector<char> flat(std::size_t(AESizeOfFlattenedDesc(&desc)));
        AEFlattenDesc(&desc, flat.data(), Size(flat.size()), nullptr);
        Write("SiteList", name, flat.data(), flat.size());
    };
    write("every-kind", sites);
    write("merge-records", SiteList{sites.front()});
    write("none", SiteList{});
}

// Each record behind the byte that chooses it, as a parser meets them: a greeting card's
// document, one panel with a symbol site, and a container's head with one entry of each layout.
void RecordStreams() {
    // The modes are little-endian, big-endian, and little-endian from a stream that cannot tell
    // its length. Modes 0 and 2 therefore differ in the first byte only. The target stops at the
    // first record it cannot read, so one bad record in this sequence would keep all later ones
    // from being reached.
    for (unsigned char mode : {0, 1, 2}) {
        std::ostringstream out;
        SetStreamByteOrder(out, (mode & kBigEndianInput) != 0 ? ByteOrder::BigEndian
                                                              : ByteOrder::LittleEndian);
        // The cast makes the kind go out as one raw byte. Every kind is below kRecordKindCount, so
        // the target's modulo leaves it as it is.
        const auto record = [&out](RecordKind kind, const auto& value) {
            out << static_cast<unsigned char>(kind) << value;
        };
        // mode is an unsigned char, so the stream takes it as one raw byte and not as a digit.
        out << mode;
        GreetingDocumentFormat document{};
        document.version = V3DocumentHeader::kNewestVersion;
        document.printRecordId = 128;
        // Announces the RGB record, which is therefore written right behind the document.
        document.hasRgbFormat = 1;
        document.cardType = 2;
        record(kGreetingDocumentRecord, document);
        record(kDocumentRgbRecord, DocumentRgbFormat{DocumentRgbFormat::kMarker, 0x07, 2010});
        record(kFaceRecord, V1FaceFormat{1, 0});
        record(kLayoutRecord, V5LayoutFormat{V5LayoutFormat::kNewestSiteFormat, 1, 2200, 1700});
        V4SiteFormatHeader header{};
        header.status = 0x4400;
        header.placement = Placement{800, 300, {1100, 850}, 0x1000, 0, 4096, 1, 0};
        record(kSiteHeaderRecord, header);
        record(kCropRecord, Unrectangle{0, 0x1000, 0, 0x2000});
        V4SymbolSiteFormat symbol{};
        symbol.effectOrGroupCount = 3;
        symbol.foreShape = 5;
        // Both colour sets get the same multiples of 11: 0, 11, 22 and so on, cut to a byte.
        for (int i = 0; i < kSiteColorCount; ++i)
            symbol.colorSet[i] = symbol.monoSet[i] = UInt8(i * 11);
        symbol.alignment = 0x11;
        record(kSymbolBodyRecord, symbol);
        record(kGradientRecord,
               v7GradientFormat{
                   1, {0xFFFF, 0, 0}, {0, 0, 0xFFFF}, {0x8000, 0x8000, 0x8000}, 2, 45, 50, 50});
        V4MessageSiteFormat message{};
        message.messageLength = 5;
        message.pointSize = 24;
        message.charWidth = 1024;
        record(kMessageBodyRecord, message);
        V6GraphicSiteFormat graphic{};
        graphic.category = 4;
        graphic.graphicColor = graphic.graphicColorAgain = 9;
        record(kGraphicBodyRecord, graphic);
        LabelSpecFormat label{};
        label.columns = 3;
        label.rows = 10;
        record(kLabelSpecRecord, label);
        record(kPointRecord, APoint{1, -2});
        record(kColorRecord, RGBColor{1, 2, 3});
        // Does not go through record: streaming a Handle with << would print the pointer, while
        // WriteHandle writes the block it leads to.
        out << static_cast<unsigned char>(kHandleBlockRecord);
        Handle h = NewHandle(3);
        std::memcpy(*h, "abc", 3);
        WriteHandle(out, h);
        DisposeHandle(h);
        // The container head gives version 5 and one entry, and the entry behind it has the newer
        // layout. The pair below does the same with version 3 and the older layout.
        record(kContainerHeaderRecord, ResourceFileFormat{ResourceFileFormat::kMagic, 5, 1});
        record(kVersion4EntryRecord, V4ResourceHeader{64, 32, 12, 1, 128, 3});
        record(kContainerHeaderRecord, ResourceFileFormat{ResourceFileFormat::kMagic, 3, 1});
        record(kVersion3EntryRecord, V3ResourceHeader{64, 32, 12, 1, 3});
        Write("RecordStreams", "records-" + std::to_string(mode), out.str());
    }
}

// The seeds are arrays written with sizeof, so that the closing NUL goes out too and a NUL at the
// start does not end the text.
void TextFields() {
    // The first byte: the number of merge values (low nibble) and a signature (0x10); the
    // block keeps its NUL.
    const char merge[] = "\x13"
                         "Dear \x01M02,\r\x01M01\rFrom \x01S";
    Write("TextFields", "merge", merge, sizeof merge);
    // The first byte is zero: no merge values and no signature. The literal is split after each
    // \x01 that precedes a D, because D is a hexadecimal digit and "\x01D" would be read as one
    // escape.
    const char dates[] = "\x00"
                         "\x01"
                         "DL0000000A \x01"
                         "DT1F;\t\x01"
                         "DS\n\x01VS\x01VL\x01";
    Write("TextFields", "dates", dates, sizeof dates);
}

// Preferences records: the current version with a colour profile, an old short one, and one
// of a later version with bytes after the last field.
void PreferencesRecords() {
    // The profile part of this record starts at offset 28 with a 32-bit size of 4, then the bytes
    // 1, 2, 3, 4; six more bytes follow from offset 36. The profile seeds below depend on these
    // offsets, so a change to any field before them has to be carried into kProfileAt.
    const std::vector<UInt8> current = {
        0, 14, 0,   2,   5,   0x07, 0xEA, 1, 0, 1, 0, 5, 'A', 'r', 'i', 'a', 'l', 3, 'A', 'n', 'n',
        1, 0,  'B', 'M', 'g', 'c',  1,    0, 0, 0, 4, 1, 2,   3,   4,   1,   0,   0, 1,   0,   1};
    Write("Preferences", "current", current);
    Write("Preferences", "version-1", std::vector<UInt8>{0, 1, 0, 3, 11, 0x07, 0xD0, 0});
    std::vector<UInt8> later = current;
    // The low byte of the 16-bit version at the start: 14 becomes 20. The three 9s stand where a
    // later version would have fields of its own.
    later[1] = 20;
    later.insert(later.end(), {9, 9, 9});
    Write("Preferences", "later-version", later);

    // The profile identifier in its own form (version, profile ID, class, description), with
    // its description's length byte running past its end, and cut short within its fields.
    const std::string description = "sRGB built-in";
    // Builds up to 36 bytes: 2 of version, 16 of profile ID (0x10 to 0x1F), 4 of class, the length
    // byte and 13 of description.
    std::vector<UInt8> identifier = {0, 1};
    for (UInt8 b = 0x10; b < 0x20; ++b)
        identifier.push_back(b);
    identifier.insert(identifier.end(), {'m', 'n', 't', 'r', UInt8(description.size())});
    identifier.insert(identifier.end(), description.begin(), description.end());
    std::vector<UInt8> pastItsEnd = identifier;
    // Offset 22 is the description's length byte, behind 2 + 16 + 4 bytes. It now claims 200
    // characters where 13 follow.
    pastItsEnd[22] = 200;
    // Ten bytes end in the middle of the profile ID: the version and 8 of its 16 bytes.
    const std::vector<UInt8> cutShort(identifier.begin(), identifier.begin() + 10);
    const std::pair<const char*, const std::vector<UInt8>*> profiles[] = {
        {"identifier", &identifier},
        {"identifier-past-its-end", &pastItsEnd},
        {"identifier-cut-short", &cutShort}};
    constexpr std::size_t kProfileAt = 28; // the size of the identifier, then its bytes
    // Each record keeps the first 28 bytes, gets the new size and identifier, and continues with
    // the old record from offset 36, past the old size and its 4 bytes. The size is that of the
    // bytes really put in, so in the damaged seeds only the identifier is wrong and the fields
    // after it stay in place.
    for (const auto& [name, bytes] : profiles) {
        std::vector<UInt8> record(current.begin(), current.begin() + kProfileAt);
        AppendBE32(record, UInt32(bytes->size()));
        record.insert(record.end(), bytes->begin(), bytes->end());
        record.insert(record.end(), current.begin() + kProfileAt + 8, current.end());
        Write("Preferences", name, record);
    }
}

// The message resources of error numbers: the number's low 16 bits, then the resource.
void ErrorMessages() {
    // 0xFFD5 is -43 in 16 bits, the error of a file not found; 0xFF94 below is -108, the one for
    // lack of memory.
    Write("ErrorMessage", "known", "\xFF\xD5" + Pascal("The file could not be found."));
    Write("ErrorMessage", "memory", "\xFF\x94" + Pascal("Out of memory"));
    // The length byte promises 64 characters and three follow. The literal is split because "a" is
    // a hexadecimal digit and would join the escape before it.
    Write("ErrorMessage", "cut-short",
          std::string("\xFF\xD5\x40"
                      "abc"));
}

void Texts() {
    // 0x8E is an accented e in Mac Roman, and by itself it is not valid UTF-8.
    Write("MacRomanText", "mac-roman",
          std::string("\x05"
                      "Caf\x8E"
                      "\x03"
                      "caf"));
    // Two-byte sequences for the u with diaeresis and the sharp s, three-byte ones for the
    // not-equal sign and the ellipsis.
    Write("MacRomanText", "utf8",
          std::string("Gr\xC3\xBC\xC3\x9F"
                      "e \xE2\x89\xA0 \xE2\x80\xA6"));
    // Base characters followed by combining marks: e with an acute, the equals sign with a slash
    // overlaid, and an o with two marks in a row, diaeresis and acute.
    Write("MacRomanText", "decomposed",
          std::string("e\xCC\x81"
                      "=\xCC\xB8"
                      "o\xCC\x88\xCC\x81"));
}

// A vertex count in two bytes, low byte first, then three bytes for each vertex (x, y and a zero),
// then the command bytes. Four vertices and one command give 2 + 12 + 1 = 15 bytes.
std::string Packed(std::vector<std::pair<UInt8, UInt8>> vertices, std::vector<UInt8> commands) {
    std::string s;
    s += char(vertices.size() & 0xFF);
    s += char(vertices.size() >> 8);
    for (auto [x, y] : vertices)
        s += std::string{char(x), char(y), 0};
    for (UInt8 c : commands)
        s += char(c);
    return s;
}

// A path of the vector graphic format: a big-endian point count, then the points and codes.
std::string StoredPath(std::vector<std::pair<UInt8, UInt8>> vertices, std::vector<UInt8> codes) {
    // The two forms differ only in the order of the count's bytes, so swapping the first two is
    // the whole conversion: 04 00 becomes 00 04.
    std::string s = Packed(std::move(vertices), std::move(codes));
    std::swap(s[0], s[1]);
    return s;
}

// Graphics of the library's vector format: the header, the colour-set names and the items.
std::string VexGraphic(UInt16 width, UInt16 height, const std::vector<std::string>& names,
                       const std::vector<std::string>& items) {
    // The names are joined first because the header gives the length of their area. Each ends in a
    // NUL, so "Red" and "Blue" take 4 + 5 = 9 bytes.
    std::string area;
    for (const std::string& name : names)
        area += name + '\0';
    // The header comes to 18 bytes, with 16-bit fields in big-endian order. The number of names is
    // written twice as a single byte, so it has to stay below 256.
    std::string s;
    auto be16 = [&s](UInt16 v) { s += std::string{char(v >> 8), char(v & 0xFF)}; };
    be16(0);
    be16(width);
    be16(height);
    be16(UInt16(items.size()));
    s += std::string{char(names.size()), char(names.size())};
    be16(UInt16(area.size()));
    be16(1);
    s += std::string{0, 0x12, 0x34, 0x56};
    s += area;
    for (const std::string& item : items)
        s += item;
    return s;
}

// An item: flags, the frame width when framed, the colours, then the path with its length.
std::string VexItem(UInt8 flags, const std::string& colors, const std::string& path) {
    // Bit 1 of the flags decides whether two bytes of frame width follow; a reader finds the
    // colours only if that bit and those bytes agree. The path's length comes as a big-endian
    // word, so the path has to stay below 64 KB.
    std::string s(1, char(flags));
    if (flags & 2) s += std::string{0, 4};
    s += colors;
    s += std::string{char(path.size() >> 8), char(path.size() & 0xFF)};
    return s + path;
}

void VexGraphics() {
    // The code is 0xE3 for four corners joined by lines. The curve below has four points too, but
    // its code is 0xC1, without 0x20 and with 1 in the low bits; the two-point line has 0xE1.
    const std::string square = StoredPath({{0x10, 0x10}, {0xF0, 0x10}, {0xF0, 0xF0}, {0x10, 0xF0}},
                                          {0x40 | 0x20 | 3 | 0x80});
    const std::string curve =
        StoredPath({{0x10, 0x80}, {0x40, 0x10}, {0xC0, 0x10}, {0xF0, 0x80}}, {0x40 | 1 | 0x80});
    const std::string line = StoredPath({{0x10, 0x10}, {0xF0, 0xF0}}, {0x40 | 0x20 | 1 | 0x80});
    const std::string oneSquare = VexGraphic(100, 100, {"Plain"}, {VexItem(1, "\x40", square)});
    // With two colour sets each item carries colours for both: the one with flags 3 has four
    // bytes, the others two. In the graphic above, with one set, a single byte is enough.
    const std::string twoSets = VexGraphic(200, 100, {"Red", "Blue"},
                                           {VexItem(3, std::string{0x40, 0x11, 0x50, 0x11}, square),
                                            VexItem(2, std::string{0x05, 0x06}, curve),
                                            VexItem(0, std::string{0x07, 0x08}, square),
                                            VexItem(6, std::string{0x11, 0x11}, line)});
    Write("VexGraphic", "one-square", oneSquare);
    Write("VexGraphic", "two-sets", twoSets);
    // Through the entry functions: the switches, the colouring before the edit, the graphic.
    Write("GraphicEntry", "one-square", std::string{0, 0} + oneSquare);
    // Two bytes of choices go in front of the same graphic. The braces make a string of exactly
    // these two characters.
    Write("GraphicEntry", "two-sets-transformed", std::string{char(0x06), char(0x81)} + twoSets);
}

// Each seed is one byte of switches, the placement and the shape as they lie in memory, three
// colour bytes, then the path. As the structures are raw memory, the seeds fit builds with the
// same layout of Placement and ShapeData.
void DrawingPaths() {
    const Placement frame = {200, 150, {128, 128}, 0, 0, 4096, RectFrame, 0};
    Placement arc = {0, 60, {128, 200}, 0, 0x5000, 4096, ClockwiseArc, 0};
    SetArcPlacementLength(&arc, 120);
    Placement slanted = frame;
    slanted.skew = 4000;
    ShapeData arch{};
    arch.shapeFlags = 1;
    arch.topEdge = {0x6000, 0, 0x4000, 0x8000, 0xC000, 0x8000, 0x6000, 0};
    const std::string colours = std::string{char(95), char(17), 2}; // fill, frame, brush
    const std::string square =
        Packed({{0x10, 0x10}, {0xF0, 0x10}, {0xF0, 0xF0}, {0x10, 0xF0}}, {0x40 | 0x20 | 3 | 0x80});
    const std::string curve =
        Packed({{0x10, 0x80}, {0x40, 0x10}, {0xC0, 0x10}, {0xF0, 0x80}}, {0x40 | 1 | 0x80});
    // path is a reference, so square and curve have to outlive the table, as they do here. Every
    // seed carries the shape, whatever its switches, because the path is found by its offset
    // behind it.
    const struct {
        const char* name;
        UInt8 switches;
        Placement placement;
        const std::string& path;
    } seeds[] = {
        {"square", 0, frame, square},      {"square-quartz", 2, frame, square},
        {"curve-shaped", 1, frame, curve}, {"curve-arc-path", 6, arc, curve},
        {"slanted", 2, slanted, square},
    };
    for (const auto& s : seeds)
        Write("DrawPath", s.name,
              std::string(1, char(s.switches)) + BytesOf(s.placement) + BytesOf(arch) + colours +
                  s.path);
}

// Clip art of the second vector format: a header (origin, width, vertical extent, colour use,
// item limit) and an opcode stream.
std::vector<UInt8> PsdGraphic(SInt16 originY, UInt16 width, SInt16 extent, UInt32 colorUse,
                              const std::vector<UInt8>& stream) {
    // The header is 18 big-endian bytes and the stream's length is its last word. Negative values
    // are written in two's complement: an extent of -100 becomes 0xFF9C.
    std::vector<UInt8> out;
    AppendBE16(out, 0);
    AppendBE16(out, UInt16(originY));
    AppendBE16(out, width);
    AppendBE16(out, UInt16(extent));
    AppendBE32(out, colorUse);
    AppendBE16(out, 0);
    AppendBE16(out, 0x7FFF);
    AppendBE16(out, UInt16(stream.size()));
    out.insert(out.end(), stream.begin(), stream.end());
    return out;
}

void PsdGraphics() {
    // Colours, a frame width, a box, a polygon of relative steps and a packed polygon with
    // step bytes, lines, a curve and a close.
    const std::vector<UInt8> shapes = {
        0x0E, 0xFF, 0x00, 0x00, 0x0F, 0x10, 0x20, 0x30, 0x0C, 0x16, 0x02, 0x03, 0x00, 0x0A, 0x00,
        0x14, 0x00, 0x6E, 0x00, 0x50, 0x08, 0x01, 0x00, 0x03, 0x80, 0x00, 0x00, 0x00, 0x00, 0xCE,
        0x00, 0x00, 0xCE, 0x0B, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 'L',  0x01, 'B',  0x01, 'C',
        0x00, 0xF0, 0x00, 0x05, 0x00, 0x05, 0xFF, 0xFE, 0xFE, 0x66, 0x88, 0x77, 0x0D, 0x00, 0x10,
        0x00, 0x01, 0x04, 0x00, 0x02, 0x00, 0x01, 0x00, 0x09, 0x00, 0x03, 0x00, 0x04};
    Write("PsdGraphic", "shapes", PsdGraphic(100, 200, -100, 0x40001, shapes));
    // The same stream with zero width, extent and colour use, which leaves the header for the
    // reader to complete on first use. The seed before it brings these values along.
    Write("PsdGraphic", "unmeasured", PsdGraphic(0, 0, 0, 0, shapes));
    // The entry target takes two bytes of choices before the graphic, as for the first format.
    std::vector<UInt8> entry = {0x05, 0x00};
    const std::vector<UInt8> measured = PsdGraphic(100, 200, -100, 0x40001, shapes);
    entry.insert(entry.end(), measured.begin(), measured.end());
    Write("GraphicEntry", "second-format", entry);
}

// A graphic font (big-endian): magic, three metric words, the character count, each character's
// offset into the record area, a word not read, then the records: width, bottom and top bytes
// and a path of the library's vector format (big-endian point count, packed points, codes).
void GraphicFonts() {
    // Writes the point count high byte first, as StoredPath does, then three bytes for each point
    // and the codes.
    auto path = [](std::vector<std::pair<UInt8, UInt8>> vertices, std::vector<UInt8> commands) {
        std::string s{char(vertices.size() >> 8), char(vertices.size() & 0xFF)};
        for (auto [x, y] : vertices)
            s += std::string{char(x), char(y), 0};
        for (UInt8 c : commands)
            s += char(c);
        return s;
    };
    const std::string records[] = {
        std::string{0x30, char(0xC0), 0x40} + path({}, {0x80}),
        std::string{char(0x80), char(0xC0), 0x40} +
            path({{0x12, 0x40}, {0x80, 0x40}, {0x80, 0xC0}, {0x12, 0xC0}},
                 {0x80 | 0x40 | 0x20 | 3}),
        std::string{0x70, char(0xC0), 0x40} +
            path({{0x10, 0xC0}, {0x30, 0x40}, {0x50, 0x40}, {0x70, 0xC0}}, {0x80 | 0x40 | 1}),
        std::string{0x70, char(0xE8), 0x50} + path({{0, 0x50}, {0x70, 0xE8}}, {0xE1}),
    };
    // Four records serve 81 characters; the last character, number 80, is the one that gets the
    // fourth record.
    constexpr UInt16 kCount = 81, kDescender = 80;
    std::vector<UInt16> offsets;
    std::string area;
    for (const std::string& r : records) {
        // The offset is taken before the record is appended, so it is where the record starts. The
        // records have 6, 18, 18 and 12 bytes, which puts them at 0, 6, 24 and 42.
        offsets.push_back(UInt16(area.size()));
        area += r;
    }
    std::string font;
    auto word = [&font](UInt16 w) { font += std::string{char(w >> 8), char(w & 0xFF)}; };
    for (UInt16 w : {UInt16(0x0900), UInt16(0x1000), UInt16(0x6000), UInt16(0xB000), kCount})
        word(w);
    // Characters 0, 1 and 2 get the first three records and 80 the fourth; 3 to 79 all share the
    // second. The offsets count from the start of the record area, which begins after the word
    // written below.
    for (UInt16 c = 0; c < kCount; ++c)
        word(c == kDescender ? offsets[3] : c < 3 ? offsets[c] : offsets[1]);
    word(0);
    Write("GraphicFont", "four-letters", font + area);
}

// Opens one layout file, writes its seeds and closes it again. The Count1 and Get1 calls see the
// current file only, so nothing of another file is mixed in. A file that does not open is passed
// over. Seeds are named by the file's stem, so two layout files of the same stem would replace
// each other's seeds.
void Layouts(const char* path) {
    OSErr err = noErr;
    if (MacResources::OpenResourceFile(path, MacResources::kReadPermission, &err) == -1) return;
    const struct {
        ResType type;
        char reader;
    } kinds[] = {{FourCC("PPob"), 0}, {FourCC("RidL"), 1}, {FourCC("aedt"), 2}};
    for (const auto& kind : kinds) {
        // Resource indexes count from 1, not from 0.
        for (SInt16 i = 1; i <= Count1Resources(kind.type); ++i) {
            Handle h = Get1IndResource(kind.type, i);
            if (h == nullptr || *h == nullptr) continue;
            SInt16 id = 0;
            ResType type = 0;
            Str255 name;
            GetResInfo(h, &id, &type, name);
            const std::string bytes(*h, *h + GetHandleSize(h));
            // The reader appears twice: as a digit in the file name and as a raw byte at the start
            // of the seed. The kind is needed in the name because resources of different types may
            // have the same ID.
            Write("Layout",
                  fs::path(path).stem().string() + "-" + std::to_string(kind.reader) + "-" +
                      std::to_string(id),
                  std::string(1, kind.reader) + bytes);
            // Window layouts seed a second target as well, where a first byte of 0 chooses the
            // layout reader and 1 the text traits below.
            if (kind.reader == 0)
                Write("ControlLayout", fs::path(path).stem().string() + "-" + std::to_string(id),
                      std::string(1, '\0') + bytes);
        }
    }
    // Text traits, for the control layouts' second reader.
    for (SInt16 i = 1; i <= Count1Resources(FourCC("Txtr")); ++i) {
        // These seeds are named by index, so the resource's ID is not asked for.
        Handle h = Get1IndResource(FourCC("Txtr"), i);
        if (h == nullptr || *h == nullptr) continue;
        Write("ControlLayout", fs::path(path).stem().string() + "-traits-" + std::to_string(i),
              std::string(1, '\1') + std::string(*h, *h + GetHandleSize(h)));
    }
    // Window layouts, each behind the file's 'WIND' 128 (when it has one) and its length.
    std::string wind;
    // Cut to 255 bytes, because its length has to fit the one byte in front of it. A file that has
    // no such resource gives a length of 0 and the layout follows directly.
    if (Handle h = Get1Resource(FourCC("WIND"), 128); h != nullptr && *h != nullptr)
        wind.assign(*h, *h + std::min<SInt32>(GetHandleSize(h), 255));
    for (SInt16 i = 1; i <= Count1Resources(FourCC("PPob")); ++i) {
        Handle h = Get1IndResource(FourCC("PPob"), i);
        if (h == nullptr || *h == nullptr) continue;
        SInt16 id = 0;
        ResType type = 0;
        Str255 name;
        GetResInfo(h, &id, &type, name);
        Write("PaneLayout", fs::path(path).stem().string() + "-" + std::to_string(id),
              std::string(1, char(wind.size())) + wind + std::string(*h, *h + GetHandleSize(h)));
    }
    // Leaves no file open, so the next layout file starts with an empty resource chain.
    MacResources::CloseAll();
}

// The application's dialog resources, each behind the byte that chooses its reader.
void DialogResourceSeeds() {
    // Reads from the current resource file, so main has to call it before it closes the
    // application's file.
    const struct {
        ResType type;
        char reader;
    } kinds[] = {
        {FourCC("DITL"), 0}, {FourCC("DLOG"), 1}, {FourCC("ALRT"), 2}, {FourCC("CNTL"), 3}};
    for (const auto& kind : kinds) {
        for (SInt16 i = 1; i <= Count1Resources(kind.type); ++i) {
            Handle h = Get1IndResource(kind.type, i);
            if (h == nullptr || *h == nullptr) continue;
            SInt16 id = 0;
            ResType type = 0;
            Str255 name;
            GetResInfo(h, &id, &type, name);
            Write("DialogResources", std::to_string(kind.reader) + "-" + std::to_string(id),
                  std::string(1, kind.reader) + std::string(*h, *h + GetHandleSize(h)));
        }
    }
}

// Menus and menu bars as the resource compiler writes them, and menu texts, each behind the
// byte that chooses the menu target's reader.
void Menus() {
    const char* source = R"(
'MENU' 128 { title "File" item "New" key "N" item "-" disabled item "Quit" key "Q" }
'MENU' 129 { title "Style" disabled item "Bold" style bold key "B" mark "\x12" icon 1
             item "Size" submenu 130 item "Plain" }
'MENU' 130 { title "" }
'MBAR' 128 { 128 129 }
'MBAR' 129 { }
)";
    // The source is compiled in memory and each definition's data is taken directly, so no fork
    // has to be built or opened.
    for (const ResourceCompiler::ResourceDefinition& definition :
         ResourceCompiler::ParseSource(source, "seeds.r")) {
        std::vector<UInt8> bytes = ResourceCompiler::ResourceData(definition);
        bool menu = definition.type == FourCC("MENU");
        // The byte in front is 0 for a menu and 1 for a menu bar; the texts below use 2.
        bytes.insert(bytes.begin(), menu ? 0 : 1);
        Write("MenuResource", (menu ? "menu-" : "bar-") + std::to_string(definition.id), bytes);
    }
    // Item texts with the Menu Manager's control characters: semicolons between items, "/" for a
    // key, "(" for a disabled item, "!" for a mark, "<" for a style, "^" for an icon. After
    // "/\x1B" the mark is a submenu's ID, here 0x82, which is 130. The last text has empty items
    // and a "/" with no key behind it.
    const char* texts[] = {"New/N;Open/O;(-;Quit/Q", "Grid!\x12<B<U^2\rSize/\x1B!\x82", "(;;/"};
    int n = 0;
    for (const char* text : texts)
        Write("MenuResource", "text-" + std::to_string(n++), std::string(1, '\x02') + text);
}

// Bitmap data blocks: pixel rows of 8 and 32 bits under the picture kinds, with the importer
// byte that chooses the mode and flips, a memento, picture data and a block cut short.
void BitmapData() {
    struct Seed {
        const char* name;
        SInt16 kind;
        SInt16 depth;
        SInt16 width;
        SInt16 height;
        UInt8 how;
        size_t cut;
    };
    // The columns are name, kind, depth, width, height, importer byte and the number of bytes to
    // leave off the end.
    const Seed seeds[] = {
        {"pixels-32", 244, 32, 4, 3, 0x01, 0},         {"pixels-8-flipped", 244, 8, 5, 2, 0x37, 0},
        {"importer-inverted", 239, 32, 3, 3, 0x15, 0}, {"memento", 242, 32, 2, 2, 0x83, 0},
        {"picture-data", 244, -1, 8, 8, 0x01, 0},      {"cut-short", 241, 32, 6, 4, 0x01, 5},
    };
    for (const Seed& seed : seeds) {
        BitmapHeaderFields fields{};
        // A Rect is top, left, bottom, right, so the height comes before the width.
        fields.bounds = {0, 0, seed.height, seed.width};
        fields.depth = seed.depth;
        fields.kind = seed.kind;
        const size_t rows =
            size_t(seed.width) * size_t(seed.height) * BitmapBytesPerPixel(seed.depth);
        // Only the pixel rows are shortened. The header stays whole and still describes the full
        // picture, 6 by 4 in the cut seed, so the reader meets a block 5 bytes smaller than its
        // header asks for.
        std::vector<UInt8> bytes(BitmapHeader::kSize + rows - seed.cut);
        WriteBitmapHeader(fields, bytes.data());
        // Set after WriteBitmapHeader, so that the header writer cannot replace it.
        bytes[86] = seed.how;
        // Since 37 is odd, 256 neighbouring bytes all differ, and a row or pixel read from the
        // wrong place shows.
        for (size_t i = BitmapHeader::kSize; i < bytes.size(); ++i)
            bytes[i] = UInt8(i * 37);
        Write("BitmapData", seed.name, bytes);
    }
}

// Command lists of menus: commands, items that use their synthetic command, and an empty list.
void MenuCommandLists() {
    // Each list is written as a big-endian 16-bit count and then 32 bits for each command, so the
    // first takes 2 + 5 * 4 = 22 bytes and the empty one just 2.
    const std::vector<std::vector<SInt32>> lists = {{1, 2, 3, -1, 0}, {}, {-1, 1000, -65536}};
    int n = 0;
    for (const std::vector<SInt32>& list : lists) {
        std::vector<UInt8> bytes = {UInt8(list.size() >> 8), UInt8(list.size())};
        // The cast to unsigned comes before the shift, so negative commands give their two's
        // complement bytes: -65536 becomes FF FF 00 00.
        for (SInt32 c : list)
            for (int shift = 24; shift >= 0; shift -= 8)
                bytes.push_back(UInt8(UInt32(c) >> shift));
        Write("MenuCommands", "list-" + std::to_string(n++), bytes);
    }
}

// Key-command tables: records with and without a key code and modifiers, command 0, and an
// empty table.
void KeyCommandTables() {
    struct Record {
        SInt32 command;
        UInt32 key;
        UInt16 modifiers, mask;
    };
    const std::vector<std::vector<Record>> tables = {
        {{700, 0x240D, 0, 0}, {701, 0x09, 0x0200, 0x1B00}, {0, 0x1B, 0, 0}},
        {},
        {{-5, 'a', 0x0100, 0x0100}}};
    int n = 0;
    for (const std::vector<Record>& table : tables) {
        // A count word, then 12 bytes for each record: command and key in 32 bits, modifiers and
        // mask in 16. The first table takes 2 + 3 * 12 = 38 bytes.
        std::vector<UInt8> bytes;
        AppendBE16(bytes, UInt16(table.size()));
        for (const Record& r : table) {
            AppendBE32(bytes, UInt32(r.command));
            AppendBE32(bytes, r.key);
            AppendBE16(bytes, r.modifiers);
            AppendBE16(bytes, r.mask);
        }
        Write("KeyCommands", "table-" + std::to_string(n++), bytes);
    }
}

// A site of each kind, a group of two among them, with a text of three records.
SiteList SitesOfEveryKind() {
    SiteList sites;
    // The order matters for the group: 0x0800 gets a group count of 2 below, and the two kinds
    // after it fill that count.
    const UInt16 kinds[] = {0x0100, 0x0200, 0x0400, 0x0080, 0x0800, 0x0080, 0x0100};
    SInt16 x = 0;
    for (UInt16 kind : kinds) {
        HORef<SSite> site = new SSite(kind, 0, {x, SInt16(-x)}, 300, 120, 1, "Times");
        // Sites step diagonally: 0,0, then 150,-150, up to 900,-900 for the seventh, so both
        // positive and negative coordinates occur.
        x = SInt16(x + 150);
        Site& record = site->GetSite();
        record.alignment = 0x21;
        for (int i = 0; i < kSiteColorCount; ++i)
            record.colorSetColors[i] = record.monoSetColors[i] = UInt8(3 * i);
        if (kind == 0x0100) {
            // The tabs divide the text into its three records. sizeof takes the closing NUL along,
            // so the block has 14 bytes.
            const char text[] = "One\tTwo\tThree";
            Handle block = NewHandle(sizeof text);
            std::memcpy(*block, text, sizeof text);
            site->SetAllLabels(0);
            // Hands the block over to the site, which is why it is not disposed of here.
            site->AdoptMiscMessage(block);
        } else if (kind != 0x0080) {
            // A name and a path with a NUL between them, 4 + 1 + 13 + 1 = 19 bytes. Sites of kind
            // 0x0080 get neither a text nor a graphic name.
            std::memcpy(record.kind.miscGraphicName, "Rose\0/art/rose.vex", 19);
            record.miscGraphicCategory = kind == 0x0800 ? 254 : 12;
            if (kind == 0x0800) record.groupCount = 2;
            if (kind == 0x0400)
                record.gradient = {1, {0xFFFF, 0, 0}, {0, 0, 0xFFFF}, {}, 2, 45, 50, 50};
        }
        sites.push_back(site);
    }
    return sites;
}

// Projects and layouts of every family, behind the byte that chooses the project type (the
// order of the target's table), the layout bit and the byte order.
void ProjectStreamSeeds() {
    // The order has to match the start of the target's table, because the index goes into the
    // input's low three bits.
    const SModelType* const types[] = {&sSign, &sLabel, &sCalendar, &sGreetingCard};
    for (unsigned index = 0; index < 4; ++index) {
        // Gives a little-endian project, a little-endian layout and a big-endian project for each
        // type. The names show the mode in decimal, so "family-2-16" is the big-endian calendar.
        for (unsigned mode : {0u, 0x08u, 0x10u}) {
            const SModelType& type = *types[index];
            SQuilloryModel model(type.GetPanelType(0, 0), "Times", &type, 0);
            // Replaces each face's panel with one of the same panel type that holds the seven
            // sites, so every face has something to write.
            for (UInt16 face = 0; face < model.FaceCount(); ++face) {
                HORef<SPanel> panel = model.GetPanel(model.IndexToFace(face));
                model.SetPanel(model.IndexToFace(face),
                               new SPanel(panel->GetPanel(), SitesOfEveryKind()));
            }
            // Done after the loop, because flags set on a panel that the loop replaces would be
            // lost.
            model.GetPanel(0)->SetPrintingFlags(0x1480);
            std::ostringstream out;
            // One byte holds the type and the mode: index 2 with mode 0x10 gives 0x12.
            out << static_cast<unsigned char>(index | mode);
            SetStreamByteOrder(out,
                               (mode & 0x10) != 0 ? ByteOrder::BigEndian : ByteOrder::LittleEndian);
            if ((mode & 0x08) != 0)
                ProjectStreams::MakeLayoutFormatter(type, out, "Layout")->Format(model);
            else
                ProjectStreams::MakeDocFormatter(type, out, "Project")->Format(model);
            Write("ProjectStream", "family-" + std::to_string(index) + "-" + std::to_string(mode),
                  out.str());
        }
    }
}

} // namespace

// Bitmap graphics behind their four bytes of drawing choices: 32-bit and 8-bit pictures of the
// importers' kinds, flipped, coloured and turned, and a picture without a kind of its own.
void BitmapGraphics() {
    struct Seed {
        const char* name;
        UInt8 choices, turn;
        SInt16 kind, depth, width, height;
    };
    const Seed seeds[] = {{"direct", 0x00, 0, 244, 32, 4, 3},
                          {"direct-reversed-flipped", 0x23, 0, 241, 32, 3, 2},
                          {"direct-turned", 0x0C, 0x40, 239, 32, 4, 4},
                          {"indexed-lightened", 0x40, 0, 242, 8, 5, 3},
                          {"indexed-transformed-turned", 0x8C, 0x20, 244, 8, 3, 3},
                          {"no-kind", 0x00, 0, 253, 32, 2, 2}};
    for (const Seed& seed : seeds) {
        BitmapHeaderFields fields{};
        fields.bounds = {0, 0, seed.height, seed.width};
        fields.depth = seed.depth;
        fields.kind = seed.kind;
        // The first two of the four leading bytes vary from seed to seed; the other two stay zero.
        std::vector<UInt8> bytes = {seed.choices, seed.turn, 0, 0};
        // WriteBitmapHeader fills a buffer from its start, so the header is made apart and then
        // appended behind the four bytes.
        std::vector<UInt8> header(BitmapHeader::kSize);
        WriteBitmapHeader(fields, header.data());
        bytes.insert(bytes.end(), header.begin(), header.end());
        const size_t pixels = size_t(seed.width) * size_t(seed.height);
        for (size_t i = 0; i < pixels * BitmapBytesPerPixel(seed.depth); ++i)
            bytes.push_back(UInt8(i * 53 + 7));
        Write("BitmapGraphic", seed.name, bytes);
    }
}

// A page format and print settings as a document's print record keeps them.
void PrintRecords() {
    // Flattens one page format and one set of print settings into handles, the form a document
    // stores.
    PMPrintSession session = nullptr;
    PMPageFormat format = nullptr;
    PMPrintSettings settings = nullptr;
    PMCreateSession(&session);
    PMCreatePageFormat(&format);
    PMCreatePrintSettings(&settings);
    // The defaults come first: they fill the whole object and would undo the resolution,
    // orientation, job name and first page set below.
    PMSessionDefaultPageFormat(session, format);
    PMSessionDefaultPrintSettings(session, settings);
    // The two directions differ, so a reader that swaps them gives another result.
    const PMResolution res{600, 300};
    PMSetResolution(format, &res);
    PMSetOrientation(format, kPMLandscape, false);
    // A Pascal string; the literal is split because C is a hexadecimal digit and would join the
    // escape.
    const unsigned char name[] = "\x04"
                                 "Card";
    PMSetJobName(settings, name);
    PMSetFirstPage(settings, 2, false);
    Handle flat = nullptr;
    // On success the call allocates the handle and the caller disposes of it. The same variable
    // then serves for the settings.
    if (PMFlattenPageFormat(format, &flat) == noErr) {
        Write("PrintRecord", "page-format", *flat, size_t(GetHandleSize(flat)));
        DisposeHandle(flat);
    }
    if (PMFlattenPrintSettings(settings, &flat) == noErr) {
        Write("PrintRecord", "print-settings", *flat, size_t(GetHandleSize(flat)));
        DisposeHandle(flat);
    }
    PMRelease(settings);
    PMRelease(format);
    PMRelease(session);
}

// 'THMB' items of a small drawing, as saving a project stores them: JPEG at 32, 16 and 8 pixels
// and one PNG.
void Thumbnails() {
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    // No buffer and a row length of 0 let Quartz choose both, so the row length has to be asked of
    // the context further down and must not be taken as 32 * 4.
    CGContextRef context = CGBitmapContextCreate(
        nullptr, 32, 24, 8, 0, rgb, kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Host);
    CGContextSetRGBFillColor(context, 1, 1, 1, 1);
    CGContextFillRect(context, CGRectMake(0, 0, 32, 24));
    CGContextSetRGBFillColor(context, 0.8, 0.1, 0.2, 0.7);
    CGContextFillRect(context, CGRectMake(4, 4, 20, 12));
    // Drawing has to be finished before the pixels are read through the context's data pointer.
    CGContextFlush(context);
    // The provider refers to the context's pixels without copying them, so the context has to live
    // until the image and the provider are released; the releases at the end keep that order.
    CGDataProviderRef provider =
        CGDataProviderCreateWithData(nullptr, CGBitmapContextGetData(context),
                                     CGBitmapContextGetBytesPerRow(context) * 24, nullptr);
    CGImageRef image = CGImageCreate(32, 24, 8, 32, CGBitmapContextGetBytesPerRow(context), rgb,
                                     kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Host,
                                     provider, nullptr, true, kCGRenderingIntentDefault);
    // Scales the picture, compresses it and writes the item when there is one. The scaled image
    // and the handle belong to this step and are released in it.
    auto write = [&](const std::string& name, THUMBNAIL_FORMAT format, size_t side) {
        CGImageRef scaled = svr_Thumbnail::ResizeImage(image, side);
        Handle item = svr_Thumbnail::CompressThumbnail(format, kThumbnailNormalQuality, scaled);
        if (item != nullptr) Write("Thumbnail", name, *item, size_t(GetHandleSize(item)));
        DisposeHandle(item);
        CGImageRelease(scaled);
    };
    for (size_t side : {32, 16, 8})
        write("jpeg-" + std::to_string(side), kThumbnailJPEG, side);
    write("png-32", kThumbnailPNG, 32);
    CGImageRelease(image);
    CGDataProviderRelease(provider);
    CGContextRelease(context);
    CGColorSpaceRelease(rgb);
}

namespace {

// A little-endian container turned big-endian field by field, walking the layout the writer
// gives: header, records with names, data blocks with their tagged-data areas.
std::string BigEndianContainer(std::string bytes) {
    // Reads a little-endian number of the given width. Every length or offset has to be read this
    // way before its field is swapped, since afterwards it would come out reversed.
    auto get = [&bytes](size_t at, int width) {
        UInt32 v = 0;
        for (int i = width - 1; i >= 0; --i)
            v = (v << 8) | UInt8(bytes[at + size_t(i)]);
        return v;
    };
    auto swap = [&bytes](size_t at, int width) {
        std::reverse(bytes.begin() + long(at), bytes.begin() + long(at) + width);
    };
    // From version 4 on, a record's fixed part has 16 bytes instead of 12 and each data block is
    // followed by a tagged-data area.
    const bool tagged = get(2, 2) >= 4;
    const size_t count = get(4, 2);
    // Magic, version and count; the last two have already been read above.
    for (size_t at : {0, 2, 4})
        swap(at, 2);
    size_t record = 6;
    for (size_t i = 0; i < count; ++i) {
        size_t data = get(record, 4);
        // The last byte of the fixed part is the name's length in units of two bytes. It is a
        // single byte, so it needs no swap.
        const size_t nameUnits = UInt8(bytes[record + (tagged ? 15 : 11)]);
        for (auto [offset, width] : {std::pair{0, 4}, {4, 2}, {6, 2}, {8, 2}})
            swap(record + size_t(offset), width);
        if (tagged) swap(record + 10, 4);
        // With a length byte of 32 a tagged record takes 16 + 64 = 80 bytes, and the next record
        // starts there.
        record += (tagged ? 16 : 12) + 2 * nameUnits;
        // The block starts with its length in units of two bytes. Only this word is turned; the
        // block's contents stay as they are.
        const size_t units = get(data, 2);
        swap(data, 2);
        if (!tagged) continue;
        // Past the length word and the data: a block at 100 with 7 units has its area at 100 + 2 +
        // 14 = 116.
        size_t area = data + 2 + 2 * units;
        const size_t items = get(area, 4);
        swap(area, 4);
        area += 4;
        for (size_t k = 0; k < items; ++k) {
            // Read before the loop below reverses it. It is signed, and a size of zero or less
            // adds no bytes to the step, so the walk goes on right behind the 12-byte head.
            const SInt32 itemSize = SInt32(get(area + 8, 4));
            for (size_t field = 0; field < 3; ++field)
                swap(area + 4 * field, 4);
            area += 12 + (itemSize > 0 ? size_t(itemSize) : 0);
        }
    }
    return bytes;
}

// Makes one container entry, always of category 12 and always with a 'PICT' item 1. Each pair in
// thumbnails becomes a 'THMB' item under its number.
HORef<SVexResourceModelData>
ContainerEntry(const std::string& name, UInt16 type, UInt16 mask, const std::string& data,
               std::vector<std::pair<SInt32, std::string>> thumbnails) {
    // Each use gets a fresh block of its own, as the entry is given the handle itself. An empty
    // string gives a block of size 0.
    auto handle = [](const std::string& bytes) {
        Handle h = NewHandle(Size(bytes.size()));
        std::memcpy(*h, bytes.data(), bytes.size());
        return h;
    };
    HORef<SVexResourceModelData> entry(new SVexResourceModelData);
    // Room for the closing NUL is included, as the name is set as a C string.
    HARef<char> copy(new char[name.size() + 1]);
    std::memcpy(copy, name.c_str(), name.size() + 1);
    entry->SetName(copy);
    entry->SetType(type);
    entry->SetMask(mask);
    entry->SetCategory(12);
    entry->SetData(HORef<SHGlobal>(new SNewHGlobal(handle(data))));
    for (const auto& [id, bytes] : thumbnails)
        entry->SetTaggedData('THMB', id, handle(bytes));
    entry->SetTaggedData('PICT', 1, handle("pict"));
    return entry;
}

void Containers() {
    const std::vector<HORef<SVexResourceModelData>> one = {
        ContainerEntry("Birthday.pgc", 32, 0x10, "project stream", {{512, "JPEGimage"}})};
    // Covers the edges of the format: a name of 63 characters, data of odd length, data that
    // starts with a NUL (hence the explicit length of 5), an empty thumbnail, and an entry with
    // neither name nor data.
    const std::vector<HORef<SVexResourceModelData>> many = {
        ContainerEntry(std::string(63, 'n'), 32, 1, "odd",
                       {{512, "big"}, {256, "mid"}, {128, "s"}}),
        ContainerEntry("Layout", 8, 4, "layout stream!", {}),
        ContainerEntry("Graphic", 2, 0, std::string("\0\1\2\3\4", 5), {{64, ""}}),
        ContainerEntry("", 2, 0, "", {})};
    for (UInt16 version : {3, 4, 5})
        for (const auto* entries : {&one, &many}) {
            // The version is a global that has to be set before the formatter writes. With three
            // versions, two lists and two byte orders this gives 12 files.
            gVexResFormat = version;
            std::ostringstream out;
            SVexResFormatter(out).Format(*entries);
            const std::string name =
                "v" + std::to_string(version) + (entries == &one ? "-one" : "-many");
            Write("Container", name, out.str());
            Write("Container", name + "-big-endian", BigEndianContainer(out.str()));
        }
    // ProjectFiles runs after this and does not set the version itself, so it depends on the value
    // left here.
    gVexResFormat = 5;
}

// Project files as the file registry writes them (one entry of type 32, category 12 holding a
// project stream), behind the byte that chooses the project type (the order of the target's
// table), and one with a second entry the reader passes over.
void ProjectFiles() {
    // As in ProjectStreamSeeds, the index goes into the input and has to fit the start of the
    // target's own table.
    const SModelType* const types[] = {&sSign, &sLabel, &sCalendar, &sGreetingCard};
    for (unsigned index = 0; index < 4; ++index) {
        const SModelType& type = *types[index];
        SQuilloryModel model(type.GetPanelType(0, 0), "Times", &type, 0);
        for (UInt16 face = 0; face < model.FaceCount(); ++face) {
            HORef<SPanel> panel = model.GetPanel(model.IndexToFace(face));
            model.SetPanel(model.IndexToFace(face),
                           new SPanel(panel->GetPanel(), SitesOfEveryKind()));
        }
        std::ostringstream stream;
        ProjectStreams::MakeDocFormatter(type, stream, "Project")->Format(model);
        std::vector<HORef<SVexResourceModelData>> entries = {
            ContainerEntry("Project", 32, type.GetMask(), stream.str(), {})};
        // The first pass writes the list with the project alone. The second adds an entry behind
        // it, so the project stays the first entry, the one that is opened.
        for (bool second : {false, true}) {
            if (second) entries.push_back(ContainerEntry("Other", 8, 1, "layout", {}));
            std::ostringstream out;
            out << static_cast<unsigned char>(index);
            SVexResFormatter(out).Format(entries);
            const std::string name =
                "type-" + std::to_string(index) + (second ? "-two-entries" : "");
            Write("ProjectFile", name, out.str());
            Write("OpenPreview", name, out.str()); // the same files, read for a preview
        }
    }
}

// Stored recent-document lists: a count, then sized alias records of files that stay in the
// temporary folder while the target runs.
void RecentDocumentLists() {
    std::vector<std::string> aliases;
    for (const char* name : {"bm-fuzz-recent-1", "bm-fuzz-recent-2", "bm-fuzz-recent-3"}) {
        const fs::path file = fs::temp_directory_path() / name;
        std::ofstream(file) << "project";
        FSRef ref;
        FSSpec spec;
        // All three aliases are needed by the lists below, so any failure ends the function before
        // a seed is written.
        if (FSPathMakeRef(reinterpret_cast<const UInt8*>(file.c_str()), &ref, nullptr) != noErr ||
            FSGetCatalogInfo(&ref, 0, nullptr, nullptr, &spec, nullptr) != noErr)
            return;
        AliasHandle alias = nullptr;
        if (NewAlias(nullptr, &spec, &alias) != noErr) return;
        aliases.emplace_back(reinterpret_cast<const char*>(*alias),
                             size_t(GetHandleSize(reinterpret_cast<Handle>(alias))));
        DisposeHandle(reinterpret_cast<Handle>(alias));
    }
    // Everything is big-endian: a 32-bit count, then for each record a 32-bit size and its bytes.
    // One alias of 150 bytes would give 4 + 4 + 150 = 158 bytes.
    auto stored = [](const std::vector<std::string>& records) {
        std::string bytes;
        auto word = [&bytes](UInt32 value) {
            for (int shift = 24; shift >= 0; shift -= 8)
                bytes.push_back(char(value >> shift));
        };
        word(UInt32(records.size()));
        for (const std::string& record : records) {
            word(UInt32(record.size()));
            bytes += record;
        }
        return bytes;
    };
    Write("RecentDocuments", "one", stored({aliases[0]}));
    Write("RecentDocuments", "three", stored(aliases));
    // Three records that name two files; the target's list may hold distinct files only.
    Write("RecentDocuments", "duplicates", stored({aliases[1], aliases[1], aliases[2]}));
    // Just the count, four zero bytes.
    Write("RecentDocuments", "empty", stored({}));
}

// Collection tables as the folder collections write them, and as a person might.
void CollectionTables() {
    Write("CollectionTable", "written", std::string("1=:Animals\n2=:Borders\n12=:Animals:Cats\n"));
    // Has spaces around the number and the equals sign, a negative number, names without the
    // leading colon and a last line without a line end.
    Write("CollectionTable", "by-hand", std::string(" 3 = Signs\n-4=Old\n4=New"));
}

// Drops: a layout record of a file attachment, a text attachment, and items of the file flavor,
// of text with a picture, and of nothing; then the same with the record cut short.
void DropItems() {
    const std::string record("\xFF\xFF\xFF\xFE\x01\x01hfs ", 10);
    // Takes the four-character code as a literal with its NUL, hence the array of 5, and gives its
    // 32 bits in the machine's byte order.
    const auto flavor = [](const char(&code)[5]) { return BytesOf(UInt32(FourCC(code))); };
    // Each item is a count of flavors, then for each one its type, a length byte and the data. The
    // first item has a file flavor of 3 bytes, the second a text of 4 and an empty picture, the
    // third a count of 0 and nothing more.
    const std::string items = std::string(1, '\1') + flavor("hfs ") + '\3' + "abc" +
                              std::string(1, '\2') + flavor("TEXT") + '\4' + "note" +
                              flavor("PICT") + '\0' + std::string(1, '\0');
    const std::string attachments = std::string(1, '\1') + flavor("TEXT");
    Write("DropItems", "file-and-text",
          std::string(1, char(record.size())) + record + attachments + items);
    // The length byte is 5 as well, in step with the shortened record, so the attachments and
    // items behind it are still found at the right place.
    Write("DropItems", "short-record",
          std::string(1, '\5') + record.substr(0, 5) + attachments + items);
}

// XML documents behind the byte that chooses the parse options: a music library file, a
// document with a DTD of its own and entity references, one with comments, instructions and
// CDATA, and a cut one.
void XMLDocuments() {
    const std::string library =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n\t<key>Tracks</key>\n\t<dict>\n"
        "\t\t<key>7</key>\n\t\t<dict>\n\t\t\t<key>Track ID</key><integer>7</integer>\n"
        "\t\t\t<key>Name</key><string>Caf&#233; &amp; Bar</string>\n"
        "\t\t\t<key>Total Time</key><integer>185000</integer>\n\t\t</dict>\n\t</dict>\n"
        "\t<key>Playlists</key>\n\t<array>\n\t\t<dict>\n"
        "\t\t\t<key>Name</key><string>Library</string>\n\t\t\t<key>Master</key><true/>\n"
        "\t\t\t<key>Playlist Items</key>\n\t\t\t<array>\n"
        "\t\t\t\t<dict><key>Track ID</key><integer>7</integer></dict>\n"
        "\t\t\t</array>\n\t\t</dict>\n\t</array>\n</dict>\n</plist>\n";
    Write("XMLTree", "library", std::string(1, '\0') + library);
    Write("XMLTree", "library-no-options", std::string(1, '\1') + library);
    // Entity e is declared in the document and used in it, while x, which names an outside file,
    // is declared only.
    Write("XMLTree", "internal-dtd",
          std::string(1, '\0') +
              "<!DOCTYPE r [<!ELEMENT r ANY><!ATTLIST r a CDATA \"x\"><!ENTITY e \"text\">"
              "<!ENTITY x SYSTEM \"file:///dev/null\">]><r a=\"1\">&e;&lt;</r>");
    Write("XMLTree", "meta-data",
          std::string(1, '\1') + "<?xml version=\"1.0\"?><!--c--><?pi data?><p:a xmlns:p=\"urn:p\">"
                                 "<![CDATA[<x>]]> <b/>text<!--d--></p:a><?end?>");
    // The first third of the document ends with elements still open.
    Write("XMLTree", "cut", std::string(1, '\0') + library.substr(0, library.size() / 3));
}

} // namespace

// Window positions: records of each version, one on no screen, one cut short.
void WindowPositions() {
    // The version and the two words after it are big-endian, here 2, 200 and 300. The seed for a
    // place off the screen has 5000 (0x1388) in both words, and the short one ends after its first
    // word.
    Write("WindowPosition", "version-2", std::vector<UInt8>{0, 2, 0, 200, 1, 44, 1, 0, 0, 0, 4});
    Write("WindowPosition", "version-1", std::vector<UInt8>{0, 1, 0, 50, 0, 80, 0});
    Write("WindowPosition", "version-0", std::vector<UInt8>{0, 0});
    Write("WindowPosition", "off-screen",
          std::vector<UInt8>{0, 2, 0x13, 0x88, 0x13, 0x88, 1, 0, 0, 0, 0});
    Write("WindowPosition", "short", std::vector<UInt8>{0, 2, 0, 200});
}

// Reads what it needs from the application's resource file, closes it, writes the seeds, and then
// goes through the layout files one by one. Returns 2 for too few arguments and 1 when the
// resource file does not open.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RESOURCE_FILE OUTPUT_FOLDER [LAYOUT_FILE...]\n", argv[0]);
        return 2;
    }
    // Has to come before DialogResourceSeeds, the first call that writes.
    gOut = argv[2];
    OSErr err = noErr;
    if (MacResources::OpenResourceFile(argv[1], MacResources::kReadPermission, &err) == -1) {
        std::fprintf(stderr, "%s: cannot open (%d)\n", argv[1], err);
        return 1;
    }
    // These copies and the dialog seeds are taken while the application's file is the current one;
    // after CloseAll the lookups would find nothing.
    const std::vector<UInt8> palette = ResourceBytes(FourCC("pltt"), 128);
    const std::vector<UInt8> swatches = ResourceBytes(FourCC("BmCp"), 12000);
    const std::vector<UInt8> mono = ResourceBytes(FourCC("BmCp"), 12030);
    const std::vector<UInt8> parts = ResourceBytes(FourCC("NoPt"), 200);
    const std::vector<UInt8> documentTypes = ResourceBytes(FourCC("STR#"), 1130);
    const std::vector<UInt8> errorTable = ResourceBytes(FourCC("ERR#"), 1060);
    DialogResourceSeeds();
    // The file's bytes as a whole are the resource fork, which Sidecars puts into an AppleDouble
    // document.
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<UInt8> fork{std::istreambuf_iterator<char>(in), {}};
    MacResources::CloseAll();

    Write("Palette", "application", palette);
    Write("ColorMap", "swatches", swatches);
    Write("ColorMap", "mono", mono);
    Write("DocumentTypes", "application", documentTypes);
    ErrorTables(errorTable);
    ResourceForks();
    Sidecars(fork);
    Aliases();
    Descriptors();
    NumberFormats(parts);
    SiteRecords();
    SiteStreams();
    SiteLists();
    RecordStreams();
    ProjectStreamSeeds();
    Texts();
    ErrorMessages();
    TextFields();
    PreferencesRecords();
    DrawingPaths();
    MenuCommandLists();
    KeyCommandTables();
    VexGraphics();
    PsdGraphics();
    BitmapGraphics();
    GraphicFonts();
    Menus();
    PrintRecords();
    BitmapData();
    Thumbnails();
    Containers();
    ProjectFiles();
    RecentDocumentLists();
    CollectionTables();
    WindowPositions();
    DropItems();
    XMLDocuments();
    // Leaves no resource file open before the layout files are opened in turn.
    MacResources::CloseAll();
    for (int i = 3; i < argc; ++i)
        Layouts(argv[i]);
    return 0;
}
