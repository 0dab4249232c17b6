#pragma once

#include <QString>
#include <QWidget>

namespace zem {

// A one-line label that shows as much of its text as its width allows, ending in an ellipsis when
// cut short: a long name neither widens its window nor runs into the next column.
class ElidedLabel final : public QWidget {
    Q_OBJECT

  public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void SetText(const QString& text);
    // The whole text.
    const QString& Text() const { return text_; }
    // The text as it shows at the label's width.
    QString ShownText() const;

    // The whole text is wished for, but the label gives way down to an ellipsis.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
};

}  // namespace zem
