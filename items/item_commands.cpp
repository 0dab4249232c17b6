/*
 * Carries out the status window's item commands for one roster character: giving or reordering an
 * item, gathering gold, dropping, identifying, appraising, using, and the alchemy stub. Each
 * command looks up its character first and returns silently when that slot has none. Item choices
 * go through ChooseItem, which checks the Ui's answer against the character's slots. Commands that
 * change something end with SaveGame, while refusals only show a notice. UseItem routes on the
 * item's spell field: 1..2000 names a spell to cast, and 2001..2100 holds an alchemy spell whose
 * number is the field minus 2000.
 */
#include "items/item_commands.h"

#include <algorithm>
#include <cmath>

#include "core/abilities.h"
#include "core/character_rules.h"
#include "core/item_slots.h"
#include "game/names.h"
#include "game/selection.h"
#include "game/session.h"
#include "game/spell_lookup.h"
#include "items/camp_spells.h"
#include "items/item_entries.h"
#include "items/status_sheet.h"

namespace zem {
namespace {

constexpr std::string_view kNothingHappened = "しかし何もおこらなかった";
constexpr std::string_view kNoItems = "アイテムを持ってません";

// These are compared with ItemDef::kind. Kind 128 can never be dropped. Kinds 9 and 12 cast their
// spell only for users with the matching ability, as CanWield checks.
constexpr std::int16_t kUndroppableKind = 128;
constexpr std::int16_t kInstrumentKind = 9;
constexpr std::int16_t kAmuletKind = 12;

namespace UseCode {
// These are compared with ItemDef::useCode. Either value uses up one of the item and opens a
// random page of what the party has met.
inline constexpr std::int16_t kDictionary = 1;
inline constexpr std::int16_t kEncyclopedia = 2;
}  // namespace UseCode

// Spell fields of items: a spell the item casts, or an alchemy spell it holds (value - 2000).
constexpr std::int16_t kLastCastSpellField = 2000;
// For example, a field of 2005 holds alchemy spell 5, while 2000 itself is still a spell the item
// casts.
constexpr std::int16_t kLastHeldSpellField = 2100;
// Only these entries of the spell table may be cast by an item.
constexpr int kLastItemSpellEntry = 94;
// This school index goes to SpellKnownIndex. Spells at kForbiddenSpellLevel or above are never
// learned.
constexpr int kAlchemySchool = 2;
constexpr int kForbiddenSpellLevel = 10;

// An item number the database does not know gets kind 0, so it never matches the undroppable,
// instrument or amulet kinds.
std::int16_t KindOf(const Game& game, int item) {
    const ItemDef* definition = game.database.items.Find(item);
    return definition != nullptr ? definition->kind : 0;
}

// Skips index 0, because item slots are numbered from 1 throughout this code.
bool HasItems(const Character& character) {
    return std::any_of(character.items.begin() + 1, character.items.end(),
                       [](std::int16_t item) { return item != 0; });
}

// The slot the player picks from the character's item list, or 0 when there is nothing to pick
// or the player backs out.
int ChooseItem(Game& game, Character& character, std::string_view prompt) {
    SelectionRequest request;
    request.prompt = prompt;
    request.lines = ItemChoiceLines(game, character);
    // With no lines to offer, the player is told so and 0 makes the caller stop.
    if (request.lines.empty()) {
        game.ui.Notice("", kNoItems);
        return 0;
    }
    const int slot = game.ui.Select(request);
    // The answer is checked again because the Ui can return a value that no line gave, such as a
    // back-out. Anything outside 1..kItemSlots, or an empty slot, becomes 0.
    return slot >= 1 && slot <= kItemSlots && character.items[slot] != 0 ? slot : 0;
}

// A cursed or equipped item cannot leave its holder; says so and returns true.
bool IsHeldFast(Game& game, std::int16_t flags) {
    // The curse is checked before the position, so a cursed item that is also worn reports the
    // curse.
    if (flags & ItemFlag::kCursed) {
        game.ui.Notice("", "呪われている！");
        return true;
    }
    if (flags & ItemFlag::kPositionMask) {
        game.ui.Notice("", "装備しています");
        return true;
    }
    return false;
}

// Takes the item out of `slot` and puts it after all the others, closing every gap.
void MoveToEnd(Character& character, int slot) {
    struct Content {
        std::int16_t item, flags, count;
    };
    // Other non-empty slots keep their order and the chosen slot goes last. For example, with
    // slots 1, 3 and 4 filled and slot 1 chosen, the contents of 3, 4 and 1 end up in slots 1, 2
    // and 3.
    std::vector<Content> contents;
    for (int other = 1; other <= kItemSlots; ++other) {
        if (other != slot && character.items[other] != 0) {
            contents.push_back(
                {character.items[other], character.itemFlags[other], character.itemCounts[other]});
        }
    }
    contents.push_back(
        {character.items[slot], character.itemFlags[slot], character.itemCounts[slot]});
    // All three arrays are cleared before the rewrite, so no stale flag or count is left past the
    // new last slot.
    character.items.fill(0);
    character.itemFlags.fill(0);
    character.itemCounts.fill(0);
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const int target = static_cast<int>(i) + 1;
        // Writing from slot 1 upward leaves the list with no gaps.
        PutItem(character, target, contents[i].item, contents[i].flags, contents[i].count);
    }
}

// Hands the slot's contents to `receiver`; true when anything changed hands.
bool HandOver(Game& game, Character& giver, int slot, Character& receiver) {
    const std::int16_t item = giver.items[slot];
    // Only the unidentified bit travels with the item. Equipped and cursed items never get this
    // far, because IsHeldFast stops them first.
    const int left = AddItemToCharacter(
        receiver, item, KindOf(game, item),
        static_cast<std::int16_t>(giver.itemFlags[slot] & ItemFlag::kUnidentified),
        giver.itemCounts[slot]);
    // If the receiver takes the whole stack, the giver's slot is emptied.
    if (left == Placed::kEverything) {
        RemoveItems(giver, slot, giver.itemCounts[slot]);
        return true;
    }
    game.ui.Notice("", "アイテムがいっぱいです");
    // When nothing fit, nothing changed hands, so the caller skips saving.
    if (left == Placed::kNothing)
        return false;
    // Any other result is the count that did not fit, and that count stays in the giver's slot.
    giver.itemCounts[slot] = static_cast<std::int16_t>(left);
    return true;
}

// Lists every index from 1 up whose tally is at least 1. For example, a tally of {0, 0, 3, 1}
// gives {2, 3}.
template <std::size_t N>
std::vector<int> Collected(const std::array<std::int32_t, N>& tally) {
    std::vector<int> numbers;
    for (std::size_t number = 1; number < N; ++number) {
        if (tally[number] >= 1)
            numbers.push_back(static_cast<int>(number));
    }
    return numbers;
}

// The encyclopedia and the dictionary open at a random page among what the party has met.
void ShowRandomPage(Game& game, const std::vector<int>& numbers, std::string_view emptyText,
                    Entry (*entryOf)(const Game&, int)) {
    if (numbers.empty()) {
        game.ui.Notice("", emptyText);
        return;
    }
    // The roll is used as a one-based position in numbers, hence pick - 1 as the index.
    const int pick = game.random.Dice(1, static_cast<std::int32_t>(numbers.size()), 0);
    ShowEntry(game, entryOf(game, numbers[static_cast<std::size_t>(pick - 1)]));
}

// Instruments answer only to players and amulets only to those who can invoke them.
bool CanWield(const Character& user, std::int16_t kind) {
    if (kind == kInstrumentKind)
        return HasAbility(user, Ability::kPlaysInstruments);
    if (kind == kAmuletKind)
        return HasAbility(user, Ability::kInvokesAmulets);
    return true;
}

void CastItemSpell(Game& game, int rosterSlot, const Character& user, const ItemDef& item) {
    // A result of 0 means the spell field matched no entry among the first kLastItemSpellEntry of
    // the spell table.
    const int spell = FindSpellByNumber(game.database, item.spell, kLastItemSpellEntry);
    if (spell == 0 || !CanWield(user, item.kind)) {
        game.ui.Notice("", kNothingHappened);
        return;
    }
    // Casting in item mode lets the item supply the spell, so the user need not know it.
    CastOutsideBattle(game, rosterSlot, SpellName(game, spell), CastMode::kItem);
}

void LearnAlchemySpell(Game& game, Character& user, const SpellDef& spell) {
    // The forbidden check comes before the range check, so a level-10 spell always gets its own
    // message.
    if (spell.level >= kForbiddenSpellLevel) {
        game.ui.Notice("", "禁呪はだれも習得できない");
        return;
    }
    // Guards the index into spellsKnown, because a level or entry outside the book would write
    // outside it.
    if (spell.level < 0 || spell.entry < 0 || spell.entry >= kSpellEntries) {
        game.ui.Notice("", kNothingHappened);  // a spell outside the book cannot be written in
        return;
    }
    std::int16_t& known =
        user.spellsKnown[SpellKnownIndex(kAlchemySchool, spell.level, spell.entry)];
    if (known != 0) {
        game.ui.Notice("", "習得済みです");
        return;
    }
    // A non-zero value counts as known, as the check above shows. The game is saved only when a
    // spell was actually learned.
    known = -1;
    game.ui.Notice("", "１個の呪文を憶えた");
    SaveGame(game);
}

// An alchemist may learn the held spell instead of casting it.
void UseHeldSpell(Game& game, int rosterSlot, Character& user, int spellNumber) {
    const SpellDef* spell = game.database.spells.Find(spellNumber);
    if (spell == nullptr) {
        game.ui.Notice("", kNothingHappened);
        return;
    }
    // Thanks to short-circuiting, a non-alchemist casts without being asked. An alchemist casts on
    // YES and learns on NO.
    if (!HasAbility(user, Ability::kAlchemy) ||
        game.ui.Confirm("",
                        "呪文を発動するならＹＥＳ\n錬金術を習得するならＮＯを\n選んでください")) {
        CastOutsideBattle(game, rosterSlot, SpellName(game, spellNumber), CastMode::kItem);
        return;
    }
    LearnAlchemySpell(game, user, *spell);
}

}  // namespace

void GiveItem(Game& game, int rosterSlot) {
    Character* giver = FindRosterCharacter(game, rosterSlot);
    if (giver == nullptr)
        return;
    // If the selection finds no character, the command ends before any item is chosen.
    Character* receiver =
        FindRosterCharacter(game, SelectPartyMember(game, 1, "キャラクターを選んでください"));
    if (receiver == nullptr)
        return;
    const int slot = ChooseItem(game, *giver, "どれを渡しますか？");
    // This check runs before the receiver is compared, so even reordering one's own list refuses
    // cursed or equipped items.
    if (slot == 0 || IsHeldFast(game, giver->itemFlags[slot]))
        return;
    if (receiver == giver) {
        MoveToEnd(*giver, slot);
    } else if (!HandOver(game, *giver, slot, *receiver)) {
        // Nothing is saved when nothing changed hands.
        return;
    }
    SaveGame(game);
}

void GatherGold(Game& game, int rosterSlot) {
    Character* gatherer = FindRosterCharacter(game, rosterSlot);
    if (gatherer == nullptr)
        return;
    // Summed exactly and rounded once, so that no member's fraction of a coin is lost on the way.
    double total = gatherer->gold;
    for (const int slot : game.party.Members()) {
        Character* member = FindRosterCharacter(game, slot);
        if (member == nullptr || member == gatherer)
            continue;
        total += member->gold;
        member->gold = 0;
    }
    // std::round rounds halves away from zero, so a total of 2.5 becomes 3.
    gatherer->gold = static_cast<float>(std::round(total));
    game.ui.Notice("お金を集める", "お金を集めました");
    SaveGame(game);
}

void DropItem(Game& game, int rosterSlot) {
    Character* character = FindRosterCharacter(game, rosterSlot);
    if (character == nullptr)
        return;
    const int slot = ChooseItem(game, *character, "どれを捨てますか？");
    if (slot == 0 || IsHeldFast(game, character->itemFlags[slot]))
        return;
    // The kind is checked after the curse and position checks, so those messages take precedence.
    if (KindOf(game, character->items[slot]) == kUndroppableKind) {
        game.ui.Notice("", "捨てられない");
        return;
    }
    // The name is copied before removal, because removing the last one may empty the slot.
    const std::string name(ItemSlotName(game, *character, slot));
    RemoveItems(*character, slot, 1);
    game.ui.Notice("", name + "\n捨てました");
    SaveGame(game);
}

void IdentifyItem(Game& game, int rosterSlot) {
    Character* character = FindRosterCharacter(game, rosterSlot);
    if (character == nullptr)
        return;
    const int slot = ChooseItem(game, *character, "どれを識別しますか？");
    if (slot == 0)
        return;
    const ItemDef* item = game.database.items.Find(character->items[slot]);
    // An item the database lacks has difficulty 0, so it is identified whenever the roll exceeds
    // 0.
    const int difficulty = item != nullptr ? item->level : 0;
    const int roll = game.random.Dice(1, character->level, 1);
    const bool lucky = game.random.Dice(1, 50, 0) == 1;
    // Identification succeeds on the 1-in-50 lucky roll, or when the difficulty is strictly below
    // the roll. For example, an item of level 8 is identified on a roll of 9 but not on a roll of
    // 8.
    if (lucky || difficulty < roll) {
        character->itemFlags[slot] =
            static_cast<std::int16_t>(character->itemFlags[slot] & ~ItemFlag::kUnidentified);
        game.ui.Notice("", "識別できました");
        SaveGame(game);
        return;
    }
    const bool frightened = game.random.Dice(1, 25, 0) == 1;
    // A failure stays harmless when the roll reaches half the difficulty and the 1-in-25 fright
    // roll misses. With difficulty 8, a roll of 4 only fails, while a roll of 3 frightens. Only
    // the fear is saved, because a plain failure changes nothing.
    if (roll >= difficulty / 2.0 && !frightened) {
        game.ui.Notice("", "識別できなかった");
        return;
    }
    AddCondition(character->conditions, Condition::kAfraid);
    game.ui.Notice("", "恐怖に犯された");
    SaveGame(game);
}

void AppraiseItem(Game& game, int rosterSlot) {
    Character* character = FindRosterCharacter(game, rosterSlot);
    if (character == nullptr)
        return;
    const int slot = ChooseItem(game, *character, "どれを鑑定しますか？");
    if (slot == 0)
        return;
    // An unidentified item is refused before the database lookup, so it never reveals its entry.
    if (character->itemFlags[slot] & ItemFlag::kUnidentified) {
        game.ui.Notice("", "識別されていません");
        return;
    }
    // Only an item the database does not describe defeats an appraiser.
    if (game.database.items.Find(character->items[slot]) == nullptr) {
        game.ui.Notice("", "鑑定できなかった・・・");
        return;
    }
    ShowEntry(game, ItemEntry(game, character->items[slot]));
}

void UseItem(Game& game, int rosterSlot) {
    Character* user = FindRosterCharacter(game, rosterSlot);
    if (user == nullptr)
        return;
    const int slot = ChooseItem(game, *user, "どれを使いますか？");
    if (slot == 0)
        return;
    const ItemDef* item = game.database.items.Find(user->items[slot]);
    if (item == nullptr) {
        game.ui.Notice("", kNothingHappened);
        return;
    }
    if (item->useCode == UseCode::kEncyclopedia || item->useCode == UseCode::kDictionary) {
        // The book is used up before the page is chosen, so even an empty book is spent.
        RemoveItems(*user, slot, 1);
        if (item->useCode == UseCode::kEncyclopedia) {
            ShowRandomPage(game, Collected(game.save.itemsObtained),
                           "大百科には何も載っていなかった・・・", ItemEntry);
        } else {
            ShowRandomPage(game, Collected(game.save.monsterKills),
                           "辞典には何も載っていなかった・・・", MonsterEntry);
        }
        SaveGame(game);
    } else if (item->spell >= 1 && item->spell <= kLastCastSpellField) {
        CastItemSpell(game, rosterSlot, *user, *item);
    } else if (item->spell > kLastCastSpellField && item->spell <= kLastHeldSpellField) {
        // Subtracting kLastCastSpellField turns the field into the held spell's number.
        UseHeldSpell(game, rosterSlot, *user, item->spell - kLastCastSpellField);
    } else {
        game.ui.Notice("", kNothingHappened);
    }
}

void RunAlchemy(Game& game, int rosterSlot) {
    // The alchemist is read but never changed, so nothing is saved.
    const Character* alchemist = FindRosterCharacter(game, rosterSlot);
    if (alchemist == nullptr)
        return;
    if (!HasItems(*alchemist)) {
        game.ui.Notice("錬金術", kNoItems);
        return;
    }
    // The alchemy window comes later; until then the craft answers as an unknown spell does.
    game.ui.Notice("", "なに？");
}

}  // namespace zem
