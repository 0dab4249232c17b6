/*
 * Applies the character rules of the game: stat limits by race and sex, stat changes at level up,
 * the experience each level needs, hit point dice and the losses of a drained level, swings per
 * round, and healing, damage, death and condition bits. The rule data sit in constexpr tables
 * keyed by a single race or class bit and found by linear search; a key with no entry yields 0 or
 * a default rather than failing. Every roll goes through the Random passed in. Messages are UTF-8
 * Japanese text returned to the caller; the silent variants still change the character and only
 * drop the text. Damage leads to Kill, which sets its bit through AddCondition, and DrainLevels
 * draws on ExperienceForLevel and LevelLossHitPoints.
 */
#include "core/character_rules.h"

#include <algorithm>
#include <array>

#include "core/abilities.h"
#include "core/code_tables.h"

namespace zem {
namespace {

// Maximum stats of one race bit before the female adjustment and the raised bonus, ordered as the
// Stat indexes.
struct RaceLimits {
    std::int32_t race;
    std::array<std::int16_t, 6> male;  // strength, wisdom, faith, vitality, agility, luck
};

// One entry per single race bit from 1 to 1024; a race value with several bits or none matches
// nothing, so StatLimit returns 0 for it.
constexpr std::array<RaceLimits, 11> kStatLimits{{
    {1, {19, 18, 16, 19, 19, 17}},
    {2, {17, 20, 20, 17, 19, 18}},
    {4, {21, 15, 19, 21, 16, 16}},
    {8, {18, 17, 20, 19, 18, 18}},
    {16, {16, 17, 16, 18, 20, 25}},
    {32, {13, 21, 21, 13, 20, 20}},
    {64, {21, 17, 16, 18, 20, 16}},
    {128, {20, 19, 15, 21, 17, 17}},
    {256, {19, 17, 19, 19, 17, 20}},
    {512, {21, 20, 20, 21, 20, 20}},
    {1024, {20, 19, 16, 16, 20, 16}},
}};

// A woman is one weaker in strength and vitality and one stronger in agility and luck.
constexpr std::array<std::int16_t, 6> kFemaleAdjustment{-1, 0, 0, -1, 1, 1};
// Added to every limit when StatLimit is asked for the raised one: a male of race 16 has luck 25,
// or 30 raised.
constexpr std::int16_t kRaisedLimitBonus = 5;

// Doubles as the stat count that bounds every `stat` argument and as the names that begin the
// level-up messages.
constexpr std::array<std::string_view, 6> kStatNames{"力",     "知恵",   "信仰心",
                                                     "生命力", "素早さ", "運"};

struct ExperienceTable {
    std::int32_t classBit;
    // Entry i is the total for level i + 1, so byLevel[0] is level 1.
    std::array<std::int64_t, 20> byLevel;  // levels 1..20
    // Above level 20: (level - pivot) x step + base. The constants are the game's own, uneven as
    // they are (the ninja's rule even starts from level 15).
    std::int64_t pivot;
    std::int64_t step;
    std::int64_t base;
};

// Class bits 64 and 4096 have no table, so ExperienceForLevel returns 0 for them.
constexpr std::array<ExperienceTable, 14> kExperience{{
    {1,
     {1000,   2500,   5000,   13000,   35000,   85034,   133040,  190900,  266005,  366002,
      501001, 674056, 900012, 1189011, 1553016, 1950123, 2409554, 2905412, 3450023, 4034033},
     20,
     600495,
     4034033},
    {2,
     {900,    2300,   4500,   12000,   31000,   80034,   140040,  200900,  286005,  386002,
      521001, 704056, 950012, 1259016, 1621231, 2040123, 2509401, 3025990, 3590776, 4243354},
     20,
     662933,
     4244033},
    {4,
     {1200,   2600,   5100,   14000,   35000,   85034,   133040,  190900,  266005,  366002,
      501001, 674056, 900012, 1189016, 1521231, 1940123, 2409044, 2995202, 3575630, 4204033},
     20,
     640594,
     4204033},
    {8,
     {800,    2000,   4000,   10000,   30000,   78034,   103040,  150900,  216005,  316002,
      451001, 604056, 800012, 1059016, 1321231, 1650123, 2029110, 2445412, 2915427, 3424093},
     20,
     536934,
     4204033},
    {16,
     {1500,   3000,   6500,    15500,   42000,   90034,   140040,  220900,  306063,  406044,
      551032, 747056, 1000819, 1309016, 1721221, 2240123, 2834214, 3442323, 4120234, 4850932},
     20,
     809404,
     4830932},
    {32,
     {1000,   2400,   4600,   14000,   33000,   82039,   144930,  204920,  294029,  383049,
      520933, 710934, 951093, 1264983, 1629093, 2079504, 2519033, 3034039, 3594049, 4259303},
     20,
     669830,
     4259303},
    {128,
     {1100,   2650,   5000,   13400,   36800,   85034,   133040,  190900,  276005,  379002,
      521001, 704056, 950012, 1289016, 1641231, 2020123, 2499401, 3005302, 3590400, 4273354},
     20,
     699094,
     4273354},
    {256,
     {1300,   2600,   5500,   14000,   36700,   87034,   139040,  199999,  271543,  388777,
      539195, 699940, 985000, 1299016, 1670034, 2120123, 2584394, 3100393, 3749220, 4444930},
     20,
     717033,
     4444930},
    {512,
     {1350,   2700,   5500,   13500,   37000,   87034,   139040,  199999,  271543,  388777,
      540001, 710056, 999101, 1300001, 1705554, 2140123, 2634394, 3159675, 3803849, 4502348},
     20,
     739201,
     4502348},
    {1024,
     {1800,   4000,   7000,    15500,   44444,   91220,   140921,  233904,  333202,  450443,
      589033, 767043, 1020819, 1359016, 1794434, 2260123, 2840394, 3459393, 4150432, 4890494},
     15,
     813930,
     1794434},
    {2048,
     {1150,   2700,   5100,   13800,   37000,   86034,   138040,  192600,  262005,  384432,
      529031, 720011, 969653, 1300551, 1687243, 2090723, 2529506, 3000293, 3590400, 4305034},
     20,
     708030,
     4305034},
    {8192,
     {900,    2450,   4500,   13000,   32000,   80939,   143003,  204403,  290394,  389203,
      520049, 710009, 951182, 1264940, 1620492, 2053303, 2503943, 3020393, 3575940, 4220393},
     20,
     661920,
     4220393},
    {16384,
     {1300,   2600,   5300,   13500,   35904,   87034,   130765,  197049,  270494,  386049,
      528393, 685043, 970955, 1284032, 1658690, 2104933, 2560594, 3100003, 3739034, 4404939},
     20,
     780933,
     4404939},
    {32768,
     {1000,   2500,   5000,   16000,   33000,   82099,   145445,  221552,  296685,  392992,
      546666, 754556, 986012, 1309455, 1700044, 2205123, 2809401, 3425990, 4090776, 4795444},
     20,
     812933,
     4745444},
}};

// A race's experience factor in thousandths; 1000 leaves the class total unchanged and 1010 asks
// one per cent more.
struct RaceFactor {
    std::int32_t race;
    std::int64_t thousandths;  // exact, so that 1000 x 1.01 is 1010
};

constexpr std::array<RaceFactor, 11> kRaceFactors{{
    {1, 1000},
    {2, 1010},
    {4, 999},
    {8, 998},
    {16, 1002},
    {32, 1003},
    {64, 1005},
    {128, 1003},
    {256, 995},
    {512, 998},
    {1024, 1000},
}};

// Any of these bits makes Heal fail; disease counts here but not in kBeyondHarm, so a diseased
// character cannot be healed yet can still be damaged.
constexpr std::int32_t kBeyondHealing =
    Condition::kDiseased | Condition::kDead | Condition::kAshes | Condition::kLost;
constexpr std::int32_t kBeyondHarm = Condition::kDead | Condition::kAshes | Condition::kLost;

struct ConditionMessage {
    std::int32_t bit;
    std::string_view message;
};

// Looked up by exact bit in AddCondition; bits not listed, such as kHiding, get no message. Each
// text starts after the subject, so it carries no name.
constexpr std::array<ConditionMessage, 17> kConditionMessages{{
    {Condition::kAsleep, "は\n眠らされた"},
    {Condition::kParalysed, "は\n麻痺した"},
    {Condition::kAfraid, "は\n恐怖に犯された"},
    {Condition::kConfused, "は\n混乱した"},
    {Condition::kFrozen, "は\n凍りついた"},
    {Condition::kShocked, "は\n感電した"},
    {Condition::kCharmed, "は\n魅了された"},
    {Condition::kPoisoned, "は\n毒に犯された"},
    {Condition::kSilenced, "は\n沈黙した"},
    {Condition::kBlind, "は\n目が見えなくなった"},
    {Condition::kFly, "は\n蝿と化した"},
    {Condition::kCarrot, "は\nニンジンと化した"},
    {Condition::kDiseased, "は\n病気に冒された"},
    {Condition::kStoned, "は\n石化した"},
    {Condition::kDead, "は\nくびをはねられた！"},
    {Condition::kAshes, "は\n灰燼と化した！！"},
    {Condition::kLost, "は\nロストした！！！"},
}};

// Swings per round are level / divisor + bonus, limited to cap, or to raisedCap for a character
// with the raised swing cap ability.
struct SwingRule {
    std::int32_t divisor;
    std::int32_t bonus;
    int cap;
    int raisedCap;
};

// Used for class bits not named in SwingRuleOf, such as 64 and 4096.
constexpr SwingRule kDefaultSwings{5, 1, 10, 12};

// Classes share rules by group; the ninja's 1024 has bonus 2, so at level 50 it gets 50 / 5 + 2 =
// 12 swings, exactly the cap, or up to 17 when raised.
SwingRule SwingRuleOf(std::int32_t classBit) {
    switch (classBit) {
        case 1:
        case 8:
        case 128:
        case 512:
        case 2048:
        case 16384:
            return {5, 1, 10, 13};
        case 2:
        case 16:
        case 32768:
            return {7, 1, 6, 8};
        case 4:
        case 32:
        case 8192:
            return {6, 1, 7, 9};
        case 1024:
            return {5, 2, 12, 17};
        case 256:
            return {5, 1, 12, 15};
        default:
            return kDefaultSwings;
    }
}

// Rounds a non-negative numerator / 1000 to the nearest whole number, halves up.
std::int64_t RoundThousandths(std::int64_t value) {
    // Halves round away from zero on both sides: 1500 x 999 = 1498500 becomes 1499, and -1498500
    // becomes -1499.
    return value >= 0 ? (value + 500) / 1000 : -((-value + 500) / 1000);
}

// The hit points a drained level takes, from the class's loss die.
std::int32_t LevelLossHitPoints(std::int32_t classBit, std::int16_t vitality, Random& random) {
    // The loss die defaults to vitality + 1 sides; the classes below change its sides and bonus.
    int die = vitality + 1;
    int bonus = 0;
    switch (classBit) {
        case 1:
        case 2048:
            die = vitality + 2;
            break;
        case 2:
        case 16:
            // Truncated: vitality 15 gives 10 sides, with a bonus of -1.
            die = static_cast<int>(vitality / 1.5);
            bonus = -1;
            break;
        case 8:
        case 1024:
        case 16384:
        case 32:
        case 8192:
        case 64:
        case 4096:
            die = vitality;
            break;
        default:
            break;
    }
    // One roll of the loss die picks the loss: results up to 9 map to a few fixed points, larger
    // ones roll d8s whose count grows with the result.
    const int f = random.Dice(1, die, bonus);
    if (f <= 4)
        return 1;
    if (f == 5)
        return 5;
    if (f <= 7)
        return 2;
    if (f <= 9)
        return 3;
    if (f == 10)
        return random.Dice(1, 5, 1);
    if (f <= 12)
        return random.Dice(2, 8, 2);
    if (f <= 15)
        return random.Dice(3, 8, 3);
    if (f <= 18)
        return random.Dice(4, 8, 4);
    if (f <= 21)
        return random.Dice(5, 8, 5);
    // Past 21 the count keeps growing: a result of 22 loses 6d8 + 5.
    return random.Dice(f - 16, 8, 5);
}

}  // namespace

// Returns 0 for a stat index outside 0..5 or a race with no entry. Any sex but 1 takes the female
// adjustment, so a female of race 16 has luck 26, or 31 raised.
std::int16_t StatLimit(std::int32_t race, int stat, bool raised, std::int16_t sex) {
    if (stat < 0 || stat >= static_cast<int>(kStatNames.size()))
        return 0;
    const auto entry =
        std::find_if(kStatLimits.begin(), kStatLimits.end(),
                     [race](const RaceLimits& limits) { return limits.race == race; });
    if (entry == kStatLimits.end())
        return 0;
    std::int16_t limit = entry->male[stat];
    if (sex != 1)
        limit = static_cast<std::int16_t>(limit + kFemaleAdjustment[stat]);
    if (raised)
        limit = static_cast<std::int16_t>(limit + kRaisedLimitBonus);
    return limit;
}

// One uniform draw r decides: below decreaseChance the stat falls by one if above 0, above 0.7 it
// rises by one if under the limit, otherwise nothing changes and the text is empty. With
// decreaseChance 0.2, r = 0.1 lowers, r = 0.5 leaves and r = 0.8 raises.
std::string ChangeStatAtLevelUp(Character& character, int stat, double decreaseChance,
                                Random& random) {
    if (stat < 0 || stat >= static_cast<int>(kStatNames.size()))
        return {};
    std::int16_t& value = character.stats[stat];
    const double r = random.Uniform();
    // The fall is tested first, so with decreaseChance above 0.7 a draw in both ranges lowers the
    // stat.
    if (r < decreaseChance && value > 0) {
        --value;
        return std::string(kStatNames[stat]) + "が１ポイント下がった\n";
    }
    // The limit asked for is always the unraised one, whatever abilities the character has.
    if (r > 0.7 && value < StatLimit(character.race, stat, false, character.sex)) {
        ++value;
        return std::string(kStatNames[stat]) + "が１ポイント上がった\n";
    }
    return {};
}

// Returns 0 for level 0 or below and for a class with no table.
std::int64_t ExperienceForLevel(std::int64_t level, std::int32_t classBit, std::int32_t race) {
    if (level <= 0)
        return 0;
    const auto table =
        std::find_if(kExperience.begin(), kExperience.end(),
                     [classBit](const ExperienceTable& t) { return t.classBit == classBit; });
    if (table == kExperience.end())
        return 0;
    // Above 20 the linear rule applies: class 1 at level 21 needs (21 - 20) x 600495 + 4034033 =
    // 4634528 before the race factor.
    const std::int64_t needed = level <= 20 ? table->byLevel[static_cast<std::size_t>(level - 1)]
                                            : (level - table->pivot) * table->step + table->base;
    const auto factor = std::find_if(kRaceFactors.begin(), kRaceFactors.end(),
                                     [race](const RaceFactor& f) { return f.race == race; });
    // A race without a factor counts as human rather than needing nothing at all.
    const std::int64_t thousandths = factor == kRaceFactors.end() ? 1000 : factor->thousandths;
    // Scaled exactly in thousandths, then rounded: class 1, level 1, race 2 gives 1000 x 1010 =
    // 1010000, so 1010.
    return RoundThousandths(needed * thousandths);
}

// Sides of the hit point die per class bit; any class bit not listed gets 13.
int HitPointDie(std::int32_t classBit) {
    switch (classBit) {
        case 1:
            return 18;
        case 2:
        case 16:
            return 5;
        case 8:
        case 1024:
        case 16384:
        case 2048:
            return 9;
        case 32:
        case 8192:
        case 64:
        case 4096:
            return 11;
        case 4:
        case 512:
            return 15;
        default:
            return 13;
    }
}

std::int32_t RollHitPoints(std::int32_t level, std::int32_t classBit, std::int16_t vitality,
                           Random& random) {
    const int bonus = vitality > 13 ? vitality - 13 : vitality;
    // Passes level as the dice count and the class die as the sides, with a bonus taken from
    // vitality.
    return random.Dice(level, HitPointDie(classBit), bonus);
}

// Integer division: class 1 at level 37 gets 37 / 5 + 1 = 8, and at level 60 gets 13, which the
// cap cuts to 10, or leaves at 13 when raised.
int Swings(std::int32_t classBit, std::int32_t level, bool raisedCap) {
    const SwingRule rule = SwingRuleOf(classBit);
    const int swings = static_cast<int>(level / rule.divisor + rule.bonus);
    return std::min(swings, raisedCap ? rule.raisedCap : rule.cap);
}

// attacks holds the result, so it stays stale until this runs again after a change of level, class
// or the raised swing cap ability.
void RecountSwings(Character& character) {
    character.attacks = static_cast<std::int16_t>(Swings(
        character.classBit, character.level, HasAbility(character, Ability::kRaisedSwingCap)));
}

void DrainLevels(Character& character, int levels, Random& random) {
    // Never below level 1.
    character.level = std::max<std::int32_t>(character.level - levels, 1);
    // Experience is reset to the threshold of the level below the new one: drained from 5 to 3 it
    // becomes ExperienceForLevel(2), and at level 1 it becomes 0.
    character.experience = static_cast<float>(
        ExperienceForLevel(character.level - 1, character.classBit, character.race));
    // Runs once per requested level, also when the level stopped at 1.
    for (int drained = 0; drained < levels; ++drained) {
        const std::int32_t lost =
            LevelLossHitPoints(character.classBit, character.stats[Stat::kVitality], random);
        // Max hit points stay at least 1, and current hit points are cut to the new maximum.
        character.maxHp = std::max(character.maxHp - lost, 1);
        character.hp = std::min(character.hp, character.maxHp);
        for (std::int16_t& stat : character.stats) {
            // Each stat independently has a 1 in 5 chance per drained level of losing a point,
            // never below 0.
            if (random.Dice(1, 5, 0) == 1 && stat > 0)
                --stat;
        }
    }
}

// Beyond-healing characters are left unchanged. Otherwise the amount is added while the sum stays
// under the maximum; reaching or passing it sets hp to maxHp with the fully-healed text, so hp 10
// of 30 healed by 25 becomes 30. Silent only drops the text.
std::string Heal(Character& character, std::int32_t amount, bool silent) {
    std::string message;
    if (character.conditions & kBeyondHealing) {
        message = character.name + "は\n効果がなかった";
    } else if (character.hp + amount < character.maxHp) {
        character.hp += amount;
        message = character.name + "は\n" + std::to_string(amount) + "ポイント回復した";
    } else {
        character.hp = character.maxHp;
        message = character.name + "は\n全快した";
    }
    return silent ? std::string{} : message;
}

// Dead, ashen or lost characters take no damage; otherwise hp falls by the full amount, which may
// go below 0 until Kill sets it to 0.
std::string Damage(Character& character, std::int32_t amount, bool silent) {
    std::string message;
    if (character.conditions & kBeyondHarm) {
        message = character.name + "は\n効果がなかった";
    } else {
        character.hp -= amount;
        message = character.name + "は\n" + std::to_string(amount) + "のダメージをうけた";
        // At 0 or below Kill adds the death text; when silent it is dropped with the rest.
        if (character.hp <= 0)
            message += "\n" + Kill(character, true);
    }
    return silent ? std::string{} : message;
}

std::string Kill(Character& character, bool withMessage) {
    // The kDead message AddCondition returns is discarded in favour of the death text below.
    AddCondition(character.conditions, Condition::kDead);
    character.hp = 0;
    return withMessage ? character.name + "は\n死んだ・・・" : std::string{};
}

// Returns a message only when `bit` is exactly one listed bit; a mask of several bits is still
// ORed in but gets empty text.
std::string AddCondition(std::int32_t& conditions, std::int32_t bit) {
    conditions |= bit;
    for (const ConditionMessage& entry : kConditionMessages) {
        if (entry.bit == bit)
            return std::string(entry.message);
    }
    return {};
}

// Returns the same recovery text whether or not any bit of `mask` was set.
std::string ClearConditions(std::int32_t& conditions, std::int32_t mask) {
    conditions &= ~mask;
    return "回復した";
}

// Maps an effect index, as used by effectChances and the Resist indexes, to its condition bit.
// Indexes 15..27 line up with the bits in order: 15 gives 1 (asleep), 22 gives 128 (poisoned), 27
// gives 4096 (diseased).
std::int32_t ConditionForEffect(int effect) {
    if (effect >= 15 && effect <= 27)
        return std::int32_t{1} << (effect - 15);
    // Drain (28), level drain (30) and any other index have no condition and give 0.
    switch (effect) {
        case 29:
            return Condition::kStoned;
        case 31:
            return Condition::kDead;
        case 32:
            return Condition::kAshes;
        case 33:
            return Condition::kLost;
        default:
            return 0;
    }
}

// Either value over 100 means immunity, checked before reflection, so 150 with -5 is immune.
// Otherwise a negative value reflects, and then two separate d100 rolls test a and b in turn.
int ResistRoll(std::int32_t a, std::int32_t b, Random& random) {
    if (a > 100 || b > 100)
        return Resistance::kImmune;
    if (a < 0 || b < 0)
        return Resistance::kReflected;
    if (random.Dice(1, 100, 0) < a)
        return Resistance::kResisted;
    if (random.Dice(1, 100, 0) < b)
        return Resistance::kSecondResisted;
    return Resistance::kNotResisted;
}

}  // namespace zem
