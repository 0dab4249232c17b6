#pragma once

#include <QRect>
#include <QWidget>
#include <vector>

#include "game/roster_rules.h"

namespace zem {

// picPreview: the highlighted character's values drawn at their fixed spots. The spots were laid
// out for a small face, so the panel takes the largest font, from its own down, at which no two
// texts run into each other.
class RosterPreviewPanel final : public QWidget {
    Q_OBJECT

  public:
    explicit RosterPreviewPanel(QWidget* parent);

    void Show(std::vector<PlacedText> texts);
    const std::vector<PlacedText>& Texts() const { return texts_; }
    // Where each text stands with the panel's font, in the order of Texts().
    std::vector<QRect> TextBoxes() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool NoTextsOverlap() const;

    QFont baseFont_;
    std::vector<PlacedText> texts_;
};

}  // namespace zem
