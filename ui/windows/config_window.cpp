/*
 * The settings dialog edits a copy of the choices, taken from the game and the store when it is
 * built; every control reads and writes that copy, and the game and the store are touched only by
 * accept, which copies the check boxes in and hands the whole copy to ApplySettingsChoices. The
 * three parts build their controls from the copy and wire them to the Show and Pick methods, which
 * index the music files by scene number and the picture files by monster row. Files are picked
 * with the function given, by default PickFile with the game's music. While the dialog is open a
 * timer calls the music's loop check every second.
 */
#include "ui/windows/config_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/qt_text.h"
#include "ui/widgets/list_ex.h"

namespace zem {
namespace {

constexpr int kMusicLoopCheckMs = 1000;
constexpr QSize kWindowSize(600, 560);
// Rows of the monster list in view at the window's first size.
constexpr int kMonsterRows = 8;

// The scenes as the window names them, for scenes 1..19 in order.
const char* const kSceneNames[] = {
    "タイトル", "城下町",     "町外れ", "商店",     "酒場",         "寺院",  "宿屋",
    "星占所",   "訓練場",     "迷宮1",  "迷宮2",    "戦闘1",        "戦闘2", "ボス1",
    "ボス2",    "勝利＆宝箱", "全滅",   "キャンプ", "エンカウント",
};
// Adding a scene to the stored range without naming it here stops the build.
static_assert(std::size(kSceneNames) == kLastStoredScene - kFirstStoredScene + 1);

QLabel* LabelFor(const char* text, QWidget* buddy) {
    auto* label = new QLabel(text);
    // The buddy takes the focus when the label's &-marked key is pressed.
    label->setBuddy(buddy);
    return label;
}

}  // namespace

void ShowConfigWindow(QWidget* owner, Game& game, SettingsStore& settings, FilePicker pick) {
    ConfigWindow window(owner, game, settings, std::move(pick));
    window.exec();
}

void ShowConfigWindow(QWidget* owner, Game& game, SettingsStore& settings) {
    // The lambda holds `game` by reference, which lasts as long as the modal window inside this
    // call.
    ShowConfigWindow(owner, game, settings,
                     [&game](QWidget* window, PickedFile kind, const std::string& current) {
                         return PickFile(window, game.music, kind, current);
                     });
}

ConfigWindow::ConfigWindow(QWidget* owner, Game& game, SettingsStore& settings, FilePicker pick)
    : QDialog(owner),
      game_(game),
      settings_(settings),
      pick_(std::move(pick)),
      choices_(CurrentSettingsChoices(game, settings)),
      cboBGM_(new QComboBox),
      txtFile_(new QLineEdit),
      cmdBGMFile_(new QPushButton("参照(&B)")),
      chkDraw_(new QCheckBox("面画にする(&W)")),
      chkFindMessage_(
          new QCheckBox("「何かを探す」コマンドで「なにもみつからなかった」を表示する(&S)")),
      chkBattleHelp_(new QCheckBox("戦闘中のヘルプウィンドを表示する(&H)")),
      lst_(new ListEx),
      txtName_(new QLineEdit),
      cmdFile_(new QPushButton("参照(&R)")),
      tmrMusic_(new QTimer(this)) {
    setObjectName("frmConfig");
    setWindowTitle("設定");

    auto* cmdOK = new QPushButton("OK");
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    auto* cmdCancel = new QPushButton("キャンセル");
    cmdCancel->setObjectName("cmdCancel");
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    // The parts read choices_, which the initializer list has already filled before the body runs.
    layout->addWidget(MusicPart());
    layout->addWidget(OptionsPart());
    // The stretch gives any extra height to the monster list.
    layout->addWidget(PicturePart(), 1);
    layout->addLayout(buttons);
    resize(kWindowSize);

    tmrMusic_->setObjectName("tmrMusic");
    // The timer is a child of the dialog, so its checks end with it.
    connect(tmrMusic_, &QTimer::timeout, this, [this] { game_.music.CheckLoop(); });
    tmrMusic_->start(kMusicLoopCheckMs);
    cboBGM_->setFocus();
}

QWidget* ConfigWindow::MusicPart() {
    cboBGM_->setObjectName("cboBGM");
    for (int scene = kFirstStoredScene; scene <= kLastStoredScene; ++scene)
        cboBGM_->addItem(kSceneNames[scene - kFirstStoredScene], scene);
    // Only the browse button sets a scene's piece; the field shows it.
    txtFile_->setObjectName("txtFile");
    txtFile_->setReadOnly(true);
    cmdBGMFile_->setObjectName("cmdBGMFile");
    connect(cboBGM_, &QComboBox::currentIndexChanged, this, &ConfigWindow::ShowSceneFile);
    connect(cmdBGMFile_, &QPushButton::clicked, this, &ConfigWindow::PickSceneFile);
    // The first scene's file is shown once here, before any index change signals.
    ShowSceneFile();

    auto* part = new QWidget;
    auto* grid = new QGridLayout(part);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(LabelFor("ＢＧＭの選択(&B)", cboBGM_), 0, 0);
    grid->addWidget(cboBGM_, 0, 1, Qt::AlignLeft);
    grid->addWidget(LabelFor("ファイル名(&F)", txtFile_), 1, 0);
    grid->addWidget(txtFile_, 1, 1);
    grid->addWidget(cmdBGMFile_, 1, 2);
    grid->setColumnStretch(1, 1);
    return part;
}

QWidget* ConfigWindow::OptionsPart() {
    chkDraw_->setObjectName("chkDraw");
    chkFindMessage_->setObjectName("chkFindMessage");
    chkBattleHelp_->setObjectName("chkBattleHelp");
    chkDraw_->setChecked(choices_.options.solidMazeView);
    chkFindMessage_->setChecked(choices_.options.findNothingMessage);
    chkBattleHelp_->setChecked(choices_.options.battleHelpWindow);

    auto* part = new QWidget;
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(chkDraw_);
    column->addWidget(chkFindMessage_);
    column->addWidget(chkBattleHelp_);
    return part;
}

QWidget* ConfigWindow::PicturePart() {
    lst_->setObjectName("lst");
    lst_->SetAccessKeyOn(false);
    // Redraw stays off while the names are added, so the list is drawn once with all of them.
    lst_->SetRedraw(false);
    lst_->AddItems(choices_.monsterNames);
    lst_->SetRedraw(true);
    lst_->setFocusPolicy(Qt::StrongFocus);
    lst_->setMinimumHeight(static_cast<int>(lst_->RowPitch() * kMonsterRows));
    txtName_->setObjectName("txtName");
    cmdFile_->setObjectName("cmdFile");
    connect(lst_, &ListEx::ListIndexChanged, this, &ConfigWindow::ShowPictureFile);
    // textEdited comes only from typing, not from setText in ShowPictureFile, so showing a file
    // never writes it back; the typed name goes into the entry of pictureFiles at the highlighted
    // monster's row.
    connect(txtName_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (const int line = lst_->ListIndex(); line >= 0)
            choices_.pictureFiles[static_cast<std::size_t>(line)] = text.toStdString();
    });
    connect(cmdFile_, &QPushButton::clicked, this, &ConfigWindow::PickPictureFile);
    // Setting the index is skipped for an empty list, where there is no row 0.
    if (lst_->ListCount() > 0)
        lst_->SetListIndex(0);
    // Called directly so the fields match the starting selection even when no index change signal
    // came.
    ShowPictureFile();

    auto* part = new QWidget;
    auto* grid = new QGridLayout(part);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(LabelFor("画像(&P)", lst_), 0, 0);
    grid->addWidget(new QLabel("ここだけマウスオペレーションですまん(^^;"), 0, 1, 1, 2);
    grid->addWidget(lst_, 1, 0, 1, 3);
    grid->addWidget(LabelFor("ファイル名(&M)", txtName_), 2, 0);
    grid->addWidget(txtName_, 2, 1);
    grid->addWidget(cmdFile_, 2, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    return part;
}

void ConfigWindow::ShowSceneFile() {
    const int scene = cboBGM_->currentData().toInt();
    // The current item's data is the scene number, the index into musicFiles.
    txtFile_->setText(ToQString(choices_.musicFiles[static_cast<std::size_t>(scene)]));
}

void ConfigWindow::ShowPictureFile() {
    const int line = lst_->ListIndex();
    // With no monster chosen there is no picture to set.
    txtName_->setEnabled(line >= 0);
    cmdFile_->setEnabled(line >= 0);
    // With no monster chosen the field is emptied as well as disabled.
    txtName_->setText(line >= 0 ? ToQString(choices_.pictureFiles[static_cast<std::size_t>(line)])
                                : QString());
}

void ConfigWindow::PickSceneFile() {
    const int scene = cboBGM_->currentData().toInt();
    std::string& file = choices_.musicFiles[static_cast<std::size_t>(scene)];
    const std::string picked = pick_(this, PickedFile::kMusic, file);
    // An empty result is a cancel; the scene keeps its file.
    if (picked.empty())
        return;
    file = picked;
    ShowSceneFile();
}

void ConfigWindow::PickPictureFile() {
    const int line = lst_->ListIndex();
    if (line < 0)
        return;
    std::string& file = choices_.pictureFiles[static_cast<std::size_t>(line)];
    const std::string picked = pick_(this, PickedFile::kPicture, file);
    // As above, a cancel keeps the monster's file.
    if (picked.empty())
        return;
    file = picked;
    ShowPictureFile();
}

void ConfigWindow::accept() {
    // The check boxes reach the copy only here, so Cancel leaves their changes unapplied.
    choices_.options.solidMazeView = chkDraw_->isChecked();
    choices_.options.findNothingMessage = chkFindMessage_->isChecked();
    choices_.options.battleHelpWindow = chkBattleHelp_->isChecked();
    // ApplySettingsChoices returns what went wrong, or "" when all went well; the dialog closes
    // either way.
    if (const std::string problems = ApplySettingsChoices(game_, settings_, choices_);
        !problems.empty()) {
        game_.ui.Notice("設定", "設定を保存できませんでした\n" + problems);
    }
    QDialog::accept();
}

}  // namespace zem
