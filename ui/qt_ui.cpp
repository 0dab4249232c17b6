/*
 * Puts the rules' questions before the player: notices, confirmations and inputs share one modal
 * MessageDialog through ShowMessage, while Select and ChooseSkills open their own windows over the
 * ordinary owner.
 */
#include "ui/qt_ui.h"

#include <stdexcept>

#include "ui/qt_text.h"
#include "ui/widgets/selection_box.h"
#include "ui/windows/skill_window.h"

namespace zem {
namespace {

// A destroyed window reads as null through QPointer and counts as not showing.
bool Showing(const QPointer<QWidget>& window) {
    return window != nullptr && window->isVisible();
}

}  // namespace

QWidget* OrdinaryOwner(const DialogOwners& owners) {
    if (Showing(owners.status))
        return owners.status;
    if (Showing(owners.main))
        return owners.main;
    return nullptr;
}

QtUi::Answer QtUi::ShowMessage(const Message& message) {
    if (game_ == nullptr)
        throw std::logic_error("QtUi asked the player something before it was attached to a game");
    // In battle the dialog takes the battle copy and stands over the main window even when the
    // status window shows; with no battleShown test it is never battle.
    const bool battle = owners_.battleShown && owners_.battleShown();
    MessageDialog dialog(*game_, message, battle ? MessageCopy::kBattle : MessageCopy::kOrdinary,
                         battle ? owners_.main.data() : OrdinaryOwner(owners_));
    QObject::connect(&dialog, &MessageDialog::SavedByPlayer,
                     [this] { observer_->SavedByPlayer(); });
    // exec blocks until the dialog closes; anything but Accepted counts as no.
    const bool yes = dialog.exec() == QDialog::Accepted;
    return {yes, dialog.Text()};
}

void QtUi::Notice(std::string_view title, std::string_view text) {
    ShowMessage({MessageKind::kNotice, ToQString(title), ToQString(text), {}});
}

bool QtUi::Confirm(std::string_view title, std::string_view text) {
    return ShowMessage({MessageKind::kConfirm, ToQString(title), ToQString(text), {}}).yes;
}

std::string QtUi::Input(std::string_view title, std::string_view text, std::string_view initial,
                        int maxLength) {
    return ShowMessage({MessageKind::kInput, ToQString(title), ToQString(text), ToQString(initial),
                        maxLength})
        .text.toStdString();
}

int QtUi::Select(const SelectionRequest& request) {
    return RunSelectionBox(OrdinaryOwner(owners_), request);
}

void QtUi::ChooseSkills(Character& character) {
    zem::ChooseSkills(OrdinaryOwner(owners_), *game_, character);
}

}  // namespace zem
