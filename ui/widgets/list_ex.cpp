/*
 * Wraps a ListExItems and a ListExLook in a focusable Qt widget and hands painting, layout and key
 * movement to free functions that see only plain values. Each paint, measurement or hit test first
 * builds a resolved look, with the palette-following colours, the fonts and the picture filled in,
 * and from it and the current height a fresh layout. Each change of selection passes through
 * ChangeSelection or ReportSelectionMove, which compare the index before and after, so
 * ListIndexChanged fires only on a real move. Key and mouse handlers forward events to the owner
 * as signals in a fixed order around that change.
 */
#include "ui/widgets/list_ex.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/widgets/list_ex_keys.h"
#include "ui/widgets/list_ex_painter.h"
#include "ui/widgets/qt_canvas.h"

namespace zem {
namespace {

constexpr Rgb kWhite = 0xFFFFFF;

// A value past 0xFFFFFF, such as 0x1000000, becomes 0xFFFFFF.
Rgb ClampColour(Rgb colour) {
    return std::min(colour, kWhite);
}

FontSpec ToFontSpec(const QFont& font) {
    // Qt reports a pixel-sized font's point size as -1, so its pixel size is turned back into
    // points.
    const double points =
        font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() / PointsToPixels(1);
    return FontSpec{font.family().toStdString(), points, font.bold()};
}

std::optional<ListMove> MoveFor(int key) {
    switch (key) {
        case Qt::Key_Up:
            return ListMove::kUp;
        case Qt::Key_Down:
            return ListMove::kDown;
        case Qt::Key_PageUp:
            return ListMove::kPageUp;
        case Qt::Key_PageDown:
            return ListMove::kPageDown;
        case Qt::Key_Home:
            return ListMove::kHome;
        case Qt::Key_End:
            return ListMove::kEnd;
        default:
            return std::nullopt;
    }
}

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Qt's codes below its special keys are the characters the keys stand for, letters in upper case.
std::optional<char32_t> KeyCharacter(int key) {
    // Key_Escape opens Qt's range of special keys, and codes of zero or below stand for no key.
    if (key <= 0 || key >= Qt::Key_Escape)
        return std::nullopt;
    return static_cast<char32_t>(key);
}

// The character a key types. Keys delivered without text still type their control character.
std::optional<int> KeyAscii(const QKeyEvent& event) {
    // Only the first UTF-16 unit of the text is reported.
    if (!event.text().isEmpty())
        return event.text().at(0).unicode();
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Backspace:
            return 8;
        default:
            return std::nullopt;
    }
}

}  // namespace

ListEx::ListEx(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void ListEx::AddItem(std::string_view text) {
    items_.Add(text);
    update();
}

void ListEx::AddItems(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        items_.Add(text);
    update();
}

void ListEx::RemoveItem(int index) {
    // Removing the selected last row clears the selection, so the index before is kept to report
    // that.
    const int before = items_.Selected();
    items_.Remove(index);
    ReportSelectionMove(before);
    update();
}

void ListEx::Clear() {
    const int before = items_.Selected();
    items_.Clear();
    ReportSelectionMove(before);
    update();
}

void ListEx::SetList(int index, std::string_view text) {
    items_.SetText(index, text);
    update();
}

void ListEx::SetListIndex(int index) {
    ChangeSelection(index);
    update();
}

void ListEx::SetGradationColor(Rgb colour) {
    // Unlike the first five colours, these live in look_ and never follow the palette.
    Assign(look_.gradationColor, ClampColour(colour));
}

void ListEx::SetShadowColor(Rgb colour) {
    Assign(look_.shadowColor, ClampColour(colour));
}

void ListEx::SetSelectionFont(const QFont& selectionFont) {
    selectionFont_ = selectionFont;
    update();
}

void ListEx::SetSelectStyle(int style) {
    // Out-of-range styles are pinned to the nearest valid one, so 5 becomes 3 and -1 becomes 0.
    Assign(look_.selectStyle, std::clamp(style, 0, 3));
}

void ListEx::SetBorderStyle(int style) {
    Assign(look_.borderStyle, std::clamp(style, 0, 1));
}

void ListEx::SetBorderWidth(int width) {
    Assign(look_.borderWidth, std::max(width, 0));
}

void ListEx::SetListBorderWidth(int width) {
    Assign(look_.listBorderWidth, std::max(width, 0));
}

void ListEx::SetListHeight(double height) {
    // NaN, infinities and negatives all become 0, so the layout's row pitch stays finite.
    Assign(look_.listHeight, std::isfinite(height) ? std::max(height, 0.0) : 0.0);
}

void ListEx::SetAlignment(int alignment) {
    Assign(look_.alignment, std::clamp(alignment, 0, 2));
}

void ListEx::SetGradationPoint(int percent) {
    Assign(look_.gradationPoint, std::clamp(percent, 0, 100));
}

void ListEx::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void ListEx::SetCaption(std::string_view caption) {
    look_.caption = caption;
    update();
}

void ListEx::Paint(Canvas& canvas) const {
    if (!redraw_)
        return;
    PaintListEx(
        canvas, ResolvedLook(), items_,
        ListExSurface{static_cast<double>(width()), static_cast<double>(height()), focused_});
}

double ListEx::RowTextRoom() const {
    // Measured as painting measures, on a painter of its own.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    // A 1×1 image suffices since nothing is drawn, only text measured.
    QPainter painter(&scratch);
    const QtCanvas canvas(painter);
    return zem::RowTextRoom(canvas, ResolvedLook(), width());
}

void ListEx::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QtCanvas canvas(painter, {picture_});
    Paint(canvas);
}

void ListEx::keyPressEvent(QKeyEvent* event) {
    // Accepted before anything else, so no key, handled or not, passes on to the parent widget.
    event->accept();
    const int key = event->key();
    // KeyDown comes first for every key, then Enter or Click, and KeyPress last.
    emit KeyDown(key, event->modifiers());
    if (IsEnter(key)) {
        emit Enter();
        if (enterOn_)
            emit Click();
    } else {
        // Any key but Enter raises Click, even one that moves nothing, after the selection has
        // moved; Enter comes before it only when an access key found a row and AccessKeyEnter is
        // set.
        const bool accessKeyFound = MoveForKey(key);
        update();
        if (accessKeyFound && accessKeyEnter_)
            emit Enter();
        emit Click();
    }
    if (const std::optional<int> ascii = KeyAscii(*event))
        emit KeyPress(*ascii);
}

void ListEx::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    emit KeyUp(event->key(), event->modifiers());
}

void ListEx::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // Presses over the caption or below the rows change nothing but are still reported.
    const int row = IndexAt(at.y());
    if (row >= 0) {
        ChangeSelection(row);
        update();
    }
    emit MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void ListEx::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove(event->buttons(), event->modifiers(), event->position().x(),
                   event->position().y());
}

void ListEx::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    emit MouseUp(event->button(), event->modifiers(), at.x(), at.y());
    // A press dragged off the widget and released outside it raises no Click.
    if (rect().contains(at.toPoint()))
        emit Click();
}

// The second press of a double click only reports the double click.
void ListEx::mouseDoubleClickEvent(QMouseEvent*) {
    emit DblClick();
}

void ListEx::focusInEvent(QFocusEvent* event) {
    focused_ = true;
    QWidget::focusInEvent(event);
    update();
}

void ListEx::focusOutEvent(QFocusEvent* event) {
    focused_ = false;
    QWidget::focusOutEvent(event);
    update();
}

Rgb ListEx::Resolved(const PaletteColour& colour) const {
    if (colour.chosen)
        return *colour.chosen;
    // rgb() carries alpha in its top byte; the mask leaves 0xRRGGBB.
    return static_cast<Rgb>(palette().color(colour.role).rgb()) & kWhite;
}

void ListEx::Choose(PaletteColour& colour, Rgb value) {
    // Once chosen, the colour stops following palette changes.
    colour.chosen = ClampColour(value);
    update();
}

ListExLook ListEx::ResolvedLook() const {
    ListExLook look = look_;
    look.backColor = BackColor();
    look.foreColor = ForeColor();
    look.selectBackColor = SelectBackColor();
    look.selectForeColor = SelectForeColor();
    look.selectBorderColor = SelectBorderColor();
    look.font = ToFontSpec(font());
    look.selectionFont = ToFontSpec(SelectionFont());
    if (!picture_.isNull())
        look.picture = CanvasImage{kPictureHandle, static_cast<double>(picture_.width()),
                                   static_cast<double>(picture_.height())};
    return look;
}

ListExLayout ListEx::CurrentLayout() const {
    // Rebuilt from the current height, count and selection on each call, so the first visible row
    // follows the selection.
    return ListExLayout(ResolvedLook(), height(), items_.Count(), items_.Selected());
}

void ListEx::ChangeSelection(int index) {
    const int before = items_.Selected();
    items_.Select(index);
    ReportSelectionMove(before);
}

void ListEx::ReportSelectionMove(int before) {
    if (items_.Selected() != before)
        emit ListIndexChanged(items_.Selected());
}

bool ListEx::MoveForKey(int key) {
    if (const std::optional<ListMove> move = MoveFor(key)) {
        // Page keys step one row less than the rows shown, at least one: with 5 rows shown in a
        // long list, PageDown from row 2 goes to row 6.
        ChangeSelection(MoveSelection(*move, ListCursor{items_.Selected(), items_.Count(),
                                                        CurrentLayout().PageStep(), cursorLoop_}));
        // Arrow, page, Home and End keys never count as access keys, so they never raise Enter.
        return false;
    }
    const std::optional<char32_t> character = KeyCharacter(key);
    // Letter keys arrive as upper-case codes, so A, with or without Shift, finds the first row
    // starting with "A".
    if (!accessKeyOn_ || !character)
        return false;
    const int row = FindAccessRow(items_.Texts(), *character);
    if (row < 0)
        return false;
    ChangeSelection(row);
    return true;
}

}  // namespace zem
