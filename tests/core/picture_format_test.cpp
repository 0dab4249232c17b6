#include "core/picture_format.h"

#include <gtest/gtest.h>

namespace zem {
namespace {

TEST(PictureFormat, FillsPlaceholdersCountingCharactersNotBytes) {
    const struct {
        std::string_view value;
        std::string_view picture;
        std::string_view shown;
    } cases[] = {
        {"12", "@@@@", "  12"},
        {"12", "!@@@@", "12  "},
        {"アン", "!@@@@  ", "アン    "},
        {"Ｌ－Ｆｉｇ", "@@@@@@@@@ ", "    Ｌ－Ｆｉｇ "},
        {"", "@@@ ", "    "},
        {"abc", "@@-@@", " a-bc"},
        {"abc", "!@@-@@", "ab-c "},
        // Too long for the placeholders: kept whole, the excess on the side the value grows to.
        {"12345", "@@@@", "12345"},
        {"abcdef", "@@-@@", "abcd-ef"},
        {"abcdef", "!@@-@@ ", "ab-cdef "},
        {"値", "：", "値："},
        // A broken byte is one character, as everywhere else that lines up columns.
        {"a\xE3", "@@@", " a\xE3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPicture(c.value, c.picture), c.shown) << c.value << " / " << c.picture;
}

}  // namespace
}  // namespace zem
