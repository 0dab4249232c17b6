#include "ui/windows/config_window.h"

#include <QDialog>

namespace zem {

void ShowConfigWindow(QWidget* owner) {
    // The settings themselves come with the configuration screen; until then the window only
    // opens and closes, so the edge of town already leads somewhere.
    QDialog window(owner);
    window.setObjectName("frmConfig");
    window.setWindowTitle("設定");
    window.resize(320, 240);
    window.exec();
}

}  // namespace zem
