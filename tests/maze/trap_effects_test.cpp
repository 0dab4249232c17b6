/*
 * Table-driven checks of FireTrap, with one case or more per trap effect number. Each TrapCase
 * gives the effect, a setup run on the fixture, the random draws to script, the notices expected
 * in order, a check on the state afterwards, and the TrapAftermath FireTrap must return. GoesOff
 * runs the setup, scripts the draws and fires the trap with kOpener as the member who opened it.
 * It then compares every ui call with the notices, requires every draw used, and runs the check. A
 * separate test calls Cases() again to prove that effects 1 to 56 each have a case.
 */
#include "maze/trap_effects.h"

#include <set>
#include "core/character_rules.h"

#include "core/item_slots.h"
#include "core/maze_planes.h"
#include "tests/maze/trap_fixture.h"

namespace zem {
namespace {

using testing::Face;
using testing::Faces;
using testing::Join;
using testing::NotResisted;

// Names the fixture that the case lambdas receive, so they can reach Opener, Second, Item, Reload
// and game.
class TrapEffectTest : public testing::TrapTest {};

// One trap going off: how the party stands first, the dice, the notices, and what must hold
// after.
struct TrapCase {
    // Used as the test name suffix by the instantiation, so each must be unique and made of
    // letters, digits and underscores.
    std::string name;
    // Passed to FireTrap as the effect number. 0 is also listed, as an unbuilt effect.
    int effect = 0;
    // Runs before the draws are scripted.
    std::function<void(TrapEffectTest&)> setup;
    // Consumed in order by FireTrap. GoesOff fails if any are left over.
    std::vector<double> draws;
    // Texts without the "NOTICE |" prefix, which GoesOff adds before comparing.
    std::vector<std::string> notices;
    std::function<void(TrapEffectTest&)> check;
    // Only the teleporter, rolling stone and breakdown cases expect something other than kNone.
    TrapAftermath aftermath = TrapAftermath::kNone;
};

class TrapEffectTable : public TrapEffectTest, public ::testing::WithParamInterface<TrapCase> {};

// No-op used where a case needs no setup or no check.
void Nothing(TrapEffectTest&) {}

// End of Destiny leaves all three of these conditions at once.
constexpr std::int32_t kGone = Condition::kDead | Condition::kAshes | Condition::kLost;

// Builds the list anew on each call. Both the instantiation and the coverage test call it.
std::vector<TrapCase> Cases() {
    using T = TrapEffectTest;
    std::vector<TrapCase> cases;
    auto add = [&cases](TrapCase c) { cases.push_back(std::move(c)); };

    // From the fixture's 20 hp the blow leaves 11, with no draws. At 1 hp it leaves 1, and a dead
    // opener gets only the opening notice.
    add({"BlowHalvesHp",
         1,
         Nothing,
         {},
         {"ゲンコツが飛んできた！", "アキラは\nダメージを受けた"},
         [](T& t) { EXPECT_EQ(t.Opener().hp, 11); }});
    add({"BlowAtOneHpLeavesOne",
         1,
         [](T& t) { t.Opener().hp = 1; },
         {},
         {"ゲンコツが飛んできた！", "アキラは\nダメージを受けた"},
         [](T& t) { EXPECT_EQ(t.Opener().hp, 1); }});
    add({"BlowMissesTheDead",
         1,
         [](T& t) { Kill(t.Opener(), false); },
         {},
         {"ゲンコツが飛んできた！"},
         [](T& t) { EXPECT_EQ(t.Opener().hp, 0); }});

    // A d20 of 11 lets the opener avoid the needle without any further draw.
    add({"NeedleLuckAboveTen",
         2,
         Nothing,
         {Face(11, 20)},
         {"げっ！ 毒針が飛んできた", "アキラは\n罠を回避した"},
         [](T& t) { EXPECT_EQ(t.Opener().conditions, 0); }});
    // A d100 below the resistance resists, so 29 against poison resistance 30 avoids the needle.
    add({"NeedleResistedJustBelow",
         2,
         [](T& t) { t.Opener().resistances[Resist::kPoison] = 30; },
         {Face(10, 20), Face(29, 100)},
         {"げっ！ 毒針が飛んできた", "アキラは\n罠を回避した"},
         [](T& t) { EXPECT_EQ(t.Opener().conditions, 0); }});
    // 30 against 30 does not resist. The second d100, here 1, is the magic-resistance roll, which
    // resistance 0 cannot beat, so the opener is poisoned.
    add({"NeedlePoisonsAtTheResistance",
         2,
         [](T& t) { t.Opener().resistances[Resist::kPoison] = 30; },
         {Face(10, 20), Face(30, 100), Face(1, 100)},
         {"げっ！ 毒針が飛んできた", "アキラは\n毒に犯された"},
         [](T& t) { EXPECT_EQ(t.Opener().conditions, Condition::kPoisoned); }});
    // Darkness uses the same d20 test: 10 lets it through to the resistance rolls that NotResisted
    // scripts, 11 avoids it.
    add({"DarknessParalyses",
         3,
         Nothing,
         Join({{Face(10, 20)}, NotResisted()}),
         {"暗闇が襲ってきたっ", "アキラは\n麻痺した"},
         [](T& t) { EXPECT_EQ(t.Opener().conditions, Condition::kParalysed); }});
    add({"DarknessLuckAboveTen",
         3,
         Nothing,
         {Face(11, 20)},
         {"暗闇が襲ってきたっ", "アキラは\n罠を回避した"},
         [](T& t) { EXPECT_EQ(t.Opener().conditions, 0); }});

    // Heaviness tests each member with a d20: 10 spares the opener, 9 halves the second's 20 hp,
    // reported as 10 damage.
    add({"HeavinessLuckAboveNineSparesHalvesTheOther",
         4,
         Nothing,
         {Face(10, 20), Face(9, 20)},
         {"うぐぅ、体が重い・・・", "アキラは\n罠を回避した", "ベスは\n10のダメージをうけた"},
         [](T& t) {
             EXPECT_EQ(t.Opener().hp, 20);
             EXPECT_EQ(t.Second().hp, 10);
         }});

    // The first d2 picks the member, 1 for the opener and 2 for the second. A d15 of 2 lowers luck
    // from 20 to 19.
    add({"BadLuckLowersLuck",
         5,
         Nothing,
         {Face(1, 2), Face(2, 15)},
         {"運が悪いねぇ～", "アキラの運が下がった"},
         [](T& t) { EXPECT_EQ(t.Opener().stats[Stat::kLuck], 19); }});
    // At luck 1 a d15 of 2 leaves luck untouched and gives a different notice.
    add({"BadLuckSparesLuckOne",
         5,
         [](T& t) { t.Opener().stats[Stat::kLuck] = 1; },
         {Face(1, 2), Face(2, 15)},
         {"運が悪いねぇ～", "しかし アキラは\n悪運が強かった"},
         [](T& t) { EXPECT_EQ(t.Opener().stats[Stat::kLuck], 1); }});
    // At luck 1 only a d15 of 1 lowers luck, taking the last point to 0.
    add({"BadLuckOneInFifteenTakesTheLastLuck",
         5,
         [](T& t) { t.Opener().stats[Stat::kLuck] = 1; },
         {Face(1, 2), Face(1, 15)},
         {"運が悪いねぇ～", "アキラの運が下がった"},
         [](T& t) { EXPECT_EQ(t.Opener().stats[Stat::kLuck], 0); }});
    // When the d2 lands on a dead member another d2 is drawn, here picking the second.
    add({"BadLuckPassesTheDead",
         5,
         [](T& t) { Kill(t.Opener(), false); },
         {Face(1, 2), Face(2, 2), Face(2, 15)},
         {"運が悪いねぇ～", "ベスの運が下がった"},
         [](T& t) { EXPECT_EQ(t.Second().stats[Stat::kLuck], 19); }});

    // Tragedy's d20 of 10 spares the opener's spell points.
    add({"TragedyLuckAboveNine",
         6,
         [](T& t) { t.Opener().spellPoints[SpellPointIndex(0, 1)] = 3; },
         {Face(1, 2), Face(10, 20)},
         {"悲劇が襲ってきたっ", "アキラは\n悲劇を免れた"},
         [](T& t) { EXPECT_EQ(t.Opener().spellPoints[SpellPointIndex(0, 1)], 3); }});
    // Every point is set to 3 so the check shows which are emptied. Indices 0 and 1 at each level
    // 1 to 9 drop to 0, and index 2 keeps 3.
    add({"TragedyEmptiesWizardAndClericPoints",
         6,
         [](T& t) { t.Opener().spellPoints.fill(3); },
         {Face(1, 2), Face(9, 20)},
         {"悲劇が襲ってきたっ", "アキラは\nＭＰが無くなった"},
         [](T& t) {
             for (int level = 1; level <= 9; ++level) {
                 EXPECT_EQ(t.Opener().spellPoints[SpellPointIndex(0, level)], 0);
                 EXPECT_EQ(t.Opener().spellPoints[SpellPointIndex(1, level)], 0);
                 EXPECT_EQ(t.Opener().spellPoints[SpellPointIndex(2, level)], 3);
             }
         }});

    // A d2 of 2 picks the second, whose age rises by the d5: 3 gives 23, as the demon's 5 gives 25
    // below.
    add({"NonsenseAges",
         7,
         Nothing,
         {Face(2, 2), Face(3, 5)},
         {"意味不明！！", "ベスは\n年老いた"},
         [](T& t) { EXPECT_EQ(t.Second().age, 23); }});

    // The party starts at (5,5). Two d19 draws give the square (7,9), and a d4 of 2 gives facing
    // 1. previousX, previousY and each member's position follow, and FireTrap reports kPartyMoved.
    add({"TeleporterMovesAndTurns",
         8,
         Nothing,
         {Face(7, 19), Face(9, 19), Face(2, 4)},
         {"おおっと　テレポーター"},
         [](T& t) {
             EXPECT_EQ(t.game.maze.x, 7);
             EXPECT_EQ(t.game.maze.y, 9);
             EXPECT_EQ(t.game.maze.previousX, 7);
             EXPECT_EQ(t.game.maze.previousY, 9);
             EXPECT_EQ(t.game.maze.facing, 1);
             EXPECT_EQ(t.Second().posX, 7);
         },
         TrapAftermath::kPartyMoved});
    // With the attribute at (3, 7, 9) set to kNoTeleport, the party stays at x 5 after drawing
    // that square. No facing is drawn and the aftermath is kNone.
    add({"TeleporterCannotReachAClosedSquare",
         8,
         [](T& t) {
             t.game.database.maze.attributes[MazePlanes::AttributeIndex(3, 7, 9)] =
                 MazePlanes::kNoTeleport;
         },
         {Face(7, 19), Face(9, 19)},
         {"おおっと　テレポーター"},
         [](T& t) { EXPECT_EQ(t.game.maze.x, 5); }});
    // With a fixed battle pending, the teleporter draws nothing and the party stays at (5,5).
    add({"TeleporterAfterAFixedBattleStays",
         8,
         [](T& t) { t.game.battle.pendingEventCode = 4; },
         {},
         {"おおっと　テレポーター"},
         [](T& t) {
             EXPECT_EQ(t.game.maze.x, 5);
             EXPECT_EQ(t.game.maze.y, 5);
         }});
    // Effect 55 moves like the teleporter: d19 draws of 1 and 19 give the square, and a d4 of 4
    // gives facing 3.
    add({"RollingStoneMovesToo",
         55,
         Nothing,
         {Face(1, 19), Face(19, 19), Face(4, 4)},
         {"転がる石のように・・・・・・・"},
         [](T& t) {
             EXPECT_EQ(t.game.maze.x, 1);
             EXPECT_EQ(t.game.maze.y, 19);
             EXPECT_EQ(t.game.maze.facing, 3);
         },
         TrapAftermath::kPartyMoved});
    // A pending fixed battle stops the rolling stone the same way.
    add({"RollingStoneAfterAFixedBattleStays",
         55,
         [](T& t) { t.game.battle.pendingEventCode = 4; },
         {},
         {"転がる石のように・・・・・・・"},
         [](T& t) { EXPECT_EQ(t.game.maze.x, 5); }});

    // Biohazard tests each member with a d20: 8 spares, 7 poisons once the resistance rolls fail.
    add({"BiohazardLuckAboveSevenOrPoison",
         9,
         Nothing,
         Join({{Face(8, 20), Face(7, 20)}, NotResisted()}),
         {"バイオハザードだ！", "アキラは\n罠を回避した", "ベスは\n毒に犯された"},
         [](T& t) {
             EXPECT_EQ(t.Opener().conditions, 0);
             EXPECT_EQ(t.Second().conditions, Condition::kPoisoned);
         }});

    // With wind resistance 30 the opener's d100 of 29 avoids the blast. The second does not
    // resist, takes the scripted damage dice and dies, and both notices come as one text.
    add({"DarnifoltWindResistedOrTwentyDice",
         10,
         [](T& t) { t.Opener().resistances[Resist::kWind] = 30; },
         Join({{Face(29, 100)}, NotResisted(), Faces(1, 20, 20)}),
         {"ダルニフォルトが炸裂した！", "アキラは\n罠を回避した",
          "ベスは\n21のダメージをうけた\nベスは\n死んだ・・・"},
         [](T& t) { EXPECT_EQ(t.Second().conditions, Condition::kDead); }});
    // The wind roll comes first and 50 is unresisted. The magic-resistance roll of 29 against 30
    // then avoids. The dead second draws nothing and gets no notice.
    add({"DarnifoltMagicResistanceIsTheSecondRoll",
         10,
         [](T& t) {
             t.Opener().resistances[Resist::kMagic] = 30;
             Kill(t.Second(), false);
         },
         {Face(50, 100), Face(29, 100)},
         {"ダルニフォルトが炸裂した！", "アキラは\n罠を回避した"},
         Nothing});

    // A d100 of 29 under dark resistance 30 avoids the requiem. Without resistance the opener
    // dies.
    add({"RequiemResisted",
         11,
         [](T& t) { t.Opener().resistances[Resist::kDark] = 30; },
         {Face(29, 100)},
         {"鎮魂歌が聞こえてきた・・・", "アキラは\n罠を回避した"},
         [](T& t) { EXPECT_EQ(t.Opener().conditions, 0); }});
    add({"RequiemKills",
         11,
         Nothing,
         NotResisted(),
         {"鎮魂歌が聞こえてきた・・・", "アキラは\n死んだ・・・"},
         [](T& t) { EXPECT_EQ(t.Opener().conditions, Condition::kDead); }});

    // Judgement tests each member with a d20. The opener's 9 takes hp to 1, while the second is
    // not judged on the same 9.
    add({"JudgementOfTheChaoticBelowTen",
         12,
         Nothing,
         {Face(9, 20), Face(9, 20)},
         {"混沌たる者共に審判を！", "アキラは\n審判を受けた", "ベスは\n審判を受けなかった"},
         [](T& t) {
             EXPECT_EQ(t.Opener().hp, 1);
             EXPECT_EQ(t.Second().hp, 20);
         }});
    // A d20 of 10 spares the opener from judgement.
    add({"JudgementLuckTenSpares",
         12,
         Nothing,
         {Face(10, 20), Face(9, 20)},
         {"混沌たる者共に審判を！", "アキラは\n審判を受けなかった", "ベスは\n審判を受けなかった"},
         [](T& t) { EXPECT_EQ(t.Opener().hp, 20); }});
    // Punishment falls the other way round: on 9s the second drops to 1 hp and the opener is not
    // punished.
    add({"PunishmentOfTheLawful",
         13,
         Nothing,
         {Face(9, 20), Face(9, 20)},
         {"秩序たる者共に天罰を！", "アキラは\n天罰を受けなかった", "ベスは\n天罰を受けた"},
         [](T& t) { EXPECT_EQ(t.Second().hp, 1); }});
    // With alignment set to 2, the opener is the one hit by effect 15 and the second is not.
    add({"WrathOnTheNeutral",
         15,
         [](T& t) { t.Opener().alignment = 2; },
         {Face(9, 20), Face(9, 20)},
         {"心無き者共に怒りを！", "アキラは\nダメージを受けた", "ベスは\nダメージを受けなかった"},
         [](T& t) { EXPECT_EQ(t.Opener().hp, 1); }});

    // With PutItem's fourth argument 1, the sword in slot 1 breaks and the slot empties.
    add({"BreakWeaponBreaksTheEquippedWeapon",
         14,
         [](T& t) {
             t.Item(5, "ロングソード");
             PutItem(t.Opener(), 1, 5, 1, 1);
         },
         {Face(1, 2)},
         {"ブレイクウェポン！！", "アキラの\nロングソードが壊れた・・・"},
         [](T& t) { EXPECT_EQ(t.Opener().items[1], 0); }});
    // With that argument 0, the trap is avoided and the sword stays.
    add({"BreakWeaponWithoutWeaponAvoided",
         14,
         [](T& t) {
             t.Item(5, "ロングソード");
             PutItem(t.Opener(), 1, 5, 0, 1);
         },
         {Face(1, 2)},
         {"ブレイクウェポン！！", "アキラは\n罠を回避した"},
         [](T& t) { EXPECT_EQ(t.Opener().items[1], 5); }});

    // The second's level drops from 4 to 3. The draws after the d2 and NotResisted feed the
    // drain's own rolls.
    add({"VampireDrainsALevel",
         16,
         Nothing,
         Join({{Face(2, 2)}, NotResisted(), {Face(1, 12)}, Faces(2, 5, 6)}),
         {"バンパイアの瞳がこちらを睨んだ！", "ベスは\nＬＶが１つ落ちた"},
         [](T& t) { EXPECT_EQ(t.Second().level, 3); }});
    // Level 1 is never drained. Only the d2 and the resistance rolls are drawn.
    add({"VampireSparesLevelOne",
         16,
         [](T& t) { t.Second().level = 1; },
         Join({{Face(2, 2)}, NotResisted()}),
         {"バンパイアの瞳がこちらを睨んだ！", "ベスは\n罠を回避した"},
         [](T& t) { EXPECT_EQ(t.Second().level, 1); }});
    // Level-drain resistance 30 and a d100 of 29 keep level 4.
    add({"VampireResisted",
         16,
         [](T& t) { t.Second().resistances[Resist::kLevelDrain] = 30; },
         {Face(2, 2), Face(29, 100)},
         {"バンパイアの瞳がこちらを睨んだ！", "ベスは\n罠を回避した"},
         [](T& t) { EXPECT_EQ(t.Second().level, 4); }});

    // Unresisted, effect 17 stones the picked opener.
    add({"GreyStones",
         17,
         Nothing,
         Join({{Face(1, 2)}, NotResisted()}),
         {"目の前が灰色で閉ざされた", "アキラは\n石化した"},
         [](T& t) { EXPECT_EQ(t.Opener().conditions, Condition::kStoned); }});
    add({"GreyResisted",
         17,
         [](T& t) { t.Opener().resistances[Resist::kStoning] = 30; },
         {Face(1, 2), Face(29, 100)},
         {"目の前が灰色で閉ざされた", "アキラは\n罠を回避した"},
         [](T& t) { EXPECT_EQ(t.Opener().conditions, 0); }});

    // After the d2 picks the opener, a d20 of 10 beheads, leaving the opener dead.
    add({"RabbitBeheads",
         18,
         Nothing,
         Join({{Face(1, 2), Face(10, 20)}, NotResisted()}),
         {"ウサギが飛び出した！！", "アキラは\n首をはねられた！"},
         [](T& t) { EXPECT_EQ(t.Opener().conditions, Condition::kDead); }});
    // A d20 of 11 avoids the rabbit.
    add({"RabbitLuckAboveTen",
         18,
         Nothing,
         {Face(1, 2), Face(11, 20)},
         {"ウサギが飛び出した！！", "アキラは\n罠を回避した"},
         [](T& t) { EXPECT_EQ(t.Opener().conditions, 0); }});

    // End of Destiny sets dead, ashes and lost together and hp 0.
    add({"EndOfDestinyEndsIt",
         19,
         Nothing,
         Join({{Face(2, 2), Face(10, 20)}, NotResisted()}),
         {"汝に －Ｅｎｄ　Ｏｆ　Ｄｅｓｔｉｎｙ－　を！！", "ベスの運命は途切れた・・・"},
         [](T& t) {
             EXPECT_EQ(t.Second().conditions, kGone);
             EXPECT_EQ(t.Second().hp, 0);
         }});
    // Loss resistance 30 and a d100 of 29 avoid it.
    add({"EndOfDestinyResisted",
         19,
         [](T& t) { t.Second().resistances[Resist::kLoss] = 30; },
         {Face(2, 2), Face(10, 20), Face(29, 100)},
         {"汝に －Ｅｎｄ　Ｏｆ　Ｄｅｓｔｉｎｙ－　を！！", "ベスは\n罠を回避した"},
         [](T& t) { EXPECT_EQ(t.Second().conditions, 0); }});

    // Paradise light tests each member with a d20: 9 avoids, 8 kills.
    add({"ParadiseLightLuckAboveEightOrDeath",
         20,
         Nothing,
         Join({{Face(9, 20), Face(8, 20)}, NotResisted()}),
         {"楽園の光がさしこむ・・・", "アキラは\n罠を回避した", "ベスは\n死んだ・・・"},
         [](T& t) { EXPECT_EQ(t.Second().conditions, Condition::kDead); }});

    // A full heal to 20 plus the cure of poison and stoning, with one notice for each.
    add({"HealingLightHealsAndCures",
         21,
         [](T& t) {
             t.Opener().hp = 5;
             t.Opener().conditions = Condition::kPoisoned | Condition::kStoned;
         },
         {Face(1, 2)},
         {"癒しの光に包まれた", "アキラは\n全快した", "アキラは\n回復した"},
         [](T& t) {
             EXPECT_EQ(t.Opener().hp, 20);
             EXPECT_EQ(t.Opener().conditions, 0);
         }});
    // A diseased member gets neither.
    add({"HealingLightNotForTheDiseased",
         21,
         [](T& t) {
             t.Opener().hp = 5;
             t.Opener().conditions = Condition::kDiseased;
         },
         {Face(1, 2)},
         {"癒しの光に包まれた", "しかし何もおこらなかった"},
         [](T& t) { EXPECT_EQ(t.Opener().hp, 5); }});
    // Nor does a member of race 256, the race the blessing below makes.
    add({"HealingLightNotForAngels",
         21,
         [](T& t) {
             t.Opener().hp = 5;
             t.Opener().race = 256;
         },
         {Face(1, 2)},
         {"癒しの光に包まれた", "しかし何もおこらなかった"},
         [](T& t) { EXPECT_EQ(t.Opener().hp, 5); }});

    // After the d2 picks the opener, draws of 2, 2 and 3 land on SpellKnownIndex(1, 2, 3), which
    // is forgotten.
    add({"MemoryForgetsAKnownSpell",
         22,
         [](T& t) { t.Opener().spellsKnown[SpellKnownIndex(1, 2, 3)] = 1; },
         {Face(1, 2), Face(2, 2), Face(2, 9), Face(3, 4)},
         {"記憶の壊れる音がした・・・", "アキラは\n呪文を忘れた"},
         [](T& t) { EXPECT_EQ(t.Opener().spellsKnown[SpellKnownIndex(1, 2, 3)], 0); }});
    // Three hundred draws, three for each of a hundred searches, that all miss the known spell,
    // after which nothing happens.
    add({"MemoryOfNoSpellAfterAHundredSearches",
         22,
         [](T& t) { t.Opener().spellsKnown[SpellKnownIndex(1, 2, 3)] = 1; },
         Join({{Face(1, 2)}, Faces(1, 2, 300)}),
         {"記憶の壊れる音がした・・・", "しかし何もおこらなかった"},
         [](T& t) { EXPECT_EQ(t.Opener().spellsKnown[SpellKnownIndex(1, 2, 3)], 1); }});

    // Effect 23 breaks the picked member's item in slot 2.
    add({"MonsterBreaksTheShield",
         23,
         [](T& t) {
             t.Item(6, "盾");
             PutItem(t.Second(), 2, 6, 2, 1);
         },
         {Face(2, 2)},
         {"箱から奇妙なモンスターが飛び出した", "ベスの\n盾が壊れた・・・"},
         [](T& t) { EXPECT_EQ(t.Second().items[2], 0); }});

    // Faith 10 rises to 11 on a d20 of 11.
    add({"FaithBelowTheDieRises",
         24,
         Nothing,
         {Face(1, 2), Face(11, 20)},
         {"あなたは神を信じますか？", "アキラの信仰心があがった"},
         [](T& t) { EXPECT_EQ(t.Opener().stats[Stat::kFaith], 11); }});
    // A d20 of 10 leaves faith at 10.
    add({"FaithAtTheDieStays",
         24,
         Nothing,
         {Face(1, 2), Face(10, 20)},
         {"あなたは神を信じますか？", "しかし何もおこらなかった"},
         [](T& t) { EXPECT_EQ(t.Opener().stats[Stat::kFaith], 10); }});

    // The opener becomes race 256. Experience resets to ExperienceForLevel(3, 1, 256), and slot
    // 1's item flag clears while the sword itself stays.
    add({"BlessingMakesAnAngel",
         25,
         [](T& t) {
             t.Item(5, "ロングソード");
             PutItem(t.Opener(), 1, 5, 1, 1);
             t.Opener().experience = 99999;
         },
         {Face(1, 2)},
         {"汝に神の祝福あれ！！", "アキラは天使になった"},
         [](T& t) {
             EXPECT_EQ(t.Opener().race, 256);
             EXPECT_EQ(t.Opener().experience, static_cast<float>(ExperienceForLevel(3, 1, 256)));
             EXPECT_EQ(t.Opener().itemFlags[1], 0);
             EXPECT_EQ(t.Opener().items[1], 5);
         }});

    // The devil beam spares a d20 of 11 and hits on 10. The notice shows 21 damage and death for
    // the second.
    add({"DevilBeamLuckAboveTenOrTwentyDice",
         26,
         Nothing,
         Join({{Face(11, 20), Face(10, 20)}, NotResisted(), Faces(1, 20, 20)}),
         {"で・び・る・びぃぃぃいぃいぃぃぃむ！！", "アキラは\n罠を回避した",
          "ベスは\n21のダメージをうけた\nベスは\n死んだ・・・"},
         Nothing});

    // After the d2, the d20 and the resistance rolls, a d10 of 4 takes the opener from 20 to 16
    // hp.
    add({"FootstepsHurtByTheWalk",
         27,
         Nothing,
         Join({{Face(1, 2), Face(10, 20)}, NotResisted(), {Face(4, 10)}}),
         {"不幸の足音が聞こえてきた・・・", "アキラは\n4のダメージをうけた"},
         [](T& t) { EXPECT_EQ(t.Opener().hp, 16); }});

    // Sins draw nothing. Faith 16 takes 10 damage and faith 15 is spared.
    add({"SinsHurtTheFaithfulAboveFifteen",
         28,
         [](T& t) {
             t.Opener().stats[Stat::kFaith] = 16;
             t.Second().stats[Stat::kFaith] = 15;
         },
         {},
         {"箱の中から罪があふれだした・・・", "アキラは\n10のダメージをうけた",
          "しかし何もおこらなかった"},
         [](T& t) { EXPECT_EQ(t.Second().hp, 20); }});

    // The d2 picks the second. A d4 of 3 sends them to floor 4, and d19 and d10 draws of 7 and 5
    // give the position. The member leaves the party with partyId 0.
    add({"VortexTakesAMemberAway",
         29,
         Nothing,
         {Face(2, 2), Face(3, 4), Face(7, 19), Face(5, 10)},
         {"光りの渦に引き込まれた！", "ベスは\n光りの中に消え去った"},
         [](T& t) {
             EXPECT_EQ(t.game.party.count, 1);
             EXPECT_EQ(t.Second().partyId, 0);
             EXPECT_EQ(t.Second().floor, 4);
             EXPECT_EQ(t.Second().posX, 7);
             EXPECT_EQ(t.Second().posY, 5);
         }});
    // A d4 of 1 gives floor 2. When the opener goes, the second moves up to members[1] with
    // partyPosition 1.
    add({"VortexTheFirstMovesTheOtherUp",
         29,
         Nothing,
         {Face(1, 2), Face(1, 4), Face(1, 19), Face(1, 10)},
         {"光りの渦に引き込まれた！", "アキラは\n光りの中に消え去った"},
         [](T& t) {
             EXPECT_EQ(t.game.party.members[1], TrapEffectTest::kSecond);
             EXPECT_EQ(t.Second().partyPosition, 1);
             EXPECT_EQ(t.Opener().floor, 2);
         }});
    // A party of one is left alone and nothing is drawn.
    add({"VortexLeavesALoneMember",
         29,
         [](T& t) { t.game.party.Form(std::vector<std::int16_t>{1}); },
         {},
         {"光りの渦に引き込まれた！", "しかし何もおこらなかった"},
         [](T& t) { EXPECT_EQ(t.game.party.count, 1); }});

    // The nurse clears only disease, leaving the opener's poison.
    add({"NurseCuresDisease",
         30,
         [](T& t) {
             t.Opener().conditions = Condition::kDiseased | Condition::kPoisoned;
             t.Second().conditions = Condition::kDiseased;
         },
         {},
         {"白衣の天使が飛び出した！", "パーティーは治療された"},
         [](T& t) {
             EXPECT_EQ(t.Opener().conditions, Condition::kPoisoned);
             EXPECT_EQ(t.Second().conditions, 0);
         }});

    // Draws come in pairs of a d2 member and a d12 slot. Only the herb in slot 3 is taken, while
    // the sword in slot 4, put with fourth argument 1, stays.
    add({"ThievesTakeWhatIsNotWorn",
         31,
         [](T& t) {
             t.Item(7, "薬草");
             t.Item(5, "ロングソード");
             PutItem(t.Opener(), 3, 7, 0, 1);
             PutItem(t.Opener(), 4, 5, 1, 1);
         },
         {Face(1, 2), Face(3, 12), Face(1, 2), Face(4, 12), Face(2, 2), Face(3, 12), Face(1, 2),
          Face(1, 12), Face(1, 2), Face(3, 12)},
         {"野郎ども！！仕事だぜぇ！", "どこからともなく", "なぞの盗賊軍団が現れた！",
          "アキラは\n薬草という\nアイテムを盗まれた"},
         [](T& t) {
             EXPECT_EQ(t.Opener().items[3], 0);
             EXPECT_EQ(t.Opener().items[4], 5);
         }});

    // Agility 10 drops to 9.
    add({"TortoiseSlows",
         32,
         Nothing,
         {Face(1, 2)},
         {"あっとと、のろいのカメ！", "アキラのすばやさが下がった"},
         [](T& t) { EXPECT_EQ(t.Opener().stats[Stat::kAgility], 9); }});
    // Agility 3 is spared.
    add({"TortoiseSparesAgilityBelowFour",
         32,
         [](T& t) { t.Opener().stats[Stat::kAgility] = 3; },
         {Face(1, 2)},
         {"あっとと、のろいのカメ！", "しかし何もおこらなかった"},
         [](T& t) { EXPECT_EQ(t.Opener().stats[Stat::kAgility], 3); }});
    // Agility 4 is still lowered, to 3.
    add({"TortoiseAtFour",
         32,
         [](T& t) { t.Opener().stats[Stat::kAgility] = 4; },
         {Face(1, 2)},
         {"あっとと、のろいのカメ！", "アキラのすばやさが下がった"},
         [](T& t) { EXPECT_EQ(t.Opener().stats[Stat::kAgility], 3); }});

    // After the resistance rolls, a d20 of 5 takes the opener to 15 hp and charms them. The second
    // gets the nothing notice.
    add({"NudeCharmsTheMen",
         33,
         Nothing,
         Join({NotResisted(), {Face(5, 20)}}),
         {"ぬぅぅぅぅっぅぅうううううぅぅううど！！", "ふぁ・い・な・る",
          "アキラは\n5のダメージをうけた", "アキラは\n魅了された", "しかし何もおこらなかった"},
         [](T& t) {
             EXPECT_EQ(t.Opener().conditions, Condition::kCharmed);
             EXPECT_EQ(t.Opener().hp, 15);
         }});
    // Charm resistance 30 and a d100 of 29 avoid both damage and charm.
    add({"NudeCharmResisted",
         33,
         [](T& t) { t.Opener().resistances[Resist::kCharm] = 30; },
         {Face(29, 100)},
         {"ぬぅぅぅぅっぅぅうううううぅぅううど！！", "ふぁ・い・な・る", "アキラは\n罠を回避した",
          "しかし何もおこらなかった"},
         Nothing});

    // Nothing is drawn. Both members' experience resets to ExperienceForLevel(3, 1, 1).
    add({"UselessLosesTheExperience",
         34,
         [](T& t) {
             t.Opener().experience = 50000;
             t.Second().experience = 50000;
         },
         {},
         {"無駄無駄無駄無駄無駄無駄無駄無駄ァァ！", "無駄無駄無駄無駄無駄",
          "パーティーの経験値が失われた"},
         [](T& t) {
             EXPECT_EQ(t.Opener().experience, static_cast<float>(ExperienceForLevel(3, 1, 1)));
             EXPECT_EQ(t.Second().experience, static_cast<float>(ExperienceForLevel(3, 1, 1)));
         }});

    // The party is emptied, and both characters' roster slots read 0 in each roster Both returns,
    // including the reloaded save. FireTrap reports kPartyLost.
    add({"BreakdownLosesTheParty",
         35,
         Nothing,
         {},
         {"ぷろぐらむの　えらー",
          "このパーティが、不具合を起こしました\nごふびんをおかけして、申し訳ありませんが\n"
          "プログラムを強制終了します\n\n【まぁ、ゆるしてやろう】\n"
          "【あやまればいいってもんじゃないだろ】"},
         [](T& t) {
             EXPECT_EQ(t.game.party.count, 0);
             const SaveState saved = t.Reload();
             for (const Roster* roster : t.Both(saved)) {
                 EXPECT_EQ((*roster)[TrapEffectTest::kOpener].slot, 0);
                 EXPECT_EQ((*roster)[TrapEffectTest::kSecond].slot, 0);
             }
         },
         TrapAftermath::kPartyLost});

    // The man in black takes the picked second's gold. The opener's 500 is untouched.
    add({"ManInBlackTakesTheGold",
         36,
         Nothing,
         {Face(2, 2)},
         {"黒装束の男が箱から飛び出した！", "ベスは\nお金を盗まれた"},
         [](T& t) {
             EXPECT_EQ(t.Second().gold, 0);
             EXPECT_EQ(t.Opener().gold, 500);
         }});

    // Vitality becomes the deaths count held between 1 and 20: 0 gives 1, 3 gives 3, and 21 gives
    // 20.
    for (const auto& [deaths, vitality] :
         std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {3, 3}, {20, 20}, {21, 20}}) {
        // Lambda captures copy each pair's values, so each case keeps its own numbers after the
        // loop ends.
        add({"HeartSlipDeaths" + std::to_string(deaths),
             37,
             [deaths](T& t) { t.Opener().deaths = deaths; },
             {Face(1, 2)},
             {"おっと、ハートリップ", "アキラの\n生命力が変化した"},
             [vitality](T& t) { EXPECT_EQ(t.Opener().stats[Stat::kVitality], vitality); }});
    }
    // With no deaths set, max hp 20 falls to 17 and hp follows it down.
    add({"DeathSlipLowersMaxHp",
         38,
         Nothing,
         {Face(1, 2)},
         {"おっと、デスリップ", "アキラの\n最大ＨＰが下がった"},
         [](T& t) {
             EXPECT_EQ(t.Opener().maxHp, 17);
             EXPECT_EQ(t.Opener().hp, 17);
         }});
    // With 20 deaths, max hp and hp fall to 1.
    add({"DeathSlipKeepsOne",
         38,
         [](T& t) { t.Opener().deaths = 20; },
         {Face(1, 2)},
         {"おっと、デスリップ", "アキラの\n最大ＨＰが下がった"},
         [](T& t) {
             EXPECT_EQ(t.Opener().maxHp, 1);
             EXPECT_EQ(t.Opener().hp, 1);
         }});
    // An hp of 4, already below the new maximum, stays 4.
    add({"DeathSlipKeepsAWoundedHp",
         38,
         [](T& t) { t.Opener().hp = 4; },
         {Face(1, 2)},
         {"おっと、デスリップ", "アキラの\n最大ＨＰが下がった"},
         [](T& t) { EXPECT_EQ(t.Opener().hp, 4); }});

    // The reaper's d20 of 10 kills once resistance fails.
    add({"ReaperKills",
         40,
         Nothing,
         Join({{Face(1, 2), Face(10, 20)}, NotResisted()}),
         {"死神がこちらをにらんだ・・・", "アキラは\n死んだ・・・"},
         [](T& t) { EXPECT_EQ(t.Opener().conditions, Condition::kDead); }});
    // A d20 of 11 avoids the reaper.
    add({"ReaperLuckAboveTen",
         40,
         Nothing,
         {Face(1, 2), Face(11, 20)},
         {"死神がこちらをにらんだ・・・", "アキラは\n罠を回避した"},
         Nothing});

    // Green liquid's d20 of 10 leads on to the resistance rolls, and the opener is diseased.
    add({"GreenLiquidDiseases",
         41,
         Nothing,
         Join({{Face(10, 20)}, NotResisted()}),
         {"緑色の液体が襲ってきた", "アキラは\n病気に冒された"},
         [](T& t) { EXPECT_EQ(t.Opener().conditions, Condition::kDiseased); }});
    // Sickness resistance 30 and a d100 of 29 avoid it.
    add({"GreenLiquidResisted",
         41,
         [](T& t) { t.Opener().resistances[Resist::kSickness] = 30; },
         {Face(10, 20), Face(29, 100)},
         {"緑色の液体が襲ってきた", "アキラは\n罠を回避した"},
         Nothing});

    // Wisdom 10 drops to 9.
    add({"BrainPainLowersWisdom",
         42,
         Nothing,
         {Face(2, 2)},
         {"脳に痛みが響いた！", "ベスの知恵が下がった"},
         [](T& t) { EXPECT_EQ(t.Second().stats[Stat::kWisdom], 9); }});
    // Wisdom 3 is spared.
    add({"BrainPainSparesWisdomBelowFour",
         42,
         [](T& t) { t.Second().stats[Stat::kWisdom] = 3; },
         {Face(2, 2)},
         {"脳に痛みが響いた！", "しかし何もおこらなかった"},
         Nothing});

    // Magic resistance 30 and 29 spare the opener. The second takes four d7 of 2, 8 damage, from
    // 20 to 12.
    add({"YellowMouseShocksByLevel",
         43,
         [](T& t) { t.Opener().resistances[Resist::kMagic] = 30; },
         Join({{Face(29, 100)}, NotResisted(), Faces(2, 7, 4)}),
         {"中に潜んでいた黄色いねずみが、電撃を放った！", "ぴかーっ", "アキラは\n罠を回避した",
          "ベスは\n8のダメージをうけた"},
         [](T& t) { EXPECT_EQ(t.Second().hp, 12); }});

    // GoesOff queues the typed answer and the confirmation. After a d10 of 1, the prize item 37
    // lands in slot 1 and itemsObtained[37] becomes 1.
    add({"RiddleRightAnswerWinsThePrize",
         44,
         [](T& t) { t.Item(37, "九官鳥の羽"); },
         {Face(1, 10)},
         {},
         [](T& t) {
             EXPECT_EQ(t.Opener().items[1], 37);
             EXPECT_EQ(t.game.save.itemsObtained[37], 1);
         }});

    // Everyone is healed to full except the diseased, who keeps 5 hp.
    add({"ShiningLightHealsAllButTheDiseased",
         45,
         [](T& t) {
             t.Opener().hp = 5;
             t.Second().hp = 5;
             t.Second().conditions = Condition::kDiseased;
         },
         {},
         {"輝く光がキミたちを包みこんだ", "アキラは\n全快した"},
         [](T& t) {
             EXPECT_EQ(t.Opener().hp, 20);
             EXPECT_EQ(t.Second().hp, 5);
         }});

    // The second takes four d6 of 3, 12 damage. The opener avoids it on physical resistance.
    add({"DiceHurtByLevel",
         46,
         [](T& t) { t.Opener().resistances[Resist::kPhysical] = 30; },
         Join({{Face(29, 100)}, NotResisted(), Faces(3, 6, 4)}),
         {"おっけぇーっい、かもんっ！れっつ、だいす！",
          "中から飛び出したさいころが、勢いよく転がった", "アキラは\n罠を回避した",
          "ベスは\n12のダメージをうけた"},
         Nothing});

    // The setup sets SpellKnownIndex(2, 9, 3), and the scripted draws lead the trap to that spell.
    add({"SplittingHeadForgetsSpells",
         47,
         [](T& t) { t.Opener().spellsKnown[SpellKnownIndex(2, 9, 3)] = 1; },
         Join({{Face(1, 2), Face(1, 5)}, {Face(3, 3), Face(9, 9), Face(3, 3)}, Faces(1, 3, 6)}),
         {"頭が割れる音が響く・・・", "アキラは呪文を忘れた"},
         [](T& t) { EXPECT_EQ(t.Opener().spellsKnown[SpellKnownIndex(2, 9, 3)], 0); }});

    // Effect 48 poisons the opener, and the second gets the nothing notice.
    add({"SweetLiquidPoisonsTheMen",
         48,
         Nothing,
         NotResisted(),
         {"甘い匂いの液体が襲いかかってきた", "アキラは\n毒に犯された", "しかし何もおこらなかった"},
         [](T& t) { EXPECT_EQ(t.Opener().conditions, Condition::kPoisoned); }});
    // A dead opener also gets only the nothing notice.
    add({"SweetLiquidPassesTheDead",
         48,
         [](T& t) { Kill(t.Opener(), false); },
         {},
         {"甘い匂いの液体が襲いかかってきた", "しかし何もおこらなかった",
          "しかし何もおこらなかった"},
         Nothing});

    // Two d3 of 3 give 6 damage to the second.
    add({"StoneShardsHurtByHalfTheLevel",
         49,
         [](T& t) { t.Opener().resistances[Resist::kEarth] = 30; },
         Join({{Face(29, 100)}, NotResisted(), Faces(3, 3, 2)}),
         {"無数の石のかけらが飛び跳ねてきた", "アキラは\n罠を回避した",
          "ベスは\n6のダメージをうけた"},
         Nothing});

    // Effect 50 runs the other way round from 48: the opener gets the nothing notice and the
    // second is poisoned.
    add({"SweetLiquidForTheWomen",
         50,
         Nothing,
         NotResisted(),
         {"しかし何もおこらなかった", "ベスは\n毒に犯された"},
         [](T& t) { EXPECT_EQ(t.Second().conditions, Condition::kPoisoned); }});

    // Whatever flags are set, they are all cleared to 0.
    add({"GoldenPillarDispels",
         51,
         [](T& t) { t.game.maze.magicFlags = 0x145; },
         {},
         {"黄金の光の柱がパーティを包み込んだ", "パーティーの呪文の効果はかき消された"},
         [](T& t) { EXPECT_EQ(t.game.maze.magicFlags, 0); }});

    // Four d6 of 2 give 8 damage to the second.
    add({"DragonBreathHurtsByLevel",
         52,
         [](T& t) { t.Opener().resistances[Resist::kBreath] = 30; },
         Join({{Face(29, 100)}, NotResisted(), Faces(2, 6, 4)}),
         {"中に潜んでいたドラゴンが、炎のブレスを吐いた！", "アキラは\n罠を回避した",
          "ベスは\n8のダメージをうけた"},
         Nothing});

    // A d5 of 5 ages the second to 25.
    add({"DemonAges",
         53,
         Nothing,
         {Face(2, 2), Face(5, 5)},
         {"不気味な悪魔の幻影がこちらをにらんだ", "ベスは年老いた"},
         [](T& t) { EXPECT_EQ(t.Second().age, 25); }});

    // The second's luck drops from 20 to 19.
    add({"LuckDrained",
         54,
         Nothing,
         {Face(2, 2)},
         {"運が吸い取られた", "ベスの運が下がった"},
         [](T& t) { EXPECT_EQ(t.Second().stats[Stat::kLuck], 19); }});

    // Black virus tests each member with a d20: 8 avoids, 7 diseases.
    add({"BlackVirusLuckAboveSevenOrDisease",
         56,
         Nothing,
         Join({{Face(8, 20), Face(7, 20)}, NotResisted()}),
         {"黒色のウィルスがキミたちを蝕んでいった", "アキラは\n罠を回避した",
          "ベスは\n病気に冒された"},
         [](T& t) { EXPECT_EQ(t.Second().conditions, Condition::kDiseased); }});

    // Effects 0, 39 and 57 only show the placeholder notice and harm nobody. The case for 39 is
    // what lets the coverage test pass for it.
    for (const int unbuilt : {0, 39, 57}) {
        add({"NothingYetFor" + std::to_string(unbuilt),
             unbuilt,
             Nothing,
             {},
             {"かいはつちゅー"},
             [](T& t) {
                 EXPECT_EQ(t.Opener().hp, 20);
                 EXPECT_EQ(t.Second().hp, 20);
             }});
    }
    return cases;
}

TEST_P(TrapEffectTable, GoesOff) {
    const TrapCase& c = GetParam();
    // The setup runs first so that the check sees its state.
    c.setup(*this);
    game.random.Script(c.draws);
    // Effect 44 reads typed text and then a confirmation, so both answers are queued before
    // firing.
    if (c.effect == 44) {
        ui.AnswerInput("きゅうかんちょう");
        ui.AnswerConfirm(true);
    }

    EXPECT_EQ(FireTrap(game, c.effect, kOpener), c.aftermath);

    std::vector<std::string> expected;
    for (const std::string& notice : c.notices)
        expected.push_back("NOTICE |" + notice);
    // Every other effect compares all ui calls. The riddle's calls include its input and confirm,
    // so only its first notice is compared.
    if (c.effect != 44)
        EXPECT_EQ(ui.Calls(), expected);
    else
        EXPECT_EQ(ui.Calls().front(), "NOTICE |色黒の男が君をジッとみつめて問い掛けた");
    // A leftover draw means the effect drew fewer times than the case scripts.
    EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
    c.check(*this);
}

// Each parameter is named after its case, so a repeated name would clash between two instances.
INSTANTIATE_TEST_SUITE_P(EveryEffect, TrapEffectTable, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TrapCase>& info) {
                             return info.param.name;
                         });

// Every effect number a trap may carry is covered by the table above.
TEST(TrapEffectCoverage, EveryEffectHasACase) {
    std::set<int> covered;
    for (const TrapCase& c : Cases())
        covered.insert(c.effect);
    // Effects 1 to 56 must each appear. 0 and 57 are extra.
    for (int effect = 1; effect <= 56; ++effect)
        EXPECT_TRUE(covered.contains(effect)) << effect;
}

}  // namespace
}  // namespace zem
