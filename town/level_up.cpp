/*
 * Raises a character by exactly one level and works out what the new level brings. RiseLevel bumps
 * the level first, so the hit-point roll, the spell courses and the ninja's armour class all see
 * the new value. It then rolls hit points, recounts swings, changes stats, studies spells and sets
 * a bare ninja's armour class. LearnSpells is the per-spell roll behind the spell study, and is
 * also public.
 */
#include "town/level_up.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/character_rules.h"
#include "core/class_bits.h"
#include "core/full_width.h"

namespace zem {
namespace {

constexpr std::string_view kLevelUpTitle = "ＬＶＵＰ";

constexpr int kOldFromAge = 51;
constexpr double kOldDecreaseChance = 0.4;
constexpr double kYoungDecreaseChance = 0.1;

constexpr int kHighestSpellLevel = 9;
constexpr int kSpellsPerLevel = 3;
constexpr std::int16_t kMostSpellPoints = 9;
// The spell roll is a die of the value less this.
constexpr int kSpellDieReduction = 7;

constexpr std::int32_t kNinjaBareArmourClass = 8;
constexpr std::int32_t kBestNinjaArmourClass = -255;

// Sums are done in 64 bits and clamped, so a huge level or hit-point total stops at the int32
// limit instead of wrapping.
std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A new roll for the new level: a better roll becomes the maximum, otherwise the maximum creeps up
// by one. Returns the line that says how much it grew.
std::string GainHitPoints(Character& character, Random& random) {
    const std::int32_t rolled = RollHitPoints(character.level, character.classBit,
                                              character.stats[Stat::kVitality], random);
    // With maxHp 20 and a roll of 26, the gain is 6 and the maximum becomes 26. With maxHp 30 and
    // a roll of 26, the gain is 1 and the maximum becomes 31.
    const std::int64_t gained =
        character.maxHp >= rolled ? 1 : std::int64_t{rolled} - character.maxHp;
    character.maxHp = ClampToInt32(character.maxHp + gained);
    // Current hit points rise by the same gain but are capped at the new maximum.
    character.hp = std::min(ClampToInt32(character.hp + gained), character.maxHp);
    return "最大ＨＰが" + FullWidthNumber(gained) + "ポイントあがった";
}

void ChangeStats(Game& game, Character& character) {
    // From age 51 a stat drops with chance 0.4; before that, with chance 0.1.
    const double decreaseChance =
        character.age >= kOldFromAge ? kOldDecreaseChance : kYoungDecreaseChance;
    std::string changes;
    // The lines from every stat are gathered into one notice, and no notice is shown when nothing
    // changed.
    for (int stat = Stat::kStrength; stat <= Stat::kLuck; ++stat)
        changes += ChangeStatAtLevelUp(character, stat, decreaseChance, game.random);
    if (!changes.empty())
        game.ui.Notice(kLevelUpTitle, changes);
}

struct SpellCourse {
    int school;
    int highestLevel;
};

// What each class studies at `level`, in the order it studies.
std::vector<SpellCourse> SpellCourses(std::int32_t classBit, std::int32_t level) {
    // This rounds half up, so level 5 gives half 3 and third 1.
    const int half = static_cast<int>(std::floor(level / 2.0 + 0.5));
    const int third = level / 3;
    switch (classBit) {
        case ClassBit::kWizard:
            return {{SpellSchool::kMage, half}};
        case ClassBit::kCleric:
            return {{SpellSchool::kPriest, half}};
        case ClassBit::kValkyrie:
        case ClassBit::kLord:
            return {{SpellSchool::kPriest, third}};
        case ClassBit::kSamurai:
        case ClassBit::kMagicSwordsman:
            return {{SpellSchool::kMage, third}};
        case ClassBit::kSage: {
            // A sage alternates: two levels of priest spells, then two of mage spells.
            const int school = level % 4 < 2 ? SpellSchool::kPriest : SpellSchool::kMage;
            return {{school, level / 4 + 1}};
        }
        case ClassBit::kUnusedMageAlchemist:
            return {{SpellSchool::kAlchemy, half}, {SpellSchool::kMage, third}};
        case ClassBit::kUnusedPriestAlchemist:
            return {{SpellSchool::kAlchemy, half}, {SpellSchool::kPriest, third}};
        default:
            return {};
    }
}

void StudySpells(Game& game, Character& character) {
    int learnt = 0;
    // The new spells of every course are summed into one notice.
    for (const SpellCourse& course : SpellCourses(character.classBit, character.level))
        learnt += LearnSpells(character, course.school, course.highestLevel, game.random);
    if (learnt >= 1)
        game.ui.Notice(kLevelUpTitle, FullWidthNumber(learnt) + "個の呪文を憶えた");
}

// Any equipped slot counts, the accessories of slots 10..12 included: whatever the ninja wears
// already sets its armour class, so only a ninja wearing nothing at all gets the bare value.
bool WearsAnything(const Character& character) {
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        // A slot counts only when it holds an item whose position bits mark it as equipped.
        if (character.items[slot] > 0 && (character.itemFlags[slot] & ItemFlag::kPositionMask) != 0)
            return true;
    }
    return false;
}

void HardenBareNinja(Character& character) {
    if (character.classBit != ClassBit::kNinja || WearsAnything(character))
        return;
    // At level 9 this gives 8 - 3 = 5; the value never goes below -255.
    character.baseAC = std::max(kNinjaBareArmourClass - character.level / 3, kBestNinjaArmourClass);
}

// A mage spell needs the wisdom roll, and a priest spell the faith roll, to exceed the spell's
// level.
bool SpellSucceeds(int school, int spellLevel, int wisdomRoll, int faithRoll) {
    switch (school) {
        case SpellSchool::kMage:
            return wisdomRoll > spellLevel;
        case SpellSchool::kPriest:
            return faithRoll > spellLevel;
        default:
            return false;
    }
}

}  // namespace

void RiseLevel(Game& game, Character& character) {
    character.level = ClampToInt32(std::int64_t{character.level} + 1);
    const std::string hitPoints = GainHitPoints(character, game.random);
    game.ui.Notice(kLevelUpTitle, character.name + "はＬＶが上がった\n" + hitPoints);
    RecountSwings(character);
    ChangeStats(game, character);
    StudySpells(game, character);
    HardenBareNinja(character);
}

int LearnSpells(Character& character, int school, int highestLevel, Random& random) {
    if (school < SpellSchool::kMage || school > SpellSchool::kAlchemy)
        return 0;
    int learnt = 0;
    for (int spellLevel = 1; spellLevel <= std::min(highestLevel, kHighestSpellLevel);
         ++spellLevel) {
        for (int spell = 1; spell <= kSpellsPerLevel; ++spell) {
            // Both dice are rolled for every spell whatever the school, so each spell uses two
            // rolls from the shared random stream. With wisdom 15 the die is 1d8.
            const int wisdomRoll =
                random.Dice(1, character.stats[Stat::kWisdom] - kSpellDieReduction, 0);
            const int faithRoll =
                random.Dice(1, character.stats[Stat::kFaith] - kSpellDieReduction, 0);
            if (!SpellSucceeds(school, spellLevel, wisdomRoll, faithRoll))
                continue;
            // A success adds a spell point to that level, up to 9, even when the spell was already
            // known.
            std::int16_t& points = character.maxSpellPoints[SpellPointIndex(school, spellLevel)];
            if (points < kMostSpellPoints)
                ++points;
            std::int16_t& known = character.spellsKnown[SpellKnownIndex(school, spellLevel, spell)];
            // Only a spell not yet known is marked known (-1) and counted, so the return value is
            // the number of new spells.
            if (known == 0) {
                known = -1;
                ++learnt;
            }
        }
    }
    return learnt;
}

}  // namespace zem
