/*
 * Checks how CTheme::Load handles records in a container. Kind 2 records become cursors found by
 * role and state, kind 4 become effects and kind 8 become trails found by slot, alongside sound
 * records and records of other kinds. The fixture packs a list of records with chosen content
 * flags into a container, writes it to a temporary folder and loads it. For preview loads it also
 * has ExpectPreviewLikeWholeParse compare the result with a whole parse. The tests cover defaults,
 * unknown versions, out-of-range slots, repeats, empty data and how far a preview load reads.
 */
#include "ContainerBytes.h"
#include "MessageBoxRecorder.h"
#include "PreviewEquivalence.h"
#include "ThemeTestSupport.h"

#include <gtest/gtest.h>

namespace
{

ImageRecordPlan Image(uint32_t kind, uint32_t slot, uint32_t interval = 100)
{
    ImageRecordPlan plan;
    plan.Kind = kind;
    // Kind 8 gets version 3 and every other kind gets version 2. Role and slot both take slot, so
    // one plan serves cursors by role and effects and trails by slot. Each record has 2 frames of
    // 2 × 1 pixels, seeded by slot so records differ.
    plan.Version = kind == 8 ? 3 : 2;
    plan.Role = slot;
    plan.Slot = slot;
    plan.Frames = 2;
    plan.Width = 2;
    plan.Height = 1;
    plan.Interval = interval;
    plan.Pixels = PatternPixels(2, 1, static_cast<uint8_t>(slot));
    return plan;
}

std::string Cursor(uint32_t role)
{
    return ImageRecord(Image(2, role));
}

std::string Effect(uint32_t slot, uint32_t interval = 100)
{
    return ImageRecord(Image(4, slot, interval));
}

std::string Trail(uint32_t slot)
{
    return ImageRecord(Image(8, slot));
}

std::string Sound(uint32_t slot)
{
    // Ten bytes of one letter picked by slot, so slot 4 gives ten 'e's.
    return SoundRecordBytes(slot, std::string(10, static_cast<char>('a' + slot)));
}

class ContainerRecords : public ::testing::Test
{
protected:
    // Loads a file of these records; 1 or 0 from Load.
    int LoadRecords(
        CTheme* theme, std::vector<std::string> records, uint32_t flags = 0, int preview = 0)
    {
        ContainerPlan plan;
        plan.ContentFlags = flags;
        plan.Records = std::move(records);
        std::string file = BuildContainer(plan).File;
        std::wstring path = WriteTestFile(folder_, L"r.trivane", file);
        int result = theme->Load(path.c_str(), preview);
        if (preview)
            ExpectPreviewLikeWholeParse(file, L"r", *theme, result);
        return result;
    }

    TempFolder folder_;
};

} // namespace

TEST_F(ContainerRecords, TrailsPerSecondDefaultsTo20)
{
    // Zero and a version-2 head both fall back to 20 trails per second; only the version-3 record
    // with 30 keeps its value.
    ImageRecordPlan zero = Image(8, 0);
    zero.TrailsPerSecond = 0;
    ImageRecordPlan old = Image(8, 1);
    old.Version = 2;
    old.TrailsPerSecond = 55; // a version-2 head has no room for it
    ImageRecordPlan thirty = Image(8, 2);
    thirty.TrailsPerSecond = 30;
    CTheme theme;
    ASSERT_EQ(1, LoadRecords(&theme, { ImageRecord(zero), ImageRecord(old), ImageRecord(thirty) }));
    EXPECT_EQ(ThemeHasTrails, theme.ContentFlags);
    int expected[] = { 20, 20, 30 };
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        ASSERT_NE(nullptr, theme.GetTrail(slot));
        EXPECT_EQ(expected[slot], theme.GetTrail(slot)->TrailsPerSecond);
        ASSERT_NE(nullptr, theme.GetTrail(slot)->Animation.get());
        EXPECT_EQ(L"Default", theme.GetTrail(slot)->Animation->Name);
        EXPECT_EQ(16, theme.GetTrail(slot)->Animation->FrameFlags);
    }
    // The version-2 trail's pixels follow its 68-byte head.
    EXPECT_EQ(
        PixelOf(*theme.GetTrail(1)->Animation->Bitmap, 0, 0), GetU32(PatternPixels(2, 1, 1), 0));
}

TEST_F(ContainerRecords, UnknownTrailVersionsWarnOncePerTheme)
{
    ImageRecordPlan future = Image(8, 0);
    future.Version = 4;
    ImageRecordPlan another = Image(8, 1);
    another.Version = 9;
    // The recorder counts boxes across both loads. Two unknown versions in one theme give one box,
    // and a second theme warns again, which makes two.
    MessageBoxRecorder boxes;
    CTheme theme;
    ASSERT_EQ(1, LoadRecords(&theme, { ImageRecord(future), ImageRecord(another), Cursor(0) }));
    ASSERT_EQ(1u, boxes.Boxes().size());
    const RecordedMessageBox& box = boxes.Boxes()[0];
    EXPECT_EQ(nullptr, box.Owner);
    EXPECT_EQ(L"Trivane", box.Caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONWARNING), box.Type & MB_ICONMASK);
    EXPECT_EQ(0u,
        box.Text.find(L"This theme features are not supported by the installed "
                      L"Trivane version."));
    EXPECT_GT(box.Text.size(), 75u);
    EXPECT_EQ(1, theme.UnsupportedWarned);
    EXPECT_EQ(nullptr, theme.FirstTrail());
    // The trails flag stays set even though no trail was kept.
    EXPECT_EQ(ThemeHasTrails | ThemeHasCursors, theme.ContentFlags);
    EXPECT_EQ(1, theme.CursorCount());

    CTheme again;
    ASSERT_EQ(1, LoadRecords(&again, { ImageRecord(future) }));
    EXPECT_EQ(2u, boxes.Boxes().size());
}

TEST_F(ContainerRecords, OtherUnknownVersionsAreSteppedOverAndCounted)
{
    ImageRecordPlan cursor = Image(2, 0);
    cursor.Version = 3;
    ImageRecordPlan effect = Image(4, 0);
    effect.Version = 1;
    MessageBoxRecorder boxes;
    CTheme theme;
    ASSERT_EQ(1,
        LoadRecords(&theme,
            { ImageRecord(cursor), ImageRecord(effect), SoundRecordBytes(0, "x", 2), Trail(1) }));
    // 15 sets every flag. The version-3 cursor, the version-1 effect and the sound record are
    // skipped with no box, while the known trail is kept.
    EXPECT_EQ(15, theme.ContentFlags);
    EXPECT_EQ(0, theme.CursorCount());
    EXPECT_EQ(nullptr, theme.FirstEffect());
    EXPECT_EQ(nullptr, theme.GetSound(0));
    EXPECT_NE(nullptr, theme.GetTrail(1));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ContainerRecords, OutOfRangeSlotsAreDroppedButCounted)
{
    CTheme theme;
    // Effect and sound slot 9, trail slot 3 and the largest 32-bit slot all fall outside the range
    // and make no entry, yet each still sets its kind's flag.
    ASSERT_EQ(1, LoadRecords(&theme, { Effect(9), Sound(9), Trail(3), Effect(0xFFFFFFFF) }));
    EXPECT_EQ(ThemeHasEffects | ThemeHasSounds | ThemeHasTrails, theme.ContentFlags);
    EXPECT_EQ(nullptr, theme.FirstEffect());
    EXPECT_EQ(nullptr, theme.FirstTrail());
    for (int slot = 0; slot < 9; ++slot)
        EXPECT_EQ(nullptr, theme.GetSound(slot));
}

// A hostile body repeats records; each role and state, and each slot, keeps
// only its first record, and roles and states no program asks for are skipped.
TEST_F(ContainerRecords, OnlyTheFirstRecordOfARoleStateOrSlotIsKept)
{
    auto cursor = [](uint32_t role, uint32_t state, uint32_t interval) {
        ImageRecordPlan plan = Image(2, role, interval);
        plan.State = state;
        return ImageRecord(plan);
    };
    CTheme theme;
    // Cursor role 3 in states 1 and 6, effect 2, trail 1 and sound 4 each appear twice, the first
    // time with interval 40 or data "first". Role 20 and state 3 are skipped, which leaves 2
    // cursors.
    ASSERT_EQ(1,
        LoadRecords(&theme,
            { cursor(3, 1, 40), cursor(3, 1, 90), cursor(3, 6, 40), cursor(3, 6, 90),
                cursor(20, 1, 40), cursor(3, 3, 40), Effect(2, 40), Effect(2, 90),
                ImageRecord(Image(8, 1, 40)), ImageRecord(Image(8, 1, 90)),
                SoundRecordBytes(4, "first"), SoundRecordBytes(4, "second") }));
    ASSERT_EQ(2, theme.CursorCount());
    struct Row {
        const char* Entry;
        const CThemeEntry* Found;
    };
    const Row rows[] = { { "cursor 3-1", theme.FindCursor(3, 1, 1) },
        { "cursor 3-6", theme.FindCursor(3, 6, 1) }, { "effect 2", theme.GetEffect(2) },
        { "trail 1", theme.GetTrail(1) } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Entry);
        ASSERT_NE(nullptr, row.Found);
        EXPECT_EQ(40, row.Found->Interval);
    }
    ASSERT_NE(nullptr, theme.GetSound(4));
    // "first" is 5 bytes, so the kept sound is the first record.
    EXPECT_EQ(5u, theme.GetSound(4)->Size);
}

TEST_F(ContainerRecords, SoundsKeepTheirBytesAndEmptyOnesMakeNoSound)
{
    CTheme theme;
    ASSERT_EQ(1, LoadRecords(&theme, { Sound(4), SoundRecordBytes(5, "") }));
    ASSERT_NE(nullptr, theme.GetSound(4));
    EXPECT_EQ(10, theme.GetSound(4)->Size);
    EXPECT_EQ(std::string(10, 'e'),
        std::string(reinterpret_cast<char*>(theme.GetSound(4)->Data.get()), 10));
    EXPECT_EQ(nullptr, theme.GetSound(5));
    EXPECT_EQ(ThemeHasSounds, theme.ContentFlags);
}

TEST_F(ContainerRecords, OtherKindsAreSkippedUncounted)
{
    CTheme theme;
    // Kinds 32 and 3 are skipped without setting any flag, and the cursor after them still loads.
    ASSERT_EQ(
        1, LoadRecords(&theme, { OpaqueRecord(32, 1, 12), OpaqueRecord(3, 1, 0), Cursor(5) }));
    EXPECT_EQ(ThemeHasCursors, theme.ContentFlags);
    EXPECT_NE(nullptr, theme.FindCursor(5, 1, 1));
}

TEST_F(ContainerRecords, CursorsWithoutPixelsAreStillEntries)
{
    ImageRecordPlan cursor = Image(2, 7);
    cursor.Pixels.clear();
    CTheme theme;
    ASSERT_EQ(1, LoadRecords(&theme, { ImageRecord(cursor) }));
    ASSERT_NE(nullptr, theme.FindCursor(7, 1, 1));
    EXPECT_EQ(nullptr, theme.FindCursor(7, 1, 1)->Animation.get());
}

TEST_F(ContainerRecords, PreviewOfAWrittenFileMakesOnlyTheFirstCursor)
{
    CTheme theme;
    ASSERT_EQ(
        1, LoadRecords(&theme, { Cursor(0), Cursor(1), Effect(0), Sound(0), Trail(0) }, 15, 1));
    EXPECT_EQ(1, theme.CursorCount());
    EXPECT_NE(nullptr, theme.FindCursor(0, 1, 1));
    EXPECT_EQ(nullptr, theme.FirstEffect());
    EXPECT_EQ(nullptr, theme.GetSound(0));
    EXPECT_EQ(nullptr, theme.FirstTrail());
    EXPECT_EQ(ThemeHasCursors, theme.ContentFlags);
}

TEST_F(ContainerRecords, PreviewReadsOnToTheCursorWhenTheHeaderPromisesOne)
{
    CTheme theme;
    // Flags 3 promise a cursor, so the preview keeps the first effect, skips the second and reads
    // on to the first cursor; the cursor after it is not made.
    ASSERT_EQ(1, LoadRecords(&theme, { Effect(1), Effect(2), Cursor(3), Cursor(4) }, 3, 1));
    EXPECT_NE(nullptr, theme.GetEffect(1));
    EXPECT_EQ(nullptr, theme.GetEffect(2));
    EXPECT_EQ(1, theme.CursorCount());
    EXPECT_NE(nullptr, theme.FindCursor(3, 1, 1));
    EXPECT_EQ(ThemeHasEffects | ThemeHasCursors, theme.ContentFlags);
}

TEST_F(ContainerRecords, PreviewWithoutCursorsStopsAfterTheFirstEffectOrTrail)
{
    CTheme effects;
    // Flags 6 promise no cursor, so the preview stops after whichever effect or trail record comes
    // first.
    ASSERT_EQ(1, LoadRecords(&effects, { Effect(1), Effect(2), Trail(0) }, 6, 1));
    EXPECT_NE(nullptr, effects.GetEffect(1));
    EXPECT_EQ(nullptr, effects.GetEffect(2));
    EXPECT_EQ(nullptr, effects.FirstTrail());
    EXPECT_EQ(ThemeHasEffects, effects.ContentFlags);

    CTheme trails;
    ASSERT_EQ(1, LoadRecords(&trails, { Trail(2), Trail(1), Effect(0) }, 6, 1));
    EXPECT_NE(nullptr, trails.GetTrail(2));
    EXPECT_EQ(nullptr, trails.GetTrail(1));
    EXPECT_EQ(nullptr, trails.FirstEffect());
    EXPECT_EQ(ThemeHasTrails, trails.ContentFlags);
}

TEST_F(ContainerRecords, PreviewReadsPastSoundsOnlyWhenTheHeaderHasSounds)
{
    CTheme withSounds;
    // With the sounds flag (8), the preview keeps the first sound and reads past the second to
    // reach the effect. With flags 2 alone it stops after the first sound.
    ASSERT_EQ(1, LoadRecords(&withSounds, { Sound(1), Sound(2), Effect(0) }, 8 | 2, 1));
    EXPECT_NE(nullptr, withSounds.GetSound(1));
    EXPECT_EQ(nullptr, withSounds.GetSound(2));
    EXPECT_NE(nullptr, withSounds.GetEffect(0));
    EXPECT_EQ(ThemeHasSounds | ThemeHasEffects, withSounds.ContentFlags);

    CTheme withoutSounds;
    ASSERT_EQ(1, LoadRecords(&withoutSounds, { Sound(1), Effect(0) }, 2, 1));
    EXPECT_NE(nullptr, withoutSounds.GetSound(1));
    EXPECT_EQ(nullptr, withoutSounds.GetEffect(0));
    EXPECT_EQ(ThemeHasSounds, withoutSounds.ContentFlags);
}
