/*
 * Holds the rules for making a character and the tables behind them: each offered race's starting
 * values with a bonus by sex, and each class's minimum values, allowed alignments and sex.
 * MakeCharacter ties these together. It clamps the requested values between the race's start and
 * its limits, checks name, race, alignment, sex and class, then fills the first free roster slot,
 * rolls age, gold, hit points and starting spells from game.random, and saves. Creation and class
 * change share the requirement table but list the classes in different orders. Bonus points for
 * creation come from a banded roll.
 */
#include "town/character_creation.h"

#include <algorithm>

#include "core/character_rules.h"
#include "game/session.h"
#include "items/derived_values.h"

namespace zem {
namespace {

namespace Alignment {
// Alignments are single bits so that a requirement row can allow several by or-ing them; kAny is
// all three.
inline constexpr std::int16_t kLaw = 1;
inline constexpr std::int16_t kNeutral = 2;
inline constexpr std::int16_t kChaos = 4;
inline constexpr std::int16_t kAny = kLaw | kNeutral | kChaos;
}  // namespace Alignment

namespace Sex {
// kAny in a requirement row accepts either sex; a character itself must be male or female, as
// IsSound checks.
inline constexpr std::int16_t kAny = 0;
inline constexpr std::int16_t kMale = 1;
inline constexpr std::int16_t kFemale = 2;
}  // namespace Sex

inline constexpr std::int32_t kDemon = 128;
inline constexpr std::int32_t kAngel = 256;

struct RaceStart {
    std::int32_t race;
    StatValues values;
};

// In the order of the creation list.
constexpr std::array<RaceStart, 10> kRaceStarts{{
    {1, {8, 8, 6, 8, 9, 7}},
    {2, {6, 10, 10, 6, 9, 8}},
    {4, {10, 5, 9, 10, 6, 6}},
    {8, {7, 7, 10, 8, 8, 8}},
    {16, {5, 7, 6, 7, 10, 15}},
    {32, {2, 11, 11, 2, 10, 10}},
    {64, {10, 7, 6, 7, 10, 6}},
    {128, {9, 9, 5, 10, 7, 7}},
    {256, {8, 7, 9, 8, 7, 10}},
    {1024, {9, 9, 6, 5, 10, 6}},
}};

// Added stat by stat to the race's values in StartingValues.
constexpr StatValues kMaleBonus{1, 0, 0, 1, 0, 0};
constexpr StatValues kFemaleBonus{0, 0, 0, 0, 1, 1};

struct ClassRequirement {
    std::int32_t classBit;
    StatValues minimum;  // 0 = no requirement
    // Bit set of the alignments the class allows.
    std::int16_t alignments;
    std::int16_t sex;
    // Retraining imposes the minimum values, except that these two classes get luck 12 rather than
    // the 10 they ask for.
    std::int16_t luckOnChange = 0;
};

// Looked up by classBit; a class bit with no row is never offered and imposes nothing.
constexpr std::array<ClassRequirement, 14> kClassRequirements{{
    {1, {12, 0, 0, 0, 0, 0}, Alignment::kAny, Sex::kAny},
    {2, {0, 12, 0, 0, 0, 0}, Alignment::kAny, Sex::kAny},
    {4, {0, 0, 12, 0, 0, 0}, Alignment::kLaw | Alignment::kChaos, Sex::kAny},
    {8, {0, 0, 0, 0, 12, 0}, Alignment::kNeutral | Alignment::kChaos, Sex::kAny},
    {16, {0, 12, 12, 0, 0, 0}, Alignment::kLaw | Alignment::kChaos, Sex::kAny},
    {32, {0, 12, 0, 0, 12, 10}, Alignment::kLaw | Alignment::kNeutral, Sex::kAny, 12},
    {128, {11, 0, 12, 11, 12, 0}, Alignment::kNeutral, Sex::kFemale},
    {256, {14, 12, 0, 14, 12, 0}, Alignment::kLaw | Alignment::kNeutral, Sex::kAny},
    {512, {15, 11, 15, 12, 13, 13}, Alignment::kLaw, Sex::kAny},
    {1024, {15, 15, 15, 15, 15, 15}, Alignment::kChaos, Sex::kAny},
    {2048, {15, 15, 0, 0, 15, 0}, Alignment::kChaos, Sex::kMale},
    {8192, {0, 0, 12, 0, 12, 10}, Alignment::kNeutral | Alignment::kChaos, Sex::kAny, 12},
    {16384, {16, 0, 0, 0, 16, 0}, Alignment::kLaw | Alignment::kChaos, Sex::kAny},
    {32768, {0, 15, 11, 0, 0, 11}, Alignment::kAny, Sex::kAny},
}};

// The classes of kClassRequirements in the order the creation list shows them; kClassChangeOrder
// is the order for class change.
constexpr std::array<std::int32_t, 14> kCreationOrder{1,   2,   4,    8,  32768, 16,    128,
                                                      256, 512, 1024, 32, 8192,  16384, 2048};
constexpr std::array<std::int32_t, 14> kClassChangeOrder{1,   2,    4,     8,    16, 128,  256,
                                                         512, 1024, 16384, 8192, 32, 2048, 32768};

constexpr std::int32_t kMage = 2;
constexpr std::int32_t kPriest = 4;
constexpr std::int32_t kSage = 16;

constexpr int kStartingSpellLevel = 1;
constexpr int kMostStartingSpellPoints = 4;

// Linear search; nullptr when the class bit has no row.
const ClassRequirement* FindRequirement(std::int32_t classBit) {
    const auto found =
        std::find_if(kClassRequirements.begin(), kClassRequirements.end(),
                     [classBit](const ClassRequirement& row) { return row.classBit == classBit; });
    return found == kClassRequirements.end() ? nullptr : &*found;
}

bool Qualifies(const ClassRequirement& row, const StatValues& values, std::int16_t alignment,
               std::int16_t sex) {
    for (std::size_t stat = 0; stat < values.size(); ++stat) {
        // A zero minimum skips that stat.
        if (row.minimum[stat] > 0 && values[stat] < row.minimum[stat])
            return false;
    }
    // The alignment must be nonzero and have no bit outside the row's set. Example: neutral (2)
    // against a row allowing law|chaos (5) gives 2 & ~5 = 2, so it fails.
    const bool alignmentFits = alignment > 0 && (alignment & ~row.alignments) == 0;
    return alignmentFits && (row.sex == Sex::kAny || row.sex == sex);
}

std::vector<std::int32_t> QualifyingClasses(const std::array<std::int32_t, 14>& order,
                                            const StatValues& values, std::int16_t alignment,
                                            std::int16_t sex) {
    std::vector<std::int32_t> classes;
    // Results follow `order`, not table order; bits without a row are skipped.
    for (const std::int32_t classBit : order) {
        const ClassRequirement* row = FindRequirement(classBit);
        if (row && Qualifies(*row, values, alignment, sex))
            classes.push_back(classBit);
    }
    return classes;
}

bool IsOffered(std::int32_t race) {
    const std::vector<std::int32_t>& races = CreationRaces();
    return std::find(races.begin(), races.end(), race) != races.end();
}

// Demons must be chaotic and angels lawful; other races take any one alignment, and combined bits
// such as law|neutral are refused.
bool AlignmentFitsRace(std::int32_t race, std::int16_t alignment) {
    if (race == kDemon)
        return alignment == Alignment::kChaos;
    if (race == kAngel)
        return alignment == Alignment::kLaw;
    return alignment == Alignment::kLaw || alignment == Alignment::kNeutral ||
           alignment == Alignment::kChaos;
}

// Each requested value is raised to the race's starting value and lowered to its limit; std::clamp
// needs the limit to be no lower than the starting value. An unknown race starts from all zeros.
StatValues ClampedValues(const Creation& creation) {
    const StatValues floors = StartingValues(creation.race, creation.sex);
    StatValues values{};
    for (std::size_t stat = 0; stat < values.size(); ++stat) {
        const std::int16_t limit =
            StatLimit(creation.race, static_cast<int>(stat), false, creation.sex);
        values[stat] = std::clamp(creation.values[stat], floors[stat], limit);
    }
    return values;
}

bool IsSound(const Creation& creation, const StatValues& values) {
    // The class is checked against the clamped values, so a request above a limit counts only as
    // high as that limit.
    if (creation.name.empty() || !IsOffered(creation.race) ||
        !AlignmentFitsRace(creation.race, creation.alignment) ||
        (creation.sex != Sex::kMale && creation.sex != Sex::kFemale))
        return false;
    const std::vector<std::int32_t> classes =
        CreationClasses(values, creation.alignment, creation.sex);
    return std::find(classes.begin(), classes.end(), creation.classBit) != classes.end();
}

// 0 means the roster is full, since slot 0 is never handed out.
int FirstFreeSlot(const Roster& roster) {
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        if (roster[slot].slot == 0)
            return slot;
    }
    return 0;
}

void GiveStartingSpells(Character& character, Random& random) {
    const int school = StartingSpellSchool(character.classBit);
    // Classes with no starting school get neither spells nor spell points.
    if (school < 0)
        return;
    RollStartingSpells(character, school, random);
    // Example: wisdom 13 gives a die of 3; a roll of 3 plus 2 known first-level spells makes 5,
    // which the cap lowers to 4.
    const int die = character.stats[Stat::kWisdom] / 4;
    const int points = std::min(random.Dice(1, die, 0) + KnownSpells(character, school, 1),
                                kMostStartingSpellPoints);
    const int index = SpellPointIndex(school, kStartingSpellLevel);
    // Current and maximum points start equal.
    character.spellPoints[index] = static_cast<std::int16_t>(points);
    character.maxSpellPoints[index] = static_cast<std::int16_t>(points);
}

}  // namespace

int BonusPoints(int roll) {
    struct Band {
        int highestRoll;
        int points;
    };
    static constexpr std::array<Band, 10> kBands{{
        {19, 5},
        {25, 6},
        {29, 7},
        {34, 8},
        {38, 9},
        {42, 10},
        {44, 15},
        {46, 16},
        {48, 17},
        {50, 18},
    }};
    // Bands are ascending and the first whose highestRoll reaches the roll wins: a roll of 30
    // passes the 29 band and lands in the 34 band for 8 points.
    for (const Band& band : kBands) {
        if (roll <= band.highestRoll)
            return band.points;
    }
    // Past the last band, the points grow with the roll: 51 gives 19, one more than the 50 band.
    return roll - 32;
}

BonusRoll RollBonusPoints(Random& random) {
    constexpr int kHonoursRoll = 51;
    const int roll = random.Dice(6, 10, 0);
    // Honours come with any roll of 51 or more, exactly the rolls that fall past the bands.
    return {BonusPoints(roll), roll >= kHonoursRoll};
}

const std::vector<std::int32_t>& CreationRaces() {
    // Built once on first call from kRaceStarts, so the list keeps the creation order.
    static const std::vector<std::int32_t> kRaces = [] {
        std::vector<std::int32_t> races;
        for (const RaceStart& start : kRaceStarts)
            races.push_back(start.race);
        return races;
    }();
    return kRaces;
}

StatValues StartingValues(std::int32_t race, std::int16_t sex) {
    const auto found = std::find_if(kRaceStarts.begin(), kRaceStarts.end(),
                                    [race](const RaceStart& start) { return start.race == race; });
    if (found == kRaceStarts.end())
        return {};
    StatValues values = found->values;
    // Any sex other than male or female gets no bonus.
    const StatValues* bonus = sex == Sex::kMale     ? &kMaleBonus
                              : sex == Sex::kFemale ? &kFemaleBonus
                                                    : nullptr;
    for (std::size_t stat = 0; bonus && stat < values.size(); ++stat)
        values[stat] = static_cast<std::int16_t>(values[stat] + (*bonus)[stat]);
    return values;
}

std::vector<std::int32_t> CreationClasses(const StatValues& values, std::int16_t alignment,
                                          std::int16_t sex) {
    return QualifyingClasses(kCreationOrder, values, alignment, sex);
}

std::vector<std::int32_t> ClassChangeClasses(const StatValues& values, std::int16_t alignment,
                                             std::int16_t sex) {
    return QualifyingClasses(kClassChangeOrder, values, alignment, sex);
}

StatValues ValuesImposedByClass(std::int32_t classBit) {
    const ClassRequirement* row = FindRequirement(classBit);
    // An unknown class imposes all zeros.
    if (!row)
        return {};
    StatValues values = row->minimum;
    // Only luck is overridden; e.g. the row for class bit 32 imposes luck 12.
    if (row->luckOnChange > 0)
        values[Stat::kLuck] = row->luckOnChange;
    return values;
}

int StartingSpellSchool(std::int32_t classBit) {
    // A sage starts in the same school as a mage.
    if (classBit == kMage || classBit == kSage)
        return SpellSchool::kMage;
    if (classBit == kPriest)
        return SpellSchool::kPriest;
    return -1;
}

void RollStartingSpells(Character& character, int school, Random& random) {
    bool learned = false;
    // Repeats whole passes over entries 1 to 3 until at least one is learned; each entry is
    // learned when its roll comes out above 5, and a later pass never unlearns one. Entry 4 is
    // never set here.
    while (!learned) {
        for (int entry = 1; entry <= 3; ++entry) {
            if (random.Dice(1, 10, 0) > 5) {
                character.spellsKnown[SpellKnownIndex(school, kStartingSpellLevel, entry)] = -1;
                learned = true;
            }
        }
    }
}

int KnownSpells(const Character& character, int school, int level) {
    int known = 0;
    // Counts entries 1 to 4, with any nonzero mark counting as known.
    for (int entry = 1; entry <= 4; ++entry) {
        if (character.spellsKnown[SpellKnownIndex(school, level, entry)] != 0)
            ++known;
    }
    return known;
}

int MakeCharacter(Game& game, const Creation& creation) {
    const int slot = FirstFreeSlot(game.roster());
    const StatValues values = ClampedValues(creation);
    // Returns 0 without touching the roster when it is full or the creation is refused; otherwise
    // it returns the new slot.
    if (slot == 0 || !IsSound(creation, values))
        return 0;
    Character& character = game.roster()[slot];
    // Clears whatever an earlier character left in the slot before the fields are set.
    character = Character{};
    character.slot = slot;
    character.name = creation.name;
    character.level = 1;
    character.race = static_cast<std::int16_t>(creation.race);
    character.classBit = creation.classBit;
    character.sex = creation.sex;
    character.alignment = creation.alignment;
    character.age = static_cast<std::int16_t>(12 + game.random.Dice(1, 5, 0));
    character.gold = static_cast<float>(game.random.Dice(10, 10, 100));
    character.stats = values;
    character.maxHp =
        RollHitPoints(1, creation.classBit, character.stats[Stat::kVitality], game.random);
    character.hp = character.maxHp;
    character.honours = creation.honours ? 1 : 0;
    // Derived values are computed from the stats just set; ac then copies baseAC, so this order
    // matters.
    RecomputeDerivedValues(game.database, character);
    character.ac = character.baseAC;
    // Comes after the stats are set, since the spell points depend on wisdom.
    GiveStartingSpells(character, game.random);
    // The new character is saved at once.
    SaveGame(game);
    return slot;
}

}  // namespace zem
