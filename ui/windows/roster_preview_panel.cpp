/*
 * Holds a list of texts at fixed positions and paints them, picking the font through
 * ShrinkFontToFit with a test that no two text boxes intersect. Show stores the texts, sizes the
 * font, then reveals and repaints the panel. TextBoxes and paintEvent both treat each text's y as
 * the top of its line, so the boxes tested for overlap are the ones drawn.
 */
#include "ui/windows/roster_preview_panel.h"

#include <QPainter>

#include "ui/qt_text.h"
#include "ui/widgets/font_fit.h"

namespace zem {

// The font held at construction is kept apart, so each Show starts sizing from it rather than from
// the last font chosen.
RosterPreviewPanel::RosterPreviewPanel(QWidget* parent) : QWidget(parent), baseFont_(font()) {
    setObjectName("picPreview");
}

void RosterPreviewPanel::Show(std::vector<PlacedText> texts) {
    texts_ = std::move(texts);
    ShrinkFontToFit(*this, baseFont_, [this] { return NoTextsOverlap(); });
    setVisible(true);
    update();
}

std::vector<QRect> RosterPreviewPanel::TextBoxes() const {
    // Reads the panel's current font, so each call measures with whatever font is set at that
    // moment.
    const QFontMetrics metrics = fontMetrics();
    std::vector<QRect> boxes;
    for (const PlacedText& text : texts_) {
        boxes.emplace_back(text.x, text.y, metrics.horizontalAdvance(ToQString(text.text)),
                           metrics.height());
    }
    return boxes;
}

bool RosterPreviewPanel::NoTextsOverlap() const {
    const std::vector<QRect> boxes = TextBoxes();
    // Each pair is tested once; with zero or one text the loops never run and the answer is true.
    for (std::size_t first = 0; first < boxes.size(); ++first) {
        for (std::size_t second = first + 1; second < boxes.size(); ++second) {
            if (boxes[first].intersects(boxes[second]))
                return false;
        }
    }
    return true;
}

void RosterPreviewPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().text().color());
    const int ascent = painter.fontMetrics().ascent();
    for (const PlacedText& text : texts_)
        painter.drawText(text.x, text.y + ascent, ToQString(text.text));
    // The frame stands 5 pixels inside the right and bottom edges.
    painter.drawRect(0, 0, width() - 6, height() - 6);
}

}  // namespace zem
