/*
 * Builds what the status window shows for one character: the commands allowed by its conditions,
 * its abilities and the window's context, the numbered item list, the figures as strings and the
 * spell book text. DescribeCharacter stores the armour class in effect, and ItemChoiceLines
 * compacts the item slots. These are the only changes made to the character here.
 */
#include "items/status_sheet.h"

#include <algorithm>

#include "core/abilities.h"
#include "core/code_tables.h"
#include "core/full_width.h"
#include "core/item_slots.h"
#include "core/text_layout.h"
#include "game/names.h"
#include "game/selection.h"

namespace zem {
namespace {

// Indexed by StatusCommand.
constexpr std::array<std::string_view, 14> kCommandTexts{
    "S)呪文を唱える", "E)装備",     "T)渡す",         "U)使う",       "P)お金を集める",
    "D)捨てる",       "I)識別する", "J)鑑定",         "M)錬　金　術", "K)スキル",
    "N)次へ",         "B)前へ",     "R)呪文書を読む", "L)戻る",
};

// A character in one of these states can do nothing in camp but hand over items and gold.
constexpr std::int32_t kHelpless = Condition::kParalysed | Condition::kCarrot | Condition::kStoned |
                                   Condition::kDead | Condition::kAshes | Condition::kLost;
// The crafts need a clear head as well.
constexpr std::int32_t kCannotCraft =
    kHelpless | Condition::kAsleep | Condition::kAfraid | Condition::kFrozen | Condition::kShocked;

// Ties each craft's ability to the command it adds; the order of kCrafts is the order the commands
// appear in the list.
struct Craft {
    int ability;
    StatusCommand command;
};
constexpr std::array<Craft, 3> kCrafts{{
    {Ability::kIdentifyItems, StatusCommand::kIdentify},
    {Ability::kAppraise, StatusCommand::kAppraise},
    {Ability::kAlchemy, StatusCommand::kAlchemy},
}};

// Town gives a fixed list. In the maze a helpless character keeps only give and gather gold. A
// character free of every kCannotCraft state also gets each craft it has the ability for, and next
// and previous follow. Every context, the look-only one included, ends with read spell book and
// leave.
std::vector<StatusCommand> CommandsFor(const Character& character, int context) {
    using enum StatusCommand;
    std::vector<StatusCommand> commands;
    if (context == StatusContext::kTown) {
        commands = {kEquip, kGive, kGatherGold, kDrop, kSkills, kNext, kPrevious};
    } else if (context == StatusContext::kMaze) {
        if (character.conditions & kHelpless) {
            commands = {kGive, kGatherGold};
        } else {
            commands = {kCastSpell, kEquip, kGive, kUse, kGatherGold, kDrop, kSkills};
        }
        if (!(character.conditions & kCannotCraft)) {
            for (const Craft& craft : kCrafts) {
                if (HasAbility(character, craft.ability))
                    commands.push_back(craft.command);
            }
        }
        commands.insert(commands.end(), {kNext, kPrevious});
    }
    commands.insert(commands.end(), {kReadSpellBook, kLeave});
    return commands;
}

constexpr std::array<std::string_view, 6> kStatLabels{"力",     "知恵",   "信仰心",
                                                      "生命力", "素早さ", "運"};

// Indexed by spell school. The blanks after the first two belong to the names as shown.
constexpr std::array<std::string_view, kSpellSchools> kSchoolNames{"Ｗｉｚａｒｄ  ",
                                                                   "Ｃｌｅｒｉｃ  ", "錬金術"};

// These are bits of the maze's magic flags. When both are set the stronger one counts, so flags
// 192 take 5 from the armour class, not 8.
constexpr std::int32_t kStrongProtection = 128;
constexpr std::int32_t kWeakProtection = 64;

// A base of 10 with only the weak bit gives 7; with neither bit the base stands.
std::int32_t ArmourClassInEffect(std::int32_t baseAC, std::int32_t magicFlags) {
    if (magicFlags & kStrongProtection)
        return baseAC - 5;
    if (magicFlags & kWeakProtection)
        return baseAC - 3;
    return baseAC;
}

std::string RaceText(std::int32_t race) {
    // The races nobody may choose at creation have only their abbreviation.
    std::string_view text = RaceName(race);
    if (text.empty())
        text = RaceAbbreviation(race);
    // A race with neither a name nor an abbreviation shows as "？".
    return text.empty() ? "？" : std::string(text);
}

// The first spell at that place of the spell book.
std::string KnownSpellName(const Game& game, int school, int level, int entry) {
    const auto& spells = game.database.spells.Records();
    // The search starts at record 1, so record 0 is never matched. The found record's index is
    // what SpellName receives, and "？" fills a place no record matches.
    const auto found = std::find_if(spells.begin() + 1, spells.end(), [&](const SpellDef& spell) {
        return spell.school == school && spell.level == level && spell.entry == entry;
    });
    return found == spells.end()
               ? "？"
               : std::string(SpellName(game, static_cast<int>(found - spells.begin())));
}

}  // namespace

std::vector<StatusCommandLine> BuildCommandList(const Character& character, int context) {
    std::vector<StatusCommandLine> lines;
    for (const StatusCommand command : CommandsFor(character, context))
        lines.push_back({std::string(kCommandTexts[static_cast<std::size_t>(command)]), command});
    return lines;
}

std::vector<SelectionLine> ItemChoiceLines(const Game& game, Character& character) {
    // Compacting comes first, so the numbers shown and answered are the slots as they stand
    // afterwards.
    CompactItems(character);
    std::vector<SelectionLine> lines;
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        if (character.items[slot] == 0)
            continue;
        // Slot 3 gives " 3:" followed by the marker, the name and, for a stacking kind, the
        // quantity.
        std::string text = AlignRight(std::to_string(slot), 2) + ":" +
                           std::string(ItemSlotMarker(character.itemFlags[slot])) +
                           std::string(ItemSlotName(game, character, slot)) +
                           QuantitySuffix(game, character, slot);
        lines.push_back({std::move(text), slot});
    }
    return lines;
}

std::vector<std::string> ShowItemList(const Game& game, Character& character) {
    std::vector<std::string> texts;
    for (SelectionLine& line : ItemChoiceLines(game, character))
        texts.push_back(std::move(line.text));
    return texts;
}

StatusSheet DescribeCharacter(const Game& game, Character& character) {
    // The armour class in effect is written back into the character, not only shown, so later
    // readers of character.ac see the same value.
    character.ac = ArmourClassInEffect(character.baseAC, game.maze.magicFlags);

    StatusSheet sheet;
    // Bit 0x10 of honours adds the mark after the name.
    sheet.name = character.name + ((character.honours & 0x10) ? "  ≪γ≫" : "");
    sheet.className = ClassAbbreviation(character.alignment, character.classBit);
    sheet.race = RaceText(character.race);
    // Sex 1 shows as 男, and any other value as 女.
    sheet.sex = character.sex == 1 ? "男" : "女";
    sheet.age = std::to_string(character.age);
    sheet.level = std::to_string(character.level);
    sheet.experience = FormatSingle(character.experience);
    sheet.gold = FormatSingle(character.gold);
    sheet.hp = std::to_string(character.hp) + "/" + std::to_string(character.maxHp);
    sheet.ac = std::to_string(character.ac);
    for (std::size_t stat = 0; stat < sheet.stats.size(); ++stat) {
        sheet.stats[stat] = {std::string(kStatLabels[stat]), std::to_string(character.stats[stat])};
    }
    const std::string_view condition = ConditionName(character.conditions);
    sheet.condition = condition.empty() ? "正常" : std::string(condition);
    for (int school = 0; school < kSpellSchools; ++school) {
        StatusSheet::SpellPointRow& row = sheet.spellPoints[static_cast<std::size_t>(school)];
        row.school = kSchoolNames[static_cast<std::size_t>(school)];
        // Level 1's points go to byLevel[0], and each entry reads current/max, as in 3/5.
        for (int level = 1; level < kSpellLevels; ++level) {
            const int index = SpellPointIndex(school, level);
            row.byLevel[static_cast<std::size_t>(level - 1)] =
                std::to_string(character.spellPoints[index]) + "/" +
                std::to_string(character.maxSpellPoints[index]);
        }
    }
    sheet.marks = FormatSingle(character.marks);
    sheet.deaths = std::to_string(character.deaths);
    sheet.walked = FormatSingle(character.walked);
    return sheet;
}

std::string SpellBookText(const Game& game, const Character& character) {
    std::string text;
    for (int school = 0; school < kSpellSchools; ++school) {
        std::string schoolText;
        // Each level with a known spell adds a line such as "\nＬＶ３：" followed by names joined by a
        // full-width space, in entry order. A school with no known spell adds nothing, not even
        // its name.
        for (int level = 1; level < kSpellLevels; ++level) {
            std::string names;
            for (int entry = 0; entry < kSpellEntries; ++entry) {
                if (character.spellsKnown[SpellKnownIndex(school, level, entry)] != 0)
                    names +=
                        (names.empty() ? "" : "　") + KnownSpellName(game, school, level, entry);
            }
            if (!names.empty())
                schoolText += "\nＬＶ" + FullWidthNumber(level) + "：" + names;
        }
        if (!schoolText.empty()) {
            // Schools are joined by a newline, and each of a school's lines begins with one, so
            // the school name sits alone above its levels.
            text += (text.empty() ? "" : "\n") +
                    std::string(kSchoolNames[static_cast<std::size_t>(school)]) + schoolText;
        }
    }
    return text.empty() ? "憶えている呪文はありません" : text;
}

}  // namespace zem
