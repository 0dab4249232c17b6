/*
 * Builds the selection boxes that screens show through game.ui.Select. These cover party members,
 * a character's filled item slots, and generic lists taken from parallel vectors or from one
 * array. Shared helpers format item-slot lines (a hexadecimal running number, a flag marker and a
 * name) and the belongings previews that the wide party box shows. Roster lookups accept only
 * slots 1 to kRosterSlots - 1 and return nullptr for any other slot, so callers skip those slots
 * or refuse them.
 */
#include "game/selection.h"

#include "core/item_slots.h"

namespace zem {
namespace {

// The mode value that asks SelectPartyMember for the wide box with belongings previews; any other
// mode gives a plain list.
constexpr int kWideMode = 1;
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

}  // namespace

Character* FindRosterCharacter(Game& game, int rosterSlot) {
    // Slot 0 and slots from kRosterSlots up give nullptr, so roster entry 0 is never handed out.
    return rosterSlot >= 1 && rosterSlot < kRosterSlots ? &game.roster()[rosterSlot] : nullptr;
}

const Character* FindRosterCharacter(const Game& game, int rosterSlot) {
    return rosterSlot >= 1 && rosterSlot < kRosterSlots ? &game.roster()[rosterSlot] : nullptr;
}

// The tests run in priority order, so an item that is both cursed and unidentified shows "- ".
// Only whole values 1 to 8 reach "* ". A value above 8 that carries none of the three flags shows
// two spaces, as do 0 and negative values.
std::string_view ItemSlotMarker(std::int16_t flags) {
    if (flags & ItemFlag::kCursed)
        return "- ";
    if (flags & ItemFlag::kUnidentified)
        return "? ";
    if (flags & ItemFlag::kCannotEquip)
        return "# ";
    if (flags >= 1 && flags <= 8)
        return "* ";
    return "  ";
}

std::string_view ItemSlotName(const Game& game, const Character& character, int slot) {
    const ItemDef* item = game.database.items.Find(character.items[slot]);
    if (item == nullptr)
        return "？";  // a number outside the item table: show that something is there
    // An unidentified item shows its altName, so the real name stays hidden until the item is
    // identified.
    return (character.itemFlags[slot] & ItemFlag::kUnidentified) ? item->altName : item->name;
}

std::string QuantitySuffix(const Game& game, const Character& character, int slot) {
    const ItemDef* item = game.database.items.Find(character.items[slot]);
    // Unknown and non-stacking items give "", so callers can always append the result.
    if (item == nullptr || !IsStackable(item->kind))
        return {};
    return " × " + std::to_string(character.itemCounts[slot]);
}

std::string BelongingsLine(const Game& game, const Character& character, int slot, int number) {
    // For example, number 3 with cursed flags on a slot named "剣" gives "3:- 剣".
    return std::string(1, kHexDigits[number]) + ":" +
           std::string(ItemSlotMarker(character.itemFlags[slot])) +
           std::string(ItemSlotName(game, character, slot));
}

BelongingsPreview PreviewBelongings(const Game& game, const Character& character) {
    BelongingsPreview preview;
    preview.caption = character.name + "の\n持ち物";
    int line = 0;
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        if (character.items[slot] != 0)
            preview.lines.push_back(BelongingsLine(game, character, slot, ++line));
    }
    return preview;
}

int SelectPartyMember(Game& game, int mode, std::string_view prompt) {
    SelectionRequest request;
    request.prompt = prompt;
    request.wide = mode == kWideMode;
    // A member missing from the roster is skipped for both the line and the preview. This keeps
    // previews in step with lines, one preview per line, as a wide box requires.
    for (const int slot : game.party.Members()) {
        const Character* member = FindRosterCharacter(game, slot);
        if (member == nullptr)
            continue;
        request.lines.push_back({member->name, slot});
        if (request.wide)
            request.previews.push_back(PreviewBelongings(game, *member));
    }
    return game.ui.Select(request);
}

int SelectItemSlot(Game& game, int rosterSlot) {
    const Character* character = FindRosterCharacter(game, rosterSlot);
    SelectionRequest request;
    request.prompt = "アイテムを選んでください";
    int line = 0;
    // A null character runs the loop zero times, which leads to the notice and -1 below.
    for (int slot = 1; character != nullptr && slot <= kItemSlots; ++slot) {
        if (character->items[slot] == 0)
            continue;
        ++line;
        // The line shows the running number and the name without a marker, but choosing it answers
        // the slot number rather than the line number.
        request.lines.push_back({std::string(1, kHexDigits[line]) + ":" +
                                     std::string(ItemSlotName(game, *character, slot)),
                                 slot});
    }
    // With nothing to list, the player gets a notice instead of an empty box.
    if (request.lines.empty()) {
        game.ui.Notice("", "アイテムを持っていません");
        return -1;
    }
    return game.ui.Select(request);
}

int SelectFromLists(Game& game, const std::vector<std::string>& labels,
                    const std::vector<int>& values, std::string_view prompt) {
    SelectionRequest request;
    request.prompt = prompt;
    // Index 0 of both vectors is ignored. Skipping an empty label leaves no line for it, but the
    // remaining labels still answer the values at their own indices.
    for (std::size_t i = 1; i < labels.size(); ++i) {
        if (labels[i].empty())
            continue;
        // A label without a value answers 0, as an unset value would.
        request.lines.push_back({labels[i], i < values.size() ? values[i] : 0});
    }
    return game.ui.Select(request);
}

int SelectFromArray(Game& game, const std::vector<std::string>& lines) {
    SelectionRequest request;
    if (!lines.empty())
        request.prompt = lines[0];
    // Each line answers its position in `lines`. An empty vector gives a box with no prompt and no
    // lines.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        request.lines.push_back({lines[i], static_cast<int>(i)});
    }
    return game.ui.Select(request);
}

}  // namespace zem
