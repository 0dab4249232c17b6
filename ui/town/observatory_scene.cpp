/*
 * Shows the observatory menu: nine record lines, then a fusion line and a line back to the castle.
 * Each record row indexes kRecordScreens, and the chosen records are built from the game and shown
 * in a ranking window. The fusion line only shows a notice.
 */
#include "ui/town/observatory_scene.h"

#include <array>

#include "town/records.h"
#include "ui/scene_host.h"
#include "ui/windows/ranking_window.h"

namespace zem {
namespace {

struct RecordLine {
    const char* line;
    int screen;
};
// The order of this table is the order of the menu rows, and CarryOut looks rows up by index.
constexpr std::array<RecordLine, 9> kRecordScreens{{
    {"L)Ｌ Ｖ ラ ン キ ン グ", RecordScreen::kLevel},
    {"H)Ｍ Ａ Ｘ 　Ｈ ・ Ｐ ラ ン ク", RecordScreen::kMaxHp},
    {"M)Ｍ ａ ｒ ｋ ｓ ラ ン ク", RecordScreen::kMarks},
    {"R)Ｒ ｉ ｐ ラ ン ク", RecordScreen::kDeaths},
    {"K)ク リ テ ィ カ ル ヒ ッ ト ラ ン ク", RecordScreen::kCriticalKills},
    {"I)獲 得 ア イ テ ム ラ ン ク", RecordScreen::kItemsObtained},
    {"G)獲 得 ア イ テ ム リ ス ト", RecordScreen::kItemList},
    {"D)倒 打 モ ン ス タ ー ラ ン ク", RecordScreen::kMonstersDefeated},
    {"E)倒 打 モ ン ス タ ー リ ス ト", RecordScreen::kMonsterList},
}};
namespace Line {
// kFusion is 9 and kCastle is 10, the two rows Lines appends after the records. They must stay in
// that order.
enum { kFusion = kRecordScreens.size(), kCastle };
}

QStringList Lines() {
    QStringList lines;
    for (const RecordLine& record : kRecordScreens)
        lines << record.line;
    lines << "U)武 具 合 体"
          << "C)城 に 戻 る";
    return lines;
}

const char* const kNotOpenYet = "まだ準備中です";

}  // namespace

ObservatoryScene::ObservatoryScene(const SceneStage& stage)
    : MenuScene(stage, "fraRank", "lstRank", Lines(), Line::kCastle) {}

void ObservatoryScene::CarryOut(int row) {
    if (row == Line::kCastle) {
        host().Pop();
        return;
    }
    if (row == Line::kFusion) {
        game().ui.Notice("武具合体", kNotOpenYet);
        return;
    }
    // Only rows 0 to 8 get here, because the two higher rows returned above.
    const int screen = kRecordScreens[static_cast<std::size_t>(row)].screen;
    ShowRankingWindow(&Stage().window, BuildRecords(game(), screen), Stage().observer);
}

}  // namespace zem
