/*
 * Wraps one MenuPanel as a scene: Enter opens it, Leave hides it, and Layout places it in the
 * town's panel area at the current scale.
 */
#include "ui/menu_scene.h"

#include "ui/scene_layout.h"
#include "ui/widgets/menu_panel.h"

namespace zem {

MenuScene::MenuScene(const SceneStage& stage, const QString& panelName, const QString& listName,
                     const QStringList& lines, int backRow)
    : Scene(stage), menu_(new MenuPanel(&stage.window, panelName, listName, lines, backRow)) {
    // Each line the panel reports goes to the subclass through CarryOut.
    connect(menu_, &MenuPanel::LineChosen, this, [this](int row) { CarryOut(row); });
}

void MenuScene::Enter() {
    menu_->Open();
}

void MenuScene::Leave() {
    menu_->hide();
}

void MenuScene::Layout(const LogicalScale& scale) {
    PlaceInScene(*menu_, scale, kTownPanelArea);
}

}  // namespace zem
