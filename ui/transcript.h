#pragma once

#include "config/music.h"
#include "game/ui.h"
#include "ui/play_observer.h"
#include "ui/transcript_file.h"

namespace zem {

// The transcript of a game: one line per thing the player notices, with every line break inside a
// text written as "\n". The rules' seams and the windows' observer are wrapped so that each writes
// its lines while it does its ordinary work.

// Passes the rules' questions to the player. A notice is written as it appears,
// "NOTICE title|text"; a question once it is answered, with the answer:
// "CONFIRM title|text -> yes" (or no), "INPUT title|text -> answer",
// "SELECT prompt|line 1|line 2 -> value" (-1 when the player backed out).
class TranscribingUi final : public Ui {
  public:
    TranscribingUi(Ui& player, TranscriptFile& transcript);

    void Notice(std::string_view title, std::string_view text) override;
    bool Confirm(std::string_view title, std::string_view text) override;
    std::string Input(std::string_view title, std::string_view text, std::string_view initial,
                      int maxLength) override;
    int Select(const SelectionRequest& request) override;
    // "SKILLS name" once the skill window has closed.
    void ChooseSkills(Character& character) override;

  private:
    Ui& player_;
    TranscriptFile& transcript_;
};

// "BGM n" for every music scene played, 0 when the music stops. Checking the loop plays no new
// scene, so it writes nothing; nor does a new table of pieces.
class TranscribingMusic final : public Music {
  public:
    TranscribingMusic(Music& music, TranscriptFile& transcript);

    void PlayScene(int scene) override;
    void CheckLoop() override;
    const MusicFiles& Files() const override;
    void SetFiles(const MusicFiles& files) override;

  private:
    Music& music_;
    TranscriptFile& transcript_;
};

// "SCENE name" when a scene comes into view, "SAVE" when the player saves with the Ctrl key,
// "RECORDS caption" ("RECORDS" without one) and a "RECORD line" per line when a record window
// opens; in the maze "POS floor x y facing" after every move, "BUMP" and "ENCOUNTER"; in battle
// "BATTLE start row r groups 12x3,40x1" (each group's monster number and count), "ROUND n",
// "TEXT text" per text shown, "REWARD exp e gold g" (what each sharer received) and
// "BATTLE end victory" (fled, wiped, friendly).
class TranscribingPlayObserver final : public PlayObserver {
  public:
    explicit TranscribingPlayObserver(TranscriptFile& transcript);

    void SceneShown(std::string_view scene) override;
    void SavedByPlayer() override;
    void RecordsShown(std::string_view caption, const std::vector<std::string>& lines) override;
    void PartyMoved(int floor, int x, int y, int facing) override;
    void EventFired(int floor, int x, int y, int facing, std::string_view handler) override;
    void Bumped() override;
    void EncounterMet() override;
    void BattleStarted(int row, const std::vector<MonsterCount>& groups) override;
    void RoundStarted(int round) override;
    void BattleTextShown(std::string_view text) override;
    void RewardShared(int experience, int gold) override;
    void BattleEnded(BattleEnd end) override;

  private:
    TranscriptFile& transcript_;
};

}  // namespace zem
