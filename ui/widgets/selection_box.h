#pragma once

#include <QDialog>
#include <vector>

#include "game/ui.h"

class QLabel;
class QListWidget;

namespace zem {

class ListEx;

// frmSelectBox: the prompt lblMsg over the list lst, and in the wide box the frame Frame1 that
// previews the highlighted line's belongings (lblmsgItem over lstItem). Enter or a left press on a
// line answers that line's value; Escape or Backspace answers -1.
class SelectionBox final : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kNarrowWidth = 261;  // 3915 twips
    static constexpr int kWideWidth = 545;    // 8175 twips

    SelectionBox(QWidget* owner, const SelectionRequest& request);

    // -1 until a line is chosen.
    int Answer() const { return answer_; }

  public slots:
    // Backing out, however it comes: the keys, the window's close button.
    void reject() override;

  private:
    QWidget* BuildPreviewFrame();
    void AnswerWith(int row);
    void ShowPreview(int row);

    std::vector<BelongingsPreview> previews_;
    QLabel* lblMsg_;
    ListEx* lst_;
    QLabel* lblmsgItem_ = nullptr;
    QListWidget* lstItem_ = nullptr;
    int answer_ = -1;
};

// Shows `request` in a SelectionBox modal over `owner` and returns the chosen line's value, or -1.
// A request without lines answers -1 and shows nothing.
int RunSelectionBox(QWidget* owner, const SelectionRequest& request);

}  // namespace zem
