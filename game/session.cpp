/*
 * Runs the session's life cycle. StartGame opens and vets the save file, then loads the database,
 * the options, the message table and the conversation keywords; every problem it meets is appended
 * to one string, and any refusal goes through Refused, which closes the save file. SaveGame writes
 * the save and reports a failure to the player. ShutDown, ReturnToTown, LeavePartyInMaze and
 * PartyWipedOut move members between the maze and town and then save. ReturnToTown marks members
 * in town with floor -1, which ShutDown turns back to 0 before its save. The maze event slots are
 * cleared whenever a party comes back to town and at shutdown.
 */
#include "game/session.h"

#include "core/item_slots.h"
#include "data/save_file.h"
#include "game/game_state_slots.h"
#include "game/party_rules.h"

namespace zem {
namespace {

// Message numbers of the texts used here.
constexpr int kEndingFirstMessage = 200;
constexpr int kEndingLastMessage = 205;
constexpr int kPartyWipedOutMessage = 1060;
// The texts of these two messages are joined into one text before it is split at commas into
// keywords.
constexpr int kKeywordMessages[] = {9500, 9501};

// Carried home, it ends the story.
constexpr int kFinalTrophyItem = 845;
// ORed into the honours of every member of the party that carried the trophy home.
constexpr std::int32_t kEndingHonour = 0x10;

// Conditions that wear off in town, and those that keep a member out of the town party.
constexpr std::int32_t kHealedInTown = Condition::kPoisoned | Condition::kAfraid |
                                       Condition::kFrozen | Condition::kShocked |
                                       Condition::kBlind | Condition::kCharmed;
// Any one of these bits sets a member's floor to 0 on the way back to town.
constexpr std::int32_t kStaysBehindInTown =
    Condition::kParalysed | Condition::kFly | Condition::kCarrot | Condition::kDiseased |
    Condition::kStoned | Condition::kDead | Condition::kAshes | Condition::kLost;

const char* const kVersionSection = "Version";

// Empty pieces are dropped. For example, "a,,b," yields {"a", "b"}, and "" yields an empty vector.
std::vector<std::string> SplitAtCommas(std::string_view text) {
    std::vector<std::string> words;
    while (true) {
        const std::size_t comma = text.find(',');
        if (!text.substr(0, comma).empty())
            words.emplace_back(text.substr(0, comma));
        if (comma == std::string_view::npos)
            return words;
        text.remove_prefix(comma + 1);
    }
}

void ClearMazeEventSlots(Game& game) {
    // Both bounds are inclusive.
    for (int slot = GameStateSlot::kFirstMazeEvent; slot <= GameStateSlot::kLastMazeEvent; ++slot) {
        game.save.gameState[slot] = 0;
    }
}

// A party leaving the maze for good: the bodies stay at the party's square.
void LeaveMembersWhereTheyStand(Game& game) {
    ForEachPartyMember(game, [&game](Character& member) {
        member.posX = game.maze.x;
        member.posY = game.maze.y;
        member.floor = game.maze.currentFloor;
        // The armour class goes back to its base value, dropping any change made during the maze.
        member.ac = member.baseAC;
    });
}

void ShowEndingIfTrophyCarried(Game& game) {
    bool ended = false;
    // Only the first member for whom TakeItem succeeds counts; after that, no later member is
    // asked, so at most one trophy is taken.
    ForEachPartyMember(game, [&ended](Character& member) {
        if (!ended)
            ended = TakeItem(member, kFinalTrophyItem);
    });
    if (!ended)
        return;
    // Shows messages kEndingFirstMessage through kEndingLastMessage, both included, one notice
    // each.
    for (int message = kEndingFirstMessage; message <= kEndingLastMessage; ++message) {
        game.ui.Notice("", game.messages.Text(message));
    }
    ForEachPartyMember(game, [](Character& member) { member.honours |= kEndingHonour; });
}

constexpr std::string_view kSaveTitle = "セーブ";

StartResult Refused(Game& game, std::string problems) {
    // The save file is closed before the refusal is returned, so a game that must not start holds
    // no open save.
    game.saveFile.Close();
    return {
        std::move(problems) + "the game did not start; nothing in the data folder was changed\n",
        false};
}

// A save lost while its backup survived: the player chooses between the backup and a new game,
// and a new game never overwrites the backup. Returns false when the game must not start.
bool SettleLostSave(Game& game, const DataFolder& folder, std::string& problems) {
    const std::filesystem::path save = folder.SaveFile();
    const std::filesystem::path backup = BackupPathOf(save);
    std::error_code failure;
    // Continues unless the save is absent and its backup exists. symlink_status makes a dangling
    // link count as a present save, and the error_code overloads keep these checks from throwing.
    if (std::filesystem::exists(std::filesystem::symlink_status(save, failure)) ||
        !std::filesystem::exists(backup, failure)) {
        return true;
    }
    problems += save.string() + " is missing, but its backup is there\n";
    std::string error;
    // There are three outcomes: the backup is restored, a new game starts with the backup moved
    // aside under ".old", or the player declines both and the game does not start.
    if (game.ui.Confirm(kSaveTitle, "セーブファイルがありません。\nバックアップから戻しますか？")) {
        error = RestoreBackup(save);
    } else if (game.ui.Confirm(kSaveTitle,
                               "新しいゲームを始めますか？\nバックアップは別の名前で残します。")) {
        std::filesystem::path keptAs;
        error = MoveAside(backup, ".old", keptAs);
        if (error.empty())
            problems += "a new game starts; the backup was kept as " + keptAs.string() + "\n";
    } else {
        return false;
    }
    if (error.empty())
        return true;
    problems += error + '\n';
    game.ui.Notice(kSaveTitle, "セーブファイルを用意できませんでした。\n" + error);
    return false;
}

// A damaged save gives way to its backup: the damaged file is kept under another name, and the
// backup is opened in its place. Returns false when the game must not start.
bool RestoreDamagedSave(Game& game, std::string& problems) {
    const std::filesystem::path save = game.saveFile.Path();
    std::filesystem::path keptAs;
    // The damaged file is moved aside first so that restoring the backup cannot overwrite it. If
    // that move fails, no restore is attempted.
    std::string error = MoveAside(save, ".damaged", keptAs);
    if (error.empty())
        error = RestoreBackup(save);
    if (!error.empty()) {
        problems += error + '\n';
        game.ui.Notice(kSaveTitle, "セーブファイルを用意できませんでした。\n" + error);
        return false;
    }
    problems += "the backup was restored; the damaged save was kept as " + keptAs.string() + "\n";
    // The restored file is reopened into game.save, and only a whole result lets the game start.
    problems += game.saveFile.Open(save, game.save);
    return game.saveFile.Condition() == SaveCondition::kWhole;
}

// Whether the save as opened may be played on and written over. Returns false when the game must
// not start.
bool MayUseSave(Game& game, const std::string& openProblems, std::string& problems) {
    switch (game.saveFile.Condition()) {
        case SaveCondition::kUnreadable:
            game.ui.Notice(kSaveTitle,
                           "セーブファイルを読めません。何も変更していません。\n" + openProblems);
            return false;
        case SaveCondition::kWriteProtected:
            game.ui.Notice(kSaveTitle,
                           "セーブファイルは書き込みが禁止されています。何も変更していません。\n" +
                               openProblems);
            return false;
        case SaveCondition::kShort:
            // A backup is offered only when a whole one exists. If the player declines it, or none
            // exists, the player is asked whether to go on with what could be read.
            if (HasWholeBackup(game.saveFile.Path()) &&
                game.ui.Confirm(kSaveTitle, "セーブファイルが壊れています。\n" + openProblems +
                                                "バックアップから戻しますか？\n"
                                                "壊れたファイルは別の名前で残します。")) {
                return RestoreDamagedSave(game, problems);
            }
            return game.ui.Confirm(kSaveTitle, "セーブファイルが壊れています。\n" + openProblems +
                                                   "読めた分で続けますか？");
        // A missing save was already dealt with by SettleLostSave and SeedSave, so it passes here
        // as a whole one does.
        case SaveCondition::kMissing:
        case SaveCondition::kWhole:
            break;
    }
    return true;
}

}  // namespace

StartResult StartGame(Game& game, SettingsStore& settings, const DataFolder& folder,
                      const std::filesystem::path& messageFile, const Clock& clock,
                      const DatabaseLoader& loadDatabase) {
    // The stored version is read before anything changes; a missing key reads as 0.
    const ProgramVersion stored{ReadInt16(settings, kVersionSection, "Major", 0),
                                ReadInt16(settings, kVersionSection, "Minor", 0),
                                ReadInt16(settings, kVersionSection, "Revision", 0)};

    std::string problems;
    // The lost save is settled before SeedSave runs, so the choice about the backup is made while
    // the save is still absent.
    if (!SettleLostSave(game, folder, problems))
        return Refused(game, std::move(problems));
    problems += SeedSave(folder);
    const std::string openProblems = game.saveFile.Open(folder.SaveFile(), game.save);
    problems += openProblems;
    if (!MayUseSave(game, openProblems, problems))
        return Refused(game, std::move(problems));
    // An injected loader replaces the reading of the folder's database file.
    problems += loadDatabase ? loadDatabase(game.database)
                             : LoadGameDatabase(folder.Database(), game.database);
    game.options = ReadGameOptions(settings);
    std::string messageProblems;
    game.messages = MessageTable::Load(messageFile, messageProblems);
    if (!messageProblems.empty())
        problems += messageFile.string() + ":\n" + messageProblems;

    // The marker is set to 2 only while the slot is still 0, so a later start leaves its value
    // alone.
    if (game.save.gameState[GameStateSlot::kStartedBefore] == 0)
        game.save.gameState[GameStateSlot::kStartedBefore] = 2;

    std::string keywords;
    for (const int message : kKeywordMessages)
        keywords += game.messages.Text(message);
    game.conversationKeywords = SplitAtCommas(keywords);

    // Only a version change rewrites the three keys and saves once; a failed save is recorded, and
    // the game still starts.
    if (stored != kProgramVersion) {
        settings.WriteAll(
            {{kVersionSection, "Major", std::to_string(kProgramVersion.major)},
             {kVersionSection, "Minor", std::to_string(kProgramVersion.minor)},
             {kVersionSection, "Revision", std::to_string(kProgramVersion.revision)}});
        if (const std::string error = SaveGame(game); !error.empty())
            problems += error + '\n';
    }

    // Floor -1 puts the current scene in town.
    game.maze.currentFloor = -1;
    game.startTime = clock.SecondsSinceMidnight();
    // A roll of 1 on one ten-sided die sets the slot, so it is set with a chance of one in ten;
    // otherwise the slot keeps its saved value.
    if (game.random.Dice(1, 10, 0) == 1)
        game.save.gameState[GameStateSlot::kRareEndingRoll] = 1;
    return {std::move(problems)};
}

std::string SaveGame(Game& game) {
    const std::string error = game.saveFile.Save(game.save);
    // The player is told of the failure here, and the caller gets the same text back.
    if (!error.empty())
        game.ui.Notice("セーブ", "セーブできませんでした\n" + error);
    return error;
}

std::string ShutDown(Game& game) {
    // Below floor 1 (in town, or before any floor was entered), members lose their position and
    // party id. In the maze, the bodies stay where they stand, and the party is disbanded.
    if (game.maze.currentFloor < 1) {
        ForEachPartyMember(game, [](Character& member) {
            member.floor = 0;
            member.posX = 0;
            member.posY = 0;
            member.partyId = 0;
        });
    } else {
        LeaveMembersWhereTheyStand(game);
        game.party.Disband();
    }
    // Any roster character still marked with floor -1 is taken off that marker and out of its
    // party before the save.
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        Character& character = game.roster()[slot];
        if (character.floor == -1) {
            character.floor = 0;
            character.partyId = 0;
        }
    }
    // The slots are cleared before the save so that the file holds them cleared; the save file is
    // closed only after it is written.
    ClearMazeEventSlots(game);
    const std::string error = SaveGame(game);
    game.saveFile.Close();
    game.music.PlayScene(MusicScene::kSilence);
    return error;
}

void ReturnToTown(Game& game) {
    game.maze.magicFlags = 0;
    ForEachPartyMember(game, [](Character& member) {
        member.floor = -1;
        member.posX = 0;
        member.posY = 0;
    });
    ForEachPartyMember(game, [](Character& member) {
        // A lost member is reset to a default Character; the later steps in this pass then run on
        // the reset value.
        if (member.conditions & Condition::kLost)
            member = Character{};
        // Town heals only the kHealedInTown conditions; a member with any kStaysBehindInTown
        // condition loses the -1 town marker.
        member.conditions &= ~kHealedInTown;
        if (member.conditions & kStaysBehindInTown)
            member.floor = 0;
        member.ac = member.baseAC;
    });
    ClearMazeEventSlots(game);
    // The save is written before currentFloor, the party rebuild and the ending change anything
    // else.
    SaveGame(game);

    game.maze.currentFloor = -1;
    RebuildParty(game);
    // Runs over the rebuilt party, so only a member who is still in the party can hand over the
    // trophy.
    ShowEndingIfTrophyCarried(game);
}

void LeavePartyInMaze(Game& game) {
    LeaveMembersWhereTheyStand(game);
    // Positions are stored first, then lost members are erased, and finally the party list is
    // emptied.
    ForEachPartyMember(game, [](Character& member) {
        if (member.conditions & Condition::kLost)
            member = Character{};
    });
    game.party.Disband();
}

void PartyWipedOut(Game& game) {
    LeavePartyInMaze(game);
    // The bodies' positions are saved before the wipe-out music and notice.
    SaveGame(game);
    game.music.PlayScene(MusicScene::kPartyWipedOut);
    game.ui.Notice("", game.messages.Text(kPartyWipedOutMessage));

    // Floor, party number and main mode are set before ReturnToTown, which then works on the party
    // that was just disbanded.
    game.maze.currentFloor = 0;
    game.party.number = 0;
    game.mainMode = MainMode::kNoBattle;
    ReturnToTown(game);
}

}  // namespace zem
