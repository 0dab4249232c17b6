/*
 * Shows the request's lines as a modal combo-box dialog under its prompt and returns the chosen
 * line's value.
 */
#include "ui/selection_box.h"

#include <QInputDialog>

#include "ui/qt_text.h"

namespace zem {

int RunSelectionBox(QWidget* owner, const SelectionRequest& request) {
    QStringList lines;
    for (const SelectionLine& line : request.lines)
        lines << ToQString(line.text);
    QInputDialog dialog(owner);
    dialog.setComboBoxItems(lines);
    dialog.setLabelText(ToQString(request.prompt));
    // With no lines the dialog is never shown.
    if (lines.isEmpty() || dialog.exec() != QDialog::Accepted)
        return -1;
    // indexOf finds the first line with the chosen text, so lines with the same text all give the
    // first one's value.
    const int chosen = static_cast<int>(lines.indexOf(dialog.textValue()));
    return chosen < 0 ? -1 : request.lines[static_cast<std::size_t>(chosen)].value;
}

}  // namespace zem
