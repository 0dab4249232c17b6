/*
 * Shows one monster either as its picture or, when the picture does not show, as a name plate
 * painted here. The picture is sized by the window height relative to 480 pixels, both when shown
 * and on every resize. A non-empty name with no visible picture is what makes paintEvent draw the
 * plate.
 */
#include "ui/battle/monster_portrait.h"

#include <QCoreApplication>
#include <QPainter>

#include "ui/battle/name_plate.h"
#include "ui/widgets/monster_picture.h"
#include "ui/widgets/qt_canvas.h"

namespace zem {
namespace {

// Pictures were drawn for a window 480 pixels tall; they grow with the window.
constexpr double kPictureWindowHeight = 480;

}  // namespace

MonsterPortrait::MonsterPortrait(QWidget* parent, const SettingsStore& settings)
    : QWidget(parent),
      picMonster_(new MonsterPicture(this, settings,
                                     QCoreApplication::applicationDirPath().toStdString())) {
    setObjectName("fraMonsterPicture");
    // Clicks pass through the portrait to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

std::string MonsterPortrait::Show(std::string_view name) {
    name_ = name;
    const std::string problem = picMonster_->Show(name, PictureScale());
    // Repaints so the plate appears or vanishes to match whether the picture showed.
    update();
    return problem;
}

void MonsterPortrait::Clear() {
    name_.clear();
    picMonster_->Clear();
    update();
}

bool MonsterPortrait::ShowsPicture() const {
    return picMonster_->isVisible();
}

double MonsterPortrait::PictureScale() const {
    // For example, a window 720 pixels tall gives a scale of 1.5.
    return window()->height() / kPictureWindowHeight;
}

void MonsterPortrait::resizeEvent(QResizeEvent* event) {
    picMonster_->Place(PictureScale());
    QWidget::resizeEvent(event);
}

void MonsterPortrait::paintEvent(QPaintEvent*) {
    if (name_.empty() || ShowsPicture())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QtCanvas canvas(painter);
    const QFont shown = font();
    FontSpec plateFont{shown.family().toStdString(), shown.pointSizeF(), true};
    // A font set in pixels reports no point size, so one is derived: 16 px at 96 dpi gives 16 × 72
    // / 96 = 12 pt.
    if (shown.pointSizeF() <= 0)
        plateFont.pointSize = shown.pixelSize() * 72.0 / logicalDpiY();
    DrawNamePlate(canvas, RectF{0, 0, static_cast<double>(width()), static_cast<double>(height())},
                  name_, plateFont);
}

}  // namespace zem
