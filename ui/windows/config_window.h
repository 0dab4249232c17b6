#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "config/settings_store.h"
#include "game/game.h"
#include "game/settings_choices.h"
#include "ui/windows/file_picker.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;

namespace zem {

class ListEx;

// Asks the player for a file of a kind, starting from the current one; "" when cancelled.
using FilePicker =
    std::function<std::string(QWidget* owner, PickedFile kind, const std::string& current)>;

// frmConfig: the music of every scene, the display options and the pictures of the monsters met so
// far, modal over `owner`. OK puts the choices into effect and stores them; Cancel, Escape or
// closing the window changes nothing. Files are picked with `pick`.
void ShowConfigWindow(QWidget* owner, Game& game, SettingsStore& settings, FilePicker pick);
// The same, picking files in frmFileOpen.
void ShowConfigWindow(QWidget* owner, Game& game, SettingsStore& settings);

class ConfigWindow final : public QDialog {
    Q_OBJECT

  public:
    ConfigWindow(QWidget* owner, Game& game, SettingsStore& settings, FilePicker pick);

    // OK: the choices take effect and are stored (ApplySettingsChoices). A store that fails is
    // told to the player; the choices stay in effect for this run.
    void accept() override;

  private:
    QWidget* MusicPart();
    QWidget* OptionsPart();
    QWidget* PicturePart();
    void ShowSceneFile();
    void ShowPictureFile();
    void PickSceneFile();
    void PickPictureFile();

    Game& game_;
    SettingsStore& settings_;
    FilePicker pick_;
    // The working copies, put into effect only by OK.
    SettingsChoices choices_;

    QComboBox* cboBGM_;
    QLineEdit* txtFile_;
    QPushButton* cmdBGMFile_;
    QCheckBox* chkDraw_;
    QCheckBox* chkFindMessage_;
    QCheckBox* chkBattleHelp_;
    ListEx* lst_;
    QLineEdit* txtName_;
    QPushButton* cmdFile_;
    QTimer* tmrMusic_;
};

}  // namespace zem
