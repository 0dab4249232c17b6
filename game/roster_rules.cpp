/*
 * Runs the roster window: which characters each mode lists, the text of their lines and preview,
 * and what choosing a line does. ChooseRosterLine handles each choice. It sets the selection and
 * dispatches on session.mode to helpers that may ask through game.ui, change the roster and save.
 * Reordering spans two choices, and session.movingSlot holds the first pick between them.
 */
#include "game/roster_rules.h"

#include <algorithm>

#include "core/code_tables.h"
#include "core/full_width.h"
#include "core/text_layout.h"
#include "game/party_rules.h"
#include "game/selection.h"
#include "game/session.h"

namespace zem {
namespace {

// Modes without a case here, such as kDelete, kRename, kView and kRosterOrder, list every used
// slot.
bool IsListed(const Game& game, const Character& character, int mode) {
    switch (mode) {
        case RosterMode::kAddToParty:
            return character.floor == 0 && (character.alignment & AllowedAlignments(game)) != 0;
        case RosterMode::kInTower:
            return character.floor > 0;
        case RosterMode::kClassChange:
            // Who may retrain, as the training grounds decide it (MayChangeClass), which sit above
            // this layer: idle in town and free of every condition.
            return character.floor == 0 && character.conditions == 0;
        default:
            return true;
    }
}

// A full party closes the window without joining anyone. Floor -1 matches the town value of
// maze.currentFloor, so RebuildParty finds the new member. The window closes once the sixth member
// has joined.
RosterOutcome AddToParty(Game& game, Character& character, int slot) {
    Party& party = game.party;
    if (party.count >= kMaxPartySize)
        return RosterOutcome::kClose;
    party.Join(slot);
    character.floor = -1;
    character.partyId = party.number;
    character.partyPosition = static_cast<std::int16_t>(party.count);
    return party.count == kMaxPartySize ? RosterOutcome::kClose : RosterOutcome::kStayOpen;
}

// Confirming replaces the whole record with a default Character and saves at once.
RosterOutcome Delete(Game& game, int slot) {
    Character& character = game.roster()[slot];
    if (!game.ui.Confirm("キャラクターの削除", character.name + "を削除します　よいですか？")) {
        return RosterOutcome::kStayOpen;
    }
    character = Character{};
    SaveGame(game);
    return RosterOutcome::kClose;
}

// A name held by any occupied slot is refused, including the character's own current name.
RosterOutcome Rename(Game& game, int slot) {
    const std::string name =
        game.ui.Input("キャラクターの名前の変更", "新しい名前を入力して下さい", "", kNameLength);
    if (name.empty())
        return RosterOutcome::kStayOpen;
    const Roster& roster = game.roster();
    const bool taken = std::any_of(
        roster.begin() + 1, roster.end(),
        [&name](const Character& other) { return other.slot != 0 && other.name == name; });
    if (taken) {
        game.ui.Notice("", "同じ名前のキャラクターがいますよ");
        return RosterOutcome::kStayOpen;
    }
    game.roster()[slot].name = name;
    SaveGame(game);
    return RosterOutcome::kClose;
}

// The first choice only remembers the slot; the second moves it and saves. The window stays open
// both times so that further moves can follow.
RosterOutcome Reorder(Game& game, RosterSession& session, int slot) {
    if (session.movingSlot == 0) {
        game.ui.Notice("", game.roster()[slot].name + "を\nどこに移動させますか？");
        session.movingSlot = slot;
        return RosterOutcome::kStayOpen;
    }
    MoveRosterSlot(game.roster(), session.movingSlot, slot);
    session.movingSlot = 0;
    SaveGame(game);
    return RosterOutcome::kStayOpen;
}

std::string ItemLine(const Game& game, const Character& character, int slot, int number) {
    return BelongingsLine(game, character, slot, number) + QuantitySuffix(game, character, slot);
}

}  // namespace

int AllowedAlignments(const Game& game) {
    // Alignment bits are ORed onto 2. An empty party stays 2 and allows all three; members of
    // alignments 2 and 4 make 6 and allow 2|4.
    int allowed = 2;
    for (const int slot : game.party.Members()) {
        if (slot >= 1 && slot < kRosterSlots)
            allowed |= game.roster()[slot].alignment;
    }
    // Good and evil never march together: each keeps the other out, and with both present only the
    // neutral may join.
    switch (allowed) {
        case 2:
            return 1 | 2 | 4;
        case 3:
            return 1 | 2;
        case 6:
            return 2 | 4;
        default:
            return 2;
    }
}

std::vector<int> RosterListing(const Game& game, int mode) {
    std::vector<int> slots;
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        const Character& character = game.roster()[slot];
        if (character.slot != 0 && IsListed(game, character, mode))
            slots.push_back(slot);
    }
    return slots;
}

std::string EmptyRosterNotice(int mode) {
    switch (mode) {
        case RosterMode::kAddToParty:
            return "パーティーを組めるキャラクターがいません";
        case RosterMode::kInTower:
            return "塔の中には誰もいません";
        default:
            return {};
    }
}

std::string RosterLineText(const Character& character, int number) {
    // A longer name is cut short rather than pushing the columns after it out of line.
    constexpr std::size_t kNameColumn = 12;
    std::string line = AlignLeft(std::to_string(number), 2) + "）" +
                       AlignLeft(ElideToWidth(character.name, kNameColumn), kNameColumn) + " " +
                       "ＬＶ" + AlignRight(std::to_string(character.level), 5) + " " +
                       AlignLeft(ClassAbbreviation(character.alignment, character.classBit), 5) +
                       " " + AlignLeft(RaceAbbreviation(character.race), 3) + " ";
    // Full width is applied after padding, so the columns keep their alignment. Ashes wins over
    // Dead when both bits are set.
    line = ToFullWidth(line);
    if (character.conditions & Condition::kAshes) {
        line += "Ａｓｈｅｓ．";
    } else if (character.conditions & Condition::kDead) {
        line += "Ｄｅａｄ．";
    }
    if (character.floor > 0)
        line += "Ｏｕｔ";
    return line;
}

// Lines are numbered by listing order from 1, not by slot.
std::vector<RosterLine> RosterLines(const Game& game, int mode) {
    std::vector<RosterLine> lines;
    for (const int slot : RosterListing(game, mode)) {
        lines.push_back(
            {RosterLineText(game.roster()[slot], static_cast<int>(lines.size()) + 1), slot});
    }
    lines.push_back({kRosterBackLine, 0});
    return lines;
}

RosterOutcome ChooseRosterLine(Game& game, RosterSession& session, int slot) {
    // The back line's slot 0 lands here: the window closes and a pending reorder pick is dropped.
    if (slot < 1 || slot >= kRosterSlots) {
        session.movingSlot = 0;
        return RosterOutcome::kClose;
    }
    // The selection is set before the mode acts, even when the mode then refuses.
    game.party.selected = static_cast<std::int16_t>(slot);
    Character& character = game.roster()[slot];
    switch (session.mode) {
        case RosterMode::kAddToParty:
            return AddToParty(game, character, slot);
        case RosterMode::kInTower:
            if (PartyIsAnnihilated(game, character.partyId)) {
                game.ui.Notice("", "そのパーティーは全滅しています");
                return RosterOutcome::kStayOpen;
            }
            return RosterOutcome::kClose;
        case RosterMode::kDelete:
            return Delete(game, slot);
        case RosterMode::kRename:
            return Rename(game, slot);
        case RosterMode::kView:
            return RosterOutcome::kStayOpen;
        case RosterMode::kRosterOrder:
            return Reorder(game, session, slot);
        default:
            return RosterOutcome::kClose;
    }
}

// Slots out of range change nothing. Moving from 2 to 5 shifts slots 3..5 into 2..4 and puts the
// old slot 2 at 5. Each occupied record's slot field is then rewritten to its index.
void MoveRosterSlot(Roster& roster, int from, int to) {
    if (from < 1 || from >= kRosterSlots || to < 1 || to >= kRosterSlots)
        return;
    if (from < to) {
        std::rotate(roster.begin() + from, roster.begin() + from + 1, roster.begin() + to + 1);
    } else {
        std::rotate(roster.begin() + to, roster.begin() + from, roster.begin() + from + 1);
    }
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        if (roster[slot].slot != 0)
            roster[slot].slot = slot;
    }
}

// The stats are drawn 15 pixels apart from y 80, so the last one sits at 155. The belongings run
// down x 160, 13 apart, starting at y 28.
std::vector<PlacedText> RosterPreview(const Game& game, const Character& character) {
    std::vector<PlacedText> texts{
        {5, 5, "LV   " + std::to_string(character.level)},
        {120, 5, ClassAbbreviation(character.alignment, character.classBit)},
        {200, 5, std::string(RaceAbbreviation(character.race))},
        {240, 5, character.sex == 1 ? "男" : "女"},
        {5, 20, "EXP  " + AlignRight(FormatSingle(character.experience), 18)},
        {5, 35, "Gold " + AlignRight(FormatSingle(character.gold), 18)},
        {5, 50, "Walk " + AlignRight(FormatSingle(character.walked), 18)},
        {5, 65, "Marks" + AlignRight(FormatSingle(character.marks), 18)},
    };
    constexpr std::string_view kStatLabels[] = {"力　　　　", "知恵　　　", "信仰心　　",
                                                "生命力　　", "素早さ　　", "運　　　　"};
    for (int stat = 0; stat < 6; ++stat) {
        texts.push_back({5, 80 + 15 * stat,
                         std::string(kStatLabels[stat]) + std::to_string(character.stats[stat])});
    }
    int number = 0;
    // Empty item slots use up no number, so the belongings are numbered without gaps.
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        if (character.items[slot] == 0)
            continue;
        ++number;
        texts.push_back({160, 13 * number + 15, ItemLine(game, character, slot, number)});
    }
    return texts;
}

}  // namespace zem
