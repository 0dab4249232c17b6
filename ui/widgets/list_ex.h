#pragma once

#include <QImage>
#include <QPalette>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/canvas.h"
#include "ui/widgets/list_ex_items.h"
#include "ui/widgets/list_ex_layout.h"
#include "ui/widgets/list_ex_look.h"

namespace zem {

// ListEx: the game's own menu list. One selected row, arrow and page keys with optional wrap,
// first-letter access keys, a caption, scroll marks and several highlight styles, all painted
// through a Canvas. Texts are UTF-8. Indexes outside the rows are ignored and read as empty.
//
// Click doubles as "the selection moved": it follows every key but Enter as well as a click.
class ListEx final : public QWidget {
    Q_OBJECT

  public:
    // Paint hands the Picture to the canvas under this handle.
    static constexpr int kPictureHandle = 0;

    explicit ListEx(QWidget* parent = nullptr);

    void AddItem(std::string_view text);
    // As AddItem for each, repainting once.
    void AddItems(const std::vector<std::string>& texts);
    void RemoveItem(int index);
    void Clear();
    const std::string& List(int index) const { return items_.Text(index); }
    void SetList(int index, std::string_view text);
    std::int32_t ItemData(int index) const { return items_.Data(index); }
    void SetItemData(int index, std::int32_t data) { items_.SetData(index, data); }
    int ListIndex() const { return items_.Selected(); }
    // -1 clears the selection.
    void SetListIndex(int index);
    int ListCount() const { return items_.Count(); }
    int NewIndex() const { return items_.Newest(); }
    // The selected row's text, "" with none.
    const std::string& Text() const { return items_.Text(items_.Selected()); }
    void Refresh() { update(); }
    // The row drawn at height `y`, or -1 over the caption or below the rows.
    int IndexAt(double y) const { return CurrentLayout().ItemAt(y); }
    // Row height plus ListHeight, for owners sizing the list to a number of rows.
    double RowPitch() const { return CurrentLayout().Pitch(); }
    // How wide a row's text may be, in the list's font, and still show whole at the list's width.
    double RowTextRoom() const;

    // Colours are 0xRRGGBB; larger values are taken as white. Until the owner chooses one, the
    // first five follow the palette. The font is the widget's own.
    Rgb BackColor() const { return Resolved(backColor_); }
    void SetBackColor(Rgb colour) { Choose(backColor_, colour); }
    Rgb ForeColor() const { return Resolved(foreColor_); }
    void SetForeColor(Rgb colour) { Choose(foreColor_, colour); }
    Rgb SelectBackColor() const { return Resolved(selectBackColor_); }
    void SetSelectBackColor(Rgb colour) { Choose(selectBackColor_, colour); }
    Rgb SelectForeColor() const { return Resolved(selectForeColor_); }
    void SetSelectForeColor(Rgb colour) { Choose(selectForeColor_, colour); }
    Rgb SelectBorderColor() const { return Resolved(selectBorderColor_); }
    void SetSelectBorderColor(Rgb colour) { Choose(selectBorderColor_, colour); }
    Rgb GradationColor() const { return look_.gradationColor; }
    void SetGradationColor(Rgb colour);
    Rgb ShadowColor() const { return look_.shadowColor; }
    void SetShadowColor(Rgb colour);
    QFont SelectionFont() const { return selectionFont_.value_or(font()); }
    void SetSelectionFont(const QFont& selectionFont);

    // 0 box, 1 rounded box, 2 gradation, 3 outline with a shadow.
    int SelectStyle() const { return look_.selectStyle; }
    void SetSelectStyle(int style);
    bool CursorLoop() const { return cursorLoop_; }
    void SetCursorLoop(bool on) { Assign(cursorLoop_, on); }
    bool AccessKeyOn() const { return accessKeyOn_; }
    void SetAccessKeyOn(bool on) { Assign(accessKeyOn_, on); }
    // An access key also confirms the row it selects.
    bool AccessKeyEnter() const { return accessKeyEnter_; }
    void SetAccessKeyEnter(bool on) { Assign(accessKeyEnter_, on); }
    // Enter also raises Click.
    bool EnterOn() const { return enterOn_; }
    void SetEnterOn(bool on) { Assign(enterOn_, on); }
    // 1 frames the list.
    int BorderStyle() const { return look_.borderStyle; }
    void SetBorderStyle(int style);
    int BorderWidth() const { return look_.borderWidth; }
    void SetBorderWidth(int width);
    int ListBorderWidth() const { return look_.listBorderWidth; }
    void SetListBorderWidth(int width);
    double ListHeight() const { return look_.listHeight; }
    void SetListHeight(double height);
    int Indent() const { return look_.indent; }
    void SetIndent(int indent) { Assign(look_.indent, indent); }
    // 0 left, 1 right, 2 centred.
    int Alignment() const { return look_.alignment; }
    void SetAlignment(int alignment);
    int GradationPoint() const { return look_.gradationPoint; }
    void SetGradationPoint(int percent);
    // 0 plain, 6 see-through, 7 Picture, any other see-through with bands.
    int BackStyle() const { return look_.backStyle; }
    void SetBackStyle(int style) { Assign(look_.backStyle, style); }
    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);
    bool Tile() const { return look_.tile; }
    void SetTile(bool on) { Assign(look_.tile, on); }
    bool Stretch() const { return look_.stretch; }
    void SetStretch(bool on) { Assign(look_.stretch, on); }
    // While false nothing is painted.
    bool Redraw() const { return redraw_; }
    void SetRedraw(bool on) { Assign(redraw_, on); }
    const std::string& Caption() const { return look_.caption; }
    void SetCaption(std::string_view caption);

    // Paints the list as it is now; the Picture, if any, under kPictureHandle.
    void Paint(Canvas& canvas) const;

  signals:
    void Enter();
    void Click();
    void DblClick();
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // The character typed (13 Enter, 27 Escape, 8 Backspace), for keys that type one.
    void KeyPress(int keyAscii);
    void KeyUp(int key, Qt::KeyboardModifiers modifiers);
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, double x, double y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
    // Whatever moved it: keys, the mouse, the owner, removal.
    void ListIndexChanged(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // A colour that follows the palette role until the owner chooses one.
    struct PaletteColour {
        QPalette::ColorRole role;
        std::optional<Rgb> chosen;
    };

    template <typename T>
    void Assign(T& field, T value) {
        field = value;
        update();
    }
    Rgb Resolved(const PaletteColour& colour) const;
    void Choose(PaletteColour& colour, Rgb value);
    // look_ with the palette's colours, the fonts and the picture filled in.
    ListExLook ResolvedLook() const;
    ListExLayout CurrentLayout() const;
    // Selects `index` and tells the owner when the selection moved.
    void ChangeSelection(int index);
    void ReportSelectionMove(int before);
    // Moves the selection for a key other than Enter; true when an access key found a row.
    bool MoveForKey(int key);

    ListExItems items_;
    // The owner's settings. Its palette colours, fonts and picture are left to ResolvedLook,
    // which fills them from the members below and the widget's own font.
    ListExLook look_;
    PaletteColour backColor_{QPalette::Button, std::nullopt};
    PaletteColour foreColor_{QPalette::ButtonText, std::nullopt};
    PaletteColour selectBackColor_{QPalette::Highlight, std::nullopt};
    PaletteColour selectForeColor_{QPalette::HighlightedText, std::nullopt};
    PaletteColour selectBorderColor_{QPalette::WindowText, std::nullopt};
    std::optional<QFont> selectionFont_;
    QImage picture_;
    bool cursorLoop_ = false;
    bool accessKeyOn_ = true;
    bool accessKeyEnter_ = false;
    bool enterOn_ = false;
    bool redraw_ = true;
    bool focused_ = false;
};

}  // namespace zem
