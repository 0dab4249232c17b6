/*
 * Shows the picture file that MonsterPictureFile finds for a monster name, placed inside the
 * parent by PlaceMonsterPicture and drawn smoothly stretched over the widget. Show returns "" both
 * when the name has no picture and when the picture is shown. A file that cannot be read yields a
 * message and leaves the widget hidden. Place can be called again with a new scale to resize the
 * picture within the parent.
 */
#include "ui/widgets/monster_picture.h"

#include <QImageReader>
#include <QPainter>

#include "config/monster_picture.h"

namespace zem {

MonsterPicture::MonsterPicture(QWidget* parent, const SettingsStore& settings,
                               std::filesystem::path programFolder)
    : QWidget(parent), settings_(settings), programFolder_(std::move(programFolder)) {
    setObjectName("picMonster");
    hide();
}

std::string MonsterPicture::Show(std::string_view name, double scale) {
    // Clearing first means every early return leaves the widget hidden with no image.
    Clear();
    const std::optional<std::filesystem::path> file =
        MonsterPictureFile(settings_, name, programFolder_);
    if (!file)
        return "";
    QImageReader reader(QString::fromStdString(file->string()));
    image_ = reader.read();
    if (image_.isNull()) {
        return "cannot show the picture " + file->string() + ": " +
               reader.errorString().toStdString();
    }
    Place(scale);
    show();
    return "";
}

void MonsterPicture::Clear() {
    image_ = QImage();
    hide();
}

void MonsterPicture::Place(double scale) {
    // Without an image or a parent, the geometry is left as it was.
    if (image_.isNull() || parentWidget() == nullptr)
        return;
    const PictureBox box = PlaceMonsterPicture(image_.width(), image_.height(), scale,
                                               parentWidget()->width(), parentWidget()->height());
    setGeometry(box.x, box.y, box.width, box.height);
}

void MonsterPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image_);
}

}  // namespace zem
