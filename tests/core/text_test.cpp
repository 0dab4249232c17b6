#include <gtest/gtest.h>

#include "core/cp932.h"
#include "core/full_width.h"
#include "core/text_layout.h"
#include "core/utf8.h"

namespace zem {
namespace {

TEST(FullWidth, ConvertsAsciiSpacesAndHalfWidthKana) {
    const struct {
        std::string_view in;
        std::string_view out;
    } cases[] = {
        {"Ab 1!~", "Ａｂ　１！～"},
        {"ｶﾞｷﾞﾊﾟﾎﾟｳﾞﾂﾞﾄﾞ", "ガギパポヴヅド"},
        {"ｱﾞｰﾝ", "ア゛ーン"},  // a mark that cannot join stays a mark of its own
        {"ﾟ", "゜"},
        {"漢字とかな", "漢字とかな"},
        {"Ｌ－", "Ｌ－"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToFullWidth(c.in), c.out) << c.in;
    EXPECT_EQ(FullWidthNumber(-120), "－１２０");
}

TEST(FullWidth, MalformedUtf8NeverRunsAway) {
    EXPECT_EQ(ToFullWidth("a\xE3\x81"), "ａ\uFFFD\uFFFD");
}

TEST(ElideToWidth, ALongNameKeepsToItsColumn) {
    const struct {
        const char* text;
        std::size_t width;
        const char* expected;
    } cases[] = {
        {"アン", 12, "アン"},
        {"あいうえおかきくけこさし", 12, "あいうえおかきくけこさし"},
        {"あいうえおかきくけこさしす", 12, "あいうえおかきくけこさ…"},
        {"abcdef", 4, "abc…"},
        {"ab", 1, "…"},
        {"ab", 0, ""},
        {"", 3, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ElideToWidth(c.text, c.width), c.expected) << c.text << " in " << c.width;
        EXPECT_LE(CharacterCount(ElideToWidth(c.text, c.width)), c.width) << c.text;
    }
}

TEST(Cp932, RoundTripsJapaneseText) {
    const std::string text = "アイテム：剣＋１ ABC";
    EXPECT_EQ(Cp932ToUtf8(Utf8ToCp932(text)), text);
    EXPECT_EQ(Utf8ToCp932("ア"), "\x83\x41");
}

TEST(Cp932, OneCodePerCharacter) {
    const CharacterCodes codes = Utf8ToCharacterCodes("Aア漢");
    EXPECT_TRUE(codes.exact);
    EXPECT_EQ(codes.codes, (std::vector<std::uint16_t>{0x41, 0x8341, 0x8ABF}));
    EXPECT_EQ(CharacterCodesToUtf8({0x41, 0, 0x8341}), "Aア");
}

TEST(Cp932, UnrepresentableAndInvalidInputIsReplacedNotFatal) {
    const CharacterCodes codes = Utf8ToCharacterCodes("A😀B");
    EXPECT_FALSE(codes.exact);
    EXPECT_EQ(codes.codes, (std::vector<std::uint16_t>{'A', '?', 'B'}));
    EXPECT_EQ(Utf8ToCp932("é"), "?");
    EXPECT_EQ(Cp932ToUtf8("A\x81"), "A\uFFFD");  // a lead byte with nothing after it
    EXPECT_EQ(Cp932ToUtf8("\xA0Z"), "\uFFFDZ");
}

// One decoder for the whole table, as for a database's names: characters it has met before come
// from what it remembers, and codes that are no character of their own read as the bytes they
// hold, as CharacterCodesToUtf8 reads them.
TEST(Cp932CodeDecoder, DecodesAsTheWholeTextConversion) {
    const struct {
        std::vector<std::uint16_t> codes;
        std::string_view text;
    } cases[] = {
        {{}, ""},
        {{0x41, 0, 0x8341}, "Aア"},            // a gap is skipped
        {{0x8341, 0x8ABF, 0x8341}, "ア漢ア"},  // the second ア is remembered
        {{0xB1, 0x5C, 0x7E}, "ｱ\\~"},          // half-width kana and the ASCII the files use
        {{0x82, 0xA0}, "あ"},                  // a lone lead byte joins the next code
        {{0x82}, "�"},                         // and with nothing after it is no character
        {{0x4142}, "AB"},                      // two single bytes in one code
        {{0x85A0, 0x41}, "��A"},               // a code CP932 leaves unassigned
        {{0xFFFF}, "��"},
    };
    Cp932CodeDecoder decoder;
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [codes, text] : cases) {
            EXPECT_EQ(decoder.Decode(codes), text) << pass << ": " << text;
            EXPECT_EQ(CharacterCodesToUtf8(codes), text) << text;
        }
    }
}

TEST(Cp932CodeDecoder, UndoesAMaskOnEveryCodeButTheEmptyOnes) {
    constexpr std::uint16_t kMask = 0x7A3C;
    const std::vector<std::uint16_t> masked = {0x8341 ^ kMask, 0, 0x41 ^ kMask, 0x82 ^ kMask,
                                               0xA0 ^ kMask};
    Cp932CodeDecoder decoder;
    EXPECT_EQ(decoder.Decode(masked, kMask), "アAあ");
}

TEST(Cp932CodeDecoder, AppendsAfterWhatTheTextHolds) {
    Cp932CodeDecoder decoder;
    std::string text = "名:";
    decoder.Append(text, std::vector<std::uint16_t>{0x8341, 0x82, 0xA0});  // whole-text conversion
    EXPECT_EQ(text, "名:アあ");
    decoder.Append(text, std::vector<std::uint16_t>{0, 0});
    decoder.Append(text, std::vector<std::uint16_t>{0x41});
    EXPECT_EQ(text, "名:アあA");
}

// Both sides of every limit of well-formed UTF-8.
TEST(Utf8, OnlyWellFormedTextIsUtf8) {
    const struct {
        std::string_view text;
        bool utf8;
    } cases[] = {
        {"", true},
        {"ascii", true},
        {"ＢＧＭ タイトル", true},
        {"\xC2\x80", true},           // the first two-byte character
        {"\xC1\xBF", false},          // an overlong form of it
        {"\xE0\xA0\x80", true},       // the first three-byte character
        {"\xE0\x9F\xBF", false},      // overlong
        {"\xED\x9F\xBF", true},       // the last before the surrogates
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xF0\x90\x80\x80", true},   // the first four-byte character
        {"\xF0\x8F\xBF\xBF", false},  // overlong
        {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
        {"\xF4\x90\x80\x80", false},  // past it
        {"\xE3\x81", false},          // cut short
        {"\x80", false},              // a stray continuation byte
        {"\xE3\x41\x81", false},      // a continuation byte missing
        {"\x82\x61\x82\x66", false},  // CP932 "ＢＧ"
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsUtf8(c.text), c.utf8) << ::testing::PrintToString(c.text);
}

}  // namespace
}  // namespace zem
