// The traps that change what a member is or carries: luck, age, spells, belongings, experience.
#include <algorithm>

#include "core/character_rules.h"
#include "core/item_slots.h"
#include "items/derived_values.h"
#include "maze/trap_kit.h"

namespace zem::trap {
namespace {

// Race value that Angel assigns; trap_effects_harm.cpp compares against the same value, so the two
// must change together.
constexpr std::int16_t kAngelRace = 256;
// Compared with a slot's whole flag word, so only a slot whose flags equal exactly this value
// breaks.
constexpr std::int16_t kEquippedWeapon = 1;
constexpr std::int16_t kEquippedShield = 2;
// Attempts, not thefts: an attempt that lands on an empty or equipped slot steals nothing.
constexpr int kItemThefts = 5;
// Random picks ForgetOneSpell makes before it gives up.
constexpr int kSpellSearches = 100;
// Cap on the vitality the heart-slip case can set from the death count.
constexpr std::int32_t kHighestVitalityFromDeaths = 20;

// Returns an empty string when the item number is not in the database; an unidentified item shows
// its alternate name.
std::string ItemName(const Game& game, const Character& member, int slot) {
    const ItemDef* item = game.database.items.Find(member.items[static_cast<std::size_t>(slot)]);
    if (item == nullptr)
        return "";
    return (member.itemFlags[static_cast<std::size_t>(slot)] & ItemFlag::kUnidentified)
               ? item->altName
               : item->name;
}

void RemoveFromSlot(Game& game, Character& member, int slot) {
    // Removes the whole stack, and at least one item even when the count is 0: a count of 3
    // removes 3. Derived values are recomputed afterwards because they depend on what is carried.
    RemoveItems(member, slot, std::max<int>(1, member.itemCounts[static_cast<std::size_t>(slot)]));
    RecomputeDerivedValues(game.database, member);
}

// The first slot worn as `position` breaks; a member wearing nothing there avoids it.
void BreakEquipped(Game& game, Character* member, std::int16_t position) {
    // A null member means no one could be picked.
    if (member == nullptr) {
        SayNothingHappens(game);
        return;
    }
    // Slots run from 1 to kItemSlots; index 0 is never checked.
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        if (member->itemFlags[static_cast<std::size_t>(slot)] != position)
            continue;
        // The name is read before removal, which empties the slot.
        const std::string item = ItemName(game, *member, slot);
        RemoveFromSlot(game, *member, slot);
        Say(game, member->name + "の\n" + item + "が壊れた・・・");
        return;
    }
    SayAvoided(game, *member);
}

void LowerLuck(Game& game, Character& member) {
    // No floor is checked here; each caller decides whether luck may fall.
    --member.stats[Stat::kLuck];
    Say(game, member.name + "の運が下がった");
}

void BadLuck(Game& game) {
    Character* member = RandomAbleMember(game);
    if (member == nullptr) {
        SayNothingHappens(game);
        return;
    }
    // A roll of 1 overrides the protection below: a member with luck 1 normally keeps it, but on
    // that roll drops to 0.
    const bool noEscape = game.random.Dice(1, 15, 0) == 1;
    if (!noEscape && member->stats[Stat::kLuck] <= 1) {
        Say(game, "しかし " + member->name + "は\n悪運が強かった");
        return;
    }
    LowerLuck(game, *member);
}

void Tragedy(Game& game) {
    Character* member = RandomAbleMember(game);
    if (member == nullptr) {
        SayNothingHappens(game);
    } else if (LuckSaves(game, *member, 9)) {
        Say(game, member->name + "は\n悲劇を免れた");
    } else {
        for (const int school : {0, 1}) {
            for (int level = 1; level <= 9; ++level)
                member->spellPoints[static_cast<std::size_t>(SpellPointIndex(school, level))] = 0;
        }
        Say(game, member->name + "は\nＭＰが無くなった");
    }
}

// The separator only shapes the message, so cases 7 and 53 can break the line differently.
void Age(Game& game, Character* member, const std::string& separator) {
    if (member == nullptr) {
        SayNothingHappens(game);
        return;
    }
    // The roll is added to the age and narrowed back to 16 bits.
    member->age = static_cast<std::int16_t>(member->age + game.random.Dice(1, 5, 0));
    Say(game, member->name + separator + "年老いた");
}

// Either resistance roll, or a level below 2, spares the member, so a level 1 member is never
// drained.
void DrainLevel(Game& game) {
    Character* member = RandomMember(game);
    if (member == nullptr) {
        SayNothingHappens(game);
    } else if (Resists(game, member->resistances[Resist::kLevelDrain],
                       member->resistances[Resist::kDark]) ||
               member->level < 2) {
        SayAvoided(game, *member);
    } else {
        DrainLevels(*member, 1, game.random);
        Say(game, member->name + "は\nＬＶが１つ落ちた");
    }
}

void ForgetOneSpell(Game& game) {
    Character* member = RandomMember(game);
    if (member == nullptr) {
        SayNothingHappens(game);
        return;
    }
    // Each pick is a random school 0 to 1, level 1 to 9 and entry 1 to 4, and the first known
    // spell it hits is cleared. If all 100 picks land on unknown entries, nothing happens even
    // though the member knows spells.
    for (int search = 0; search < kSpellSearches; ++search) {
        const int school = game.random.Dice(1, 2, 0) - 1;
        const int level = game.random.Dice(1, 9, 0);
        const int entry = game.random.Dice(1, 4, 0);
        std::int16_t& known =
            member->spellsKnown[static_cast<std::size_t>(SpellKnownIndex(school, level, entry))];
        if (known != 0) {
            known = 0;
            Say(game, member->name + "は\n呪文を忘れた");
            return;
        }
    }
    SayNothingHappens(game);
}

void ForgetSpells(Game& game) {
    Character* member = RandomAbleMember(game);
    if (member == nullptr) {
        SayNothingHappens(game);
        return;
    }
    // Each time clears a random entry (school 0 to 2, level 1 to 9, entry 1 to 3) whether or not
    // it was known, and picks may repeat; the message is shown regardless.
    const int times = game.random.Dice(1, 5, 2);
    for (int time = 0; time < times; ++time) {
        const int school = game.random.Dice(1, 3, 0) - 1;
        const int level = game.random.Dice(1, 9, 0);
        const int entry = game.random.Dice(1, 3, 0);
        member->spellsKnown[static_cast<std::size_t>(SpellKnownIndex(school, level, entry))] = 0;
    }
    Say(game, member->name + "は呪文を忘れた");
}

void Faith(Game& game) {
    Character* member = RandomMember(game);
    // Faith rises only when it is below the roll: with faith 12, a roll of 15 gives 13, while a
    // roll of 12 leaves it unchanged.
    if (member == nullptr || member->stats[Stat::kFaith] >= game.random.Dice(1, 20, 0)) {
        SayNothingHappens(game);
        return;
    }
    ++member->stats[Stat::kFaith];
    Say(game, member->name + "の信仰心があがった");
}

void BackToLevelStart(Character& member) {
    // Experience is set to ExperienceForLevel for the level below the current one, using the
    // member's class and current race.
    member.experience =
        static_cast<float>(ExperienceForLevel(member.level - 1, member.classBit, member.race));
}

void Angel(Game& game) {
    Character* member = RandomMember(game);
    if (member == nullptr) {
        SayNothingHappens(game);
        return;
    }
    // The race is set first so the experience reset uses the new race; clearing the position bits
    // takes every item out of its worn position, and derived values are recomputed last so they
    // reflect both changes.
    member->race = kAngelRace;
    BackToLevelStart(*member);
    for (std::int16_t& flags : member->itemFlags)
        flags = static_cast<std::int16_t>(flags & ~ItemFlag::kPositionMask);
    RecomputeDerivedValues(game.database, *member);
    Say(game, member->name + "は天使になった");
}

void Sins(Game& game) {
    // Every party member in a valid slot, living or not, is judged; each one with faith 15 or
    // lower gets the nothing-happens message.
    for (const int slot : game.party.Members()) {
        if (slot < 1 || slot >= kRosterSlots)
            continue;
        Character& member = game.roster()[slot];
        // Damage is a tenth of marks, truncated: 57 marks deal 5.
        if (member.stats[Stat::kFaith] <= 15)
            SayNothingHappens(game);
        else
            Say(game, Damage(member, static_cast<std::int32_t>(member.marks) / 10, false));
    }
}

void Thieves(Game& game) {
    for (int attempt = 0; attempt < kItemThefts; ++attempt) {
        Character* member = RandomMember(game);
        if (member == nullptr)
            return;
        // Each attempt picks its own member and a slot from 1 to kItemSlots, so one member can
        // lose several items; equipped items are skipped.
        const int slot = game.random.Dice(1, kItemSlots, 0);
        const auto index = static_cast<std::size_t>(slot);
        if (member->items[index] == 0 || (member->itemFlags[index] & ItemFlag::kPositionMask))
            continue;
        const std::string item = ItemName(game, *member, slot);
        RemoveFromSlot(game, *member, slot);
        Say(game, member->name + "は\n" + item + "という\nアイテムを盗まれた");
    }
}

// A member's attribute falls by one unless it is already below 4.
void LowerStat(Game& game, int stat, const std::string& lowered) {
    Character* member = RandomMember(game);
    if (member == nullptr || member->stats[static_cast<std::size_t>(stat)] < 4) {
        SayNothingHappens(game);
        return;
    }
    --member->stats[static_cast<std::size_t>(stat)];
    Say(game, member->name + lowered);
}

}  // namespace

// Returns true for every effect number this family owns, even when nothing happened, and false for
// any other so FireTrap tries the next family.
bool FireCharacterTrap(Game& game, int effect) {
    switch (effect) {
        case 5:
            Say(game, "運が悪いねぇ～");
            BadLuck(game);
            return true;
        case 6:
            Say(game, "悲劇が襲ってきたっ");
            Tragedy(game);
            return true;
        case 7:
            Say(game, "意味不明！！");
            // Case 7 ages an able member and case 53 any member, with different line breaks.
            Age(game, RandomAbleMember(game), "は\n");
            return true;
        case 14:
            Say(game, "ブレイクウェポン！！");
            // The weapon breaks for an able member; the shield in case 23 breaks for any member.
            BreakEquipped(game, RandomAbleMember(game), kEquippedWeapon);
            return true;
        case 16:
            Say(game, "バンパイアの瞳がこちらを睨んだ！");
            DrainLevel(game);
            return true;
        case 22:
            Say(game, "記憶の壊れる音がした・・・");
            ForgetOneSpell(game);
            return true;
        case 23:
            Say(game, "箱から奇妙なモンスターが飛び出した");
            BreakEquipped(game, RandomMember(game), kEquippedShield);
            return true;
        case 24:
            Say(game, "あなたは神を信じますか？");
            Faith(game);
            return true;
        case 25:
            Say(game, "汝に神の祝福あれ！！");
            Angel(game);
            return true;
        case 28:
            Say(game, "箱の中から罪があふれだした・・・");
            Sins(game);
            return true;
        case 31:
            Say(game, "野郎ども！！仕事だぜぇ！");
            Say(game, "どこからともなく");
            Say(game, "なぞの盗賊軍団が現れた！");
            Thieves(game);
            return true;
        case 32:
            Say(game, "あっとと、のろいのカメ！");
            LowerStat(game, Stat::kAgility, "のすばやさが下がった");
            return true;
        case 34:
            Say(game, "無駄無駄無駄無駄無駄無駄無駄無駄ァァ！");
            Say(game, "無駄無駄無駄無駄無駄");
            Say(game, "パーティーの経験値が失われた");
            // Every party member in a valid slot loses experience, whatever their condition.
            for (const int slot : game.party.Members()) {
                if (slot >= 1 && slot < kRosterSlots)
                    BackToLevelStart(game.roster()[slot]);
            }
            return true;
        case 36: {
            Say(game, "黒装束の男が箱から飛び出した！");
            Character* member = RandomMember(game);
            if (member == nullptr) {
                SayNothingHappens(game);
                return true;
            }
            // All gold is lost, not just part of it.
            member->gold = 0;
            Say(game, member->name + "は\nお金を盗まれた");
            return true;
        }
        case 37: {
            Say(game, "おっと、ハートリップ");
            Character* member = RandomMember(game);
            if (member == nullptr) {
                SayNothingHappens(game);
                return true;
            }
            // Vitality becomes the death count capped at 20, or 1 with no deaths: 3 deaths give 3
            // and 25 give 20.
            member->stats[Stat::kVitality] = static_cast<std::int16_t>(
                member->deaths == 0 ? 1 : std::min(member->deaths, kHighestVitalityFromDeaths));
            Say(game, member->name + "の\n生命力が変化した");
            return true;
        }
        case 38: {
            Say(game, "おっと、デスリップ");
            Character* member = RandomMember(game);
            if (member == nullptr) {
                SayNothingHappens(game);
                return true;
            }
            // Max HP falls by the death count but not below 1, and HP is clamped to it: max 40, HP
            // 39 and 3 deaths give 37 and 37.
            member->maxHp = std::max(1, member->maxHp - member->deaths);
            member->hp = std::min(member->hp, member->maxHp);
            Say(game, member->name + "の\n最大ＨＰが下がった");
            return true;
        }
        case 42:
            Say(game, "脳に痛みが響いた！");
            LowerStat(game, Stat::kWisdom, "の知恵が下がった");
            return true;
        case 47:
            Say(game, "頭が割れる音が響く・・・");
            ForgetSpells(game);
            return true;
        case 53:
            Say(game, "不気味な悪魔の幻影がこちらをにらんだ");
            Age(game, RandomMember(game), "は");
            return true;
        case 54: {
            Say(game, "運が吸い取られた");
            // Unlike BadLuck, no luck floor or escape roll applies.
            Character* member = RandomAbleMember(game);
            if (member == nullptr)
                SayNothingHappens(game);
            else
                LowerLuck(game, *member);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace zem::trap
