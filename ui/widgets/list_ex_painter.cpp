/*
 * Paints a menu list onto a Canvas from a look whose colours and fonts are already worked out, the
 * items, and the surface's size and focus. PaintListEx builds one ListExLayout per paint from the
 * look, the surface height, the item count and the selection, and the rows, scroll marks and
 * caption all take their positions from it. Painting goes back to front: background, then rows
 * with each selection box under its text, then scroll marks, then the optional frame and caption
 * on top. RowTextRoom uses the same left margin and down-mark width as the painting, so text
 * measured against it fits what is drawn.
 */
#include "ui/widgets/list_ex_painter.h"

#include <algorithm>

#include "ui/widgets/list_ex_layout.h"

namespace zem {
namespace {

// Bands start every 32 pixels and are 16 tall, so each 32-pixel stretch shows half back colour and
// half what lies beneath.
constexpr double kBandSpacing = 32;
constexpr double kBandHeight = 16;
constexpr double kCornerRadius = 5;  // of a 10 × 10 corner ellipse
constexpr double kShadowOffset = 5;
constexpr double kLeftTextMargin = 5;
// The scroll marks are drawn in the list's own font against the right edge of the surface.
constexpr const char* kMoreAbove = "▲";
constexpr const char* kMoreBelow = "▼";

// These enums name the integer codes held in ListExLook; a code not listed falls to each switch's
// default branch.
enum SelectStyle { kBox = 0, kRoundedBox = 1, kGradation = 2, kShadowedOutline = 3 };
enum BackStyle { kPlain = 0, kSeeThrough = 6, kPicture = 7 };
enum Alignment { kLeft = 0, kRight = 1, kCentred = 2 };

// Stretch takes precedence over tile. Tiling needs a positive picture size, because a zero step
// would never end the loops. With neither set, the picture is drawn once at its own size in the
// top-left corner.
void PaintPicture(Canvas& canvas, const ListExLook& look, const ListExSurface& surface) {
    if (!look.picture)
        return;
    const CanvasImage& picture = *look.picture;
    if (look.stretch) {
        canvas.DrawImage(picture, {0, 0, surface.width, surface.height});
    } else if (look.tile && picture.width > 0 && picture.height > 0) {
        // Tiles begin at the top-left corner: on a 100-wide surface a 30-wide picture goes at x 0,
        // 30, 60 and 90, and the last tile reaches to 120.
        for (double y = 0; y < surface.height; y += picture.height) {
            for (double x = 0; x < surface.width; x += picture.width)
                canvas.DrawImage(picture, {x, y, picture.width, picture.height});
        }
    } else {
        canvas.DrawImage(picture, {0, 0, picture.width, picture.height});
    }
}

// What is beneath a see-through list is the parent's own painting, so only the bands are drawn.
void PaintBands(Canvas& canvas, const ListExLook& look, const ListExSurface& surface) {
    // On a surface 100 high, bands start at y 0, 32, 64 and 96, and the last one runs to 112.
    for (double y = 0; y < surface.height; y += kBandSpacing)
        canvas.FillRect({0, y, surface.width, kBandHeight}, look.backColor);
}

void PaintBackground(Canvas& canvas, const ListExLook& look, const ListExSurface& surface) {
    switch (look.backStyle) {
        case kPlain:
            canvas.FillRect({0, 0, surface.width, surface.height}, look.backColor);
            return;
        case kSeeThrough:
            return;
        case kPicture:
            PaintPicture(canvas, look, surface);
            return;
        default:  // every other style shows bands over what lies beneath
            PaintBands(canvas, look, surface);
            return;
    }
}

// A zero width outline disappears into the fill.
Pen SelectionPen(const ListExLook& look, bool focused) {
    // The outline uses the border colour only when listBorderWidth is above zero; otherwise it
    // takes the fill colour. Its width is never below 1, and it is dotted when the surface has no
    // focus.
    return Pen{look.listBorderWidth > 0 ? look.selectBorderColor : look.selectBackColor,
               static_cast<double>(std::max(look.listBorderWidth, 1)),
               focused ? PenStyle::kSolid : PenStyle::kDotted};
}

void PaintGradation(Canvas& canvas, const ListExLook& look, const RectF& row) {
    // Row width 200 with gradationPoint 30 gives a 60-pixel gradient from selectBackColor to
    // gradationColor, then 140 pixels of flat gradationColor. The point is clamped to 0..100, so 0
    // fills flat and 100 is all gradient.
    const double changing = row.width * std::clamp(look.gradationPoint, 0, 100) / 100.0;
    if (changing > 0)
        canvas.FillHorizontalGradient({row.x, row.y, changing, row.height}, look.selectBackColor,
                                      look.gradationColor);
    if (changing < row.width)
        canvas.FillRect({row.x + changing, row.y, row.width - changing, row.height},
                        look.gradationColor);
}

// Each style paints its fill before the outline, so the outline stays on top.
void PaintSelection(Canvas& canvas, const ListExLook& look, const RectF& row, bool focused) {
    const Pen pen = SelectionPen(look, focused);
    switch (look.selectStyle) {
        case kRoundedBox:
            canvas.DrawRoundedRect(row, kCornerRadius, look.selectBackColor, pen);
            return;
        case kGradation:
            PaintGradation(canvas, look, row);
            canvas.DrawRect(row, pen);
            return;
        case kShadowedOutline: {
            canvas.DrawRect(row, pen);
            // The shadow is one line, one pen width below the row's bottom and shifted 5 pixels
            // right.
            const double shadowY = row.y + row.height + pen.width;
            canvas.DrawLine({row.x + kShadowOffset, shadowY},
                            {row.x + row.width + kShadowOffset, shadowY},
                            Pen{look.shadowColor, pen.width, PenStyle::kSolid});
            return;
        }
        case kBox:
        default:
            canvas.FillRect(row, look.selectBackColor);
            canvas.DrawRect(row, pen);
            return;
    }
}

// Surface width 200, indent 2, text 50 wide: right alignment gives 200 − 2 − 1 − 50 = 147, centred
// gives 75 (the indent is ignored), left gives 2 + 5 = 7.
double TextX(const Canvas& canvas, const ListExLook& look, const std::string& text,
             const FontSpec& font, double surfaceWidth) {
    switch (look.alignment) {
        case kRight:
            return surfaceWidth - look.indent - 1 - canvas.TextWidth(text, font);
        case kCentred:
            return (surfaceWidth - canvas.TextWidth(text, font)) / 2;
        case kLeft:
        default:
            return look.indent + kLeftTextMargin;
    }
}

// Screen rows map to items by adding FirstVisibleRow. The selection box spans the whole pitch and
// is inset by the indent on both sides. The text starts half of listHeight below the row top, so
// the extra spacing is split evenly above and below it.
void PaintRows(Canvas& canvas, const ListExLook& look, const ListExItems& items,
               const ListExSurface& surface, const ListExLayout& layout) {
    for (int screenRow = 0; screenRow < layout.VisibleRows(); ++screenRow) {
        const int index = layout.FirstVisibleRow() + screenRow;
        const double top = layout.RowTop(screenRow);
        // A selection of −1 matches no row, so then no box is drawn.
        const bool selected = index == items.Selected();
        if (selected)
            PaintSelection(canvas, look,
                           {static_cast<double>(look.indent), top,
                            surface.width - 2.0 * look.indent, layout.Pitch()},
                           surface.focused);
        const FontSpec& font = selected ? look.selectionFont : look.font;
        const std::string& text = items.Text(index);
        canvas.DrawText({TextX(canvas, look, text, font, surface.width), top + look.listHeight / 2},
                        text, font, selected ? look.selectForeColor : look.foreColor);
    }
}

void PaintScrollMarks(Canvas& canvas, const ListExLook& look, const ListExItems& items,
                      const ListExSurface& surface, const ListExLayout& layout) {
    // The up mark sits on the first row's line whenever items are scrolled off above.
    if (layout.FirstVisibleRow() > 0 && items.Count() > 0)
        canvas.DrawText(
            {surface.width - canvas.TextWidth(kMoreAbove, look.font), layout.FirstRowTop()},
            kMoreAbove, look.font, look.foreColor);
    // Since the selection is the bottom row once the list scrolls, items lie below only when not
    // all of them fit and the selection is not the last one. The mark then sits one row height
    // above the bottom edge.
    if (layout.VisibleRows() < items.Count() && items.Selected() != items.Count() - 1)
        canvas.DrawText({surface.width - canvas.TextWidth(kMoreBelow, look.font),
                         surface.height - layout.RowHeight()},
                        kMoreBelow, look.font, look.foreColor);
}

// Inset by half the line so that the whole frame lies on the surface.
void PaintFrame(Canvas& canvas, const ListExLook& look, const ListExSurface& surface) {
    // With a border width of 3 the rectangle starts at 1.5 and is 3 smaller than the surface, so
    // the line's outer edge falls on the surface edge.
    const double width = std::max(look.borderWidth, 1);
    canvas.DrawRect({width / 2, width / 2, surface.width - width, surface.height - width},
                    Pen{look.selectBorderColor, width, PenStyle::kSolid});
}

void PaintCaption(Canvas& canvas, const ListExLook& look, const ListExSurface& surface,
                  const ListExLayout& layout) {
    // The caption starts at the indent, one pixel below the border width. A one-pixel rule at
    // FirstRowTop separates it from the rows.
    canvas.DrawText({static_cast<double>(look.indent), look.borderWidth + 1.0}, look.caption,
                    look.font, look.foreColor);
    canvas.DrawLine({0, layout.FirstRowTop()}, {surface.width, layout.FirstRowTop()},
                    Pen{look.selectBorderColor, 1, PenStyle::kSolid});
}

}  // namespace

// Surface width 200, indent 2 and a down mark 12 wide leave 200 − 2 − 5 − 12 = 181 for the text.
double RowTextRoom(const Canvas& canvas, const ListExLook& look, double surfaceWidth) {
    return surfaceWidth - look.indent - kLeftTextMargin - canvas.TextWidth(kMoreBelow, look.font);
}

void PaintListEx(Canvas& canvas, const ListExLook& look, const ListExItems& items,
                 const ListExSurface& surface) {
    // The layout is built anew on every paint, so it follows the current height and selection.
    const ListExLayout layout(look, surface.height, items.Count(), items.Selected());
    PaintBackground(canvas, look, surface);
    PaintRows(canvas, look, items, surface, layout);
    PaintScrollMarks(canvas, look, items, surface, layout);
    if (look.borderStyle == 1)
        PaintFrame(canvas, look, surface);
    if (!look.caption.empty())
        PaintCaption(canvas, look, surface, layout);
}

}  // namespace zem
