#pragma once

#include <QWidget>

#include "game/game.h"
#include "maze/maze_view.h"

class QPainter;

namespace zem {

// Paints what the party sees onto `painter`, the picture stretched over `size` pixels.
void PaintMazePicture(QPainter& painter, QSize size, const Game& game, ViewStyle style);

// The first-person picture of the maze (picMaze), filling the widget whatever its size. It shows
// the party as it stands whenever it paints, so a move only needs update().
class MazePicture final : public QWidget {
  public:
    MazePicture(const Game& game, QWidget* parent);

    // Repaints in `style`.
    void SetStyle(ViewStyle style);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Game& game_;
    ViewStyle style_ = ViewStyle::kWireFrame;
};

}  // namespace zem
