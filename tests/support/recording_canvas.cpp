/*
 * Records each Canvas call as a value appended to calls_ in call order, and prints every kind of
 * record as one readable line so that a failed comparison shows what was drawn. Local printers for
 * rectangles, points and pens are chained by the public printers. TextWidth and TextHeight measure
 * by the font's point size alone, counting code points rather than bytes.
 */
#include "tests/support/recording_canvas.h"

#include "core/utf8.h"

namespace zem::testing {
namespace {

// A rectangle prints as its position followed by "width x height", so the size cannot be mistaken
// for a second point.
std::ostream& operator<<(std::ostream& out, const RectF& rect) {
    return out << "(" << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height
               << ")";
}

std::ostream& operator<<(std::ostream& out, PointF point) {
    return out << "(" << point.x << ", " << point.y << ")";
}

std::ostream& operator<<(std::ostream& out, const Pen& pen) {
    // Colours print in hex, and std::dec is restored at once so that the width and any later
    // numbers on the same stream print in decimal.
    return out << "pen #" << std::hex << pen.colour << std::dec << " width " << pen.width
               << (pen.style == PenStyle::kDotted ? " dotted" : " solid");
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const FillRectCall& call) {
    // Each printer starts with the Canvas method's name, so a mismatch in a test message names the
    // call that differed.
    return out << "FillRect " << call.rect << " #" << std::hex << call.colour << std::dec;
}

std::ostream& operator<<(std::ostream& out, const RectCall& call) {
    return out << "DrawRect " << call.rect << " " << call.pen;
}

std::ostream& operator<<(std::ostream& out, const RoundedRectCall& call) {
    return out << "DrawRoundedRect " << call.rect << " radius " << call.radius << " fill #"
               << std::hex << call.fill << std::dec << " " << call.pen;
}

std::ostream& operator<<(std::ostream& out, const GradientCall& call) {
    return out << "FillHorizontalGradient " << call.rect << " #" << std::hex << call.from << " to #"
               << call.to << std::dec;
}

std::ostream& operator<<(std::ostream& out, const LineCall& call) {
    return out << "DrawLine " << call.from << " to " << call.to << " " << call.pen;
}

std::ostream& operator<<(std::ostream& out, const PolygonCall& call) {
    out << "DrawPolygon";
    for (PointF point : call.points)
        out << " " << point;
    // The fill part is printed only when a fill was given, so an outline-only polygon shows just
    // its points and pen.
    if (call.fill)
        out << " fill #" << std::hex << *call.fill << std::dec;
    return out << " " << call.pen;
}

std::ostream& operator<<(std::ostream& out, const TextCall& call) {
    // The word bold appears only for a bold font, and the text is quoted so that leading or
    // trailing spaces stay visible.
    return out << "DrawText \"" << call.text << "\" at " << call.topLeft << " in "
               << call.font.family << " " << call.font.pointSize << (call.font.bold ? " bold" : "")
               << " #" << std::hex << call.colour << std::dec;
}

std::ostream& operator<<(std::ostream& out, const ImageCall& call) {
    // An image prints by its handle alone.
    return out << "DrawImage " << call.image.handle << " into " << call.target;
}

void RecordingCanvas::FillRect(const RectF& rect, Rgb colour) {
    calls_.push_back(FillRectCall{rect, colour});
}

void RecordingCanvas::DrawRect(const RectF& rect, const Pen& pen) {
    calls_.push_back(RectCall{rect, pen});
}

void RecordingCanvas::DrawRoundedRect(const RectF& rect, double radius, Rgb fill, const Pen& pen) {
    calls_.push_back(RoundedRectCall{rect, radius, fill, pen});
}

void RecordingCanvas::FillHorizontalGradient(const RectF& rect, Rgb from, Rgb to) {
    calls_.push_back(GradientCall{rect, from, to});
}

void RecordingCanvas::DrawLine(PointF from, PointF to, const Pen& pen) {
    calls_.push_back(LineCall{from, to, pen});
}

void RecordingCanvas::DrawPolygon(const std::vector<PointF>& points, std::optional<Rgb> fill,
                                  const Pen& pen) {
    calls_.push_back(PolygonCall{points, fill, pen});
}

void RecordingCanvas::DrawText(PointF topLeft, std::string_view text, const FontSpec& font,
                               Rgb colour) {
    // The view is copied into an owned string, so the record stays valid after the caller's buffer
    // is gone.
    calls_.push_back(TextCall{topLeft, std::string(text), font, colour});
}

double RecordingCanvas::TextWidth(std::string_view text, const FontSpec& font) const {
    // NextCodePoint moves position past one code point on each pass. For example, "剣a" is 4 bytes
    // but 2 characters, so at point size 12 its width is 24.
    int characters = 0;
    for (std::size_t position = 0; position < text.size(); ++characters)
        NextCodePoint(text, position);
    // Empty text has zero characters and so zero width.
    return characters * font.pointSize;
}

double RecordingCanvas::TextHeight(const FontSpec& font) const {
    // A line is as tall as the point size, which matches the width rule so that tests can place
    // lines as well as characters.
    return font.pointSize;
}

void RecordingCanvas::DrawImage(const CanvasImage& image, const RectF& target) {
    calls_.push_back(ImageCall{image, target});
}

}  // namespace zem::testing
