/*
 * Builds the castle's town menu on MenuScene and turns a chosen row into a push of the matching
 * scene onto the host. The inn, shop and temple are pushed only when their Enter check in the town
 * code passes. The tavern, observatory and edge of town are always pushed. Entering the castle
 * refreshes the party before the menu opens.
 */
#include "ui/town/castle_scene.h"

#include "town/castle.h"
#include "ui/scene_host.h"

namespace zem {
namespace {

namespace Line {
// Enumerators follow the order of kLines, so a row number picks both its text and its case in
// CarryOut.
enum { kTavern, kInn, kShop, kTemple, kObservatory, kEdgeOfTown };
}
const QStringList kLines = {
    "G)ギ ル タ ブ リ ル の 酒 場", "T)テ ィ ア マ ト の 宿 屋", "M)マ ル ド ゥ ー ク 商 店",
    "A)ア プ ス ー 寺 院 ",         "B)バ ビ ロ ン 星 占 所",    "E)町 外 れ ",
};

}  // namespace

CastleScene::CastleScene(const SceneStage& stage)
    : MenuScene(stage, "fraVorlaine", "lstVorlaine", kLines, Line::kEdgeOfTown) {}

void CastleScene::Enter() {
    host().RefreshParty();
    MenuScene::Enter();
}

void CastleScene::CarryOut(int row) {
    switch (row) {
        case Line::kTavern:
            host().Push(SceneId::kTavern);
            break;
        case Line::kInn:
            if (EnterInn(game()))
                host().Push(SceneId::kInn);
            break;
        case Line::kShop:
            if (EnterShop(game()))
                host().Push(SceneId::kShop);
            break;
        case Line::kTemple:
            if (EnterTemple(game()))
                host().Push(SceneId::kTemple);
            break;
        case Line::kObservatory:
            host().Push(SceneId::kObservatory);
            break;
        case Line::kEdgeOfTown:
            host().Push(SceneId::kEdgeOfTown);
            break;
        // Rows outside the menu do nothing.
        default:
            break;
    }
}

}  // namespace zem
