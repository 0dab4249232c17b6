#pragma once

#include <QWidget>
#include <string>
#include <string_view>

#include "config/settings_store.h"

namespace zem {

class MonsterPicture;

// The first listed group's monster: the picture the settings give it, or else its name on a
// framed plate drawn through the canvas. Blank when no monster is shown.
class MonsterPortrait final : public QWidget {
  public:
    MonsterPortrait(QWidget* parent, const SettingsStore& settings);

    // Returns "" or why the monster's picture could not be shown (its name plate shows then).
    std::string Show(std::string_view name);
    void Clear();
    const std::string& Name() const { return name_; }
    // Whether the picture, not the name plate, shows.
    bool ShowsPicture() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    double PictureScale() const;

    MonsterPicture* picMonster_;
    std::string name_;
};

}  // namespace zem
