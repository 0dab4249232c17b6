#include "data/content_decompiler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include "core/character_layout.h"
#include "data/content_compiler.h"
#include "data/database_difference.h"
#include "data/name_codes.h"
#include "data/record_texts.h"
#include "tests/support/content_errors.h"
#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using ::testing::HasSubstr;
using testing::Listed;
using testing::TempFolder;

// Joins the description of every problem, one per line, so a failed comparison prints all
// differences at once; an empty list gives an empty text.
std::string Described(const std::vector<DataProblem>& problems) {
    std::string text;
    for (const DataProblem& problem : problems)
        text += Describe(problem) + "\n";
    return text;
}

// Gives every number it visits random bits; texts stay empty, as the game stores them.
class RandomFill {
  public:
    // Holds a reference to the generator, so the generator must outlive the fill, and every visit
    // advances the same sequence.
    explicit RandomFill(std::mt19937& random) : random_(random) {}

    // Each integer field gets one draw, cut down to the field's width by the cast.
    template <typename T>
    requires std::is_integral_v<T>
    void operator()(std::string_view, T& value) { value = static_cast<T>(random_()); }
    // A float takes a draw's 32 bits as its bit pattern, so NaNs, infinities and denormals can all
    // turn up.
    void operator()(std::string_view, float& value) {
        value = std::bit_cast<float>(static_cast<std::uint32_t>(random_()));
    }
    void operator()(std::string_view, std::string&) {}
    // An array passes each element to the matching overload under the array's own field name.
    template <typename T, std::size_t N>
    void operator()(std::string_view field, std::array<T, N>& values) {
        for (T& value : values)
            (*this)(field, value);
    }

  private:
    std::mt19937& random_;
};

// Fills only the records at the listed indices, which must lie inside the table; the others keep
// their defaults, so randomized and untouched records both cross the round trip.
template <typename Record>
void Randomize(RecordTable<Record>& table, std::initializer_list<int> numbers,
               std::mt19937& random) {
    RandomFill fill(random);
    for (const int number : numbers)
        VisitFields(fill, table.Records()[number]);
}

// Fills a whole block of values, such as the ones the lookup tables expose through Values().
template <std::size_t N>
void Randomize(std::array<std::int16_t, N>& values, std::mt19937& random) {
    RandomFill fill(random);
    fill("", values);
}

// Random bits where nothing gives the data a meaning, and values that only numbers or raw codes
// can carry: NaNs, -0.0, names that are no text, sides that neighbours do not share.
GameDatabase OddDatabase() {
    // A fixed seed makes every run build the same database, so a failing value can be found again.
    std::mt19937 random(20240611);
    GameDatabase db;
    Randomize(db.spells, {0, 5, 100}, random);
    Randomize(db.traps, {0, 50}, random);
    Randomize(db.monsters, {0, 1, 500, 824}, random);
    Randomize(db.items, {0, 2, 846}, random);
    Randomize(db.inhabitants, {0, 20}, random);
    Randomize(db.skills, {3}, random);
    Randomize(db.encounters.Values(), random);
    Randomize(db.alchemy.Values(), random);
    Randomize(db.fusion.Values(), random);
    Randomize(db.treasurePicks.Values(), random);
    Randomize(db.battleLookup.Values(), random);
    // Summon code 92 alone, without the other columns of its rows.
    for (int row = 13; row <= 18; ++row) {
        db.battleLookup.At(row, 0) = 0;
        db.battleLookup.At(row, 1) = 0;
    }
    // Floors 0, 3 and 21 get random planes: any wall value, doors 0..15 and attributes 0..7.
    for (const int floor : {0, 3, 21}) {
        for (int x = 0; x < MazePlanes::kSide; ++x) {
            for (int y = 0; y < MazePlanes::kSide; ++y) {
                db.maze.walls[MazePlanes::WallIndex(floor, x, y)] =
                    static_cast<std::int16_t>(random());
                db.maze.doors[MazePlanes::WallIndex(floor, x, y)] =
                    static_cast<std::int16_t>(random() % 16);
                db.maze.attributes[MazePlanes::AttributeIndex(floor, x, y)] =
                    static_cast<std::int16_t>(random() % 8);
            }
        }
    }
    // A wall seen from one side only, and bits beyond the four sides and the two marks.
    db.maze.walls[MazePlanes::WallIndex(7, 4, 4)] = MazePlanes::kEast | 64;
    db.maze.doors[MazePlanes::WallIndex(7, 9, 9)] = MazePlanes::kSouth;
    db.maze.attributes[MazePlanes::AttributeIndex(7, 2, 5)] = 4 | MazePlanes::kDark;

    // Monster 7 carries the extreme float values, and the test of forms checks which text each of
    // them gets.
    Character& monster = db.monsters.Records()[7];
    monster.slot = 7;
    monster.gold = std::bit_cast<float>(0x7FC01234u);  // a NaN with a payload
    monster.experience = -0.0f;
    monster.marks = std::numeric_limits<float>::infinity();
    monster.walked = std::numeric_limits<float>::max();
    monster.damageMultipliers[Resist::kFire] = std::numeric_limits<float>::denorm_min();
    monster.damageMultipliers[Resist::kWater] = 0.1f;
    EncodeNameCodes("泥ゴブリン", monster.nameCodes, 1, kNameALastPosition);
    // Codes with a gap decode to the same text as codes without, so they stay codes.
    monster.altNameCodes[2] = monster.nameCodes[1];
    monster.altNameCodes[4] = monster.nameCodes[2];

    ItemDef& item = db.items.Records()[9];
    item.number = 4;  // not its place
    EncodeNameCodes("剣", item.nameCodes, 1, kNameALastPosition);
    item.altNameCodes[1] = static_cast<std::int16_t>(0x0A ^ kNameCodeMask);  // a line break

    db.spells.Records()[6] = {6, 1, 2, 0, "ＮＥＭＵＲＩ", 3, 0, 2, 5, {1, 4, 0}};
    db.traps.Records()[7] = {7, 2, 3, "a \"quoted\" \\ note", "毒針"};
    return db;
}

// A database with its floors drawn consistently and its names in the messages: the default
// content.
CompiledContent DefaultContent() {
    // EXPECT rather than ASSERT, so the content is still returned and used when it has errors, and
    // those errors are listed in the failure.
    CompiledContent content = CompileContent(ZEM_CONTENT_DIR);
    EXPECT_TRUE(content.errors.empty()) << Listed(content.errors);
    return content;
}

// A named maker, so each case shows up in the trace and each database is built fresh.
struct RoundTrip {
    const char* name;
    std::function<GameDatabase()> make;
};

TEST(ContentDecompiler, TheSourcesBuildTheSameFileByteForByte) {
    const RoundTrip cases[] = {
        {"default content", [] { return DefaultContent().database; }},
        {"odd values", OddDatabase},
        {"nothing at all", [] { return GameDatabase{}; }},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> bytes = EncodeDatabase(c.make());
        GameDatabase read;
        DecodeDatabase(bytes, read);

        TempFolder folder;
        // An empty text means every source was written.
        ASSERT_EQ(WriteContentSources(DecompileDatabase(read), folder.Path()), "");
        const CompiledContent rebuilt = CompileContent(folder.Path());
        // On a mismatch, the differences between the decoded database and the rebuilt one are
        // listed field by field.
        EXPECT_TRUE(EncodeDatabase(rebuilt.database) == bytes)
            << Described(DatabaseDifferences(read, rebuilt.database));
    }
}

TEST(ContentDecompiler, CleanDataGivesSourcesWithoutErrorsAndTheNamesOfItsMessages) {
    const CompiledContent content = DefaultContent();
    TempFolder folder;
    // Passing the messages lets names kept there be written into the sources.
    ASSERT_EQ(
        WriteContentSources(DecompileDatabase(content.database, content.messages), folder.Path()),
        "");
    const CompiledContent rebuilt = CompileContent(folder.Path());
    EXPECT_TRUE(rebuilt.errors.empty()) << Listed(rebuilt.errors);
    // Each id is a record message base plus 1, the message of record 1 in that table. It must be
    // non-empty and the same after the rebuild.
    for (const int message : {RecordMessage::kSpellName + 1, RecordMessage::kTrapName + 1,
                              RecordMessage::kTrapText + 1, RecordMessage::kSkillName + 1}) {
        EXPECT_FALSE(rebuilt.messages.Text(message).empty()) << message;
        EXPECT_EQ(rebuilt.messages.Text(message), content.messages.Text(message)) << message;
    }
}

TEST(ContentDecompiler, OddValuesAreGivenInTheFormsThatKeepThemExactly) {
    const ContentSources sources = DecompileDatabase(OddDatabase());
    const std::string& monsters = sources.at("monsters.toml");
    EXPECT_THAT(monsters, HasSubstr("name = \"泥ゴブリン\""));
    EXPECT_THAT(monsters, HasSubstr("gold = \"0x7fc01234\""));
    EXPECT_THAT(monsters, HasSubstr("experience = -0.0"));
    EXPECT_THAT(monsters, HasSubstr("marks = \"0x7f800000\""));
    // Item 9 keeps its index as number and the 4 it holds as storedNumber.
    EXPECT_THAT(sources.at("items.toml"), HasSubstr("number = 9\nstoredNumber = 4\n"));
    // Texts the file itself holds, which the game's own files keep empty.
    EXPECT_THAT(sources.at("spells.toml"), HasSubstr("storedName = \"ＮＥＭＵＲＩ\""));
    EXPECT_THAT(sources.at("traps.toml"), HasSubstr("storedName = \"毒針\""));
    EXPECT_THAT(sources.at("traps.toml"), HasSubstr("storedText = \"a \\\"quoted\\\" \\\\ note\""));
    EXPECT_THAT(sources.at("items.toml"), HasSubstr("altNameCodes = "));
    // Summon code 92 gets an entry of its own, although the other columns of its rows are zero.
    EXPECT_THAT(sources.at("battle_lookup.toml"), HasSubstr("[[summon]]\ncode = 92\n"));
    // 66 is the kEast | 64 set for square (4, 4) of floor 7, written as one raw number.
    EXPECT_THAT(sources.at("floors/floor07.toml"),
                HasSubstr("floor = 7\nx = 4\ny = 4\nwalls = 66\n"));
    // The odd floors come out as TOML, while the default content's floors come out as .txt, as the
    // last test shows.
    EXPECT_FALSE(sources.contains("floors/floor00.txt"));
    EXPECT_TRUE(sources.contains("floors/floor00.toml"));
}

TEST(ContentDecompiler, SourcesGoOnlyIntoANewOrEmptyFolder) {
    const ContentSources sources = DecompileDatabase(DefaultContent().database);
    TempFolder folder;
    // Write returns the path of the file it created, which is used again below.
    const auto earlier = folder.Write("content/spells.toml", "# someone's work\n");

    // A folder that already holds a file is refused, and that file is left as it was.
    EXPECT_THAT(WriteContentSources(sources, folder.Path() / "content"), HasSubstr("is not empty"));
    EXPECT_EQ(testing::ReadLines(earlier), std::vector<std::string>{"# someone's work"});
    // A path that names a file is refused as well.
    EXPECT_THAT(WriteContentSources(sources, earlier), HasSubstr("is not a folder"));

    // Missing parent folders are created when the target does not exist yet.
    ASSERT_EQ(WriteContentSources(sources, folder.Path() / "new" / "content"), "");
    EXPECT_TRUE(
        std::filesystem::exists(folder.Path() / "new" / "content" / "floors" / "floor01.txt"));
}

}  // namespace
}  // namespace zem
