#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QShowEvent>

#include "game/session.h"
#include "ui/window_placement.h"

namespace zem {
namespace {

const char* const kTownCaption = "vuro";

// Until the town's own menus arrive, its places only say that they are not open yet, and the town
// offers the way out of the game.
const char* const kTownPlaceLines[] = {
    "G)ギ ル タ ブ リ ル の 酒 場", "T)テ ィ ア マ ト の 宿 屋", "M)マ ル ド ゥ ー ク 商 店",
    "A)ア プ ス ー 寺 院 ",         "B)バ ビ ロ ン 星 占 所",
};
const char* const kNotOpenYet = "まだ準備中です";
const char* const kEndGameLine = "E)ゲ ー ム の 終 了 ";

// Where the town menus stand, in logical units: 10 % from the left, 25 % from the top, 70 % wide.
const QRectF kTownMenuArea(22, 55, 154, 110);

// The letter before ")" that chooses a menu line from the keyboard.
QChar AccessKey(const QString& line) {
    return line.size() > 1 && line[1] == ')' ? line[0].toUpper() : QChar();
}

// "ギルタブリルの酒場" for "G)ギ ル タ ブ リ ル の 酒 場": the line without its key and spacing.
QString PlaceName(const QString& line) {
    return line.mid(2).remove(' ');
}

bool IsNormalState(Qt::WindowStates state) {
    return !(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

}  // namespace

MainWindow::MainWindow(Game& game, SettingsStore& settings, PlayObserver& observer)
    : game_(game), settings_(settings), observer_(observer), townMenu_(new QListWidget(this)) {
    setObjectName("frmMain");
    setWindowTitle(kTownCaption);

    townMenu_->setObjectName("lstTown");
    for (const char* line : kTownPlaceLines)
        townMenu_->addItem(line);
    townMenu_->addItem(kEndGameLine);
    townMenu_->setCurrentRow(0);
    townMenu_->installEventFilter(this);
    townMenu_->setFocus();
    connect(townMenu_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { CarryOutTownLine(townMenu_->row(item)); });

    const QRect placement =
        PlacementInPixels(ReadWindowPlacement(settings_, windowTitle().toStdString()),
                          screen()->availableVirtualGeometry());
    move(placement.topLeft());
    resize(placement.size());
}

void MainWindow::CarryOutTownLine(int row) {
    const QListWidgetItem* item = townMenu_->item(row);
    if (item == nullptr)
        return;
    if (item->text() == kEndGameLine)
        close();
    else
        game_.ui.Notice(PlaceName(item->text()).toStdString(), kNotOpenYet);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != townMenu_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        CarryOutTownLine(townMenu_->currentRow());
        return true;
    }
    const QString typed = key->text().toUpper();
    for (int row = 0; row < townMenu_->count() && typed.size() == 1; ++row) {
        if (AccessKey(townMenu_->item(row)->text()) == typed[0]) {
            townMenu_->setCurrentRow(row);
            CarryOutTownLine(row);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Ctrl saves at once, wherever the party is.
    if (event->key() == Qt::Key_Control) {
        if (!event->isAutoRepeat()) {
            SaveGame(game_);
            observer_.SavedByPlayer();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    // Restoring a minimised window shows nothing new.
    if (!event->spontaneous())
        observer_.SceneShown("town");
    QWidget::showEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    townMenu_->setGeometry(Scale().ToPixels(kTownMenuArea));
    QWidget::resizeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (closed_)
        return;
    closed_ = true;
    // A minimised or maximised window keeps the placement the player last chose by hand.
    if (isVisible() && IsNormalState(windowState())) {
        WriteWindowPlacement(settings_, windowTitle().toStdString(),
                             PlacementFromPixels(QRect(pos(), size())));
    }
    ShutDown(game_);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this)
            window->close();
    }
}

}  // namespace zem
