/*
 * Drives MonsterSpecialAttack through a table of AttackRow entries, one per special attack code.
 * Each entry is run by the fixture's Run, which resets the party and monster, applies the row's
 * set-up, scripts the dice and fires the attack, then compares the texts, the unused draws and the
 * invariants before the row's own check. SpecialAttackRoutinesTest adds helpers that build the
 * state a routine needs: items to break or steal, summon lists and monster kinds, and a crowd of
 * other groups. Rows come from a literal list, a loop over codes 90..95 and a second list, joined
 * in that order before any row runs. Each row's draws must be used up exactly, so every Draws
 * value lists the dice in the order the routine rolls them.
 */
#include "core/abilities.h"
#include "core/class_bits.h"
#include "core/item_slots.h"
#include "game/party_rules.h"
#include "tests/battle/special_attack_fixture.h"

// The monsters' special attacks with routines of their own: flight, theft, breath, summons, the
// monsters' own side, members thrown out or sent away, and the codes that do nothing. The
// pattern attacks are in special_attacks_test.cpp.

namespace zem {
namespace {

using testing::AttackRow;
using testing::Draws;
using testing::operator+;
using testing::Times;

// Item numbers that DefineItem fills in through Arm; the break and theft checks compare items[1]
// and items[2] against them.
constexpr int kWeapon = 5;
constexpr int kArmour = 6;
// Monster number summoned for code 90; code c summons kFirstSummoned + c - 90, so code 92 brings
// 602.
constexpr int kFirstSummoned = 600;

// Fixture with set-up and check helpers for the routine rows; every helper reads or writes the
// same game that Run resets before each row.
class SpecialAttackRoutinesTest : public testing::SpecialAttackTest {
  protected:
    // Compares positions 1..size in order. A shorter vector leaves the later positions unchecked,
    // and the streamed position names the member that failed.
    void ExpectHp(std::vector<std::int32_t> hp) {
        for (int position = 1; position <= static_cast<int>(hp.size()); ++position)
            EXPECT_EQ(Victim(position).hp, hp[static_cast<std::size_t>(position - 1)]) << position;
    }
    // Fills the database record at index `number` with that number, the given kind and the name 品
    // followed by the number; Arm passes kind 1 for the weapon and 3 for the armour.
    void DefineItem(int number, std::int16_t kind) {
        ItemDef& item = game.database.items.Records()[static_cast<std::size_t>(number)];
        item.number = static_cast<std::int16_t>(number);
        item.kind = kind;
        item.name = "品" + std::to_string(number);
    }
    // A weapon in the main hand (slot 1) and armour worn (slot 2).
    void Arm(Character& member) {
        DefineItem(kWeapon, 1);
        DefineItem(kArmour, 3);
        // With the weapon in slot 1 and the armour in slot 2, losing one shifts the other into
        // slot 1 and empties slot 2, as the break and theft checks expect.
        PutItem(member, 1, kWeapon, 1, 1);
        PutItem(member, 2, kArmour, 3, 1);
    }
    // The summon list of code 90..95 holds monster 600 + (code - 90) for a roll of 4, a group of
    // two.
    void StockSummons() {
        // Sets lookup entry (6 * (code - 90) + 4, 2) for each code, so a d6 of 4 in the summon
        // routine finds the stocked monster; code 93 uses entry 22.
        for (int code = 90; code <= 95; ++code) {
            const int number = kFirstSummoned + code - 90;
            MonsterKind(number, "召" + std::to_string(code), 2);
            game.database.battleLookup.At(6 * (code - 90) + 4, 2) =
                static_cast<std::int16_t>(number);
        }
    }
    // A live monster in slot 1 of each of groups 2..`last`.
    void Crowd(int last) {
        // Groups 2..last each get one live monster, so the first free group is last + 1: after
        // Crowd(2) summons go to group 3, and Crowd(4) leaves no free group in the 140 row.
        for (int group = 2; group <= last; ++group)
            Monster(group, 1, "雑魚");
    }
    // The group of two that came: dice for its size and the hit points of the template and both.
    static Draws GroupOfTwoComes() { return Times(4, Die(1, 1)); }
    // Slot 0 holds the template and slots 1..count hold the summoned monsters; all of them must
    // carry the number and 5 hit points. Slot count + 1 must stay dead, and the group must be
    // listed.
    void ExpectSummoned(int group, int number, int count) {
        const MonsterGroup& monsters = game.battle.monsterGroups[group];
        for (int slot = 0; slot <= count; ++slot) {
            EXPECT_EQ(monsters[slot].slot, number) << slot;
            EXPECT_EQ(monsters[slot].hp, 5) << slot;
        }
        EXPECT_TRUE(IsDead(monsters[count + 1]));
        EXPECT_TRUE(game.battle.listedGroups[group]);
    }
    // The check for codes that do nothing: all four members keep 30, the monster keeps its 40 and
    // stays alive, and the party still has four.
    void ExpectUntouched() {
        ExpectHp({30, 30, 30, 30});
        EXPECT_EQ(Attacker().hp, 40);
        EXPECT_FALSE(IsDead(Attacker()));
        EXPECT_EQ(game.party.count, 4);
    }
    // Breath draws for a plain member: two luck dice that neither halve nor spare, then the roll
    // on the breath and element resistances.
    static Draws PlainBreath() { return Die(1, 10) + Die(1, 10) + Lands(); }
};

// Builds every row before running any of them. Each row then starts from Reset and its own set-up,
// so a row's changes to the party and groups do not reach the next one.
TEST_F(SpecialAttackRoutinesTest, EachCodeCarriesOutItsOwnRoutine) {
    // Returns a check that copies the expected hit points into its closure, so the vector outlives
    // the row literal it was written in.
    const auto hpAfter = [this](std::vector<std::int32_t> hp) {
        return [this, hp] { ExpectHp(hp); };
    };
    std::vector<AttackRow> rows = {
        {"the monster flees, earning nothing",
         29,
         nullptr,
         {},
         {"魔物は\n逃げた・・・"},
         [this] {
             // A fleeing monster is marked dead but earns the party nothing, so the totals keep
             // their default values.
             EXPECT_TRUE(IsDead(Attacker()));
             EXPECT_EQ(game.battle.totals, BattleTotals{});
         }},
        {"a die of its hit points for both",
         33,
         nullptr,
         Pick(3) + Die(10, 40),
         {Said("は\n体当たりしてきた", "三は\n10のダメージをうけた"),
          Said("は\n体当たりしてきた", "魔物は\n10のダメージをうけた")},
         [this] {
             // Die(10, 40) is one die of the attacker's 40 hit points, and both sides lose the 10
             // it shows: 三 goes from 30 to 20 and the monster from 40 to 30.
             ExpectHp({30, 30, 20, 30});
             EXPECT_EQ(Attacker().hp, 30);
         }},
        {"self-destruction kills it even when the victim absorbs and is protected",
         34,
         [this] {
             // A physical resistance of 101 absorbs, as 四's lightning row below shows, and the
             // condition shield is also set; the blast still lands in full.
             Victim(1).resistances[Resist::kPhysical] = 101;
             Victim(1).conditions = Condition::kProtectedFromConditions;
             Victim(1).hp = 50;
             Victim(1).maxHp = 100;
         },
         Pick(1),
         {Said("は\n自爆した", "一は\n40のダメージをうけた"), "魔物は\n死んだ・・・"},
         [this] {
             // The blast equals the monster's 40 hit points, so 50 - 40 leaves 10. Absorbing did
             // not turn the blast into healing.
             EXPECT_EQ(Victim(1).hp, 10);
             EXPECT_TRUE(IsDead(Attacker()));
             // Although the monster dies by its own blast, it counts as one kill, and 一 gets one
             // mark.
             EXPECT_EQ(game.battle.totals.killed, 1);
             EXPECT_EQ(Victim(1).marks, 1.0f);
         }},
        {"help comes on a 1 of 2 into the first dead slot",
         35,
         nullptr,
         Die(1, 2),
         {"魔物は\n助けを呼んだ\n仲間が１体あらわれた"},
         [this] {
             // A 1 of 2 copies the template from slot 0 into slot 2, the first dead slot after the
             // attacker in slot 1: same name, 40 hit points and no conditions.
             const Character& friendly = game.battle.monsterGroups[1][2];
             EXPECT_EQ(friendly.name, "魔物");
             EXPECT_EQ(friendly.conditions, 0);
             EXPECT_EQ(friendly.hp, 40);
         }},
        {"no help on a 2",
         35,
         nullptr,
         Die(2, 2),
         {"魔物は\n助けを呼んだ\nしかし助けは来なかった・・・"},
         [this] { EXPECT_TRUE(IsDead(game.battle.monsterGroups[1][2])); }},
        {"no help into a full group",
         35,
         [this] {
             // Every slot from 2 to the last holds a live monster, so there is no dead slot and
             // even a die of 1 brings nobody.
             for (int slot = 2; slot < kMonsterGroupSlots; ++slot)
                 Monster(1, slot, "魔物");
         },
         Die(1, 2),
         {"魔物は\n助けを呼んだ\nしかし助けは来なかった・・・"},
         nullptr},
        {"fire: half its hit points, through breath and fire, each multiplier once",
         36,
         [this] { Victim(4).damageMultipliers[Resist::kBreath] = 0.5f; },
         Times(4, PlainBreath()),
         {Hurt("は\n炎のブレスを吐いた", "一", 20), Hurt("は\n炎のブレスを吐いた", "二", 20),
          Hurt("は\n炎のブレスを吐いた", "三", 20), Hurt("は\n炎のブレスを吐いた", "四", 10)},
         hpAfter({10, 10, 10, 20})},
        {"lightning, then shock; the element is the second resistance",
         37,
         [this] { Victim(4).resistances[Resist::kLightning] = 101; },
         Times(3, PlainBreath() + Takes()) + Die(1, 10) + Die(1, 10),
         {Hurt("は\n稲妻のブレスを吐いた", "一", 20),
          Said("は\n稲妻のブレスを吐いた", "一は\n感電した"),
          Hurt("は\n稲妻のブレスを吐いた", "二", 20),
          Said("は\n稲妻のブレスを吐いた", "二は\n感電した"),
          Hurt("は\n稲妻のブレスを吐いた", "三", 20),
          Said("は\n稲妻のブレスを吐いた", "三は\n感電した"),
          Said("は\n稲妻のブレスを吐いた", "四は攻撃を吸収した！")},
         hpAfter({10, 10, 10, 40})},
        {"cold, then freezing", 38, nullptr, Times(4, PlainBreath() + Takes()),
         EachMember([](const std::string& name) -> std::vector<std::string> {
             // Each member takes 20, half of the monster's 40 hit points as in the fire row, and
             // the freezing then takes through Takes(); each member's hurt line is followed by its
             // effect line.
             return {Hurt("は\n吹雪のブレスを吐いた", name, 20),
                     Said("は\n吹雪のブレスを吐いた", name + "は\n凍りついた")};
         }),
         [this] { EXPECT_TRUE(Has(Victim(4), Condition::kFrozen)); }},
        {"acid, then poison", 39, nullptr, Times(4, PlainBreath() + Takes()),
         EachMember([](const std::string& name) -> std::vector<std::string> {
             // Same order for acid: hurt line, then poison line, member by member, with each
             // member's PlainBreath and Takes draws in that order.
             return {Hurt("は\n酸のブレスを吐いた", name, 20),
                     Said("は\n酸のブレスを吐いた", name + "は\n毒に犯された")};
         }),
         [this] { EXPECT_TRUE(Has(Victim(1), Condition::kPoisoned)); }},
        {"as many levels as its swings",
         42,
         nullptr,
         Pick(2) + Lands() + Times(3, Die(1, 12) + Times(6, Die(2, 5))),
         {Said("は\nニコリと笑った・・・", "二は\nレベルを下げられた！")},
         [this] {
             // Three swings take three levels, 10 to 7. Each level rolls a d12 and six d5s, and
             // with these faces the maximum drops by 3 in all, 40 to 37.
             EXPECT_EQ(Victim(2).level, 7);
             EXPECT_EQ(Victim(2).maxHp, 37);
         }},
        {"resisted level drain (a die of 49 against 50)",
         43,
         [this] { Victim(2).resistances[Resist::kLevelDrain] = 50; },
         Pick(2) + Die(49, 100),
         {Said("は\nニコリと笑った・・・", "しかし何もおこらなかった")},
         [this] { EXPECT_EQ(Victim(2).level, 10); }},
        {"not resisted on a die of 50 against 50",
         43,
         [this] { Victim(2).resistances[Resist::kLevelDrain] = 50; },
         Pick(2) + Die(50, 100) + Die(1, 100) + Times(3, Die(1, 12) + Times(6, Die(2, 5))),
         {Said("は\nニコリと笑った・・・", "二は\nレベルを下げられた！")},
         [this] { EXPECT_EQ(Victim(2).level, 7); }},
        {"the monster hides",
         45,
         nullptr,
         {},
         {"魔物は\n影に隠れた"},
         [this] { EXPECT_TRUE(Has(Attacker(), Condition::kHiding)); }},
        {"half the victim's hit points",
         54,
         nullptr,
         Pick(2) + Lands(),
         {Said("は\n菩薩掌を繰り出した", "二に　15のダメージ")},
         hpAfter({30, 15, 30, 30})},
        {"resisted (a die of 49 against 50): nothing",
         54,
         [this] { Victim(2).resistances[Resist::kPhysical] = 50; },
         Pick(2) + Die(49, 100),
         {Said("は\n菩薩掌を繰り出した", "しかし何もおこらなかった")},
         hpAfter({30, 30, 30, 30})},
        {"a victim at 1 keeps it",
         54,
         [this] { Victim(2).hp = 1; },
         Pick(2) + Lands(),
         {Said("は\n菩薩掌を繰り出した", "二に　0のダメージ")},
         hpAfter({30, 1, 30, 30})},
        {"thrown out under the smallest free party number",
         67,
         [this] { testing::PutCharacter(game, 20, "他").partyId = 2; },
         Pick(3),
         {Said("は\n大車輪投げを繰り出した", "三は\n投げ飛ばされた")},
         [this] {
             // Slot 20 already carries party number 2, so the smallest free number is 3 and 三
             // takes it. 三 is left on floor 1 at the maze position 5,6 that Reset sets.
             const Character& thrown = game.roster()[3];
             EXPECT_EQ(thrown.partyId, 3);
             EXPECT_EQ(thrown.floor, 1);
             EXPECT_EQ(thrown.posX, 5);
             EXPECT_EQ(thrown.posY, 6);
             // The party closes up: 四 moves into position 3, and its partyPosition follows.
             EXPECT_EQ(game.party.count, 3);
             EXPECT_EQ(game.party.members[3], 4);
             EXPECT_EQ(game.roster()[4].partyPosition, 3);
         }},
        {"a party of one is never thrown apart",
         67,
         [this] { game.party.Form(std::vector<std::int16_t>{1}); },
         {},
         {},
         [this] { EXPECT_EQ(game.party.count, 1); }},
        {"gone beyond the dimensions (a luck die of 10 does not dodge)",
         68,
         [this] { Victim(2).ac = -3; },
         Pick(2) + Die(10, 18) + Lands(),
         {Said("は\nアナザーディメンションへの道を開いた", "二は\n次元の彼方に消え去った")},
         [this] {
             // A luck die of 10 on d18 does not dodge, while 9 does in the next row. The lost
             // member leaves both party and floor, its hit points drop to 0 and its armour class
             // of -3 returns to base; 三 moves up to position 2.
             const Character& lost = game.roster()[2];
             EXPECT_EQ(lost.partyId, 0);
             EXPECT_EQ(lost.floor, 0);
             EXPECT_EQ(lost.hp, 0);
             EXPECT_EQ(lost.ac, lost.baseAC);
             EXPECT_EQ(game.party.count, 3);
             EXPECT_EQ(game.party.members[2], 3);
         }},
        {"a luck die of 9 dodges",
         68,
         nullptr,
         Pick(2) + Die(9, 18),
         {Said("は\nアナザーディメンションへの道を開いた", "二はかわした")},
         [this] { EXPECT_EQ(game.party.count, 4); }},
        {"darkness resisted",
         68,
         [this] { Victim(2).resistances[Resist::kDark] = 50; },
         Pick(2) + Die(10, 18) + Die(49, 100),
         {Said("は\nアナザーディメンションへの道を開いた", "二は抵抗した")},
         [this] { EXPECT_EQ(game.party.count, 4); }},
        {"a party of one stays whole",
         68,
         [this] { game.party.Form(std::vector<std::int16_t>{1}); },
         {},
         {},
         [this] { EXPECT_EQ(game.party.count, 1); }},
        {"nothing", 70, nullptr, {}, {}, [this] { ExpectUntouched(); }},
        {"every monster runs, earning nothing",
         71,
         [this] { Crowd(2); },
         {},
         {"魔物は\n大脱走の合図を出した"},
         [this] {
             // The signal marks every monster dead, group 2's as well as the caster, and the
             // totals stay empty as with a single flight.
             EXPECT_TRUE(IsDead(Attacker()));
             EXPECT_TRUE(IsDead(game.battle.monsterGroups[2][1]));
             EXPECT_EQ(game.battle.totals, BattleTotals{});
         }},
        {"whole again",
         72,
         nullptr,
         {},
         {"魔物は\n復元した"},
         [this] { EXPECT_EQ(Attacker().hp, 60); }},
        {"the weapon breaks",
         85,
         [this] { Arm(Victim(1)); },
         PickFront(1),
         {"魔物の攻撃！！\n一の\n武器は破壊された"},
         [this] {
             // Breaking the weapon in slot 1 moves the armour up to slot 1 and empties slot 2.
             EXPECT_EQ(Victim(1).items[1], kArmour);
             EXPECT_EQ(Victim(1).items[2], 0);
         }},
        {"nothing to break", 85, nullptr, PickFront(2), {"魔物の攻撃！！"}, nullptr},
        {"the armour breaks",
         86,
         [this] { Arm(Victim(1)); },
         PickFront(1),
         {"魔物の攻撃！！\n一の\n鎧は破壊された"},
         [this] {
             // The armour in slot 2 goes; the weapon stays in slot 1.
             EXPECT_EQ(Victim(1).items[1], kWeapon);
             EXPECT_EQ(Victim(1).items[2], 0);
         }},
        {"a clever thief takes a worn item and runs",
         87,
         [this] { Arm(Victim(2)); },
         Pick(2) + Die(3, 12) + Die(1, 12),
         {"魔物は\n\n二からアイテムを盗み\nそして逃げ出した\n"},
         [this] {
             // With d12 faces of 3 and 1 the thief takes the weapon, and the armour shifts to slot
             // 1. The thief leaves as dead, yet the kill count stays 0.
             EXPECT_EQ(Victim(2).items[1], kArmour);
             EXPECT_TRUE(IsDead(Attacker()));
             EXPECT_EQ(game.battle.totals.killed, 0);
         }},
        {"a dull thief (IQ 9) finds nothing it may take in twelve grabs",
         87,
         [this] {
             // With wisdom 9, every one of the six pairs of d12 grabs finds nothing it may take:
             // twelve dice, no text, no theft and no flight.
             Arm(Victim(2));
             Attacker().stats[Stat::kWisdom] = 9;
         },
         Pick(2) + Times(6, Die(1, 12) + Die(2, 12)),
         {},
         [this] {
             EXPECT_EQ(Victim(2).items[1], kWeapon);
             EXPECT_FALSE(IsDead(Attacker()));
         }},
        {"ability 81 keeps the pockets",
         87,
         [this] {
             // Ability 81 ends the routine right after the victim is picked, with no further dice
             // and no text.
             Arm(Victim(2));
             Victim(2).abilities[Ability::kPickproof] = 1;
         },
         Pick(2),
         {},
         [this] { EXPECT_EQ(Victim(2).items[1], kWeapon); }},
        {"mystic blows, then a summon list drawn by a d6", 88, [this] { StockSummons(); },
         Times(4, Die(1, 30) + Lands()) + Die(3, 6) + Die(4, 6) + GroupOfTwoComes(),
         Join(ForAll([](const std::string& name) {
                  // Each member's loss of 31 reaches its 30 hit points, so Hurt adds the death
                  // line. A first d6 of 3 picks the list of code 92, and a second d6 of 4 the
                  // entry StockSummons filled, so 602 comes into group 2.
                  return Hurt("は\nハルマゲドンを起こした", name, 31);
              }),
              {"魔物は召喚した\n召92が2体あらわれた"}),
         [this] { ExpectSummoned(2, kFirstSummoned + 2, 2); }},
        {"nothing", 89, nullptr, {}, {}, [this] { ExpectUntouched(); }},
        {"nothing", 139, nullptr, {}, {}, [this] { ExpectUntouched(); }},
    };
    // Each code from 90 to 95 summons from its own list. With group 2 crowded, the group of two
    // lands in group 3.
    for (int code = 90; code <= 95; ++code) {
        rows.push_back({"a summon from its own list into the first free group",
                        code,
                        [this] {
                            StockSummons();
                            Crowd(2);
                        },
                        Die(4, 6) + GroupOfTwoComes(),
                        {"魔物は召喚した\n召" + std::to_string(code) + "が2体あらわれた"},
                        [this, code] { ExpectSummoned(3, kFirstSummoned + code - 90, 2); }});
    }
    // Appended after the summon rows; the loop below runs all rows in this joined order.
    const std::vector<AttackRow> more = {
        {"every member dies, and the monster, earning nothing",
         117,
         nullptr,
         {},
         Join(Join({"魔物はメガンテを唱えた"},
                   ForAll([](const std::string& name) { return name + "は\n死んだ・・・"; })),
              {"魔物は力尽きて死んでしまった"}),
         [this] {
             // Code 117 kills all four members and then the monster, and the monster's death adds
             // no kill.
             EXPECT_TRUE(PartyIsAnnihilated(game, 1));
             EXPECT_TRUE(IsDead(Attacker()));
             EXPECT_EQ(game.battle.totals.killed, 0);
         }},
        {"every monster's dice count doubles",
         121,
         [this] {
             // Group 2's monster gets 3d4+0 so the doubling shows on a second monster. Only the
             // dice count doubles: 3 becomes 6, and 魔物's 2d6+1 becomes 4d6+1.
             Crowd(2);
             game.battle.monsterGroups[2][1].damageDice = {3, 4, 0};
         },
         {},
         {"魔物はフォースフィールドをはった\nモンスターの攻撃力がＵＰした"},
         [this] {
             EXPECT_EQ(Attacker().damageDice, (std::array<std::int32_t, 3>{4, 6, 1}));
             EXPECT_EQ(game.battle.monsterGroups[2][1].damageDice[0], 6);
         }},
        {"every monster's magic resistance becomes 100",
         122,
         [this] { Crowd(2); },
         {},
         {"魔物はエレメンタルヴォイスを使った\nモンスターは守られた"},
         [this] {
             // Both monsters read 100 afterwards, so the change reaches a group other than the
             // caster's.
             EXPECT_EQ(Attacker().resistances[Resist::kMagic], 100);
             EXPECT_EQ(game.battle.monsterGroups[2][1].resistances[Resist::kMagic], 100);
         }},
        {"a point of every level of the first two schools",
         130,
         [this] {
             // Points are set at school 0 level 1, school 1 level 9 and school 2 level 1. One
             // point leaves each level of the first two schools that has one, school 0 level 2
             // stays at 0, and school 2 keeps its 3.
             Victim(2).spellPoints[SpellPointIndex(0, 1)] = 2;
             Victim(2).spellPoints[SpellPointIndex(1, 9)] = 1;
             Victim(2).spellPoints[SpellPointIndex(2, 1)] = 3;
         },
         Pick(2) + Lands(),
         {Said("はあやしく光った", "二のＭＰを吸い取った")},
         [this] {
             EXPECT_EQ(Victim(2).spellPoints[SpellPointIndex(0, 1)], 1);
             EXPECT_EQ(Victim(2).spellPoints[SpellPointIndex(1, 9)], 0);
             EXPECT_EQ(Victim(2).spellPoints[SpellPointIndex(0, 2)], 0);
             EXPECT_EQ(Victim(2).spellPoints[SpellPointIndex(2, 1)], 3);
         }},
        {"a mind that resists keeps its points",
         130,
         [this] {
             // A die of 49 against a mind resistance of 50 resists, so only the opening text shows
             // and the points stay.
             Victim(2).spellPoints[SpellPointIndex(0, 1)] = 2;
             Victim(2).resistances[Resist::kMind] = 50;
         },
         Pick(2) + Die(49, 100),
         {"魔物はあやしく光った"},
         [this] { EXPECT_EQ(Victim(2).spellPoints[SpellPointIndex(0, 1)], 2); }},
        {"a die of 10 off the maximum",
         131,
         nullptr,
         Pick(2) + Lands() + Die(4, 10),
         {Said("はあやしく光った", "二の最大ＨＰを下げた")},
         [this] {
             // A d10 of 4 lowers the maximum of 40 to 36. Hit points of 30 are already below it
             // and stay.
             EXPECT_EQ(Victim(2).maxHp, 36);
             EXPECT_EQ(Victim(2).hp, 30);
         }},
        {"the hit points follow the maximum down",
         131,
         [this] { Victim(2).hp = 40; },
         Pick(2) + Lands() + Die(4, 10),
         {Said("はあやしく光った", "二の最大ＨＰを下げた")},
         [this] {
             // Hit points of 40 sit above the new maximum of 36 and are cut down to it. In the
             // rows that follow, a maximum of 15 rolls no die and stays, while 16 rolls a d10 of 1
             // and ends at 15.
             EXPECT_EQ(Victim(2).maxHp, 36);
             EXPECT_EQ(Victim(2).hp, 36);
         }},
        {"a maximum of 15 stays",
         131,
         [this] { Victim(2).maxHp = 15; },
         Pick(2) + Lands(),
         {Said("はあやしく光った", "二の最大ＨＰを下げた")},
         [this] { EXPECT_EQ(Victim(2).maxHp, 15); }},
        {"a maximum of 16 drops",
         131,
         [this] { Victim(2).maxHp = 16; },
         Pick(2) + Lands() + Die(1, 10),
         {Said("はあやしく光った", "二の最大ＨＰを下げた")},
         [this] { EXPECT_EQ(Victim(2).maxHp, 15); }},
        {"the party's armour class back to base",
         132,
         [this] {
             // 一's -2 and 四's base of 5 test both directions: every member's ac is set to its
             // baseAC, so 一 ends at 0 and 四 at 5.
             Victim(1).ac = -2;
             Victim(4).baseAC = 5;
         },
         {},
         {"魔物は不気味な光をはなった\nパーティーの防御は全て打ち消された"},
         [this] {
             EXPECT_EQ(Victim(1).ac, 0);
             EXPECT_EQ(Victim(4).ac, 5);
         }},
        {"its own group reflects magic",
         134,
         [this] { Monster(1, 2, "魔物"); },
         {},
         {"魔物は光の壁をはった"},
         [this] {
             // Every monster in group 1 gets a magic resistance of -1, the same reflecting value
             // code 141 writes.
             EXPECT_EQ(Attacker().resistances[Resist::kMagic], -1);
             EXPECT_EQ(game.battle.monsterGroups[1][2].resistances[Resist::kMagic], -1);
         }},
        {"a fire storm over the party for as many rounds as its swings",
         135,
         nullptr,
         {},
         {"魔物はファイアーストームをおこした"},
         [this] {
             // The fire lingering over the party takes the monster's 2d6+1 and lasts 3 rounds, one
             // for each of its three swings.
             const LingeringEffect& fire = game.battle.partyLingering[Resist::kFire];
             EXPECT_EQ(fire.dice, (std::array<std::int16_t, 3>{2, 6, 1}));
             EXPECT_EQ(fire.roundsLeft, 3);
         }},
        {"one of five women into the first free group",
         140,
         [this] { MonsterKind(474, "淫女", 2); },
         Die(2, 5) + GroupOfTwoComes(),
         {"魔物の淫女豪集\n淫女が2体あらわれた"},
         [this] { ExpectSummoned(2, 474, 2); }},
        {"no free group, nobody comes",
         140,
         [this] {
             // With groups 2..4 crowded there is no free group. The d5 is still rolled, only the
             // opening text shows, and group 4 keeps its occupant.
             MonsterKind(474, "淫女", 2);
             Crowd(4);
         },
         Die(2, 5),
         {"魔物の淫女豪集"},
         [this] { EXPECT_EQ(game.battle.monsterGroups[4][1].name, "雑魚"); }},
        {"the first index it neither absorbs nor reflects turns to reflecting",
         141,
         [this] {
             // Afterwards the attacker's physical and water values match the template in slot 0,
             // 30 and 0, and breath reads -1. The two d13 draws, 5 and 3, are all the routine
             // takes.
             game.battle.monsterGroups[1][0].resistances[Resist::kPhysical] = 30;
             Attacker().resistances[Resist::kPhysical] = 70;
             Attacker().resistances[Resist::kWater] = 101;
         },
         Die(5, 13) + Die(3, 13),
         {"魔物のリフレクトウォール\nモンスターの反射耐性が変化した"},
         [this] {
             EXPECT_EQ(Attacker().resistances[Resist::kBreath], -1);
             EXPECT_EQ(Attacker().resistances[Resist::kPhysical], 30);
             EXPECT_EQ(Attacker().resistances[Resist::kWater], 0);
         }},
        {"twenty draws that find nothing change nothing",
         141,
         [this] {
             // With all thirteen indexes at 101, every draw misses. The routine stops after twenty
             // d13 draws, physical stays at 101, and the text shows all the same.
             for (int index = 1; index <= 13; ++index)
                 Attacker().resistances[index] = 101;
         },
         Times(20, Die(1, 13)),
         {"魔物のリフレクトウォール\nモンスターの反射耐性が変化した"},
         [this] { EXPECT_EQ(Attacker().resistances[Resist::kPhysical], 101); }},
    };
    // The second list goes after the summon rows. Each row then runs through Run, which resets the
    // game before applying the row's set-up.
    rows.insert(rows.end(), more.begin(), more.end());
    for (const AttackRow& row : rows)
        Run(row);
}

}  // namespace
}  // namespace zem
