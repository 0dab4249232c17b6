#include "ui/maze/maze_picture.h"

#include <QPainter>

#include "ui/widgets/qt_canvas.h"

namespace zem {

void PaintMazePicture(QPainter& painter, QSize size, const Game& game, ViewStyle style) {
    // Unsmoothed, so that the fills and one-pixel outlines land on whole pixels and stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(size.width() / kMazePictureUnits, size.height() / kMazePictureUnits);
    QtCanvas canvas(painter);
    DrawMazeView(game, canvas, style);
}

MazePicture::MazePicture(const Game& game, QWidget* parent) : QWidget(parent), game_(game) {
    setObjectName("picMaze");
    // The picture covers every pixel, so nothing need be cleared beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MazePicture::SetStyle(ViewStyle style) {
    style_ = style;
    update();
}

void MazePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintMazePicture(painter, size(), game_, style_);
}

}  // namespace zem
