#include "items/equipment.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "core/character_rules.h"
#include "core/item_slots.h"
#include "game/selection.h"
#include "game/session.h"
#include "game/skill_rules.h"
#include "items/derived_values.h"
#include "items/status_sheet.h"

namespace zem {
namespace {

constexpr int kMainHand = 1;
constexpr int kOffHand = 2;
constexpr int kAccessory = 7;

constexpr std::array<std::string_view, kAccessory + 1> kPositionPrompts{
    "",
    "利き手の装備を選んで下さい",
    "補助の手の装備を選んで下さい",
    "鎧を選んで下さい",
    "小手を選んで下さい",
    "靴を選んで下さい",
    "兜を選んで下さい",
    "アクセサリを選んで下さい",
};

constexpr int kWearNothing = 0;
constexpr std::int16_t kMale = 1;

// Released powers never carry a character past these.
constexpr std::int16_t kYoungestAge = 16;
constexpr std::int16_t kFrailestVitality = 4;

constexpr std::int32_t kCannotBeHealed = Condition::kDead | Condition::kAshes | Condition::kLost |
                                         Condition::kParalysed | Condition::kStoned;

static_assert(kItemTallySize == kItemCount, "every item number has a tally");

int PositionOf(std::int16_t flags) {
    return flags & ItemFlag::kPositionMask;
}

// Outside the maze no party magic protects anyone, so the armour class in effect is the base one;
// in the maze the status display adds the protection when it shows the character.
void RefreshDerivedValues(Game& game, Character& character) {
    RecomputeDerivedValues(game.database, character);
    if (game.maze.currentFloor < 1)
        character.ac = character.baseAC;
}

bool FitsPosition(const ItemDef& item, int position) {
    return position == kOffHand ? item.offHand != 0 : item.kind == position;
}

// Whether the slot may go to `position`. A slot already worn elsewhere is left out, so that one
// item never holds two positions.
bool MayWear(const Game& game, const Character& character, int slot, int position) {
    const std::int16_t flags = character.itemFlags[slot];
    const ItemDef* item = game.database.items.Find(character.items[slot]);
    return character.items[slot] > 0 && item != nullptr && (flags & ItemFlag::kCannotEquip) == 0 &&
           PositionOf(flags) == 0 && FitsPosition(*item, position);
}

// The item list's lines of the slots that may go to `position`. The list closes gaps between the
// slots, which is safe here: no slot number is kept from one position to the next.
std::vector<SelectionLine> Candidates(const Game& game, Character& character, int position) {
    std::vector<SelectionLine> lines = ItemChoiceLines(game, character);
    std::erase_if(lines, [&](const SelectionLine& line) {
        return !MayWear(game, character, line.value, position);
    });
    return lines;
}

// The slot the player puts on at `position`, or kWearNothing. A cursed item clings to its place
// and is taken without asking.
int ChooseSlot(Game& game, const Character& character, int position,
               std::vector<SelectionLine> candidates) {
    for (const SelectionLine& line : candidates) {
        if (character.itemFlags[line.value] & ItemFlag::kCursed)
            return line.value;
    }
    SelectionRequest request;
    request.prompt = kPositionPrompts[position];
    request.lines = std::move(candidates);
    request.lines.push_back({"なにもつけない", kWearNothing});
    const int answer = game.ui.Select(request);
    // Backing out, or an answer no line gives, wears nothing.
    const bool offered =
        std::any_of(request.lines.begin(), request.lines.end(),
                    [answer](const SelectionLine& line) { return line.value == answer; });
    return offered ? answer : kWearNothing;
}

void PutOn(Game& game, Character& character, int slot, int position, const ItemDef& item) {
    std::int16_t& flags = character.itemFlags[slot];
    flags = static_cast<std::int16_t>(flags | position);
    if (item.cursed != 0) {
        game.ui.Notice("", "呪われている！");
        flags = static_cast<std::int16_t>(flags | ItemFlag::kCursed);
    }
}

void TakeOffEverything(Character& character) {
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        character.itemFlags[slot] =
            static_cast<std::int16_t>(character.itemFlags[slot] & ~ItemFlag::kPositionMask);
    }
}

void ChoosePositions(Game& game, Character& character) {
    bool handsFull = false;
    for (int position = kMainHand; position <= kAccessory; ++position) {
        if (position == kOffHand && handsFull)
            continue;
        std::vector<SelectionLine> candidates = Candidates(game, character, position);
        if (candidates.empty())
            continue;
        const int slot = ChooseSlot(game, character, position, std::move(candidates));
        if (slot == kWearNothing)
            continue;
        const ItemDef& item = *game.database.items.Find(character.items[slot]);
        PutOn(game, character, slot, position, item);
        if (position == kMainHand)
            handsFull = item.twoHanded != 0;
    }
}

void HealParty(Game& game) {
    for (const int slot : game.party.Members()) {
        Character* member = FindRosterCharacter(game, slot);
        if (member != nullptr && (member->conditions & kCannotBeHealed) == 0)
            member->hp = member->maxHp;
    }
}

void ChangeAlignment(Character& character, std::int16_t alignment) {
    character.alignment = alignment;
    TakeOffEverything(character);
}

// Codes 15..19 strike the bearer down; how hard depends on its level.
std::int32_t DoomOf(int code, std::int32_t level) {
    switch (code) {
        case 15:
            return level <= 10 ? Condition::kAshes : Condition::kDead;
        case 16:
            return level > 20 ? Condition::kDead : Condition::kAshes;
        case 17:
            return level <= 30 ? Condition::kAshes : Condition::kDead;
        case 18:
            return level <= 50 ? Condition::kLost : Condition::kAshes;
        default:
            return Condition::kLost;
    }
}

void RaiseStat(Character& character, int stat) {
    std::int16_t& value = character.stats[stat];
    if (value < StatLimit(character.race, stat, true, kMale))
        ++value;
}

void ApplyHiddenPower(Game& game, Character& character, int code) {
    constexpr std::int16_t kLaw = 1;
    constexpr std::int16_t kNeutral = 2;
    constexpr std::int16_t kChaos = 4;
    constexpr std::int16_t kDemon = 128;
    constexpr std::int16_t kAngel = 256;
    switch (code) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
            RaiseStat(character, code - 1);
            break;
        case 7:
            if (character.age >= kYoungestAge)
                --character.age;
            break;
        case 8:
            HealParty(game);
            break;
        case 9:
            character.maxHp += game.random.Dice(1, 5, 0);
            break;
        case 10:
            character.race = kAngel;
            ChangeAlignment(character, kLaw);
            break;
        case 11:
            character.race = kDemon;
            ChangeAlignment(character, kChaos);
            break;
        case 12:
            ChangeAlignment(character, kChaos);
            break;
        case 13:
            ChangeAlignment(character, kLaw);
            break;
        case 14:
            ChangeAlignment(character, kNeutral);
            break;
        case 15:
        case 16:
        case 17:
        case 18:
        case 19:
            AddCondition(character.conditions, DoomOf(code, character.level));
            character.hp = 0;
            break;
        case 30:
            if (character.stats[Stat::kVitality] >= kFrailestVitality)
                --character.stats[Stat::kVitality];
            break;
        default:
            break;
    }
}

// The item in `slot` falls apart; what it turns into goes to the bearer, unless the bearer is lost
// and would never see it.
void BreakItem(Game& game, Character& character, int slot, const ItemDef& item) {
    RemoveItems(character, slot, 1);
    const ItemDef* successor = game.database.items.Find(item.successor);
    if (item.successor > 0 && successor != nullptr &&
        (character.conditions & Condition::kLost) == 0) {
        if (AddItemToCharacter(character, item.successor, successor->kind, 0, 1) !=
            Placed::kNothing)
            ++game.save.itemsObtained[item.successor];
    }
    game.ui.Notice("", "壊れました");
}

bool AsksToRelease(Game& game, const Character& character, int slot) {
    return game.ui.Confirm("", "あなたは" + std::string(ItemSlotName(game, character, slot)) +
                                   "の\n真の力を解放しますか？");
}

}  // namespace

void EquipItems(Game& game, int rosterSlot) {
    Character* character = FindRosterCharacter(game, rosterSlot);
    if (character == nullptr)
        return;
    TakeOffEverything(*character);
    // Kept consistent while the choices are open: the status window behind them shows these values.
    RefreshDerivedValues(game, *character);
    ChoosePositions(game, *character);
    ReleaseHiddenPowers(game, rosterSlot);
    // With nothing to choose from no window is worth showing; the character simply keeps no skill,
    // as an empty choice would leave it.
    if (const std::vector<SkillChoice> choices = SkillChoices(game, *character); choices.empty())
        ApplySkillChoices(game, *character, choices);
    else
        game.ui.ChooseSkills(*character);
    // The chosen skills can raise the swings cap and bring resistances.
    RefreshDerivedValues(game, *character);
    SaveGame(game);
}

void ReleaseHiddenPowers(Game& game, int rosterSlot) {
    Character* character = FindRosterCharacter(game, rosterSlot);
    if (character == nullptr)
        return;
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        const ItemDef* item = game.database.items.Find(character->items[slot]);
        if (character->items[slot] <= 0 || item == nullptr || item->hiddenPower <= 0)
            continue;
        if (!AsksToRelease(game, *character, slot))
            continue;
        ApplyHiddenPower(game, *character, item->hiddenPower);
        if (game.random.Dice(1, 100, 0) < item->releaseBreakChance)
            BreakItem(game, *character, slot, *item);
    }
    // Powers may have changed the race or taken equipment off, and a broken item may have been
    // worn.
    RefreshDerivedValues(game, *character);
}

}  // namespace zem
