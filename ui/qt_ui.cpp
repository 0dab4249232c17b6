#include "ui/qt_ui.h"

#include <QInputDialog>
#include <QMessageBox>

#include "ui/qt_text.h"
#include "ui/selection_box.h"

namespace zem {

void QtUi::Notice(std::string_view title, std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(text), QMessageBox::Ok);
    box.exec();
}

bool QtUi::Confirm(std::string_view title, std::string_view text) {
    QMessageBox box(QMessageBox::Question, ToQString(title), ToQString(text),
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

std::string QtUi::Input(std::string_view title, std::string_view text, std::string_view initial) {
    QInputDialog dialog;
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(ToQString(title));
    dialog.setLabelText(ToQString(text));
    dialog.setTextValue(ToQString(initial));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue().toStdString();
}

}  // namespace zem

namespace zem {

int QtUi::Select(const SelectionRequest& request) {
    return RunSelectionBox(nullptr, request);
}

}  // namespace zem
