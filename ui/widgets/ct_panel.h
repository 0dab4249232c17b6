#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

class QLabel;

namespace zem {

// The kinds of outline a panel draws, numbered as the screens set them.
enum class PanelShape {
    kRectangle = 0,
    kSquare = 1,
    kOval = 2,
    kCircle = 3,
    kRoundedRectangle = 4,
    kRoundedSquare = 5,
};

// Whether the shape's inside is painted with BackColor.
enum class PanelBackStyle { kTransparent = 0, kOpaque = 1 };

// The pattern drawn over the shape's inside in FillColor.
enum class PanelFillStyle {
    kSolid = 0,
    kTransparent = 1,
    kHorizontalLine = 2,
    kVerticalLine = 3,
    kUpwardDiagonal = 4,
    kDownwardDiagonal = 5,
    kCross = 6,
    kDiagonalCross = 7,
};

// Where a panel's outline runs and where its caption sits, for a panel of a given size. Every
// kind is a rectangle with rounded corners: sharp kinds have radii 0, ovals and circles have radii
// of half their sides.
struct PanelGeometry {
    QRectF outline;  // the line the middle of the border pen follows
    qreal xRadius = 0;
    qreal yRadius = 0;
    QPointF caption;  // the caption's top-left corner, inside the border
};

// The shape covers the whole panel; square kinds take the largest centred square. The border
// stays wholly inside the panel.
PanelGeometry PanelGeometryFor(PanelShape shape, QSizeF size, int borderWidth);

// ctlPanel: the frame of the game's sub-screens, an outline with a caption at its top-left. Screens
// show and hide a sub-screen by showing and hiding its panel. Mouse and key input on the panel is
// handed on to the owner as signals; keys then go on to the parent widget as well.
class CtlPanel final : public QWidget {
    Q_OBJECT

  public:
    explicit CtlPanel(QWidget* parent = nullptr);

    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor& color);
    PanelBackStyle BackStyle() const { return backStyle_; }
    void SetBackStyle(PanelBackStyle style);
    int BorderWidth() const { return borderWidth_; }
    // Widths below 1 are taken as 1.
    void SetBorderWidth(int width);
    QColor BorderColor() const { return borderColor_; }
    void SetBorderColor(const QColor& color);
    PanelShape Shape() const { return shape_; }
    void SetShape(PanelShape shape);
    QColor FillColor() const { return fillColor_; }
    void SetFillColor(const QColor& color);
    PanelFillStyle FillStyle() const { return fillStyle_; }
    void SetFillStyle(PanelFillStyle style);
    // The caption's colour; its font is the panel's own (QWidget::font).
    QColor ForeColor() const;
    void SetForeColor(const QColor& color);
    QString Caption() const;
    void SetCaption(const QString& caption);

  signals:
    void Click();
    void DblClick();
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void KeyPress(const QString& text);
    void KeyUp(int key, Qt::KeyboardModifiers modifiers);
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF position);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    PanelGeometry Geometry() const;
    // The shape and the caption follow the panel's size, shape, border and font.
    void FitToSize();

    QLabel* caption_;
    QColor backColor_;
    PanelBackStyle backStyle_ = PanelBackStyle::kTransparent;
    int borderWidth_ = 1;
    QColor borderColor_ = Qt::red;
    PanelShape shape_ = PanelShape::kRoundedRectangle;
    QColor fillColor_ = Qt::red;
    PanelFillStyle fillStyle_ = PanelFillStyle::kTransparent;
    // A press on the panel whose release makes a Click; a double click's release does not.
    bool pressed_ = false;
};

}  // namespace zem
