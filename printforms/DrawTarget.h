// The surface a printed page is drawn on: an A4 page measured in millimetres from its top-left
// corner, x to the right and y downwards. The target keeps its state (font, line width, print
// position) from one statement to the next and from one page to the next, as the pages rely on
// it; a drawer sets only what it changes. What falls outside the page is cut off by the device.
#pragma once

#include <QString>

namespace printforms {

// The font properties of a target.
struct FontState {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontState&) const = default;
};

class DrawTarget {
public:
    // The preview picture is cleared before each page and draws thin 1 / thick 2 pixels; every
    // other target is a printer (the PDF file included), with thin 3 / thick 7.
    enum class Kind { Preview, Printer };

    virtual ~DrawTarget() = default;
    DrawTarget(const DrawTarget&) = delete;
    DrawTarget& operator=(const DrawTarget&) = delete;

    Kind kind() const { return kind_; }
    bool isPreview() const { return kind_ == Kind::Preview; }

    // Font properties.
    const FontState& font() const { return font_; }
    void setFontName(const QString& name) { font_.name = name; fontChanged(); }
    void setFontSize(double points) { font_.size = points; fontChanged(); }
    void setFontBold(bool on) { font_.bold = on; fontChanged(); }
    void setFontItalic(bool on) { font_.italic = on; fontChanged(); }
    void setFontUnderline(bool on) { font_.underline = on; fontChanged(); }

    // The resolution that the pages count a printer's pixels in (thin 3, thick 7). Every printer
    // target works at it, the PDF file and the system's printer alike, whatever resolution the
    // printer reports itself: the lines and the texts come out alike on both.
    static constexpr double PrinterPixelsPerInch = 600.0;

    // Line width in pixels of the target.
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels; }

    // Print position (millimetres).
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // Prints the text with its top-left corner at the print position, in the current font;
    // the print position then moves to the start of the next line.
    void Print(const QString& text);
    // A straight line, in the current width.
    void Line(double x1, double y1, double x2, double y2);
    // The outline of the rectangle with these corners, not filled.
    void Box(double x1, double y1, double x2, double y2);
    // The outline of a full circle.
    void Circle(double x, double y, double radius);
    // Clears the page to white (the preview only; a printer sheet cannot be cleared).
    void Cls();

protected:
    explicit DrawTarget(Kind kind) : kind_(kind) {}

    virtual void drawText(double x, double y, const QString& text) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawBox(double x1, double y1, double x2, double y2) = 0;
    virtual void drawCircle(double x, double y, double radius) = 0;
    virtual void clear() = 0;
    // The height of one line of text in the current font (millimetres).
    virtual double lineHeight() = 0;
    // Called after every change of a font property.
    virtual void fontChanged() {}

private:
    Kind kind_;
    FontState font_;
    int drawWidth_ = 1;
    double currentX_ = 0;
    double currentY_ = 0;
};

}  // namespace printforms
