/*
 * Runs every pattern-striking monster special attack through one table and checks what each leaves
 * behind. Each AttackRow holds a description, the attack code, an optional setup, the scripted
 * draws in the order the attack consumes them, the texts it must show, and a final check. The
 * helpers build the common row shapes: a condition on one drawn member or on all four, plus
 * repeated text lists and hit point checks. Victims start at 30 hit points, which is what an
 * untouched member still shows. Run plays each row in turn, so the draw order in a row must match
 * the order the attack makes them.
 */
#include "tests/battle/special_attack_fixture.h"

// The monsters' special attacks that strike by a pattern: a text, victims, damage of an element,
// effects and lasting losses. The other codes are in special_attack_routines_test.cpp.

namespace zem {
namespace {

using testing::AttackRow;
using testing::Draws;
using testing::operator+;
using testing::Times;

class SpecialAttackBlowsTest : public testing::SpecialAttackTest {
  protected:
    // Every member takes the effect (four draws each) and reads `condition`.
    AttackRow AllTake(int code, const char* text, const char* condition, std::int32_t bit) {
        return {"every member takes it",
                code,
                nullptr,
                Times(4, Takes()),
                ForAll([=](const std::string& name) { return Said(text, name + condition); }),
                [this, bit] {
                    for (int position = 1; position <= 4; ++position)
                        EXPECT_TRUE(Has(Victim(position), bit)) << position;
                }};
    }
    // One able member (position 2) takes it.
    AttackRow OneTakes(int code, const char* text, const char* condition, std::int32_t bit) {
        return {"the drawn member takes it",
                code,
                nullptr,
                Pick(2) + Takes(),
                {Said(text, std::string("二") + condition)},
                [this, bit] {
                    EXPECT_TRUE(Has(Victim(2), bit));
                    EXPECT_FALSE(Has(Victim(1), bit));
                }};
    }
    // Four copies in order, made by joining the list with itself and then joining that result with
    // itself. Used where four draws fall on the same member, as in code 116.
    static std::vector<std::string> Times4(const std::vector<std::string>& lines) {
        return Join(Join(lines, lines), Join(lines, lines));
    }
    // Six identical lines, for six blows that all land on the same member and so give the same
    // text.
    static std::vector<std::string> Times6(const std::string& line) {
        return std::vector<std::string>(6, line);
    }
    // Each member's hit points afterwards.
    void ExpectHp(std::vector<std::int32_t> hp) {
        for (int position = 1; position <= static_cast<int>(hp.size()); ++position)
            EXPECT_EQ(Victim(position).hp, hp[static_cast<std::size_t>(position - 1)]) << position;
    }
};

TEST_F(SpecialAttackBlowsTest, EachCodeStrikesItsVictimsWithItsElementAndEffects) {
    // Wraps ExpectHp so a row can state its final hit points as a list of four.
    const auto hpAfter = [this](std::vector<std::int32_t> hp) {
        return [this, hp] { ExpectHp(hp); };
    };
    // The rulers of an element: 四 absorbs it (and so takes no follow-up either).
    const auto fourthAbsorbs = [this](int index) {
        // A resistance of 101 makes 四 absorb the element. Code 48 shows the effect: the other
        // three drop from 30 to 23 while 四 rises from 30 to 37. No condition is drawn for 四
        // either, so those rows give Takes() to only three members and end with a bare damage
        // draw.
        return [this, index] { Victim(4).resistances[index] = 101; };
    };
    // Rows run in table order, and the same code may appear twice (57, 99) to cover a second case.
    const std::vector<AttackRow> rows = {
        OneTakes(30, "は\n子守唄を歌った", "は\n眠らされた", Condition::kAsleep),
        OneTakes(31, "は\n針を飛ばした", "は\n麻痺した", Condition::kParalysed),
        OneTakes(32, "は\n針を飛ばした", "は\n毒に犯された", Condition::kPoisoned),
        AllTake(40, "は\n魅惑の歌を歌った", "は\n魅了された", Condition::kCharmed),
        OneTakes(41, "は\nダストスモークをまきちらした", "は\n病気に冒された",
                 Condition::kDiseased),
        AllTake(44, "は\n悪夢へと誘った", "は\n眠らされた", Condition::kAsleep),
        {"a die of its 40 hit points plus 40 burns everybody", 46, nullptr,
         Times(4, Die(5, 40) + Lands()),
         ForAll([](const std::string& name) { return Hurt("は\n業火を召喚した", name, 45); }),
         hpAfter({0, 0, 0, 0})},
        {"the same on one member",
         47,
         nullptr,
         Pick(3) + Die(1, 40) + Lands(),
         {Hurt("は\n鬼火を召喚した", "三", 41)},
         hpAfter({30, 30, 0, 30})},
        {"a die of half its hit points, cold, then freezing", 48, fourthAbsorbs(Resist::kCold),
         Times(3, Die(7, 20) + Lands() + Takes()) + Die(7, 20),
         Join(EachMember([](const std::string& name) -> std::vector<std::string> {
                  // 四 absorbs the cold, so it has no hurt line or freezing line here. Its absorb
                  // text is appended after the other members' lines.
                  if (name == "四")
                      return {};
                  return {Hurt("は\nブリザードを巻き起こした", name, 7),
                          Said("は\nブリザードを巻き起こした", name + "は\n凍りついた")};
              }),
              {Said("は\nブリザードを巻き起こした", "四は攻撃を吸収した！")}),
         [this] {
             // The 7 drawn from a die of 20, half the attacker's 40 hit points, takes 30 to 23.
             // The absorbing 四 gains the same 7 and ends at 37.
             ExpectHp({23, 23, 23, 37});
             EXPECT_TRUE(Has(Victim(1), Condition::kFrozen));
             EXPECT_FALSE(Has(Victim(4), Condition::kFrozen));
         }},
        {"half of 43 hit points rounds to a die of 22, water", 49, [this] { Attacker().hp = 43; },
         Times(4, Die(22, 22) + Lands()), ForAll([](const std::string& name) {
             // The attacker is set to 43 hit points, and half of that is taken as 22, so every
             // member drops from 30 to 8.
             return Hurt("は\nダイダルウェイブを呼び起こした", name, 22);
         }),
         hpAfter({8, 8, 8, 8})},
        {"the dice, lightning, then shock", 50, fourthAbsorbs(Resist::kLightning),
         Times(3, Dice(3, 4) + Lands() + Takes()) + Dice(3, 4),
         Join(EachMember([](const std::string& name) -> std::vector<std::string> {
                  if (name == "四")
                      return {};
                  return {Hurt("は\nサンダーボルトを放った", name, 8),
                          Said("は\nサンダーボルトを放った", name + "は\n感電した")};
              }),
              {Said("は\nサンダーボルトを放った", "四は攻撃を吸収した！")}),
         [this] {
             // Each member hit loses 8 and ends at 22, while 四 absorbs the same 8 and reaches 38.
             // Shock is checked on position 3, one of the members that was hit.
             ExpectHp({22, 22, 22, 38});
             EXPECT_TRUE(Has(Victim(3), Condition::kShocked));
         }},
        {"the dice, wind, on one",
         51,
         fourthAbsorbs(Resist::kWind),
         Pick(4) + Dice(1, 1),
         {Said("は\nソニックブームを放った", "四は攻撃を吸収した！")},
         hpAfter({30, 30, 30, 33})},
        {"a die of its hit points, cold, then freezing", 52, nullptr,
         Times(4, Die(9, 40) + Lands() + Takes()),
         EachMember([](const std::string& name) -> std::vector<std::string> {
             // No member absorbs here, so all four draws include Takes() and every member both
             // takes 9 and freezes.
             return {Hurt("は\n絶対零度を引き起こした", name, 9),
                     Said("は\n絶対零度を引き起こした", name + "は\n凍りついた")};
         }),
         hpAfter({21, 21, 21, 21})},
        {"the dice, light",
         53,
         nullptr,
         Pick(1) + Dice(6, 6) + Lands(),
         {Hurt("は\n波動拳をうった", "一", 13)},
         hpAfter({17, 30, 30, 30})},
        OneTakes(55, "は\nマインドフレアをおこなった", "は\n混乱した", Condition::kConfused),
        {"half the victim's hit points, front row",
         56,
         nullptr,
         PickFront(3) + Lands(),
         {Hurt("は\n大切断を繰り出した", "三", 15)},
         hpAfter({30, 30, 15, 30})},
        {"the dice, earth, on everybody", 57, nullptr, Times(4, Dice(1, 2) + Lands()),
         ForAll([](const std::string& name) { return Hurt("は\n大地震を起こした", name, 4); }),
         hpAfter({26, 26, 26, 26})},
        {"a floating party is out of reach",
         57,
         [this] { game.maze.magicFlags |= PartyMagic::kLevitation; },
         {},
         {Said("は\n大地震を起こした", "パーティーは空中に浮かんでいる")},
         hpAfter({30, 30, 30, 30})},
        {"all but one hit point, wind",
         58,
         nullptr,
         Pick(2) + Lands(),
         {Hurt("は\nトルネードを起こした", "二", 29)},
         hpAfter({30, 1, 30, 30})},
        {"death itself",
         59,
         nullptr,
         Pick(4) + Takes(),
         {Said("は\nウサギを召喚した", "四は\n死んだ・・・")},
         [this] { EXPECT_TRUE(IsDead(Victim(4))); }},
        {"protections gone, then half the maximum",
         60,
         [this] {
             // A base armour class of 8 against a current 2 shows whether the attack restores the
             // base value.
             Victim(1).baseAC = 8;
             Victim(1).ac = 2;
         },
         PickFront(1) + Lands(),
         {Said("は\nアキラスペシャルを繰り出した", "一の\n防御は全て打ち消された"),
          Hurt("は\nアキラスペシャルを繰り出した", "一", 20)},
         [this] {
             // After the protections go, the armour class is the base 8 again. The 20 damage, half
             // a maximum of 40 (the same maximum code 78 uses), leaves 10 of 30.
             EXPECT_EQ(Victim(1).ac, 8);
             ExpectHp({10, 30, 30, 30});
         }},
        {"the dice, physical",
         61,
         nullptr,
         Pick(4) + Dice(2, 2) + Lands(),
         {Hurt("の\n１０連コンボ", "四", 5)},
         hpAfter({30, 30, 30, 25})},
        {"the dice, physical, front row",
         62,
         nullptr,
         PickFront(2) + Dice(2, 3) + Lands(),
         {Hurt("の\n１４連斬り", "二", 6)},
         hpAfter({30, 24, 30, 30})},
        {"twice the dice, magic",
         63,
         nullptr,
         PickFront(1) + Dice(2, 3) + Lands(),
         {Hurt("は\nパワーゲイザーを放った", "一", 12)},
         hpAfter({18, 30, 30, 30})},
        {"twice the dice on the whole front row",
         64,
         nullptr,
         Times(3, Dice(1, 1) + Lands()),
         {Hurt("は\nトリプルゲイザーを放った", "一", 6),
          Hurt("は\nトリプルゲイザーを放った", "二", 6),
          Hurt("は\nトリプルゲイザーを放った", "三", 6)},
         hpAfter({24, 24, 24, 30})},
        {"a die of 1000, mystic", 65, nullptr, Times(4, Die(3, 1000) + Lands()),
         ForAll([](const std::string& name) { return Hurt("は\nメテオを召喚した", name, 3); }),
         hpAfter({27, 27, 27, 27})},
        {"six draws of a die of 50 plus 100; the fallen are not struck again", 66, nullptr,
         Pick(1) + Pick(2) + Pick(3) + Pick(4) + Pick(1) + Pick(2) + Times(4, Die(1, 50) + Lands()),
         ForAll([](const std::string& name) {
             // The six Pick draws hit 1, 2, 3 and 4 and then 1 and 2 again. Only four damage draws
             // follow, because each first blow of 1 + 100 = 101 fells its member and the repeats
             // strike nothing.
             return Hurt("は\nサテライトフォールを起こした", name, 101);
         }),
         hpAfter({0, 0, 0, 0})},
        AllTake(69, "は\nバイオハザードをおこした", "は\n毒に犯された", Condition::kPoisoned),
        {"the party's protections go, then the dice, mind, then fear", 73,
         [this] { Victim(3).ac = -4; }, Times(4, Dice(1, 1) + Lands() + Takes()),
         Join({Said("は\nジハードを起こした", "パーティーの防御は全て打ち消された")},
              EachMember([](const std::string& name) -> std::vector<std::string> {
                  // The party-wide protection text comes first, once. Then each member's hurt line
                  // and fear line follow, one member after another.
                  return {Hurt("は\nジハードを起こした", name, 3),
                          Said("は\nジハードを起こした", name + "は\n恐怖に犯された")};
              })),
         [this] {
             // The -4 set up on position 3 must go back to its base armour class once the
             // protections are cancelled.
             EXPECT_EQ(Victim(3).ac, Victim(3).baseAC);
             ExpectHp({27, 27, 27, 27});
         }},
        {"the dice times its three swings, fire",
         74,
         nullptr,
         Pick(2) + Dice(1, 2) + Lands(),
         {Hurt("は\nメギドファイアーを撃ち放った", "二", 12)},
         hpAfter({30, 18, 30, 30})},
        {"the dice, light, then blindness", 75, nullptr, Times(4, Dice(1, 1) + Lands() + Takes()),
         EachMember([](const std::string& name) -> std::vector<std::string> {
             return {Hurt("は\nグランドクロスをおこした", name, 3),
                     Said("は\nグランドクロスをおこした", name + "は\n目が見えなくなった")};
         }),
         hpAfter({27, 27, 27, 27})},
        {"the dice times a die of swings, fear, then death", 76, nullptr,
         Times(4, Dice(1, 1) + Die(2, 3) + Lands() + Takes() + Takes()),
         EachMember([](const std::string& name) -> std::vector<std::string> {
             // Dice(1,1) gives 3 here and Die(2,3) gives two swings, so 3 × 2 = 6. Fear and death
             // each use their own Takes() draw.
             return {Hurt("は\n四天王阿修羅斬を繰り出した", name, 6),
                     Said("は\n四天王阿修羅斬を繰り出した", name + "は\n恐怖に犯された"),
                     Said("は\n四天王阿修羅斬を繰り出した", name + "は\n死んだ・・・")};
         }),
         [this] {
             for (int position = 1; position <= 4; ++position)
                 EXPECT_TRUE(IsDead(Victim(position)));
         }},
        {"the dice times half its swings, dark; five chances of effects", 77, nullptr,
         // freeze 50 % (49 takes), blindness 50 % (50 fails), shock 50 % (50 fails),
         // poison 70 % (69 takes), charm 30 % (30 fails)
         Times(4, Dice(1, 1) + Lands() + Takes(49) + Fails(50) + Fails(50) + Takes(69) + Fails(30)),
         EachMember([](const std::string& name) -> std::vector<std::string> {
             // Only the draws of 49 (freeze at 50 %) and 69 (poison at 70 %) succeed. So only
             // those two conditions are shown, and the check on position 2 wants exactly these two
             // bits and nothing from the three failed chances.
             return {Hurt("は\nラグナロクをおこした", name, 3),
                     Said("は\nラグナロクをおこした", name + "は\n凍りついた"),
                     Said("は\nラグナロクをおこした", name + "は\n毒に犯された")};
         }),
         [this] { EXPECT_EQ(Victim(2).conditions, Condition::kFrozen | Condition::kPoisoned); }},
        {"a die of half the victim's maximum plus half, light",
         78,
         nullptr,
         Pick(1) + Die(3, 20) + Lands(),
         {Hurt("は\n天罰を下した", "一", 23)},
         hpAfter({7, 30, 30, 30})},
        {"a song that does nothing",
         81,
         nullptr,
         Pick(3),
         {"魔物は\nウサギの子守唄を歌った"},
         [this] {
             // Only the Pick draw is made. No hit points change and position 3 gains no condition,
             // whatever the text says.
             ExpectHp({30, 30, 30, 30});
             EXPECT_EQ(Victim(3).conditions, 0);
         }},
        OneTakes(82, "は\nささやいた", "は\n蝿と化した", Condition::kFly),
        {"any member is lost",
         83,
         nullptr,
         Pick(2) + Takes(),
         {Said("は\n－Ｅｎｄ　Ｏｆ　Ｄｅｓｔｉｎｙ－を行使した", "二は\nロストした！！！")},
         [this] { EXPECT_TRUE(Has(Victim(2), Condition::kLost)); }},
        {"all but one hit point of everybody, dark", 84, nullptr, Times(4, Lands()),
         ForAll([](const std::string& name) {
             // All but one hit point takes 29 from each member's 30, whatever the draws, so every
             // member ends at 1.
             return Hurt("は\n－Ｌｉｋｅ　＠　Ｄｅｍｏｎ－を行使した", name, 29);
         }),
         hpAfter({1, 1, 1, 1})},
        {"the plain dice, lightning; shock at 50 % (49 takes)",
         96,
         nullptr,
         PickFront(2) + Dice(3, 3) + Lands() + Takes(49),
         {Hurt("は電撃を放った", "二", 6), Said("は電撃を放った", "二は\n感電した")},
         hpAfter({30, 24, 30, 30})},
        {"the plain dice on the front row; shock at 30 % (30 fails)",
         97,
         nullptr,
         Times(3, Dice(1, 1) + Lands() + Fails(30)),
         {Hurt("はサンダーブラストを放った", "一", 2), Hurt("はサンダーブラストを放った", "二", 2),
          Hurt("はサンダーブラストを放った", "三", 2)},
         hpAfter({28, 28, 28, 30})},
        {"a die of half its hit points, cold; freezing at 50 %",
         98,
         nullptr,
         Times(3, Die(4, 20) + Lands() + Fails(50)),
         {Hurt("はアイスブラストを放った", "一", 4), Hurt("はアイスブラストを放った", "二", 4),
          Hurt("はアイスブラストを放った", "三", 4)},
         hpAfter({26, 26, 26, 30})},
        {"the plain dice, light; luck drops unless resisted",
         99,
         nullptr,
         PickFront(1) + Dice(1, 1) + Lands() + Lands(),
         {Hurt("はヒエロスグリュペインを放った", "一", 2),
          Said("はヒエロスグリュペインを放った", "一は運が落ちた")},
         [this] { EXPECT_EQ(Victim(1).stats[Stat::kLuck], 9); }},
        {"the loss is resisted on its own roll",
         99,
         [this] { Victim(1).resistances[Resist::kLight] = 50; },
         // the blow lands on a die of 50 (49 would resist); the loss is resisted on a 1
         PickFront(1) + Dice(1, 1) + Die(50, 100) + Die(50, 100) + Die(1, 100),
         {Hurt("はヒエロスグリュペインを放った", "一", 2)},
         [this] { EXPECT_EQ(Victim(1).stats[Stat::kLuck], 10); }},
        {"half each front member's hit points, wind",
         100,
         nullptr,
         Times(3, Lands()),
         {Hurt("は真空の竜巻を起こした", "一", 15), Hurt("は真空の竜巻を起こした", "二", 15),
          Hurt("は真空の竜巻を起こした", "三", 15)},
         hpAfter({15, 15, 15, 30})},
        {"everybody's whole hit points, wind", 101, nullptr, Times(4, Lands()),
         ForAll([](const std::string& name) { return Hurt("は巨大な嵐を巻き起こした", name, 30); }),
         hpAfter({0, 0, 0, 0})},
        {"whole hit points, mystic; a survivor ages", 102,
         [this] { Victim(1).damageMultipliers[Resist::kMystic] = 0.5f; },
         Lands() + Lands() + Times(3, Lands()),
         Join({Hurt("はスーパー・ノヴァを使った", "一", 15),
               Said("はスーパー・ノヴァを使った", "一は年老いた")},
              {Hurt("はスーパー・ノヴァを使った", "二", 30),
               Hurt("はスーパー・ノヴァを使った", "三", 30),
               Hurt("はスーパー・ノヴァを使った", "四", 30)}),
         [this] { EXPECT_EQ(Victim(1).age, 1); }},
        {"three draws, whole hit points, lightning; the dead take no shock",
         103,
         nullptr,
         Pick(1) + Pick(1) + Pick(2) + Lands() + Lands(),
         {Hurt("はエレクトリックサンダーを放った", "一", 30),
          Hurt("はエレクトリックサンダーを放った", "二", 30)},
         hpAfter({0, 0, 30, 30})},
        {"all but one hit point, front row, wind",
         104,
         nullptr,
         PickFront(3) + Lands(),
         {Hurt("はミールストームを起こした", "三", 29)},
         hpAfter({30, 30, 1, 30})},
        {"a quarter of the hit points, physical",
         105,
         nullptr,
         PickFront(1) + Lands(),
         {Hurt("剛切断をくりだした", "一", 7)},
         hpAfter({23, 30, 30, 30})},
        {"half the hit points, physical",
         106,
         nullptr,
         PickFront(2) + Lands(),
         {Hurt("のまっぷたつ斬り", "二", 15)},
         hpAfter({30, 15, 30, 30})},
        {"the dice, earth",
         107,
         nullptr,
         PickFront(2) + Dice(1, 1) + Lands(),
         {Hurt("はストーンファングを起こした", "二", 3)},
         hpAfter({30, 27, 30, 30})},
        {"all but one hit point, dark",
         108,
         nullptr,
         Pick(4) + Lands(),
         {Hurt("は天誅を下した", "四", 29)},
         hpAfter({30, 30, 30, 1})},
        {"the dice, cold, then freezing",
         109,
         nullptr,
         PickFront(1) + Dice(1, 1) + Lands() + Takes(),
         {Hurt("はダイアモンドダストを起こした", "一", 3),
          Said("はダイアモンドダストを起こした", "一は\n凍りついた")},
         [this] { EXPECT_TRUE(Has(Victim(1), Condition::kFrozen)); }},
        {"the dice, light; piety drops",
         110,
         nullptr,
         Pick(3) + Dice(1, 1) + Lands() + Lands(),
         {Hurt("はクレセントミラーを発動した", "三", 3),
          Said("はクレセントミラーを発動した", "三は信仰心を失った")},
         [this] { EXPECT_EQ(Victim(3).stats[Stat::kFaith], 9); }},
        {"what the monster has lost, physical",
         111,
         nullptr,
         Pick(2) + Lands(),
         {Hurt("のリベンジブレイク", "二", 20)},
         hpAfter({30, 10, 30, 30})},
        {"the dice times the victims after each; the last takes nothing",
         112,
         nullptr,
         Times(4, Dice(1, 1) + Lands()),
         {Hurt("は衝撃波を放った", "一", 9), Hurt("は衝撃波を放った", "二", 6),
          Hurt("は衝撃波を放った", "三", 3), Hurt("は衝撃波を放った", "四", 0)},
         hpAfter({21, 24, 27, 30})},
        {"the dice times a die of swings, wind",
         113,
         nullptr,
         PickFront(3) + Dice(1, 1) + Die(3, 3) + Lands(),
         {Hurt("はかまいたちをはなった", "三", 9)},
         hpAfter({30, 30, 21, 30})},
        {"the plain dice times a die of swings, poison gas, then poison", 114, nullptr,
         Times(4, Dice(1, 1) + Die(2, 3) + Lands() + Takes()),
         EachMember([](const std::string& name) -> std::vector<std::string> {
             return {Hurt("は猛毒の竜巻を起こした", name, 4),
                     Said("は猛毒の竜巻を起こした", name + "は\n毒に犯された")};
         }),
         hpAfter({26, 26, 26, 26})},
        {"three draws, stoning at 30 % (29 takes, 30 fails)",
         115,
         nullptr,
         Pick(1) + Pick(2) + Pick(3) + Takes(29) + Fails(30) + Fails(30),
         {Said("はストーンニードルを放った", "一は\n石化した")},
         [this] {
             // Only the first draw of 29 beats the 30 % chance. Position 1 turns to stone and
             // position 2, which drew 30, does not.
             EXPECT_TRUE(Has(Victim(1), Condition::kStoned));
             EXPECT_FALSE(Has(Victim(2), Condition::kStoned));
         }},
        {"four draws, the dice, wind; vitality drops", 116, nullptr,
         Pick(4) + Pick(4) + Pick(4) + Pick(4) + Times(4, Dice(1, 1) + Lands() + Lands()),
         Times4({Hurt("はメイルストロームを起こした", "四", 3, 99),
                 Said("はメイルストロームを起こした", "四は生命力を失った")}),
         [this] {
             // Four blows of 3 take position 4 from 30 to 18. Each blow's second Lands() draw
             // costs one vitality, taking it from 10 to 6.
             EXPECT_EQ(Victim(4).hp, 18);
             EXPECT_EQ(Victim(4).stats[Stat::kVitality], 6);
         }},
        {"a die of half its hit points, dark; blindness at 50 % (50 fails)", 118, nullptr,
         Times(4, Die(5, 20) + Lands() + Fails(50)), ForAll([](const std::string& name) {
             // The blindness draws of 50 all fail at 50 %, so only the damage of 5 appears.
             return Hurt("はナイトメアハリケーンを唱えた", name, 5);
         }),
         hpAfter({25, 25, 25, 25})},
        {"a die of half its hit points, dark", 119, nullptr, Times(4, Die(6, 20) + Lands()),
         ForAll(
             [](const std::string& name) { return Hurt("はブラッディダンスを踊った", name, 6); }),
         hpAfter({24, 24, 24, 24})},
        {"a die of its hit points plus them, mystic", 120, [this] { Attacker().hp = 10; },
         Times(4, Die(2, 10) + Lands()),
         ForAll([](const std::string& name) { return Hurt("は七鍵守護神を唱えた", name, 12); }),
         hpAfter({18, 18, 18, 18})},
        {"half the dice, physical; IQ drops",
         123,
         nullptr,
         Pick(1) + Dice(3, 3) + Lands() + Lands(),
         {Hurt("はエターナルデザイアを唱えた", "一", 3),
          Said("はエターナルデザイアを唱えた", "一は知恵を失った")},
         [this] {
             // Half the dice: code 124 draws the same Dice(3,3) for 6 damage, and this attack
             // takes half of that, 3.
             EXPECT_EQ(Victim(1).hp, 27);
             EXPECT_EQ(Victim(1).stats[Stat::kWisdom], 9);
         }},
        {"the plain dice, physical; strength drops",
         124,
         nullptr,
         Pick(2) + Dice(3, 3) + Lands() + Lands(),
         {Hurt("はストレングスドレインを行った", "二", 6),
          Said("はストレングスドレインを行った", "二は力を失った")},
         [this] { EXPECT_EQ(Victim(2).stats[Stat::kStrength], 9); }},
        {"everybody's whole hit points, earth", 125, nullptr, Times(4, Lands()),
         ForAll([](const std::string& name) { return Hurt("のメガトンプレス", name, 30); }),
         hpAfter({0, 0, 0, 0})},
        {"three front draws, the dice, poison gas, then poison",
         126,
         nullptr,
         PickFront(1) + PickFront(2) + PickFront(3) + Times(3, Dice(1, 1) + Lands() + Takes()),
         {Hurt("はアシッドトリッガーを撃った", "一", 3),
          Said("はアシッドトリッガーを撃った", "一は\n毒に犯された"),
          Hurt("はアシッドトリッガーを撃った", "二", 3),
          Said("はアシッドトリッガーを撃った", "二は\n毒に犯された"),
          Hurt("はアシッドトリッガーを撃った", "三", 3),
          Said("はアシッドトリッガーを撃った", "三は\n毒に犯された")},
         hpAfter({27, 27, 27, 30})},
        {"six draws of the dice, physical", 127, nullptr,
         Times(6, Pick(3)) + Times(6, Dice(1, 1) + Lands()),
         Times6(Hurt("は乱れ舞った", "三", 3, 99)), hpAfter({30, 30, 12, 30})},
        {"the dice on the front row, physical",
         128,
         nullptr,
         Times(3, Dice(2, 1) + Lands()),
         {Hurt("はペインスプラッシュを唱えた", "一", 4),
          Hurt("はペインスプラッシュを唱えた", "二", 4),
          Hurt("はペインスプラッシュを唱えた", "三", 4)},
         hpAfter({26, 26, 26, 30})},
        {"a die of its hit points plus them, front row, physical",
         129,
         [this] { Attacker().hp = 10; },
         PickFront(2) + Die(1, 10) + Lands(),
         {Hurt("は突撃してきた", "二", 11)},
         hpAfter({30, 19, 30, 30})},
        AllTake(133, "はサイレントヴォイスを唱えた", "は\n沈黙した", Condition::kSilenced),
        {"six effects at 100 %, paralysis at 50 % (50 fails), stoning at 30 % (30 fails)", 136,
         nullptr, Times(4, Times(6, Takes()) + Fails(50) + Fails(30)),
         EachMember([](const std::string& name) -> std::vector<std::string> {
             // The order of the six conditions is the order of the six Takes() draws per member.
             // The two failed draws (paralysis, stoning) add no lines.
             std::vector<std::string> lines;
             for (const char* condition :
                  {"は\n毒に犯された", "は\n病気に冒された", "は\n眠らされた",
                   "は\n目が見えなくなった", "は\n混乱した", "は\n沈黙した"})
                 lines.push_back(Said("は破滅の吐息を吐き出した", name + condition));
             return lines;
         }),
         [this] {
             // Exactly the six conditions that landed, with no paralysis or stoning bits.
             EXPECT_EQ(Victim(4).conditions, Condition::kPoisoned | Condition::kDiseased |
                                                 Condition::kAsleep | Condition::kBlind |
                                                 Condition::kConfused | Condition::kSilenced);
         }},
        {"the plain dice times a die of swings, water", 137, nullptr,
         Times(4, Dice(1, 1) + Die(3, 3) + Lands()), ForAll([](const std::string& name) {
             // The plain dice give 2 from Dice(1,1), as in code 97, and the die gives three
             // swings, so each member loses 2 × 3 = 6.
             return Hurt("はブラッドレインを降らせた", name, 6);
         }),
         hpAfter({24, 24, 24, 24})},
        {"the dice times a die of swings, water, on one",
         138,
         nullptr,
         Pick(1) + Dice(1, 1) + Die(2, 3) + Lands(),
         {Hurt("はアクエリアスニードルを撃った", "一", 6)},
         hpAfter({24, 30, 30, 30})},
    };
    // Each row is played with Run, one after another.
    for (const AttackRow& row : rows)
        Run(row);
}

}  // namespace
}  // namespace zem
