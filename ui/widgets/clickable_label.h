#pragma once

#include <QLabel>

namespace zem {

// A label the player answers by clicking, like the yes and no of the message dialog. An "&" in
// its caption underlines the letter after it, the key that answers the same way.
class ClickableLabel final : public QLabel {
    Q_OBJECT

  public:
    explicit ClickableLabel(const QString& caption, QWidget* parent = nullptr);

  signals:
    void Clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace zem
