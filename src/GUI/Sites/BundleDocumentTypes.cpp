/*
 * Builds a constant table that pairs Mac file type codes with file name extensions, usually one
 * row for a kind's projects and one for its templates, and hands it out as a span. A row owns
 * nothing: its two spans point into the small arrays defined ahead of the table, which stand at
 * namespace scope and so last as long as the program. A kind is therefore added in two steps, its
 * arrays first and then its rows, since callers never see an array that no row names. Nothing here
 * changes at run time, so calls need no set order and no locking.
 */
#include "GUI/Sites/BundleDocumentTypes.h"

namespace {

// Projects and their templates. The matching set declares no document type of its own.
constexpr FourCharCode kSN[] = {FourCC("BMSN")};
// A project's code is BM and the two letters in the array's name; its template's code has a small
// s in place of the B, as BMSN and sMSN. The case of that s is part of the code.
constexpr FourCharCode kSNStationery[] = {FourCC("sMSN")};
// Extensions are kept in lower case and without the dot, so the text after the last dot of
// "card.psn" is what compares equal to this one.
constexpr const char* kSNExtension[] = {"psn"};
constexpr const char* kSNStationeryExtension[] = {"ssn"};
constexpr FourCharCode kLH[] = {FourCC("BMLH")};
constexpr FourCharCode kLHStationery[] = {FourCC("sMLH")};
constexpr const char* kLHExtension[] = {"plh"};
constexpr const char* kLHStationeryExtension[] = {"slh"};
constexpr FourCharCode kCT[] = {FourCC("BMCT")};
constexpr FourCharCode kCTStationery[] = {FourCC("sMCT")};
// This extension can't be derived from the code: the pattern of p and the two letters would give
// "pct", while the template below does follow its pattern with "sct".
constexpr const char* kCTExtension[] = {"plz"};
constexpr const char* kCTStationeryExtension[] = {"sct"};
constexpr FourCharCode kBN[] = {FourCC("BMBN")};
constexpr FourCharCode kBNStationery[] = {FourCC("sMBN")};
constexpr const char* kBNExtension[] = {"pbn"};
constexpr const char* kBNStationeryExtension[] = {"sbn"};
constexpr FourCharCode kCR[] = {FourCC("BMCR")};
constexpr FourCharCode kCRStationery[] = {FourCC("sMCR")};
constexpr const char* kCRExtension[] = {"pcr"};
constexpr const char* kCRStationeryExtension[] = {"scr"};
constexpr FourCharCode kFX[] = {FourCC("BMFX")};
constexpr FourCharCode kFXStationery[] = {FourCC("sMFX")};
// Another exception to the pattern: "pfa" for projects, though templates use the regular "sfx".
constexpr const char* kFXExtension[] = {"pfa"};
constexpr const char* kFXStationeryExtension[] = {"sfx"};
constexpr FourCharCode kEN[] = {FourCC("BMEN")};
constexpr FourCharCode kENStationery[] = {FourCC("sMEN")};
constexpr const char* kENExtension[] = {"pen"};
constexpr const char* kENStationeryExtension[] = {"sen"};
constexpr FourCharCode kEG[] = {FourCC("BMEG")};
constexpr FourCharCode kEGStationery[] = {FourCC("sMEG")};
constexpr const char* kEGExtension[] = {"peg"};
constexpr const char* kEGStationeryExtension[] = {"seg"};
constexpr FourCharCode kBC[] = {FourCC("BMBC")};
constexpr FourCharCode kBCStationery[] = {FourCC("sMBC")};
constexpr const char* kBCExtension[] = {"pbc"};
constexpr const char* kBCStationeryExtension[] = {"sbc"};
constexpr FourCharCode kPC[] = {FourCC("BMPC")};
constexpr FourCharCode kPCStationery[] = {FourCC("sMPC")};
constexpr const char* kPCExtension[] = {"ppc"};
constexpr const char* kPCStationeryExtension[] = {"spc"};
constexpr FourCharCode kLB[] = {FourCC("BMLB")};
constexpr FourCharCode kLBStationery[] = {FourCC("sMLB")};
constexpr const char* kLBExtension[] = {"plb"};
constexpr const char* kLBStationeryExtension[] = {"slb"};
constexpr FourCharCode kCL[] = {FourCC("BMCL")};
constexpr FourCharCode kCLStationery[] = {FourCC("sMCL")};
constexpr const char* kCLExtension[] = {"pcl"};
constexpr const char* kCLStationeryExtension[] = {"scl"};
constexpr FourCharCode kGC[] = {FourCC("BMGC")};
constexpr FourCharCode kGCStationery[] = {FourCC("sMGC")};
constexpr const char* kGCExtension[] = {"pgc"};
constexpr const char* kGCStationeryExtension[] = {"sgc"};
constexpr FourCharCode kIN[] = {FourCC("BMIN")};
constexpr FourCharCode kINStationery[] = {FourCC("sMIN")};
constexpr const char* kINExtension[] = {"pin"};
constexpr const char* kINStationeryExtension[] = {"sin"};
constexpr FourCharCode kTS[] = {FourCC("BMTS")};
constexpr FourCharCode kTSStationery[] = {FourCC("sMTS")};
constexpr const char* kTSExtension[] = {"pts"};
constexpr const char* kTSStationeryExtension[] = {"sts"};
// This kind and the next have no template arrays, so the table holds a single row for each of
// them.
constexpr FourCharCode kSB[] = {FourCC("BMSB")};
constexpr const char* kSBExtension[] = {"psb"};
constexpr FourCharCode kPH[] = {FourCC("BMPH")};
constexpr const char* kPHExtension[] = {"pph"};

// Fifteen kinds with two rows and two with one make 32 rows. Apart from BMCL, the BM codes are
// also spelled out in ModelTypes.cpp as the first argument of a model type, so a code changed in
// one place has to be changed in the other.
constexpr BundleDocumentType kDocumentTypes[] = {
    {kSN, kSNExtension}, {kSNStationery, kSNStationeryExtension},
    {kLH, kLHExtension}, {kLHStationery, kLHStationeryExtension},
    {kCT, kCTExtension}, {kCTStationery, kCTStationeryExtension},
    {kBN, kBNExtension}, {kBNStationery, kBNStationeryExtension},
    {kCR, kCRExtension}, {kCRStationery, kCRStationeryExtension},
    {kFX, kFXExtension}, {kFXStationery, kFXStationeryExtension},
    {kEN, kENExtension}, {kENStationery, kENStationeryExtension},
    {kEG, kEGExtension}, {kEGStationery, kEGStationeryExtension},
    {kBC, kBCExtension}, {kBCStationery, kBCStationeryExtension},
    {kPC, kPCExtension}, {kPCStationery, kPCStationeryExtension},
    {kLB, kLBExtension}, {kLBStationery, kLBStationeryExtension},
    {kCL, kCLExtension}, {kCLStationery, kCLStationeryExtension},
    {kGC, kGCExtension}, {kGCStationery, kGCStationeryExtension},
    {kIN, kINExtension}, {kINStationery, kINStationeryExtension},
    {kTS, kTSExtension}, {kTSStationery, kTSStationeryExtension},
    {kSB, kSBExtension}, {kPH, kPHExtension},
};

} // namespace

std::span<const BundleDocumentType> MainBundleDocumentTypes() {
    // The span refers to the table itself and copies nothing; callers may keep it for the life of
    // the program.
    return kDocumentTypes;
}
