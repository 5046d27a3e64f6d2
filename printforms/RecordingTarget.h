// A target for tests: every primitive drawn is logged with its absolute position in
// millimetres and the font and line width in force when it was drawn.
#pragma once

#include "printforms/DrawTarget.h"

#include <vector>

namespace printforms {

struct Primitive {
    enum class Kind { Text, Line, Box, Circle, Clear };
    Kind kind = Kind::Text;
    double x1 = 0, y1 = 0;  // text: top-left; circle: centre
    double x2 = 0, y2 = 0;  // line and box: the other end; circle: x2 = radius
    QString text;
    FontState font;
    int width = 0;
};

class RecordingTarget : public DrawTarget {
public:
    explicit RecordingTarget(Kind kind = Kind::Printer) : DrawTarget(kind) {}

    const std::vector<Primitive>& primitives() const { return primitives_; }
    void forget() { primitives_.clear(); }

protected:
    void drawText(double x, double y, const QString& text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawBox(double x1, double y1, double x2, double y2) override;
    void drawCircle(double x, double y, double radius) override;
    void clear() override;
    // One line of text: the font size and a little leading.
    double lineHeight() override { return font().size * 25.4 / 72.0 * 1.15; }

private:
    void add(Primitive::Kind kind, double x1, double y1, double x2, double y2, const QString& text = {});
    std::vector<Primitive> primitives_;
};

}  // namespace printforms
