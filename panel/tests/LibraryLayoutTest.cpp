// The library pages' arithmetic: preview placement, scroll steps, the sound
// file filter and the preview cache's name.

#include "LibraryLayout.h"
#include "PreviewCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(LibraryLayout, APreviewCentresItsOpaqueBoundsInItsBox)
{
    // The same bounds get x 21 in both boxes but y 7 and 16, so the box height moves a preview
    // only up or down; the 0 to 63 bounds land at (16, 6).
    const std::pair<OpaqueRect, int> cases[] = {{{5, 2, 40, 50}, kThemePreviewBoxHeight},
                                                {{5, 2, 40, 50}, kSpritePreviewBoxHeight},
                                                {{0, 0, 63, 63}, kThemePreviewBoxHeight}};
    std::vector<int> places;
    for (const auto& [bounds, boxHeight] : cases) {
        const POINT at = PreviewPlacement(bounds, boxHeight);
        places.insert(places.end(), {at.x, at.y});
    }
    EXPECT_EQ((std::vector<int>{21, 7, 21, 16, 16, 6}), places);
}

TEST(LibraryLayout, TheScrollStepIsHalfTheTravelPerEntryAndAtLeastOne)
{
    struct Row {
        int Frame, Thumb, Entries, Step;
    };
    // The expected steps agree with a travel of 312 px for a 361 px frame and a 30 px thumb. Four
    // entries give 312 / 4 / 2 = 39, and seven give 22 after truncation. Zero entries count as
    // one, giving 156. Four hundred entries, or a 40 px frame, fall to the floor of 1.
    const Row rows[] = {
        {361, 30, 7, 22}, {361, 30, 0, 156}, {361, 30, 400, 1}, {361, 30, 4, 39}, {40, 30, 1, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Frame << ", " << row.Entries << " entries");
        EXPECT_EQ(row.Step, ListScrollStep(row.Frame, row.Thumb, row.Entries));
    }
}

TEST(LibraryLayout, SoundFilesAreFoundFromTheFirstNameOfAListingAndCacheNamesMustFit)
{
    const std::vector<std::wstring> listing = {L"Ding.WAV",  L".",    L"..",   L"x.Wav",
                                               L"notes.txt", L".wav", L"a.wa", L"chime.wave"};
    // Ding.WAV is the listing's first name, so the filter must keep the first entry. ".wav" has no
    // stem, and "a.wa" and "chime.wave" do not end in ".wav", so all three are dropped.
    EXPECT_EQ((std::vector<std::wstring>{L"Ding.WAV", L"x.Wav"}), SoundFileNames(listing));

    wchar_t cache[MAX_PATH];
    ASSERT_TRUE(PreviewCachePath(L"C:\\Themes", L"C:\\Themes\\Ocean.Trivane", cache));
    EXPECT_STREQ(L"C:\\Themes\\Preview\\Ocean.Trivane", cache);
    // A 250-character folder plus "\Preview\Ocean.Trivane" passes MAX_PATH, so the path is
    // refused.
    EXPECT_FALSE(PreviewCachePath(std::wstring(250, L'f').c_str(), L"C:\\Ocean.Trivane", cache));
}
