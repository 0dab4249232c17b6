/*
 * Shows the title during start-up and hands over to the main window. stage_ starts at kLoading.
 * FinishLoading stores the main window and moves to kWaiting. A key or click then moves to
 * kEntered, shows the main window, starts the town music and closes the title. closeEvent reads
 * stage_: it refuses to close while loading, and while waiting it closes the main window too.
 * Input before FinishLoading or after entering does nothing.
 */
#include "ui/title_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/version_text.h"
#include "ui/widgets/game_look.h"

namespace zem {
namespace {

const char* const kLoadingCaption = "Loading...";
const char* const kStartCaption = "何かキーを押すと始まります";

}  // namespace

TitleWindow::TitleWindow(Game& game, PlayObserver& observer)
    : game_(game), observer_(observer), lbl_(new QLabel(kLoadingCaption, this)) {
    setObjectName("frmTitle");
    setWindowTitle("ZEM");

    auto* banner = new QLabel("vuro", this);
    QFont bannerFont(kMinchoFamily);
    bannerFont.setPointSize(40);
    banner->setFont(bannerFont);
    banner->setAlignment(Qt::AlignCenter);

    // Label1 sits in the bottom-right corner, below the second stretch.
    auto* version = new QLabel("Ver." + VersionNumberText(kProgramVersion), this);
    version->setObjectName("Label1");
    version->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    lbl_->setObjectName("lbl");
    lbl_->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(banner);
    layout->addWidget(lbl_);
    layout->addStretch();
    layout->addWidget(version);
    resize(400, 300);
}

void TitleWindow::FinishLoading(QWidget& mainWindow) {
    mainWindow_ = &mainWindow;
    lbl_->setText(QString::fromUtf8(kStartCaption));
    stage_ = Stage::kWaiting;
}

// Any key or mouse button enters the town; which one is ignored.
void TitleWindow::keyPressEvent(QKeyEvent*) {
    ShowMainFromTitle();
}

void TitleWindow::mousePressEvent(QMouseEvent*) {
    ShowMainFromTitle();
}

// Spontaneous show events come from the window system, such as restoring a minimised window, so
// only shows made by the program are reported.
void TitleWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        observer_.SceneShown("title");
    QWidget::showEvent(event);
}

void TitleWindow::closeEvent(QCloseEvent* event) {
    switch (stage_) {
        case Stage::kLoading:
            // Nothing to close down yet; the title stays until the game has loaded.
            event->ignore();
            return;
        case Stage::kWaiting:
            // Closing the title without entering the town ends the game, with the usual close
            // steps of the (still hidden) main window, instead of leaving it running unseen.
            stage_ = Stage::kLeaving;
            event->accept();
            // mainWindow_ is a QPointer, so it is null here if the main window has already been
            // destroyed.
            if (mainWindow_)
                mainWindow_->close();
            return;
        case Stage::kEntered:
        case Stage::kLeaving:
            event->accept();
            return;
    }
}

void TitleWindow::ShowMainFromTitle() {
    // Before FinishLoading, or once the town has been entered, key and click do nothing.
    if (stage_ != Stage::kWaiting || !mainWindow_)
        return;
    // Set before close(), so closeEvent takes the kEntered branch and accepts without closing the
    // main window.
    stage_ = Stage::kEntered;
    mainWindow_->show();
    mainWindow_->activateWindow();
    hide();
    game_.music.PlayScene(MusicScene::kSilence);
    game_.music.PlayScene(MusicScene::kTown);
    close();
}

}  // namespace zem
