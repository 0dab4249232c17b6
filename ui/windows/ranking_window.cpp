#include "ui/windows/ranking_window.h"

#include <QDialog>
#include <QLabel>

#include "ui/qt_text.h"
#include "ui/widgets/list_ex.h"

namespace zem {
namespace {

constexpr QSize kWindowSize(760, 520);
constexpr int kMargin = 10;
constexpr int kCaptionHeight = 28;
constexpr int kEscape = 27;
constexpr int kBackspace = 8;

}  // namespace

void ShowRankingWindow(QWidget* owner, const Records& records, PlayObserver& observer) {
    QDialog window(owner);
    window.setObjectName("fdlgRank");
    window.resize(kWindowSize);
    auto* caption = new QLabel(ToQString(records.caption), &window);
    caption->setObjectName("lblRank");
    caption->setGeometry(kMargin, kMargin, kWindowSize.width() - 2 * kMargin, kCaptionHeight);
    auto* list = new ListEx(&window);
    list->setObjectName("lstRanking");
    list->SetAccessKeyOn(false);
    list->SetEnterOn(false);
    list->setGeometry(kMargin, 2 * kMargin + kCaptionHeight, kWindowSize.width() - 2 * kMargin,
                      kWindowSize.height() - 3 * kMargin - kCaptionHeight);
    // Filled before it is drawn, in one go.
    list->SetRedraw(false);
    list->AddItems(records.lines);
    list->SetRedraw(true);
    QObject::connect(list, &ListEx::Enter, &window, &QDialog::accept);
    QObject::connect(list, &ListEx::MouseDown, &window, &QDialog::accept);
    QObject::connect(list, &ListEx::KeyPress, &window, [&window](int keyAscii) {
        if (keyAscii == kEscape || keyAscii == kBackspace)
            window.accept();
    });
    list->setFocus();
    observer.RecordsShown(records.caption, records.lines);
    window.exec();
}

}  // namespace zem
