/*
 * Declares one record struct per Canvas primitive, a variant that can hold any of them, and a
 * stream printer for each. RecordingCanvas appends such variants as it is called. Tests read the
 * whole sequence with Calls() or one kind with CallsOf, then compare records with == and see them
 * printed in failure messages.
 */
#pragma once

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "core/canvas.h"

namespace zem::testing {

// One recorded primitive per kind of Canvas call, comparable and printable in test messages.
struct FillRectCall {
    RectF rect;
    // Colours start at 0 so that a record built from only some fields has no indeterminate member,
    // which the defaulted equality would otherwise read.
    Rgb colour = 0;
    // Defaulted equality compares every member in order, so two records match only when every
    // argument of the call matched.
    friend bool operator==(const FillRectCall&, const FillRectCall&) = default;
};
struct RectCall {
    RectF rect;
    Pen pen;
    friend bool operator==(const RectCall&, const RectCall&) = default;
};
struct RoundedRectCall {
    RectF rect;
    // A radius of 0 is the default for a record built without one.
    double radius = 0;
    Rgb fill = 0;
    Pen pen;
    friend bool operator==(const RoundedRectCall&, const RoundedRectCall&) = default;
};
struct GradientCall {
    RectF rect;
    Rgb from = 0;
    Rgb to = 0;
    friend bool operator==(const GradientCall&, const GradientCall&) = default;
};
struct LineCall {
    PointF from;
    PointF to;
    Pen pen;
    friend bool operator==(const LineCall&, const LineCall&) = default;
};
struct PolygonCall {
    std::vector<PointF> points;
    // When this is empty, the polygon was drawn without a fill, and the printer leaves out its
    // fill part.
    std::optional<Rgb> fill;
    Pen pen;
    friend bool operator==(const PolygonCall&, const PolygonCall&) = default;
};
struct TextCall {
    PointF topLeft;
    // The text is owned here because DrawText receives only a view.
    std::string text;
    FontSpec font;
    Rgb colour = 0;
    friend bool operator==(const TextCall&, const TextCall&) = default;
};
struct ImageCall {
    CanvasImage image;
    RectF target;
    friend bool operator==(const ImageCall&, const ImageCall&) = default;
};

using CanvasCall = std::variant<FillRectCall, RectCall, RoundedRectCall, GradientCall, LineCall,
                                PolygonCall, TextCall, ImageCall>;

// With these printers in the same namespace as the records, gtest prints a mismatched record in
// readable form.
std::ostream& operator<<(std::ostream& out, const FillRectCall& call);
std::ostream& operator<<(std::ostream& out, const RectCall& call);
std::ostream& operator<<(std::ostream& out, const RoundedRectCall& call);
std::ostream& operator<<(std::ostream& out, const GradientCall& call);
std::ostream& operator<<(std::ostream& out, const LineCall& call);
std::ostream& operator<<(std::ostream& out, const PolygonCall& call);
std::ostream& operator<<(std::ostream& out, const TextCall& call);
std::ostream& operator<<(std::ostream& out, const ImageCall& call);

// A canvas that draws nothing and keeps every call in order. Every character of a text is as wide
// and every line as tall as its font's point size, so tests can work out where text lands.
class RecordingCanvas final : public Canvas {
  public:
    void FillRect(const RectF& rect, Rgb colour) override;
    void DrawRect(const RectF& rect, const Pen& pen) override;
    void DrawRoundedRect(const RectF& rect, double radius, Rgb fill, const Pen& pen) override;
    void FillHorizontalGradient(const RectF& rect, Rgb from, Rgb to) override;
    void DrawLine(PointF from, PointF to, const Pen& pen) override;
    void DrawPolygon(const std::vector<PointF>& points, std::optional<Rgb> fill,
                     const Pen& pen) override;
    void DrawText(PointF topLeft, std::string_view text, const FontSpec& font, Rgb colour) override;
    double TextWidth(std::string_view text, const FontSpec& font) const override;
    double TextHeight(const FontSpec& font) const override;
    void DrawImage(const CanvasImage& image, const RectF& target) override;

    // This holds every call across all kinds, in the order it was made.
    const std::vector<CanvasCall>& Calls() const { return calls_; }

    // The recorded calls of one kind, in order.
    template <typename Call>
    std::vector<Call> CallsOf() const {
        // The recorded calls of the requested kind are collected here in their original order.
        std::vector<Call> found;
        for (const CanvasCall& call : calls_) {
            // std::get_if yields null for any other alternative, so other calls are skipped. After
            // FillRect, DrawLine, FillRect, CallsOf<FillRectCall>() returns the two fill records.
            if (const auto* match = std::get_if<Call>(&call))
                found.push_back(*match);
        }
        return found;
    }

  private:
    // The recorded calls are kept as variants so that the order across kinds is preserved.
    std::vector<CanvasCall> calls_;
};

}  // namespace zem::testing
