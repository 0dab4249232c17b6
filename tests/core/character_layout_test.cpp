/*
 * Tests the byte layout of the game's fixed-size database records as VisitFields walks them. The
 * same walk drives ByteWriter to encode, ByteReader to decode and the local OffsetRecorder to note
 * where each field begins. The tests pin record sizes, field offsets, the bytes of indexed array
 * entries, exact round trips and how a short input is read. A string takes two bytes for its
 * length plus its text, so any text moves every later field.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/binary_io.h"
#include "core/character_layout.h"
#include "core/database_records.h"

namespace zem {
namespace {

// Records the offset at which every field starts as the layout visits it.
class OffsetRecorder {
  public:
    // The offset is taken before the field reaches the writer, so it marks where the field starts.
    // emplace keeps the first offset if a name were visited twice.
    template <typename T>
    void operator()(std::string_view name, const T& value) {
        offsets_.emplace(std::string(name), writer_.Bytes().size());
        writer_(name, value);
    }
    // at throws for a name the walk never visited, so a misspelt field fails the test instead of
    // reading a default.
    std::size_t Offset(const std::string& name) const { return offsets_.at(name); }
    std::size_t Size() const { return writer_.Bytes().size(); }

  private:
    std::map<std::string, std::size_t> offsets_;
    // The writer's growing byte count serves as the running offset.
    ByteWriter writer_;
};

// Each record gets a fresh recorder, so its offsets count from zero.
template <typename Record>
OffsetRecorder Layout(const Record& record) {
    OffsetRecorder recorder;
    VisitFields(recorder, record);
    return recorder;
}

struct FieldOffset {
    const char* field;
    std::size_t offset;
};

TEST(RecordLayout, RecordSizesMatchTheFiles) {
    // These sizes hold for default records, whose strings are empty.
    EXPECT_EQ(Layout(Character{}).Size(), kCharacterRecordSize);
    EXPECT_EQ(Layout(ItemDef{}).Size(), kItemRecordSize);
    EXPECT_EQ(Layout(SpellDef{}).Size(), kSpellRecordSize);
    EXPECT_EQ(Layout(TrapDef{}).Size(), kTrapRecordSize);
    EXPECT_EQ(Layout(SkillDef{}).Size(), kSkillRecordSize);
    EXPECT_EQ(Layout(Inhabitant{}).Size(), kInhabitantRecordSize);
}

TEST(RecordLayout, CharacterFieldsSitAtTheirFileOffsets) {
    // Some widths follow from this table. name at 110 and altNameCodes at 112 show an empty
    // string's two bytes. nameCodes spans the 102 bytes from 8. abilities runs from 1100 to the
    // end of the 1,302-byte record.
    const FieldOffset expected[] = {
        {"slot", 0},
        {"level", 4},
        {"nameCodes", 8},
        {"name", 110},
        {"altNameCodes", 112},
        {"altName", 154},
        {"race", 156},
        {"classBit", 158},
        {"sex", 162},
        {"alignment", 164},
        {"age", 166},
        {"daysSinceBirthday", 168},
        {"conditions", 170},
        {"partyId", 174},
        {"partyPosition", 176},
        {"floor", 178},
        {"posX", 180},
        {"posY", 182},
        {"gold", 184},
        {"experience", 188},
        {"groupDice", 192},
        {"hpDice", 198},
        {"damageDice", 210},
        {"marks", 222},
        {"baseAC", 226},
        {"ac", 230},
        {"deaths", 234},
        {"hp", 238},
        {"maxHp", 242},
        {"stats", 246},
        {"identified", 258},
        {"longRange", 260},
        {"attacks", 262},
        {"regeneration", 264},
        {"actionTable", 266},
        {"effectChances", 310},
        {"resistances", 348},
        {"damageMultipliers", 416},
        {"ninjaMark", 558},
        {"items", 560},
        {"itemFlags", 586},
        {"itemCounts", 612},
        {"spellsKnown", 638},
        {"spellPoints", 938},
        {"maxSpellPoints", 998},
        {"targetExclusion", 1058},
        {"criticalKills", 1070},
        {"honours", 1074},
        {"walked", 1078},
        {"initiative", 1082},
        {"action", 1084},
        {"targetGroup", 1086},
        {"lastAction", 1088},
        {"lastSpell", 1090},
        {"spellNumber", 1092},
        {"usedItem", 1094},
        {"breathsUsed", 1098},
        {"abilities", 1100},
    };
    const OffsetRecorder layout = Layout(Character{});
    for (const FieldOffset& field : expected) {
        EXPECT_EQ(layout.Offset(field.field), field.offset) << field.field;
    }
}

// The indexed battle fields: resistance k at 348 + 2k, multiplier k at 412 + 4k, effect chance k at
// 280 + 2k, action r at 266 + 2r. Checked byte by byte on an encoded record.
TEST(RecordLayout, IndexedBattleFieldsLandOnTheirBytes) {
    Character c;
    // Each entry gets its own value, so a field landing on a neighbour's bytes shows up as a
    // mismatch.
    c.resistances[Resist::kPhysical] = 0x0101;
    c.resistances[Resist::kFear] = 0x0202;
    c.resistances[Resist::kFreeze] = 0x0303;
    c.resistances[Resist::kLoss] = 0x0404;
    c.damageMultipliers[Resist::kPhysical] = 2.0f;
    c.damageMultipliers[Resist::kCold] = 0.5f;
    c.damageMultipliers[Resist::kLoss] = 4.0f;
    c.effectChances[Resist::kSleep] = 0x0505;
    c.effectChances[Resist::kSickness] = 0x0606;
    c.effectChances[Resist::kLoss] = 0x0707;
    c.actionTable[1] = 0x0808;
    c.actionTable[20] = 0x0909;
    c.stats[Stat::kLuck] = 0x0A0A;
    c.items[12] = 0x0B0B;
    c.abilities[100] = 0x0C0C;
    c.spellsKnown[SpellKnownIndex(2, 9, 4)] = 0x0D0D;
    c.maxSpellPoints[SpellPointIndex(2, 9)] = 0x0E0E;

    ByteWriter writer;
    VisitFields(writer, std::as_const(c));
    const std::vector<std::uint8_t>& bytes = writer.Bytes();
    // Two bytes, low byte first.
    const auto int16At = [&bytes](std::size_t offset) {
        return bytes[offset] | bytes[offset + 1] << 8;
    };
    // Four bytes, low byte first, taken as the bit pattern of a float, so the exact value written
    // comes back for comparison.
    const auto singleAt = [&bytes](std::size_t offset) {
        std::uint32_t raw = 0;
        for (int i = 0; i < 4; ++i)
            raw |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
        return std::bit_cast<float>(raw);
    };

    // By the formulas above, the first resistance here lands at 350 = 348 + 2·1, so kPhysical is
    // index 1. Its multiplier at 416 = 412 + 4·1 is the first slot of damageMultipliers.
    EXPECT_EQ(int16At(350), 0x0101);
    EXPECT_EQ(int16At(382), 0x0202);
    EXPECT_EQ(int16At(386), 0x0303);
    EXPECT_EQ(int16At(414), 0x0404);
    EXPECT_EQ(singleAt(416), 2.0f);
    EXPECT_EQ(singleAt(444), 0.5f);
    EXPECT_EQ(singleAt(544), 4.0f);
    // effectChances starts at 310 = 280 + 2·15, so the kSleep entry at 310 is the array's first
    // slot and index 15 by the formula.
    EXPECT_EQ(int16At(310), 0x0505);
    EXPECT_EQ(int16At(334), 0x0606);
    EXPECT_EQ(int16At(346), 0x0707);
    // actionTable[1] lands at 266 + 2 = 268 and actionTable[20] at 266 + 40 = 306.
    EXPECT_EQ(int16At(268), 0x0808);
    EXPECT_EQ(int16At(306), 0x0909);
    // stats start at 246, so luck at 256 is the sixth two-byte entry.
    EXPECT_EQ(int16At(256), 0x0A0A);
    // items[12] is 560 + 2·12 = 584, and abilities[100] is 1100 + 2·100 = 1300.
    EXPECT_EQ(int16At(584), 0x0B0B);
    EXPECT_EQ(int16At(1300), 0x0C0C);
    // The expected index 2 + 3·9 + 30·4 = 149 fixes how SpellKnownIndex combines its arguments.
    // SpellPointIndex(2, 9) likewise maps to 2 + 3·9 = 29.
    EXPECT_EQ(int16At(638 + 2 * (2 + 3 * 9 + 30 * 4)), 0x0D0D);
    EXPECT_EQ(int16At(998 + 2 * (2 + 3 * 9)), 0x0E0E);
}

TEST(RecordLayout, ItemFieldsSitAtTheirFileOffsets) {
    const FieldOffset expected[] = {
        {"number", 0},           {"level", 2},
        {"nameCodes", 4},        {"name", 66},
        {"altNameCodes", 68},    {"altName", 110},
        {"kind", 112},           {"offHand", 114},
        {"twoHanded", 116},      {"range", 118},
        {"useBreakChance", 122}, {"releaseBreakChance", 124},
        {"successor", 126},      {"price", 128},
        {"hitBonus", 132},       {"damageDice", 134},
        {"minimumHits", 140},    {"armourClass", 142},
        {"hiddenPower", 144},    {"spell", 146},
        {"regeneration", 148},   {"effectChances", 150},
        {"cursed", 188},         {"slayerBits", 258},
        {"raceMask", 266},       {"sexMask", 268},
        {"alignmentMask", 270},  {"classMask", 272},
        {"grantedSkill", 412},   {"useCode", 414},
    };
    const OffsetRecorder layout = Layout(ItemDef{});
    for (const FieldOffset& field : expected) {
        EXPECT_EQ(layout.Offset(field.field), field.offset) << field.field;
    }
}

TEST(RecordLayout, SmallRecordFieldsSitAtTheirFileOffsets) {
    const OffsetRecorder spell = Layout(SpellDef{});
    EXPECT_EQ(spell.Offset("name"), 8u);
    EXPECT_EQ(spell.Offset("effect"), 10u);
    EXPECT_EQ(spell.Offset("flags"), 16u);
    EXPECT_EQ(spell.Offset("dice"), 18u);
    const OffsetRecorder trap = Layout(TrapDef{});
    EXPECT_EQ(trap.Offset("text"), 6u);
    EXPECT_EQ(trap.Offset("name"), 8u);
    const OffsetRecorder skill = Layout(SkillDef{});
    EXPECT_EQ(skill.Offset("name"), 2u);
    EXPECT_EQ(skill.Offset("minimumLevel"), 4u);
}

TEST(RecordLayout, ANonEmptyStringShiftsEveryLaterField) {
    Character c;
    c.name = "AB";
    const OffsetRecorder layout = Layout(c);
    EXPECT_EQ(layout.Size(), kCharacterRecordSize + 2);
    EXPECT_EQ(layout.Offset("nameCodes"), 8u);
    EXPECT_EQ(layout.Offset("altNameCodes"), 114u);
    EXPECT_EQ(layout.Offset("abilities"), 1102u);
}

TEST(RecordLayout, EveryByteSurvivesAReadAndWrite) {
    // Arbitrary bytes everywhere except the two string lengths, which must stay empty to keep the
    // record 1,302 bytes long.
    std::vector<std::uint8_t> image(kCharacterRecordSize);
    // 131 is odd, so any 256 consecutive positions take all 256 byte values. Neighbouring bytes
    // therefore differ, and a field read from the wrong place changes the output.
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 131 + 7);
    // With zero lengths the fields after the strings start at 112 and 156.
    for (const std::size_t stringAt : {110u, 154u})
        image[stringAt] = image[stringAt + 1] = 0;

    Character c;
    ByteReader reader(image);
    VisitFields(reader, c);
    ByteWriter writer;
    VisitFields(writer, std::as_const(c));
    // Byte-for-byte equality demands that every field is read and written back at the same width,
    // floats included, with none skipped.
    EXPECT_EQ(writer.Bytes(), image);
}

// Reading stops being a matter of whole arrays and strings where the input ends: what is there is
// read, the rest reads as zeros and is counted as missing, wherever the cut falls.
TEST(RecordLayout, ARecordCutShortReadsAsIfFilledUpWithZeros) {
    Character original;
    original.slot = 0x01020304;
    original.nameCodes.fill(0x1234);
    original.name = "ABC";
    original.spellsKnown.fill(-2);
    original.abilities.fill(77);
    ByteWriter writer;
    VisitFields(writer, std::as_const(original));
    const std::vector<std::uint8_t> image = writer.Bytes();

    // At the start, inside a number, inside an array, inside a string's length and text, and one
    // byte before the end.
    for (const std::size_t cut :
         {std::size_t{0}, std::size_t{2}, std::size_t{9}, std::size_t{60}, std::size_t{111},
          std::size_t{113}, std::size_t{114}, std::size_t{700}, image.size() - 1}) {
        // The cast turns the size into the signed type that iterator arithmetic takes.
        const std::vector<std::uint8_t> shortImage(image.begin(),
                                                   image.begin() + static_cast<long>(cut));
        std::vector<std::uint8_t> filledUp = shortImage;
        // The same bytes padded with zeros to full length are the reference that the short read
        // must match.
        filledUp.resize(image.size(), 0);

        Character fromShort;
        ByteReader shortReader(shortImage);
        VisitFields(shortReader, fromShort);
        Character fromFilledUp;
        ByteReader filledUpReader(filledUp);
        VisitFields(filledUpReader, fromFilledUp);
        // Matching the padded read shows that missing bytes are taken as zeros, whether the cut
        // falls mid-number, mid-array or mid-string.
        EXPECT_EQ(fromShort, fromFilledUp) << cut;
        // A cut before the name's length leaves the name empty, and the record three bytes shorter.
        EXPECT_EQ(shortReader.Position(), filledUpReader.Position()) << cut;
        // The reader advances through missing bytes too, so the bytes counted past the cut are
        // exactly the missing ones. With a cut at 0 the name reads empty and the reader ends at
        // 1,302 of the 1,305-byte image, all of those bytes missing.
        EXPECT_EQ(shortReader.MissingBytes(), shortReader.Position() - cut) << cut;
        EXPECT_EQ(filledUpReader.MissingBytes(), 0u) << cut;
    }
}

}  // namespace
}  // namespace zem
