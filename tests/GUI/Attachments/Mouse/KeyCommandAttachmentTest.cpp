/*
 * Checks the table that turns key presses into commands: how its bytes are read, which record
 * matches a key and what happens to the key then. The attachment loads its table from a KCmd
 * resource when it is made, so each test adds the resource first. On a key press the first
 * matching record decides: it asks the target whether its command is enabled, sends it if so, and
 * uses the key up either way. A key without a record goes on to the host.
 */
#include "GUI/Attachments/Mouse/SKeyCommandAttachment.h"

#include "MouseTestSupport.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Events/Events.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Application/AppTestSupport.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Resources/MacResources.h"
#include "Support/CaseNames.h"
#include "Support/ThrowsCode.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace AppTestSupport;
using KeyCommand = SKeyCommandAttachment::KeyCommand;

// Writes a table in the resource's format: a 2-byte count, then 12 bytes a record. The five
// records of kTable take 2 + 5 * 12 = 62 bytes.
std::vector<UInt8> TableBytes(const std::vector<KeyCommand>& records) {
    std::vector<UInt8> out;
    AppendBE16(out, UInt16(records.size()));
    for (const KeyCommand& r : records) {
        AppendBE32(out, UInt32(r.command));
        AppendBE32(out, r.key);
        AppendBE16(out, r.modifiers);
        AppendBE16(out, r.modifierMask);
    }
    return out;
}

EventRecord Key(UInt8 ch, UInt8 keyCode, EventModifiers modifiers = 0) {
    EventRecord e{};
    e.what = keyDown;
    // The character is in the low byte and the key code in the next, so Return on the main
    // keyboard is 0x240D. A record's key field is laid out in the same way.
    e.message = EventMessage((UInt32(keyCode) << 8) | ch);
    e.modifiers = modifiers;
    return e;
}

// cmd_Other is the one that the fixture leaves disabled, to tell a command that was asked about
// from one that was sent.
enum : CommandT { cmd_Zoom = 700, cmd_Nudge = 701, cmd_Other = 702 };
constexpr UInt8 kReturnKey = 0x24, kEnterKey = 0x4C, kAKey = 0x00, kTabKey = 0x30;

// The table of the tests, in this order: Return on the main keyboard only zooms; Tab with
// Shift (Command ignored) nudges; 'a' from any key sends a disabled command; a second 'a'
// record that never counts; Escape with any modifiers is silenced.
const std::vector<KeyCommand> kTable = {
    {cmd_Zoom, 0x0D | (kReturnKey << 8), 0, 0},
    {cmd_Nudge, 0x09, shiftKey, shiftKey | optionKey | controlKey},
    {cmd_Other, 'a', 0, 0},
    {cmd_Zoom, 'a', 0, 0},
    {0, 0x1B, 0, 0},
};

// usedUp tells whether the host is kept from the key. asked lists the commands whose status was
// requested, sent those that were obeyed; a disabled command appears in asked only.
struct KeyCase {
    const char* name;
    EventRecord event;
    bool usedUp;
    std::vector<CommandT> sent;
    std::vector<CommandT> asked;
};

class KeyCommands : public AppTest, public testing::WithParamInterface<KeyCase> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Must be there before a test makes its attachment, which reads the table in its
        // constructor.
        AddBytes("KCmd", 2200, TableBytes(kTable));
        target.enabledCommands = {cmd_Zoom, cmd_Nudge};
    }
    MouseTest::Target target;
};

// Modifiers are compared under the record's mask. For Tab, Shift with Command leaves just Shift
// and matches; Shift with Option leaves both and does not. The second 'a' record has an enabled
// command, so it would show up in sent if the search went on after the disabled first one. Command
// 0 is neither asked about nor sent.
TEST_P(KeyCommands, TheFirstMatchingRecordUsesTheKeyUp) {
    const KeyCase& c = GetParam();
    LView host;
    host.AddAttachment(new SKeyCommandAttachment(2200), nullptr, true);
    EventRecord event = c.event;
    // ExecuteAttachments returns false when an attachment has used the event up, hence the
    // negation.
    EXPECT_EQ(host.ExecuteAttachments(msg_KeyPress, &event), !c.usedUp);
    EXPECT_EQ(target.obeyed, c.sent);
    EXPECT_EQ(target.asked, c.asked);
    for (void* param : target.params)
        EXPECT_EQ(param, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyCommands,
    testing::Values(
        KeyCase{"the named key code sends its command",
                Key(0x0D, kReturnKey),
                true,
                {cmd_Zoom},
                {cmd_Zoom}},
        KeyCase{"the same character from another key goes on", Key(0x0D, kEnterKey), false, {}, {}},
        KeyCase{"masked modifiers must match",
                Key(0x09, kTabKey, shiftKey | cmdKey),
                true,
                {cmd_Nudge},
                {cmd_Nudge}},
        KeyCase{"a masked modifier too many goes on",
                Key(0x09, kTabKey, shiftKey | optionKey),
                false,
                {},
                {}},
        KeyCase{"a masked modifier missing goes on", Key(0x09, kTabKey), false, {}, {}},
        KeyCase{"a record without a key code takes the character from any key",
                Key('a', kAKey),
                true,
                {},
                {cmd_Other}},
        KeyCase{"only the first record of a key counts", Key('a', 0x7F), true, {}, {cmd_Other}},
        KeyCase{"command 0 silences its key", Key(0x1B, 0x35, cmdKey | shiftKey), true, {}, {}},
        KeyCase{"a key of no record goes on", Key('b', 0x0B), false, {}, {}}),
    DescribedCaseName());

// Raw table bytes, whether they can be read, and how many records the caller's list holds
// afterwards.
struct TableCase {
    const char* name;
    std::vector<UInt8> bytes;
    bool reads;
    size_t records;
};

class TableBytesCase : public testing::TestWithParam<TableCase> {};

TEST_P(TableBytesCase, ReadsOnlyWhatItsCountSays) {
    const TableCase& c = GetParam();
    // Starts with one record, so the size tells the outcomes apart: a failed read leaves it at 1,
    // while an empty table replaces it and gives 0.
    std::vector<KeyCommand> records(1);
    EXPECT_EQ(SKeyCommandAttachment::ReadTable(c.bytes.data(), c.bytes.size(), records), c.reads);
    EXPECT_EQ(records.size(), c.records);
}

// Drops bytes from the end and leaves the count in front as it was, so the table promises more
// than it holds. less must not exceed the size, or the subtraction wraps around.
std::vector<UInt8> Cut(std::vector<UInt8> bytes, size_t less) {
    bytes.resize(bytes.size() - less);
    return bytes;
}

// Adds bytes that no count covers.
std::vector<UInt8> Plus(std::vector<UInt8> bytes, size_t more) {
    bytes.resize(bytes.size() + more, 0xEE);
    return bytes;
}

// The count is signed and checked against the bytes there are: 0xFFFF is -1 and fails, 3 with no
// record bytes fails, and 61 of the 62 bytes fail as a whole instead of giving four records.
INSTANTIATE_TEST_SUITE_P(
    Bytes, TableBytesCase,
    testing::Values(TableCase{"a whole table", TableBytes(kTable), true, 5},
                    TableCase{"an empty table", TableBytes({}), true, 0},
                    TableCase{"bytes after the records are not read", Plus(TableBytes(kTable), 7),
                              true, 5},
                    TableCase{"a record cut short", Cut(TableBytes(kTable), 1), false, 1},
                    TableCase{"a count without records", std::vector<UInt8>{0, 3}, false, 1},
                    TableCase{"a negative count", std::vector<UInt8>{0xFF, 0xFF}, false, 1},
                    TableCase{"no count", std::vector<UInt8>{0}, false, 1}),
    DescribedCaseName());

// Each field has a different value, so a swapped pair or a wrong byte order would show. The 14
// bytes are the count of 1 and one record.
TEST(KeyCommandRecord, FieldsAreReadBigEndianInTheirOrder) {
    const std::vector<UInt8> bytes = {0,    1,    0x80, 0,    0,    1,    0x12,
                                      0x34, 0x56, 0x78, 0x02, 0x00, 0x0B, 0x00};
    std::vector<KeyCommand> records;
    ASSERT_TRUE(SKeyCommandAttachment::ReadTable(bytes.data(), bytes.size(), records));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].command, SInt32(0x80000001));
    EXPECT_EQ(records[0].key, 0x12345678u);
    EXPECT_EQ(records[0].modifiers, 0x0200);
    EXPECT_EQ(records[0].modifierMask, 0x0B00);
    // Bits 16-31 of the key are not compared.
    EXPECT_TRUE(records[0].Matches(Key(0x78, 0x56, shiftKey)));
}

class KeyCommandTable : public AppTest {};

// The two failures have different codes: no resource gives resNotFound, a table that cannot be
// read gives mapReadErr.
TEST_F(KeyCommandTable, AMissingOrDamagedTableFailsTheAttachment) {
    EXPECT_THROWS_CODE(SKeyCommandAttachment(2200), resNotFound);
    // Twelve bytes are exactly one record: the count still says 5, but only four follow.
    AddBytes("KCmd", 2201, Cut(TableBytes(kTable), 12));
    EXPECT_THROWS_CODE(SKeyCommandAttachment(2201), mapReadErr);
    AddBytes("KCmd", 2202, TableBytes(kTable));
    EXPECT_EQ(SKeyCommandAttachment(2202).GetKeyCommands().size(), kTable.size());
}

// Reads the real table from the application's resource file, so a damaged table is noticed here
// and not when the canvas opens.
TEST(ApplicationKeyTable, TheCanvasTableOfTheApplicationReads) {
    OSErr err = noErr;
    const SInt16 application =
        MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
    ASSERT_NE(application, -1) << err;
    // Makes the application's file the current one, so that the search for table 2200 starts
    // there.
    UseResFile(application);
    EXPECT_NO_THROW(SKeyCommandAttachment{2200});
    CloseResFile(application);
}

TEST_F(KeyCommandTable, ACommandThatClosesTheHostLeavesNothingBehind) {
    AddBytes("KCmd", 2200, TableBytes(kTable));
    MouseTest::Target target;
    target.enabledCommands = {cmd_Zoom};
    // Made on the heap because the command deletes it. The host owns the attachment, so the
    // attachment goes too while its own key handling is still running.
    auto* host = new LView;
    host->AddAttachment(new SKeyCommandAttachment(2200), nullptr, true);
    target.onCommand = [&](CommandT) {
        delete host;
        host = nullptr;
    };
    EventRecord event = Key(0x0D, kReturnKey);
    host->ExecuteAttachments(msg_KeyPress, &event);
    // Shows that the command really ran and deleted the host; neither the attachment nor the host
    // may touch its members after sending it.
    EXPECT_EQ(host, nullptr);
    EXPECT_EQ(target.obeyed, std::vector<CommandT>{cmd_Zoom});
}

// No target is created here, so there is no one to ask or to send to; the match alone keeps the
// key from the host.
TEST_F(KeyCommandTable, WithoutATargetAMatchingKeyIsStillUsedUp) {
    AddBytes("KCmd", 2200, TableBytes(kTable));
    LView host;
    host.AddAttachment(new SKeyCommandAttachment(2200), nullptr, true);
    EventRecord event = Key(0x0D, kReturnKey);
    EXPECT_FALSE(host.ExecuteAttachments(msg_KeyPress, &event));
}

} // namespace
