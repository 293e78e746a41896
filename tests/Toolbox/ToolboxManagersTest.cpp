// The cursor, font, keyboard and sound wrappers.

#include "Platform/Core/BigEndian.h"
#include "Platform/Files/ApplicationResources.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/Resources/MacResources.h"
#include "Support/ThrowsCode.h"
#include "Toolbox/MFontInfo.h"
#include "Toolbox/MKeyMap.h"
#include "Toolbox/MSndChannel.h"
#include "Toolbox/StUseCursor.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Compares all bytes of the two records, so image, mask and hot spot must all agree.
bool SameCursor(const Cursor& a, const Cursor& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Opens the program's resources for each test, so that cursors can be found by ID, and starts from
// the arrow. Closing all resource files afterwards keeps one test's handles from reaching the
// next.
class CursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenApplicationResources();
        InitCursor();
    }
    void TearDown() override { MacResources::CloseAll(); }
};

TEST_F(CursorTest, UsesTheResourceAndKeepsItsHandleState) {
    Handle h = GetResource(FourCC("CURS"), watchCursor);
    ASSERT_NE(h, nullptr);
    // Taken before the MCursor exists, as the state that its destruction must bring back.
    const SInt8 before = HGetState(h);
    {
        MCursor watch(watchCursor);
        watch.Use();
        CursHandle again = GetCursor(watchCursor);
        EXPECT_TRUE(SameCursor(QDCurrentCursor(), **again));
        EXPECT_EQ((**again).hotSpot.v, 8); // the fields read in the host's order
        // While the object lives its resource must not be purgeable, or the Memory Manager could
        // empty the handle during use.
        EXPECT_EQ(HGetState(h) & kHandlePurgeableMask, 0);
    }
    EXPECT_EQ(HGetState(h), before);
    // The watch stays after the object went.
    EXPECT_EQ(QDCurrentCursor().hotSpot.v, 8);
}

TEST_F(CursorTest, StUseCursorEndsOnTheArrow) {
    Cursor arrow;
    GetQDGlobalsArrow(&arrow);
    // Moves away from the arrow that SetUp left, so that finding the arrow at the end proves that
    // StUseCursor set it. The cross also shows that the earlier cursor is not what comes back.
    MCursor(crossCursor).Use();
    {
        StUseCursor watch(watchCursor);
        EXPECT_FALSE(SameCursor(QDCurrentCursor(), arrow));
    }
    EXPECT_TRUE(SameCursor(QDCurrentCursor(), arrow));
}

TEST_F(CursorTest, MissingCursorThrowsAndChangesNothing) {
    MCursor(crossCursor).Use();
    const Cursor before = QDCurrentCursor();
    // The lookup has to fail before the current cursor is touched; the cross set above must still
    // be showing.
    EXPECT_THROWS_CODE(StUseCursor(12345), err_NilPointer);
    EXPECT_TRUE(SameCursor(QDCurrentCursor(), before));
    EXPECT_THROWS_CODE(MCursor(12345), err_NilPointer);
}

TEST_F(CursorTest, EveryCursorTheProgramNamesExists) {
    const SInt16 ids[] = {1,    2,    3,    4,    1030, 1031, 1032, 1033, 1034, 1035, 1036,
                          1037, 2302, 2303, 2304, 2305, 2306, 2307, 2353, 3001, 3002, 3003,
                          3101, 3102, 3103, 3104, 3105, 3106, 3107, 3108, 3110};
    for (SInt16 id : ids)
        EXPECT_NE(GetCursor(id), nullptr) << id;
}

TEST(MFontInfo, LineHeightIsAscentDescentAndLeading) {
    TestWorld world({0, 0, 4, 4});
    // The size must be set before the MFontInfo is built, since the measurements are taken from
    // the current port at that moment.
    TextSize(24);
    MFontInfo info;
    EXPECT_GT(info.Ascent(), 12);
    EXPECT_EQ(info.LineHeight(), info.ascent + info.descent + info.leading);
}

TEST(MKeyMap, SnapshotOfTheKeys) {
    QDReleaseAllKeys();
    QDSetKeyDown(56, true); // shift
    MKeyMap keys;
    // The key is let go after the snapshot: keys must still report it down, while a map made
    // afterwards reports it up.
    QDSetKeyDown(56, false);
    EXPECT_TRUE(keys.IsKeyDown(56));
    EXPECT_FALSE(keys.IsKeyDown(55));
    EXPECT_FALSE(MKeyMap().IsKeyDown(56));
}

TEST(MKeyMap, ScanPressedReadsTheBitOfTheScanCode) {
    QDReleaseAllKeys();
    // The codes sit at byte edges of the 128-bit map: 7 is the last bit of byte 0, 8 the first of
    // byte 1, and 127 the last of byte 15. 59 and 62 share byte 7 with several keys that stay up.
    for (UInt16 key : {0, 7, 8, 59, 62, 127})
        QDSetKeyDown(key, true);
    const MKeyMap keys;
    QDReleaseAllKeys();
    for (SInt16 down : {0, 7, 8, 59, 62, 127})
        EXPECT_TRUE(keys.ScanPressed(down)) << down;
    // Mostly direct neighbours of the pressed keys, so a bit order reversed within the byte or an
    // index off by one is noticed.
    for (SInt16 up : {1, 6, 9, 58, 60, 61, 63, 126})
        EXPECT_FALSE(keys.ScanPressed(up)) << up;
    // Codes outside the map's keys are never down.
    for (SInt16 outside : {-1, -128, 128, 255, 32767})
        EXPECT_FALSE(keys.ScanPressed(outside)) << outside;
}

// A format 1 'snd ' resource of 8-bit sampled sound.
std::vector<UInt8> SoundResource(UInt32 samples) {
    std::vector<UInt8> snd;
    for (UInt16 v : {1, 1, 5}) // format, one modifier: sampled synth
        AppendBE16(snd, v);
    AppendBE32(snd, 0x80);
    AppendBE16(snd, 1); // one command: bufferCmd with the header's offset
    AppendBE16(snd, 0x8000 | 81);
    AppendBE16(snd, 0);
    // The sound header starts at byte 20: three words and a long (10 bytes), the command count (2)
    // and one command (8) come before it. Adding a modifier or command would move it and change
    // this number.
    AppendBE32(snd, 20);
    // A zero sample pointer means that the samples follow the header directly.
    AppendBE32(snd, 0);
    AppendBE32(snd, samples);
    // The rate is 16.16 fixed point, so the whole number 22050 goes in the upper half.
    AppendBE32(snd, 22050u << 16);
    AppendBE32(snd, 0);
    AppendBE32(snd, 0);
    snd.push_back(0); // standard header
    snd.push_back(60);
    // A rising ramp that repeats after 16 samples, from 128, the middle level of unsigned 8-bit
    // sound, up to 128 + 15 * 4 = 188.
    for (UInt32 i = 0; i < samples; ++i)
        snd.push_back(UInt8(128 + (i % 16) * 4));
    return snd;
}

// Plays a built sound and then reads the same bytes back. With 64 samples the resource has 20 + 22
// + 64 = 106 bytes; the cuts end within the second word, right before the sound header, and one
// sample short at 105.
TEST(MSndChannel, OpensWithItsUserInfoAndPlays) {
    MSndChannel channel(sampledSynth, 0, nullptr, 1234);
    EXPECT_EQ(SndChannelPtr(channel)->userInfo, 1234);
    std::vector<UInt8> snd = SoundResource(64);
    Handle h = nullptr;
    // Puts the bytes in a new handle for SndPlay; the vector stays as it was for the direct reads
    // below, and the handle is disposed of at the end.
    PtrToHand(snd.data(), &h, Size(snd.size()));
    // Without an audio device the sound is passed over; with one it plays.
    EXPECT_EQ(SndPlay(channel, reinterpret_cast<SndListHandle>(h), false), noErr);
    ::SampledSound sound;
    EXPECT_EQ(SndReadSampledSound(snd.data(), snd.size(), &sound), noErr);
    EXPECT_EQ(sound.sampleRate, 22050u);
    EXPECT_EQ(sound.samples.size(), 64u);
    // Cut short, or of an unknown format, it is refused.
    for (size_t cut : {size_t(3), size_t(20), snd.size() - 1})
        EXPECT_EQ(SndReadSampledSound(snd.data(), cut, &sound), badFormat) << cut;
    DisposeHandle(h);
}

TEST(MSndChannel, FailuresThrowTheSoundManagersResult) {
    EXPECT_THROWS_CODE(MSndChannel(42, 0, nullptr, 0), badChannel);
    EXPECT_THROWS_CODE(MSndChannel::CheckOSErr(badFormat), badFormat);
    // Must return normally: an exception here would fail the test.
    MSndChannel::CheckOSErr(noErr);
}

} // namespace
