#pragma once

#include <QStringList>

#include "ui/scene.h"

namespace zem {

class MenuPanel;

// A scene that is one menu panel in the town's place: the castle, the edge of town, the tavern,
// the observatory. Subclasses carry out the lines.
class MenuScene : public Scene {
  public:
    // `backRow` is the line Escape and Backspace stand for, -1 for none.
    MenuScene(const SceneStage& stage, const QString& panelName, const QString& listName,
              const QStringList& lines, int backRow);

    void Enter() override;
    void Leave() override;
    void Layout(const LogicalScale& scale) override;

  protected:
    MenuPanel& Menu() const { return *menu_; }
    // The line `row` was chosen.
    virtual void CarryOut(int row) = 0;

  private:
    MenuPanel* menu_;
};

}  // namespace zem
