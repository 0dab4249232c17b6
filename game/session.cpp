#include "game/session.h"

#include "core/item_slots.h"
#include "game/game_state_slots.h"
#include "game/party_rules.h"

namespace zem {
namespace {

// Message numbers of the texts used here.
constexpr int kEndingFirstMessage = 200;
constexpr int kEndingLastMessage = 205;
constexpr int kPartyWipedOutMessage = 1060;
constexpr int kKeywordMessages[] = {9500, 9501};

// Carried home, it ends the story.
constexpr int kFinalTrophyItem = 845;
constexpr std::int32_t kEndingHonour = 0x10;

// Conditions that wear off in town, and those that keep a member out of the town party.
constexpr std::int32_t kHealedInTown = Condition::kPoisoned | Condition::kAfraid |
                                       Condition::kFrozen | Condition::kShocked |
                                       Condition::kBlind | Condition::kCharmed;
constexpr std::int32_t kStaysBehindInTown =
    Condition::kParalysed | Condition::kFly | Condition::kCarrot | Condition::kDiseased |
    Condition::kStoned | Condition::kDead | Condition::kAshes | Condition::kLost;

const char* const kVersionSection = "Version";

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
        member.ac = member.baseAC;
    });
}

void ShowEndingIfTrophyCarried(Game& game) {
    bool ended = false;
    ForEachPartyMember(game, [&ended](Character& member) {
        if (!ended)
            ended = TakeItem(member, kFinalTrophyItem);
    });
    if (!ended)
        return;
    for (int message = kEndingFirstMessage; message <= kEndingLastMessage; ++message) {
        game.ui.Notice("", game.messages.Text(message));
    }
    ForEachPartyMember(game, [](Character& member) { member.honours |= kEndingHonour; });
}

}  // namespace

std::string StartGame(Game& game, SettingsStore& settings, const DataFolder& folder,
                      const std::filesystem::path& messageFile, const Clock& clock) {
    const ProgramVersion stored{ReadInt16(settings, kVersionSection, "Major", 0),
                                ReadInt16(settings, kVersionSection, "Minor", 0),
                                ReadInt16(settings, kVersionSection, "Revision", 0)};

    std::string problems = SeedSave(folder);
    problems += game.saveFile.Open(folder.SaveFile(), game.save);
    problems += LoadGameDatabase(folder.Database(), game.database);
    std::string messageProblems;
    game.messages = MessageTable::Load(messageFile, messageProblems);
    if (!messageProblems.empty())
        problems += messageFile.string() + ":\n" + messageProblems;

    if (game.save.gameState[GameStateSlot::kStartedBefore] == 0)
        game.save.gameState[GameStateSlot::kStartedBefore] = 2;

    std::string keywords;
    for (const int message : kKeywordMessages)
        keywords += game.messages.Text(message);
    game.conversationKeywords = SplitAtCommas(keywords);

    if (stored != kProgramVersion) {
        settings.Write(kVersionSection, "Major", std::to_string(kProgramVersion.major));
        settings.Write(kVersionSection, "Minor", std::to_string(kProgramVersion.minor));
        settings.Write(kVersionSection, "Revision", std::to_string(kProgramVersion.revision));
        if (const std::string error = SaveGame(game); !error.empty())
            problems += error + '\n';
    }

    game.maze.currentFloor = -1;
    game.startTime = clock.SecondsSinceMidnight();
    if (game.random.Dice(1, 10, 0) == 1)
        game.save.gameState[GameStateSlot::kRareEndingRoll] = 1;
    return problems;
}

std::string SaveGame(Game& game) {
    const std::string error = game.saveFile.Save(game.save);
    if (!error.empty())
        game.ui.Notice("セーブ", "セーブできませんでした\n" + error);
    return error;
}

std::string ShutDown(Game& game) {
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
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        Character& character = game.roster()[slot];
        if (character.floor == -1) {
            character.floor = 0;
            character.partyId = 0;
        }
    }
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
        if (member.conditions & Condition::kLost)
            member = Character{};
        member.conditions &= ~kHealedInTown;
        if (member.conditions & kStaysBehindInTown)
            member.floor = 0;
        member.ac = member.baseAC;
    });
    ClearMazeEventSlots(game);
    SaveGame(game);

    game.maze.currentFloor = -1;
    RebuildParty(game);
    ShowEndingIfTrophyCarried(game);
}

void PartyWipedOut(Game& game) {
    LeaveMembersWhereTheyStand(game);
    ForEachPartyMember(game, [](Character& member) {
        if (member.conditions & Condition::kLost)
            member = Character{};
    });
    game.party.Disband();

    SaveGame(game);
    game.music.PlayScene(MusicScene::kPartyWipedOut);
    game.ui.Notice("", game.messages.Text(kPartyWipedOutMessage));

    game.maze.currentFloor = 0;
    game.party.number = 0;
    game.mainMode = MainMode::kNoBattle;
    ReturnToTown(game);
}

}  // namespace zem
