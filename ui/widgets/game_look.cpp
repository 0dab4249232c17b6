/*
 * Sets one application-wide palette and font, which every widget without its own then takes: a
 * dark ground and panels, light text on both, a highlight with white text, and an 11-point
 * IPAGothic face with a sans serif hint for when that family is missing.
 */
#include "ui/widgets/game_look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

namespace zem {

void ApplyGameLook(QApplication& application) {
    QPalette palette;
    const QColor ground(0x10, 0x10, 0x18);
    const QColor panel(0x00, 0x00, 0x20);
    const QColor text(0xE8, 0xE8, 0xE8);
    palette.setColor(QPalette::Window, ground);
    palette.setColor(QPalette::Base, panel);
    palette.setColor(QPalette::AlternateBase, ground);
    palette.setColor(QPalette::Button, panel);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x50, 0xA0));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    application.setPalette(palette);

    QFont font("IPAGothic");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(11);
    // Glyphs keep their outline shapes instead of snapping to the pixel grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    application.setFont(font);
}

}  // namespace zem
