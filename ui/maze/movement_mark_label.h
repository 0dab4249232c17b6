#pragma once

#include <QString>
#include <QWidget>

class QTimer;

namespace zem {

// lblMove: the arrow that shows for a moment in the middle of the maze after a step or a turn. A
// font named with a leading "@" is the vertical-writing form of the face, whose glyphs lie on
// their side, so "▼" in it points right and "▲" left.
class MovementMarkLabel final : public QWidget {
  public:
    explicit MovementMarkLabel(QWidget* parent);

    // Shows `caption` in the face `font` and hides it again shortly after (tmrMove).
    void Flash(const QString& caption, const QString& font);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QTimer* tmrMove_;
    QString caption_;
    bool onItsSide_ = false;
};

}  // namespace zem
