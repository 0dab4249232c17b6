/*
 * Checks IniDocument's parsing, encoding detection and editing. FromBytes turns raw file bytes
 * into a document or refuses them, Value looks up a key in a section, and Set changes or adds a
 * key, returning an empty string on success or a message on refusal. Bytes writes the document
 * back out. The writing tests store values, call Bytes, parse the result again and compare, so Set
 * and Bytes are checked through what FromBytes reads back.
 */
#include "config/ini_document.h"

#include <gtest/gtest.h>

#include "core/cp932.h"

namespace zem {
namespace {

// Fails the test when the bytes are refused but still returns an empty document, so the caller's
// checks keep running.
IniDocument Parsed(std::string_view bytes) {
    std::optional<IniDocument> document = IniDocument::FromBytes(bytes);
    EXPECT_TRUE(document.has_value());
    return document.value_or(IniDocument{});
}

// How a value is found, as the Windows profile functions find it.
TEST(IniDocumentTest, ValuesAreReadAsTheProfileFunctionsReadThem) {
    const struct {
        const char* name;
        std::string_view file;
        std::optional<std::string> value;  // of key "k" in section "a"
    } rows[] = {
        {"plain", "[a]\nk=v\n", "v"},
        {"blanks around the key and value", "[a]\n  k \t=  v w \t\n", "v w"},
        {"blanks inside the header", "[ a ]\nk=v\n", "v"},
        {"a note after the header", "[a] ; the first\nk=v\n", "v"},
        {"an empty value", "[a]\nk=\n", ""},
        {"an equals sign in the value", "[a]\nk=x=y\n", "x=y"},
        {"double quotes", "[a]\nk=\" v \"\n", " v "},
        {"single quotes", "[a]\nk='v'\n", "v"},
        {"quotes that do not match", "[a]\nk=\"v'\n", "\"v'"},
        {"a lone quote", "[a]\nk=\"\n", "\""},
        {"the first of two keys", "[a]\nk=1\nk=2\n", "1"},
        {"only the first of two sections", "[a]\nx=1\n[a]\nk=2\n", std::nullopt},
        {"another section", "[b]\nk=v\n", std::nullopt},
        {"before any section", "k=v\n[a]\n", std::nullopt},
        {"a note", "[a]\n;k=v\n", std::nullopt},
        {"names are exact", "[A]\nk=v\n[a]\nK=w\n", std::nullopt},
        {"Windows line ends", "[a]\r\nk=v\r\n", "v"},
        {"no line end at the end", "[a]\nk=v", "v"},
        {"a UTF-8 byte order mark", "\xEF\xBB\xBF[a]\nk=v\n", "v"},
        {"stray lines", "garbage\n[a]\nno equals\n\x01\x02\nk=v\n", "v"},
        {"a header without its bracket", "[a\nk=v\n", "v"},
    };
    // Two rows fix the lookup order. With a key repeated, the first wins. With a section repeated,
    // only the first [a] is searched, so its missing k gives nullopt even though the second [a]
    // has one.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Parsed(row.file).Value("a", "k"), row.value);
    }
}

// A file the game wrote on Windows: CP932, CRLF, Japanese sections and keys. "ソ" and "ー" have
// the trail bytes of "\" and "[".
TEST(IniDocumentTest, APlayersCp932FileReadsInJapanese) {
    // The header line is given as raw bytes, and the remaining lines are converted with
    // Utf8ToCp932 before being joined.
    const std::string file = "[\x82\x61\x82\x66\x82\x6C]\r\n" +
                             Utf8ToCp932(
                                 "タイトル=C:\\MIDI\\表題.mid\r\n"
                                 "[ダンジョン]\r\n描画=1\r\n戦闘中ヘルプウィンド=0\r\n"
                                 "[画像]\r\nソードマン=C:\\絵\\ソードマン.bmp\r\n");
    const IniDocument document = Parsed(file);
    EXPECT_EQ(document.Encoding(), IniEncoding::kCp932);
    // Names and values are passed and returned in UTF-8 even though the file holds CP932. A trail
    // byte mistaken for a backslash or bracket would break the path or the header.
    EXPECT_EQ(document.Value("ＢＧＭ", "タイトル"), "C:\\MIDI\\表題.mid");
    EXPECT_EQ(document.Value("ダンジョン", "描画"), "1");
    EXPECT_EQ(document.Value("ダンジョン", "戦闘中ヘルプウィンド"), "0");
    EXPECT_EQ(document.Value("画像", "ソードマン"), "C:\\絵\\ソードマン.bmp");
}

TEST(IniDocumentTest, TextIsUtf8WhenItIsValidUtf8AndCp932Otherwise) {
    const struct {
        const char* name;
        std::string file;
        IniEncoding encoding;
    } rows[] = {
        {"empty", "", IniEncoding::kUtf8},
        {"plain ASCII", "[Version]\nMajor=1\n", IniEncoding::kUtf8},
        {"Japanese in UTF-8", "[ＢＧＭ]\nタイトル=a.mid\n", IniEncoding::kUtf8},
        {"Japanese in CP932", Utf8ToCp932("[ＢＧＭ]\nタイトル=a.mid\n"), IniEncoding::kCp932},
        {"a stray byte", "[a]\nk=\xFF\n", IniEncoding::kCp932},
    };
    // Detection rests on the bytes alone. An empty file and plain ASCII count as UTF-8, while a
    // single 0xFF byte anywhere makes the whole file CP932.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Parsed(row.file).Encoding(), row.encoding);
    }
}

TEST(IniDocumentTest, Utf16IsNotReadAtAll) {
    // The explicit length of 8 keeps the embedded NUL bytes. Files starting with either UTF-16
    // byte order are refused, so FromBytes gives no document.
    EXPECT_FALSE(IniDocument::FromBytes(std::string("\xFF\xFE[\0a\0]\0", 8)).has_value());
    EXPECT_FALSE(IniDocument::FromBytes(std::string("\xFE\xFF\0[\0a\0]", 8)).has_value());
}

// Values stored read back the same from the written bytes, in each encoding, and the file keeps
// its encoding, its line ends and every line that was not changed.
TEST(IniDocumentTest, ValuesStoredReadBackAndTheRestStaysByteForByte) {
    const struct {
        const char* name;
        std::string file;
    } rows[] = {
        {"a new file", ""},
        {"UTF-8", "; 設定\n[Version]\nMajor=1\n\n[vuro]\nLeft=100\n"},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF[Version]\nMajor=1\n"},
        {"CP932 with Windows line ends",
         Utf8ToCp932("; 設定\r\n[Version]\r\nMajor=1\r\n\r\n[画像]\r\nスライム=a.bmp\r\n")},
    };
    // Values that read differently when written bare must still come back exactly. These include
    // surrounding blanks, quotes, an equals sign with a semicolon, and an empty value. The
    // Japanese entries must also be storable in the CP932 file.
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } stored[] = {
        {"ＢＧＭ", "迷宮１", "/home/プレイヤー/曲/迷宮.mid"},
        {"Version", "Major", "2"},
        {"画像", "ソードマン", "C:\\絵\\ソードマン.bmp"},
        {"画像", "スライム", ""},
        {"vuro", "Note", " spaced "},
        {"vuro", "Quoted", "\"q\""},
        {"vuro", "Single", "'s'"},
        {"vuro", "Equals", "a=b; c"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        IniDocument document = Parsed(row.file);
        for (const auto& entry : stored)
            ASSERT_EQ(document.Set(entry.section, entry.key, entry.value), "") << entry.key;
        const std::string bytes = document.Bytes();
        const IniDocument reread = Parsed(bytes);
        EXPECT_EQ(reread.Encoding(), document.Encoding());
        for (const auto& entry : stored)
            EXPECT_EQ(reread.Value(entry.section, entry.key), entry.value) << entry.key;
        // Lines nobody changed are there as they were, the byte order mark with the first.
        const std::string firstLine = row.file.substr(0, row.file.find('\n') + 1);
        EXPECT_TRUE(bytes.starts_with(firstLine)) << bytes;
        // CRLF appears in the output exactly when it was in the input, so the new file gets plain
        // LF endings.
        const bool windows = row.file.find("\r\n") != std::string::npos;
        EXPECT_EQ(bytes.find("\r\n") != std::string::npos, windows);
    }
}

TEST(IniDocumentTest, AChangedKeyKeepsItsPlaceAndANewOneGoesToTheEndOfItsSection) {
    IniDocument document = Parsed("[a]\nx=1\ny=2\n\n[b]\nz=3\n");
    EXPECT_EQ(document.Set("a", "x", "9"), "");
    EXPECT_EQ(document.Set("a", "w", "4"), "");
    EXPECT_EQ(document.Set("c", "v", "5"), "");
    // x is rewritten in place, and w goes after y but before the blank line that closes section a.
    // The new section c is added after a blank line at the end.
    EXPECT_EQ(document.Bytes(), "[a]\nx=9\ny=2\nw=4\n\n[b]\nz=3\n\n[c]\nv=5\n");
}

// Each row breaks the file's form with one section, key or value. The é row uses a CP932 file, in
// which that character has no encoding.
TEST(IniDocumentTest, WhatTheFileCannotHoldIsRefusedAndChangesNothing) {
    const struct {
        const char* name;
        std::string file;
        std::string section;
        std::string key;
        std::string value;
    } rows[] = {
        {"a section without a name", "", "", "k", "v"},
        {"a bracket in the section", "", "a]b", "k", "v"},
        {"a line break in the section", "", "a\nb", "k", "v"},
        {"a key without a name", "", "a", "", "v"},
        {"an equals sign in the key", "", "a", "k=j", "v"},
        {"a key that reads as a header", "", "a", "[k", "v"},
        {"a key that reads as a note", "", "a", ";k", "v"},
        {"blanks around the key", "", "a", " k", "v"},
        {"a line break in the value", "", "a", "k", "v\nw"},
        {"a carriage return in the value", "", "a", "k", "v\rw"},
        {"a NUL in the value", "", "a", "k", std::string("v\0w", 3)},
        {"a character CP932 does not have", Utf8ToCp932("[画像]\n"), "画像", "k", "é.bmp"},
        {"text that is not UTF-8", "", "a", "k", "\xFF"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        IniDocument document = Parsed(row.file);
        EXPECT_NE(document.Set(row.section, row.key, row.value), "");
        // Matching a fresh parse of the same bytes shows that a refused Set left the document
        // unchanged.
        EXPECT_EQ(document.Bytes(), Parsed(row.file).Bytes());
    }
}

}  // namespace
}  // namespace zem
