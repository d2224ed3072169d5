/*
 * Tests LMFontCache. Describe turns a face, size, bold, italic, underline, charset and quality
 * into a LOGFONTA, and FontKey hashes that description into a 32-bit key. GetFont hands out one
 * HFONT per key, so requests that collide get the first font created. The checks pin down known
 * key values and require every byte of the description to be defined. Face names are narrowed to
 * ANSI and cut to at most 31 bytes on a character boundary. The process-wide Instance keeps its
 * fonts across LMInitialize.
 */
#include "LMFontCache.h"
#include "LMToolkit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{

// The zero-initialised struct stays all zeros if GetObjectA fails.
LOGFONTA FontDescription(HFONT font)
{
    LOGFONTA description {};
    GetObjectA(font, sizeof(description), &description);
    return description;
}

// Takes all 32 bytes, including those after the terminator, so leftover garbage shows up as a
// mismatch.
std::string FaceField(const char (&field)[LF_FACESIZE])
{
    return std::string(field, field + LF_FACESIZE);
}

// The expected 32-byte face field: the bytes, then zeros.
std::string Padded(const std::string& bytes)
{
    // bytes may be at most LF_FACESIZE long.
    return bytes + std::string(LF_FACESIZE - bytes.size(), '\0');
}

} // namespace

// An italic of 7 gives the same key as 1, so italic is reduced to 0 or 1 before hashing. A
// negative, pixel size gives a different key.
TEST(LMFontCacheKey, KeysOfKnownDescriptions)
{
    struct Case {
        const char* name;
        int size, bold, italic;
        uint32_t key;
    } cases[] = {
        { "bold 10", 10, 1, 0, 0xFDC7A0CAu },
        { "bold italic 10", 10, 1, 1, 0xF10430E0u },
        { "any non-zero italic", 10, 1, 7, 0xF10430E0u },
        { "bold -13 pixels", -13, 1, 0, 0xD3D80479u },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.key, LMFontCache::FontKey(L"Tahoma", c.size, c.bold, c.italic, 0, 1, 0));
    }
}

TEST(LMFontCacheKey, DescriptionIsDefinedInEveryByte)
{
    // Italic 3 and underline 5 become 1, bold 0 becomes FW_NORMAL, and charset and quality pass
    // through unchanged. The size stays 9 here, while the fonts created below show the
    // point-to-pixel conversion.
    LOGFONTA font = LMFontCache::Describe(L"Tahoma", 9, 0, 3, 5, 2, 4);
    EXPECT_EQ(9, font.lfHeight);
    EXPECT_EQ(FW_NORMAL, font.lfWeight);
    EXPECT_EQ(1, font.lfItalic);
    EXPECT_EQ(1, font.lfUnderline);
    EXPECT_EQ(0, font.lfStrikeOut);
    EXPECT_EQ(2, font.lfCharSet);
    EXPECT_EQ(4, font.lfQuality);
    EXPECT_EQ(Padded("Tahoma"), FaceField(font.lfFaceName));
}

// Italic 1 and 7 share one font, leaving two entries in all.
TEST(LMFontCache, EqualRequestsShareOneFont)
{
    LMFontCache cache;
    HFONT first = cache.GetFont(L"Tahoma", 10, 1, 0, 0, 1, 0);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, cache.GetFont(L"Tahoma", 10, 1, 0, 0, 1, 0));
    HFONT italic = cache.GetFont(L"Tahoma", 10, 1, 1, 0, 1, 0);
    EXPECT_NE(nullptr, italic);
    EXPECT_NE(first, italic);
    EXPECT_EQ(italic, cache.GetFont(L"Tahoma", 10, 1, 7, 0, 1, 0));
    EXPECT_EQ(2u, cache.Count());
}

// Both requests end up as fonts 13 pixels high, yet 10 and -13 give different keys, so the cache
// holds two fonts of the same size.
TEST(LMFontCache, PointsAndPixelsAreSeparateEntries)
{
    LMFontCache cache;
    HFONT points = cache.GetFont(L"Tahoma", 10, 0, 0, 0, 1, 0);
    HFONT pixels = cache.GetFont(L"Tahoma", -13, 0, 0, 0, 1, 0);
    ASSERT_NE(nullptr, points);
    ASSERT_NE(nullptr, pixels);
    EXPECT_NE(points, pixels);
    // Ten points at 96 pixels per inch.
    EXPECT_EQ(-13, FontDescription(points).lfHeight);
    EXPECT_EQ(-13, FontDescription(pixels).lfHeight);
    EXPECT_EQ(FW_NORMAL, FontDescription(points).lfWeight);
}

// The 40-character face is cut to 31 bytes plus a terminator, so it and its 31-character prefix
// give identical descriptions and one entry.
TEST(LMFontCache, LongFaceSharesTheFontOfItsFirst31Characters)
{
    const std::wstring face = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn"; // 40 characters
    ASSERT_EQ(40u, face.size());
    LMFontCache cache;
    HFONT whole = cache.GetFont(face.c_str(), 10, 0, 0, 0, 1, 0);
    EXPECT_EQ(whole, cache.GetFont(face.substr(0, 31).c_str(), 10, 0, 0, 0, 1, 0));
    EXPECT_EQ(1u, cache.Count());
    LOGFONTA font = LMFontCache::Describe(face.c_str(), 10, 0, 0, 0, 1, 0);
    EXPECT_EQ(Padded("ABCDEFGHIJKLMNOPQRSTUVWXYZabcde"), FaceField(font.lfFaceName));
}

// The cache matches by key alone, so the second face gets the first face's font.
TEST(LMFontCache, CollidingKeysShareTheFirstFont)
{
    // Two faces whose descriptions hash to the same key, 0xFA221BBE.
    ASSERT_EQ(0xFA221BBEu, LMFontCache::FontKey(L"Face70439", 10, 0, 0, 0, 1, 0));
    ASSERT_EQ(0xFA221BBEu, LMFontCache::FontKey(L"Face85825", 10, 0, 0, 0, 1, 0));
    LMFontCache cache;
    HFONT first = cache.GetFont(L"Face70439", 10, 0, 0, 0, 1, 0);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, cache.GetFont(L"Face85825", 10, 0, 0, 0, 1, 0));
    EXPECT_STREQ("Face70439", FontDescription(first).lfFaceName);
}

// A null face and an empty face both give an all-zero face field, and so the same font.
TEST(LMFontCache, EmptyAndMissingFacesGetTheDefaultFace)
{
    LMFontCache cache;
    HFONT empty = cache.GetFont(L"", 10, 0, 0, 0, 1, 0);
    EXPECT_NE(nullptr, empty);
    EXPECT_EQ(empty, cache.GetFont(nullptr, 10, 0, 0, 0, 1, 0));
    EXPECT_EQ(Padded(""), FaceField(LMFontCache::Describe(nullptr, 1, 0, 0, 0, 0, 0).lfFaceName));
}

// Conversion stops after 31 bytes, however long the source string is.
TEST(LMFontCache, VeryLongFacesAreCutWithoutOverrun)
{
    std::wstring face(100000, L'x');
    LMFontCache cache;
    EXPECT_NE(nullptr, cache.GetFont(face.c_str(), 10, 0, 0, 0, 1, 0));
    EXPECT_EQ(Padded(std::string(31, 'x')),
        FaceField(LMFontCache::Describe(face.c_str(), 10, 0, 0, 0, 1, 0).lfFaceName));
}

// The same handle must come back after LMInitialize, so a restart must not empty the cache.
TEST(LMFontCache, TheProcessWideCacheIsOneObjectAndOutlivesARestart)
{
    LMFontCache& cache = LMFontCache::Instance();
    EXPECT_EQ(&cache, &LMFontCache::Instance());
    HFONT font = cache.GetFont(L"Tahoma", 12, 0, 0, 1, 1, 0);
    // The settings page starts the toolkit again with every page it creates.
    ASSERT_EQ(1, LMInitialize(GetModuleHandleW(nullptr), L"TrivaneToolkitTests", 0));
    EXPECT_EQ(font, LMFontCache::Instance().GetFont(L"Tahoma", 12, 0, 0, 1, 1, 0));
}

// Each hiragana character takes two bytes in code page 932. Thirty-one bytes cannot hold 16 of
// them, so the cut falls at 30. A leading one-byte character lets 15 double-byte characters fill
// exactly 31. The field is first filled with 0x55 to prove that every byte after the text gets
// zeroed.
TEST(LMFontFaceToAnsi, CutsOnACharacterBoundary)
{
    const std::wstring hiragana(20, L'\x3042'); // two bytes each in code page 932
    const std::string twoBytes = "\x82\xa0";
    std::string fifteen;
    for (int i = 0; i < 15; ++i)
        fifteen += twoBytes;
    struct Case {
        const char* name;
        std::wstring face;
        std::string expected;
    } cases[] = {
        { "double-byte characters stop at 30 bytes", hiragana, fifteen },
        { "one byte first fills all 31", L"A" + hiragana, "A" + fifteen },
        { "31 single bytes", std::wstring(31, L'q'), std::string(31, 'q') },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char field[LF_FACESIZE];
        std::memset(field, 0x55, sizeof(field));
        LMFontFaceToAnsi(c.face.c_str(), 932, field);
        EXPECT_EQ(Padded(c.expected), FaceField(field));
    }
}

// Code page 1252 has neither CJK character, so each becomes '?', and GetFont still succeeds.
TEST(LMFontFaceToAnsi, CharactersOutsideTheCodePageBecomeItsDefault)
{
    char field[LF_FACESIZE];
    LMFontFaceToAnsi(L"Font\x4E00\x4E01", 1252, field);
    EXPECT_EQ(Padded("Font??"), FaceField(field));
    LMFontCache cache;
    EXPECT_NE(nullptr, cache.GetFont(L"Font\x4E00\x4E01", 10, 0, 0, 0, 1, 0));
}

// Wine has no "Segoe UI"; every prefix of the project maps it to a font of
// Segoe UI's average width at 9 pt and 96 DPI, 7 pixels, so screenshots show
// what fits on Windows. A wider substitute would hide or invent overflows.
TEST(LMFontCacheKey, SegoeUiHasItsWindowsAverageWidth)
{
    // A height of -12 pixels is 9 points at 96 DPI. The width averaged over the 52 letters must
    // lie within 0.1 pixel of 7.
    ScopedWindowDC screen(nullptr);
    ScopedFont font(CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
        CLEARTYPE_QUALITY, 0, L"Segoe UI"));
    ScopedSelectObject select(screen.Get(), font.Get());
    const wchar_t letters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent {};
    ASSERT_TRUE(GetTextExtentPoint32W(screen.Get(), letters, 52, &extent));
    EXPECT_NEAR(7.0, extent.cx / 52.0, 0.1) << "extent of A..Za..z " << extent.cx;
}
