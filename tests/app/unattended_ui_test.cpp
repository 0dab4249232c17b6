/*
 * Tests UnattendedUi, which stands between the game and a ScriptedUi player and writes to a stream
 * of problems. While someone is attended, every dialog goes to the player and nothing is written.
 * After SetAttended(false), no dialog reaches the player: each is written as one "zem: subject:
 * text" line, questions get the answer of backing out, and LeftUnanswered turns true.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "app/unattended_ui.h"
#include "core/character.h"
#include "tests/support/scripted_ui.h"

namespace zem {
namespace {

using testing::ScriptedUi;

// A one-line selection whose only line carries 4, the same number the player is scripted to pick
// in the first test.
SelectionRequest WhereTo() {
    SelectionRequest request;
    request.prompt = "どこへ";
    request.lines = {{"城", 4}};
    return request;
}

TEST(UnattendedUiTest, WhileSomeoneIsThereThePlayerAnswers) {
    ScriptedUi player;
    std::ostringstream problems;
    UnattendedUi ui(player, problems);
    // Answers are queued before any dialog opens and are taken in order by the calls below; the
    // notice needs no answer.
    player.AnswerConfirm(true);
    player.AnswerInput("ルーク");
    player.AnswerSelect(4);

    ui.Notice("セーブ", "セーブしました");
    EXPECT_TRUE(ui.Confirm("宿屋", "泊まりますか"));
    EXPECT_EQ(ui.Input("名前", "名前は", "", kNoLengthLimit), "ルーク");
    EXPECT_EQ(ui.Select(WhereTo()), 4);

    // Four calls, the notice among them, show that every dialog reached the player.
    EXPECT_EQ(player.Calls().size(), 4u);
    EXPECT_EQ(problems.str(), "");
    EXPECT_FALSE(ui.LeftUnanswered());
}

// Nobody sees a dialog; each is said, and a question gets the answer of backing out.
TEST(UnattendedUiTest, WhileNobodyIsThereNoDialogOpensAndEachIsSaid) {
    struct Row {
        const char* name;
        std::function<std::string(Ui&)> ask;
        std::string answer;
        std::string said;
    };
    // The Input row offers "ルーク" as its default, yet the answer is "", so unattended input does
    // not fall back on the default; Select and ChooseSkills are written under "selection" and
    // "skills" rather than a title.
    const Row rows[] = {
        {"Notice",
         [](Ui& ui) {
             ui.Notice("セーブ", "セーブできませんでした");
             return std::string();
         },
         "", "zem: セーブ: セーブできませんでした\n"},
        {"Confirm",
         [](Ui& ui) { return std::string(ui.Confirm("宿屋", "泊まりますか") ? "yes" : "no"); },
         "no", "zem: 宿屋: 泊まりますか\n"},
        {"Input", [](Ui& ui) { return ui.Input("名前", "名前は", "ルーク", 8); }, "",
         "zem: 名前: 名前は\n"},
        {"Select", [](Ui& ui) { return std::to_string(ui.Select(WhereTo())); }, "-1",
         "zem: selection: どこへ\n"},
        {"ChooseSkills",
         [](Ui& ui) {
             Character character;
             ui.ChooseSkills(character);
             return std::string();
         },
         "", "zem: skills: the skill window\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedUi player;
        std::ostringstream problems;
        UnattendedUi ui(player, problems);
        ui.SetAttended(false);
        EXPECT_EQ(row.ask(ui), row.answer);
        EXPECT_EQ(problems.str(), row.said);
        EXPECT_TRUE(player.Calls().empty());
        // Even a bare notice, which asks nothing, counts as left unanswered.
        EXPECT_TRUE(ui.LeftUnanswered());

        // Once someone is there again, the player answers.
        ui.SetAttended(true);
        ui.Notice("セーブ", "セーブしました");
        // One call means only this later notice reached the player, not the dialog from before.
        EXPECT_EQ(player.Calls().size(), 1u);
    }
}

}  // namespace
}  // namespace zem
