/*
 * Runs Qt's own file dialog with Japanese labels and a filter for the kind asked for, starting in
 * the folder of `current` when that is an absolute path to a folder that exists. A timer, a child
 * of the dialog, keeps calling the music's loop check in the dialog's event loop while exec
 * blocks. The first selected path is returned, or "" when the dialog does not end accepted or
 * selects nothing.
 */
#include "ui/windows/file_picker.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <filesystem>

#include "ui/qt_text.h"

namespace zem {
namespace {

constexpr int kMusicLoopCheckMs = 500;

QString NameFilter(PickedFile kind) {
    switch (kind) {
        case PickedFile::kMusic:
            return "MIDI (*.mid)";
        case PickedFile::kPicture:
            return "画像 (*.bmp *.jpg *.gif)";
    }
    // A value outside the two kinds gets an empty filter.
    return {};
}

}  // namespace

std::string PickFile(QWidget* owner, Music& music, PickedFile kind, const std::string& current) {
    QFileDialog picker(owner, "ファイル読み込み");
    picker.setObjectName("frmFileOpen");
    // Qt's own window, so that it wears the game's look and works the same on every desktop.
    picker.setOption(QFileDialog::DontUseNativeDialog);
    picker.setFileMode(QFileDialog::ExistingFile);
    picker.setNameFilter(NameFilter(kind));
    picker.setLabelText(QFileDialog::LookIn, "ファイルを選んでください");
    picker.setLabelText(QFileDialog::FileName, "ファイル名");
    picker.setLabelText(QFileDialog::FileType, "種類");
    picker.setLabelText(QFileDialog::Accept, "OK");
    picker.setLabelText(QFileDialog::Reject, "キャンセル");
    const QFileInfo currentFile(ToQString(current));
    // A relative path or a missing folder leaves the dialog in its own starting folder.
    if (!current.empty() && currentFile.isAbsolute() && currentFile.dir().exists())
        picker.setDirectory(currentFile.dir());

    QTimer musicLoopCheck(&picker);
    musicLoopCheck.setObjectName("tmrMusic");
    QObject::connect(&musicLoopCheck, &QTimer::timeout, [&music] { music.CheckLoop(); });
    // Its timeouts run inside the event loop that exec starts, every 500 ms until the dialog
    // closes.
    musicLoopCheck.start(kMusicLoopCheckMs);

    // ExistingFile mode allows one file, so the first entry is the choice.
    if (picker.exec() != QDialog::Accepted || picker.selectedFiles().isEmpty())
        return "";
    return picker.selectedFiles().first().toStdString();
}

}  // namespace zem
