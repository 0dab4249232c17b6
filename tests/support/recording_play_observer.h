/*
 * Turns each PlayObserver notification into one or more text lines appended to reports, so a test
 * can compare everything play reported against a written transcript. Each line starts with an
 * upper-case tag naming the event, followed by its numbers in decimal and its texts as given.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/play_observer.h"

namespace zem::testing {

// Remembers what the windows reported, in order, in the words of the transcript.
class RecordingPlayObserver final : public PlayObserver {
  public:
    void SceneShown(std::string_view scene) override {
        // The scene text is appended after a single space, exactly as received.
        reports.push_back("SCENE " + std::string(scene));
    }
    void SavedByPlayer() override { reports.push_back("SAVE"); }
    void RecordsShown(std::string_view caption, const std::vector<std::string>& lines) override {
        // An empty caption gives a bare RECORDS line, with no trailing space.
        reports.push_back(caption.empty() ? "RECORDS" : "RECORDS " + std::string(caption));
        // Each record line becomes its own report, so a caption with two lines produces three
        // reports.
        for (const std::string& line : lines)
            reports.push_back("RECORD " + line);
    }
    void PartyMoved(int floor, int x, int y, int facing) override {
        // Fields are joined by single spaces: floor 1, x 3, y 4 and facing 2 give "POS 1 3 4 2".
        reports.push_back("POS " + std::to_string(floor) + " " + std::to_string(x) + " " +
                          std::to_string(y) + " " + std::to_string(facing));
    }
    void Bumped() override { reports.push_back("BUMP"); }
    void EncounterMet() override { reports.push_back("ENCOUNTER"); }
    void BattleStarted(int row, const std::vector<MonsterCount>& groups) override {
        std::string report = "BATTLE start row " + std::to_string(row) + " groups";
        // Each group prints as monster "x" count, so row 5 with 3 of monster 7 and 1 of monster 12
        // gives "BATTLE start row 5 groups 7x3 12x1".
        for (const MonsterCount& group : groups)
            report += " " + std::to_string(group.monster) + "x" + std::to_string(group.count);
        reports.push_back(report);
    }
    void RoundStarted(int round) override { reports.push_back("ROUND " + std::to_string(round)); }
    void BattleTextShown(std::string_view text) override {
        reports.push_back("TEXT " + std::string(text));
    }
    void RewardShared(int experience, int gold) override {
        // Experience comes before gold, each labelled, so the two amounts cannot be confused.
        reports.push_back("REWARD exp " + std::to_string(experience) + " gold " +
                          std::to_string(gold));
    }
    void BattleEnded(BattleEnd end) override {
        // BattleEndWord supplies the word, so this report uses the same spelling as everything
        // else that calls it.
        reports.push_back("BATTLE end " + std::string(BattleEndWord(end)));
    }
    void ChestTrapFired(int effect) override {
        reports.push_back("CHEST trap " + std::to_string(effect));
    }
    void ChestOpened() override { reports.push_back("CHEST open"); }
    void ChestLeft() override { reports.push_back("CHEST left"); }
    void ConversationOpened(int inhabitant) override {
        reports.push_back("TALK " + std::to_string(inhabitant));
    }

    // The reports are listed in arrival order, and nothing in this class ever clears them.
    std::vector<std::string> reports;
};

}  // namespace zem::testing
