/*
 * Tests starting, saving and closing a game session. StartGame reads settings, messages, the
 * database and the save file from a data folder and reports problems as text. SaveGame, ShutDown,
 * ReturnToTown and PartyWipedOut update the game and write the save. The fixture writes a small
 * messages.txt into a temp folder, uses an in-memory settings store and a clock fixed at nine in
 * the morning, and checks the game invariants after each test. The save-safety tests set up a
 * doubtful save or backup and check that StartGame asks the player and leaves the folder untouched
 * unless allowed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>

#include "data/save_file.h"
#include "game/invariants.h"
#include "game/session.h"
#include "tests/support/memory_settings_store.h"
#include "tests/support/recording_music.h"
#include "tests/support/saved_game.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using testing::MemorySettingsStore;
using testing::ReadSavedGame;
using testing::RecordingMusic;
using testing::ScriptedUi;
using testing::TempFolder;

// Seconds since midnight: 9 × 3600 = 32400.
constexpr std::int32_t kNineAm = 9 * 60 * 60;

class SessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ofstream messages(folder / "messages.txt");
        // Each line is a number, a tab and the text. 200 to 205 are the ending notices, and 9500
        // and 9501 hold comma-separated conversation keywords; the trailing comma adds no empty
        // keyword.
        messages << "200\tおめでとうございます\n201\t二\n202\t三\n203\t四\n204\t五\n205\t六\n"
                 << "1060\tパーティーは全滅した\n"
                 << "9500\tこんにちは,バベルの塔,\n9501\tカード,リリス\n";
    }
    void TearDown() override { EXPECT_EQ(CheckInvariants(game), ""); }

    std::string Start() {
        // Only the problems text is kept; tests that need the playable flag or a custom data
        // folder call StartGame themselves.
        return StartGame(game, settings, DataFolder{folder.Path()}, folder / "messages.txt", clock)
            .problems;
    }

    // Puts a fresh character into roster slot `slot` and the party, marching last.
    Character& Recruit(int slot, const std::string& name) {
        Character& member = game.roster()[slot];
        member = Character{};
        member.slot = slot;
        member.name = name;
        // The floor follows the maze's current floor, so the same helper makes town members (-1)
        // or maze members, depending on when it is called.
        member.floor = game.maze.currentFloor;
        member.partyId = game.party.number;
        // ac differs from baseAC so tests can see closing or returning restore it to 10.
        member.baseAC = 10;
        member.ac = 4;
        game.party.members[++game.party.count] = static_cast<std::int16_t>(slot);
        member.partyPosition = static_cast<std::int16_t>(game.party.count);
        return member;
    }

    SaveState Reload() { return ReadSavedGame(folder / "ZEM1.DAT"); }

    TempFolder folder;
    ScriptedUi ui;
    RecordingMusic music;
    MemorySettingsStore settings;
    FixedClock clock{kNineAm};
    Game game{ui, music, 1};
};

TEST_F(SessionTest, TheFirstRunWritesTheVersionAndCreatesAFullSave) {
    EXPECT_NE(Start().find("ZEM2.DAT"), std::string::npos);  // no content: said, not fatal
    // A first run stores version 1.1.6 in the Version section, which later starts compare against.
    EXPECT_EQ(settings.Read("Version", "Major"), "1");
    EXPECT_EQ(settings.Read("Version", "Minor"), "1");
    EXPECT_EQ(settings.Read("Version", "Revision"), "6");
    // The save is written at once at full size, even though the game has barely begun.
    EXPECT_EQ(std::filesystem::file_size(folder / "ZEM1.DAT"), kSaveFileSize);
    EXPECT_EQ(game.save.gameState[19], 2);
    EXPECT_EQ(Reload().gameState[19], 2);
    // -1 is the town floor.
    EXPECT_EQ(game.maze.currentFloor, -1);
    EXPECT_EQ(game.conversationKeywords,
              (std::vector<std::string>{"こんにちは", "バベルの塔", "カード", "リリス"}));
    EXPECT_EQ(game.messages.Text(1060), "パーティーは全滅した");
}

TEST_F(SessionTest, TheDatabaseComesFromTheLoaderWhenOneIsGiven) {
    const std::string problems =
        StartGame(game, settings, DataFolder{folder.Path()}, folder / "messages.txt", clock,
                  [](GameDatabase& db) {
                      // The loader fills the database in place of reading ZEM2.DAT, and the text
                      // it returns is added to the problems.
                      db.monsters.Find(7)->level = 9;
                      return std::string("loaded elsewhere\n");
                  })
            .problems;
    EXPECT_NE(problems.find("loaded elsewhere"), std::string::npos);
    EXPECT_EQ(problems.find("ZEM2.DAT"), std::string::npos);  // the folder's file was not read
    EXPECT_EQ(game.database.monsters.Find(7)->level, 9);
}

TEST_F(SessionTest, ANewGameStartsFromTheStarterSaveButAnExistingSaveIsKept) {
    TempFolder installed;
    SaveState starter;
    starter.shopStock[6] = 5;
    // The starter save sits in its own folder, and the data folder "fresh" has no ZEM1.DAT yet.
    testing::WriteBytes(installed / "zem_starter_save.dat", EncodeSaveState(starter));
    const DataFolder fresh{folder / "fresh", installed / "zem_starter_save.dat"};
    std::filesystem::create_directories(fresh.folder);

    // With no save in the folder, the starter is loaded and written out as the folder's save.
    StartGame(game, settings, fresh, folder / "messages.txt", clock);
    EXPECT_EQ(game.save.shopStock[6], 5);
    EXPECT_EQ(ReadSavedGame(fresh.SaveFile()).shopStock[6], 5);

    SaveState own;
    own.gameState[40] = 1;
    testing::WriteBytes(folder / "ZEM1.DAT", EncodeSaveState(own));
    // Now a save exists, so it is read and the starter's shop stock of 5 does not apply.
    StartGame(game, settings, {folder.Path(), installed / "zem_starter_save.dat"},
              folder / "messages.txt", clock);
    EXPECT_EQ(game.save.shopStock[6], 0);
    EXPECT_EQ(game.save.gameState[40], 1);
    EXPECT_EQ(Reload().shopStock[6], 0);
}

TEST_F(SessionTest, TheSameVersionDoesNotSaveAtStartUp) {
    settings.Write("Version", "Major", "1");
    settings.Write("Version", "Minor", "1");
    settings.Write("Version", "Revision", "6");
    Start();
    // Same version: the start writes nothing, so no save file appears.
    EXPECT_FALSE(std::filesystem::exists(folder / "ZEM1.DAT"));

    // An older revision makes the start save the game and store the new version.
    settings.Write("Version", "Revision", "5");
    Start();
    EXPECT_TRUE(std::filesystem::exists(folder / "ZEM1.DAT"));
    EXPECT_EQ(settings.Read("Version", "Revision"), "6");
}

TEST_F(SessionTest, TheOptionsAreReadAtTheStart) {
    settings.Write("ダンジョン", "描画", "1");
    settings.Write("ダンジョン", "戦闘中ヘルプウィンド", "0");
    Start();
    EXPECT_EQ(game.options, ReadGameOptions(settings));
    EXPECT_TRUE(game.options.solidMazeView);
    EXPECT_FALSE(game.options.battleHelpWindow);
}

TEST_F(SessionTest, TheStartTimeIsTheClocksTimeOfDay) {
    // 0 and 86399 are the first and last second of a day.
    for (const std::int32_t seconds : {0, kNineAm, 86'399}) {
        const FixedClock at(seconds);
        StartGame(game, settings, DataFolder{folder.Path()}, folder / "messages.txt", at);
        EXPECT_EQ(game.startTime, seconds);
    }
}

TEST_F(SessionTest, AStartUpSaveThatFailsIsAmongTheProblems) {
    // A folder at the temporary file's path makes the save's write fail.
    std::filesystem::create_directory(folder / "ZEM1.DAT.tmp");
    const std::string problems = Start();
    ASSERT_EQ(ui.Calls().size(), 1u);
    const std::string told = "NOTICE セーブ|セーブできませんでした\n";
    // rfind from position 0 checks that the call starts with the notice. The rest of the call is
    // the error, which must also appear in the problems followed by a newline.
    ASSERT_EQ(ui.Calls()[0].rfind(told, 0), 0u) << ui.Calls()[0];
    const std::string error = ui.Calls()[0].substr(told.size());
    EXPECT_NE(error, "");
    EXPECT_NE(problems.find(error + "\n"), std::string::npos) << problems;
}

TEST_F(SessionTest, OneStartInTenMarksTheRareStoryOutcome) {
    int marked = 0;
    // Over 400 seeded starts, one in ten would mark about 40, and the bounds of 15 to 70 leave
    // room for chance.
    for (std::uint64_t seed = 0; seed < 400; ++seed) {
        game.random = Random(seed);
        // Cleared before each start, so marked adds only what that start sets.
        game.save.gameState[27] = 0;
        Start();
        marked += game.save.gameState[27];
    }
    EXPECT_GT(marked, 15);
    EXPECT_LT(marked, 70);
}

TEST_F(SessionTest, ClosingInTownClearsThePartysWhereabouts) {
    Start();
    Character& first = Recruit(3, "アン");
    Character& second = Recruit(8, "ボブ");
    first.posX = 4;
    // second carries another party id, and idle is not in the party at all; closing in town still
    // clears floor, position and party id for all three.
    second.partyId = 2;
    Character& idle = game.roster()[12];
    idle.slot = 12;
    idle.floor = -1;
    idle.partyId = 5;
    // gameState 34 to 37 are cleared on closing in town, while 33 is kept.
    for (int slot = 34; slot <= 37; ++slot)
        game.save.gameState[slot] = 1;
    game.save.gameState[33] = 1;

    ShutDown(game);

    const SaveState saved = Reload();
    for (const int slot : {3, 8, 12}) {
        EXPECT_EQ(saved.roster[slot].floor, 0) << slot;
        EXPECT_EQ(saved.roster[slot].posX, 0) << slot;
        EXPECT_EQ(saved.roster[slot].partyId, 0) << slot;
    }
    EXPECT_EQ(saved.roster[8].name, "ボブ");
    for (int slot = 34; slot <= 37; ++slot)
        EXPECT_EQ(saved.gameState[slot], 0);
    EXPECT_EQ(saved.gameState[33], 1);
    EXPECT_EQ(music.scenes.back(), MusicScene::kSilence);
    // ShutDown also silences the music and closes the save file.
    EXPECT_FALSE(game.saveFile.IsOpen());
}

TEST_F(SessionTest, ClosingInTheMazeLeavesThePartyWhereItStands) {
    Start();
    // Set before Recruit so the members take floor 4 and party 3.
    game.maze.currentFloor = 4;
    game.maze.x = 7;
    game.maze.y = 11;
    game.party.number = 3;
    Recruit(2, "カイ");
    Recruit(5, "ミナ");

    ShutDown(game);

    const SaveState saved = Reload();
    for (const int slot : {2, 5}) {
        EXPECT_EQ(saved.roster[slot].floor, 4);
        EXPECT_EQ(saved.roster[slot].posX, 7);
        EXPECT_EQ(saved.roster[slot].posY, 11);
        EXPECT_EQ(saved.roster[slot].partyId, 3);
        // The saved AC is back to baseAC 10, and the party in memory is emptied.
        EXPECT_EQ(saved.roster[slot].ac, 10);
    }
    EXPECT_EQ(game.party.count, 0);
}

TEST_F(SessionTest, ReturningToTownHealsSendsHomeAndDisposes) {
    Start();
    game.maze.currentFloor = 2;
    game.party.number = 1;
    // magicFlags is cleared to 0 on return, whatever bits were set.
    game.maze.magicFlags = 256 | 4;
    Character& sound = Recruit(1, "一");
    sound.conditions = Condition::kPoisoned | Condition::kBlind | Condition::kSilenced;
    Character& dead = Recruit(2, "二");
    dead.conditions = Condition::kDead | Condition::kPoisoned;
    Recruit(3, "三").conditions = Condition::kLost;
    Character& asleep = Recruit(4, "四");
    asleep.conditions = Condition::kAsleep;
    game.save.gameState[36] = 1;

    ReturnToTown(game);

    EXPECT_EQ(game.maze.magicFlags, 0);
    EXPECT_EQ(game.maze.currentFloor, -1);
    // Poison and blindness are healed on return, but silence stays; the member goes to town and AC
    // returns to 10.
    EXPECT_EQ(sound.conditions, Condition::kSilenced);
    EXPECT_EQ(sound.floor, -1);
    EXPECT_EQ(sound.ac, 10);
    // The dead member keeps dead but loses poison, and gets floor 0 rather than town's -1, so it
    // leaves the party.
    EXPECT_EQ(dead.conditions, Condition::kDead);
    EXPECT_EQ(dead.floor, 0);
    // The lost member's slot is emptied and saved empty.
    EXPECT_EQ(game.roster()[3], Character{});
    // The dead stay in town, the lost are gone, the sleeper marches behind the sound member.
    EXPECT_EQ(game.party.count, 2);
    EXPECT_EQ(game.party.members[1], 1);
    EXPECT_EQ(game.party.members[2], 4);
    // Return to town saves, and gameState[36] is 0 in the file.
    EXPECT_EQ(Reload().gameState[36], 0);
    EXPECT_EQ(Reload().roster[3].slot, 0);
    // No notice is shown on an ordinary return.
    EXPECT_TRUE(ui.Calls().empty());
}

TEST_F(SessionTest, BringingHomeTheTrophyShowsTheEndingAndHonoursTheParty) {
    Start();
    // Floor 21 with a member holding item 845 brings up the ending notices, messages 200 to 205 in
    // order.
    game.maze.currentFloor = 21;
    Character& first = Recruit(1, "一");
    Character& second = Recruit(2, "二");
    second.items[4] = 845;
    second.items[7] = 845;

    ReturnToTown(game);

    EXPECT_EQ(ui.Calls(),
              (std::vector<std::string>{"NOTICE |おめでとうございます", "NOTICE |二", "NOTICE |三",
                                        "NOTICE |四", "NOTICE |五", "NOTICE |六"}));
    // Only one item 845 is taken, the one in slot 4, and the copy in slot 7 stays; every member
    // gets honours bit 0x10.
    EXPECT_EQ(second.items[4], 0);
    EXPECT_EQ(second.items[7], 845);
    EXPECT_EQ(first.honours & 0x10, 0x10);
    EXPECT_EQ(second.honours & 0x10, 0x10);
}

TEST_F(SessionTest, AWipedOutPartyLiesWhereItFellAndTheGameReturnsToTown) {
    Start();
    game.maze.currentFloor = 6;
    game.maze.x = 1;
    game.maze.y = 2;
    game.party.number = 4;
    game.mainMode = MainMode::kRound;
    // The dead member is saved where the party fell, with its party id, while the lost member's
    // slot is emptied.
    Recruit(10, "甲").conditions = Condition::kDead;
    Recruit(11, "乙").conditions = Condition::kLost;

    PartyWipedOut(game);

    const SaveState saved = Reload();
    EXPECT_EQ(saved.roster[10].floor, 6);
    EXPECT_EQ(saved.roster[10].posX, 1);
    EXPECT_EQ(saved.roster[10].posY, 2);
    EXPECT_EQ(saved.roster[10].partyId, 4);
    EXPECT_EQ(saved.roster[11].slot, 0);
    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{"NOTICE |パーティーは全滅した"}));
    // Only the wipe-out scene is played.
    EXPECT_EQ(music.scenes, std::vector<int>{MusicScene::kPartyWipedOut});
    EXPECT_EQ(game.party.count, 0);
    EXPECT_EQ(game.party.number, 0);
    // The game is put back in town with no party, no party number and no battle mode.
    EXPECT_EQ(game.mainMode, MainMode::kNoBattle);
    EXPECT_EQ(game.maze.currentFloor, -1);
}

TEST_F(SessionTest, ASaveThatWorksReportsNothing) {
    Start();
    // An empty string means success for both SaveGame and ShutDown, and neither shows anything.
    EXPECT_EQ(SaveGame(game), "");
    EXPECT_EQ(ShutDown(game), "");
    EXPECT_TRUE(ui.Calls().empty());
}

TEST_F(SessionTest, AFailedSaveIsReportedAndTheGameGoesOn) {
    Start();
    game.save.gameState[40] = 1;
    std::filesystem::create_directory(folder / "ZEM1.DAT.tmp");
    const std::string error = SaveGame(game);
    EXPECT_NE(error, "");
    ASSERT_EQ(ui.Calls().size(), 1u);
    // The failure is shown as a notice that carries the returned error text.
    EXPECT_EQ(ui.Calls()[0], "NOTICE セーブ|セーブできませんでした\n" + error);
}

TEST_F(SessionTest, AFailedSaveOnClosingIsReturnedToTheCaller) {
    Start();
    game.save.gameState[40] = 1;
    std::filesystem::create_directory(folder / "ZEM1.DAT.tmp");
    const std::string error = ShutDown(game);
    // On closing, the error is returned and names the save file, and the file is closed even so.
    EXPECT_NE(error.find("ZEM1.DAT"), std::string::npos) << error;
    EXPECT_FALSE(game.saveFile.IsOpen());
}

// Every file and folder under `root` with its bytes (folders have none), to tell whether a start
// changed anything.
std::map<std::filesystem::path, std::vector<std::uint8_t>> Snapshot(
    const std::filesystem::path& root) {
    std::map<std::filesystem::path, std::vector<std::uint8_t>> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // Folders and symlinks record no bytes, so only their presence is compared.
        entries[entry.path()] = entry.is_regular_file() && !entry.is_symlink()
                                    ? testing::ReadBytes(entry.path())
                                    : std::vector<std::uint8_t>{};
    }
    return entries;
}

// The kind and title of each call, without the text.
std::vector<std::string> Asked(const ScriptedUi& ui) {
    std::vector<std::string> asked;
    for (const std::string& call : ui.Calls())
        asked.push_back(call.substr(0, call.find('|')) + (call.ends_with("-> yes")  ? " yes"
                                                          : call.ends_with("-> no") ? " no"
                                                                                    : ""));
    return asked;
}

// An encoded save told apart by gameState[40]; below, 1 marks a backup, 2 a save and 3 the
// starter.
std::vector<std::uint8_t> SavedImage(std::int32_t marker) {
    SaveState state;
    state.gameState[40] = marker;
    return EncodeSaveState(state);
}

// make sets up the folder, answers are queued confirmation answers, and asked is the expected
// result of Asked.
struct DoubtfulSave {
    const char* what;
    void (*make)(const TempFolder& folder);
    std::vector<bool> answers;
    std::vector<std::string> asked;
};

// Each case leaves a save that StartGame cannot use as it stands. Where there is a backup or a
// readable but damaged save, each question is answered no. Where nothing can be offered, only a
// notice is shown.
const DoubtfulSave kDoubtfulSaves[] = {
    {"a folder in the save's place",
     [](const TempFolder& folder) {
         std::filesystem::create_directory(folder / "ZEM1.DAT");
         testing::WriteBytes(folder / "ZEM1.DAT.bak", SavedImage(1));
     },
     {},
     {"NOTICE セーブ"}},
    {"a backup without its save",
     [](const TempFolder& folder) { testing::WriteBytes(folder / "ZEM1.DAT.bak", SavedImage(1)); },
     {false, false},
     {"CONFIRM セーブ no", "CONFIRM セーブ no"}},
    {"an empty save",
     [](const TempFolder& folder) {
         testing::WriteBytes(folder / "ZEM1.DAT", {});
         testing::WriteBytes(folder / "ZEM1.DAT.bak", SavedImage(1));
     },
     {false, false},
     {"CONFIRM セーブ no", "CONFIRM セーブ no"}},
    {"a short save",
     [](const TempFolder& folder) {
         std::vector<std::uint8_t> image = SavedImage(2);
         image.resize(1000);
         testing::WriteBytes(folder / "ZEM1.DAT", image);
     },
     {false},
     {"CONFIRM セーブ no"}},
    {"a save without write permission",
     [](const TempFolder& folder) {
         testing::WriteBytes(folder / "ZEM1.DAT", SavedImage(2));
         // With owner write permission removed, the save can be read but not written.
         std::filesystem::permissions(folder / "ZEM1.DAT", std::filesystem::perms::owner_write,
                                      std::filesystem::perm_options::remove);
     },
     {},
     {"NOTICE セーブ"}},
};

TEST(SessionSaveSafety, ADoubtfulSaveChangesNothingUnlessThePlayerAgrees) {
    for (const DoubtfulSave& doubtful : kDoubtfulSaves) {
        TempFolder folder;
        doubtful.make(folder);
        testing::WriteBytes(folder / "zem_starter_save.dat", SavedImage(3));
        const auto before = Snapshot(folder.Path());
        {
            ScriptedUi ui;
            for (const bool answer : doubtful.answers)
                ui.AnswerConfirm(answer);
            RecordingMusic music;
            MemorySettingsStore settings;
            Game game{ui, music, 1};
            const StartResult start =
                StartGame(game, settings, {folder.Path(), folder / "zem_starter_save.dat"},
                          folder / "messages.txt", FixedClock(kNineAm));
            // After a refusal, the start is not playable and the problems say that the folder was
            // left alone.
            EXPECT_FALSE(start.playable) << doubtful.what;
            EXPECT_NE(start.problems.find("nothing in the data folder was changed"),
                      std::string::npos)
                << doubtful.what << ": " << start.problems;
            // ShutDown after a refused start must not write anything either.
            ShutDown(game);
            EXPECT_EQ(Asked(ui), doubtful.asked) << doubtful.what;
        }
        // Every file and folder, bytes included, is exactly as before.
        EXPECT_EQ(Snapshot(folder.Path()), before) << doubtful.what;
    }
}

TEST_F(SessionTest, ALostSaveComesBackFromItsBackupWhenThePlayerWishes) {
    testing::WriteBytes(folder / "ZEM1.DAT.bak", SavedImage(7));
    // Yes to restoring the backup: its 7 is loaded, and after closing both the save and the backup
    // hold it.
    ui.AnswerConfirm(true);
    const std::string problems = Start();
    EXPECT_EQ(Asked(ui), std::vector<std::string>{"CONFIRM セーブ yes"});
    EXPECT_EQ(game.save.gameState[40], 7);
    ShutDown(game);
    EXPECT_EQ(Reload().gameState[40], 7);
    EXPECT_EQ(ReadSavedGame(folder / "ZEM1.DAT.bak").gameState[40], 7);
}

TEST_F(SessionTest, ANewGameInsteadOfALostSaveKeepsTheBackupAside) {
    testing::WriteBytes(folder / "zem_starter_save.dat", SavedImage(3));
    testing::WriteBytes(folder / "ZEM1.DAT.bak", SavedImage(7));
    // No to restoring, then yes to a new game. The old backup is moved aside to ZEM1.DAT.bak.old
    // and the starter's 3 is played.
    ui.AnswerConfirm(false);
    ui.AnswerConfirm(true);
    const StartResult start =
        StartGame(game, settings, {folder.Path(), folder / "zem_starter_save.dat"},
                  folder / "messages.txt", clock);
    EXPECT_TRUE(start.playable);
    EXPECT_NE(start.problems.find("ZEM1.DAT.bak.old"), std::string::npos) << start.problems;
    EXPECT_EQ(game.save.gameState[40], 3);
    SaveGame(game);
    ShutDown(game);
    EXPECT_EQ(ReadSavedGame(folder / "ZEM1.DAT.bak.old").gameState[40], 7);
}

TEST_F(SessionTest, ADamagedSaveIsPlayedOnOnlyWhenThePlayerAgreesAndTheWholeBackupStays) {
    std::vector<std::uint8_t> image = SavedImage(5);
    image.resize(500);
    testing::WriteBytes(folder / "ZEM1.DAT", image);
    const std::vector<std::uint8_t> backup = SavedImage(4);
    testing::WriteBytes(folder / "ZEM1.DAT.bak", backup);
    // No to the backup, then yes to playing the damaged save; its 500 bytes are reported as short.
    ui.AnswerConfirm(false);
    ui.AnswerConfirm(true);
    EXPECT_NE(Start().find("bytes short"), std::string::npos);
    EXPECT_EQ(game.save.gameState[40], 5);
    // The start-up save replaced the damaged file but not the whole backup.
    EXPECT_EQ(std::filesystem::file_size(folder / "ZEM1.DAT"), kSaveFileSize);
    // The full backup is left byte for byte as it was.
    EXPECT_EQ(testing::ReadBytes(folder / "ZEM1.DAT.bak"), backup);
    ShutDown(game);
    EXPECT_EQ(Reload().gameState[40], 5);
}

TEST_F(SessionTest, ADamagedSaveGivesWayToItsBackupWhenThePlayerWishesAndIsKeptAside) {
    std::vector<std::uint8_t> damaged = SavedImage(5);
    damaged.resize(500);
    testing::WriteBytes(folder / "ZEM1.DAT", damaged);
    const std::vector<std::uint8_t> backup = SavedImage(4);
    testing::WriteBytes(folder / "ZEM1.DAT.bak", backup);
    // One yes takes the backup, and the damaged file is kept aside as ZEM1.DAT.damaged with its
    // bytes unchanged.
    ui.AnswerConfirm(true);
    EXPECT_NE(Start().find("ZEM1.DAT.damaged"), std::string::npos);
    EXPECT_EQ(Asked(ui), std::vector<std::string>{"CONFIRM セーブ yes"});
    EXPECT_EQ(game.save.gameState[40], 4);
    EXPECT_EQ(testing::ReadBytes(folder / "ZEM1.DAT.damaged"), damaged);
    ShutDown(game);
    EXPECT_EQ(Reload().gameState[40], 4);
    EXPECT_EQ(ReadSavedGame(folder / "ZEM1.DAT.bak").gameState[40], 4);
}

TEST_F(SessionTest, ADatabaseThatCannotBeReadIsAProblemNotACrash) {
    // A folder named ZEM2.DAT cannot be read as a file, and the problems name its full path.
    std::filesystem::create_directory(folder / "ZEM2.DAT");
    EXPECT_NE(Start().find("cannot read " + (folder / "ZEM2.DAT").string()), std::string::npos);
}

}  // namespace
}  // namespace zem
