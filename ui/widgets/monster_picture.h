#pragma once

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <string>
#include <string_view>

#include "config/settings_store.h"

namespace zem {

// picMonster: the picture the player gave a monster (settings section "画像"), standing in its
// parent centred across with its middle at 60 % of the height (PlaceMonsterPicture). A monster
// without a picture, or whose file is not there, shows none.
class MonsterPicture final : public QWidget {
  public:
    // Relative paths in the settings name files in `programFolder`.
    MonsterPicture(QWidget* parent, const SettingsStore& settings,
                   std::filesystem::path programFolder);

    // Shows the picture of the monster called `name`, `scale` times its size (smaller when it
    // would not fit). Returns "" or why a file set for it could not be shown; it is then hidden.
    std::string Show(std::string_view name, double scale);
    // Hides the picture and forgets it.
    void Clear();
    // Places the picture again, as after the parent has changed size.
    void Place(double scale);

    const QImage& Image() const { return image_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const SettingsStore& settings_;
    std::filesystem::path programFolder_;
    QImage image_;
};

}  // namespace zem
