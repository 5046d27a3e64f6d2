// The drawing conventions on the recording target: characters in boxes, the layout-table
// routine and the amount cells.
#include "printforms/Cerere56.h"
#include "printforms/Layout.h"
#include "printforms/PrintInCasute.h"
#include "printforms/RecordingTarget.h"

#include <gtest/gtest.h>
#include <vector>

using namespace printforms;

namespace {

// A text primitive reduced to its string and anchor point. The defaulted == compares the doubles
// exactly, so the expected positions must come out of the code's arithmetic with no rounding.
struct Placed {
    QString text;
    double x;
    double y;
    bool operator==(const Placed&) const = default;
};

// gtest calls this when a comparison fails, so a mismatch prints as text@(x,y).
void PrintTo(const Placed& p, std::ostream* os) { *os << p.text.toStdString() << "@(" << p.x << "," << p.y << ")"; }

// Keeps only Text primitives, in the order they were recorded, so the expected lists follow
// drawing order.
std::vector<Placed> texts(const RecordingTarget& t)
{
    std::vector<Placed> r;
    for (const Primitive& p : t.primitives()) {
        if (p.kind == Primitive::Kind::Text)
            r.push_back({p.text, p.x1, p.y1});
    }
    return r;
}

struct BoxCase {
    const char* name;
    const char* text;
    double step;
    bool right;
    std::vector<Placed> expected;
};

class PrintInCasuteCases : public ::testing::TestWithParam<BoxCase> {};

TEST_P(PrintInCasuteCases, PlacesEveryCharacterOnItsOwnPoint)
{
    const BoxCase& c = GetParam();
    RecordingTarget t;
    // Every case starts at (10, 20); a right-aligned text ends its last character at x = 10.
    PrintInCasute(t, QString::fromLatin1(c.text), 10, 20, c.step, c.right);
    EXPECT_EQ(texts(t), c.expected);
}

// For "right", "ABC" with step 4.5 starts at 10 - 2 × 4.5 = 1, so its characters sit at 1, 5.5 and
// 10; a single character lands on 10 itself.
INSTANTIATE_TEST_SUITE_P(
    Boxes, PrintInCasuteCases,
    ::testing::Values(
        BoxCase{"left", "ABC", 4.5, false, {{"A", 10, 20}, {"B", 14.5, 20}, {"C", 19, 20}}},
        // The characters still come out from the first to the last.
        BoxCase{"right", "ABC", 4.5, true, {{"A", 1, 20}, {"B", 5.5, 20}, {"C", 10, 20}}},
        BoxCase{"stepZero", "ABC", 0, false, {{"A", 10, 20}, {"B", 10, 20}, {"C", 10, 20}}},
        BoxCase{"oneCharRight", "X", 5, true, {{"X", 10, 20}}},
        BoxCase{"empty", "", 4.5, false, {}},
        // Nothing is cut: past the last box the characters go on.
        BoxCase{"longerThanItsBoxes", "ABCDE", 30, false,
                {{"A", 10, 20}, {"B", 40, 20}, {"C", 70, 20}, {"D", 100, 20}, {"E", 130, 20}}}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty text records nothing and does not move the target's current position.
TEST(PrintInCasute, EmptyTextLeavesThePrintPositionAsItWas)
{
    RecordingTarget t;
    t.setCurrentX(33);
    t.setCurrentY(44);
    PrintInCasute(t, QString(), 10, 20, 4.5, true);
    EXPECT_EQ(t.CurrentX(), 33);
    EXPECT_EQ(t.CurrentY(), 44);
    EXPECT_TRUE(t.primitives().empty());
}

// PrintInCasute sets no font of its own, and each character carries the font the target held
// before the call.
TEST(PrintInCasute, PrintsInTheTargetsCurrentFont)
{
    RecordingTarget t;
    t.setFontName(QStringLiteral("MS Sans Serif"));
    t.setFontBold(true);
    t.setFontSize(9);
    PrintInCasute(t, QStringLiteral("AB"), 0, 0, 4.5, false);
    for (const Primitive& p : t.primitives()) {
        EXPECT_EQ(p.font.name, QStringLiteral("MS Sans Serif"));
        EXPECT_TRUE(p.font.bold);
        EXPECT_EQ(p.font.size, 9);
    }
}

// The call passes origin (25, 100) with thin width 3 and thick width 7. Font and Width rows record
// nothing, so only four primitives appear. Text(3, 2) lands at (28, 102), and the box corners (1,
// 2) and (3, 4) become (26, 102) and (28, 104). The circle's centre moves to (32, 108) while its
// radius stays 2.
TEST(DrawLayout, DrawsEachRowAtTheOriginWithTheFontPropertiesItNamesAndKeepsTheOthers)
{
    using namespace row;
    static constexpr LayoutRow rows[] = {
        Font({.name = "Times New Roman", .size = 12, .bold = Flag::On, .underline = Flag::On}),
        Text(3, 2, "HEAD"),
        Font({.size = 10, .underline = Flag::Off}),
        Text(5, 6, "label"),
        Width(Pen::Thick),
        Box(1, 2, 3, 4),
        Width(Pen::Thin),
        Circle(7, 8, 2),
    };
    RecordingTarget t;
    t.setFontItalic(true);
    DrawLayout(t, rows, 25, 100, 3, 7);
    const auto& p = t.primitives();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].text, QStringLiteral("HEAD"));
    EXPECT_EQ(p[0].x1, 28);
    EXPECT_EQ(p[0].y1, 102);
    // The italic that was set on the target before DrawLayout carries into the text, because the
    // Font row does not name it.
    EXPECT_EQ(p[0].font, (FontState{QStringLiteral("Times New Roman"), 12, true, true, true}));
    // Size and underline change; the name, bold and the italic found on the target stay.
    EXPECT_EQ(p[1].font, (FontState{QStringLiteral("Times New Roman"), 10, true, true, false}));
    EXPECT_EQ(p[2].kind, Primitive::Kind::Box);
    EXPECT_EQ(p[2].width, 7);
    EXPECT_EQ(std::vector<double>({p[2].x1, p[2].y1, p[2].x2, p[2].y2}), std::vector<double>({26, 102, 28, 104}));
    EXPECT_EQ(p[3].kind, Primitive::Kind::Circle);
    EXPECT_EQ(p[3].width, 3);
    EXPECT_EQ(std::vector<double>({p[3].x1, p[3].y1, p[3].x2}), std::vector<double>({32, 108, 2}));
}

TEST(DrawLayout, CombDrawsItsTicksThenABaseLineOfTheLengthTheRowGives)
{
    static constexpr LayoutRow rows[] = {row::Comb(16, 16, 3, 4.5, 3, 14)};
    RecordingTarget t;
    // The row's (16, 16) plus the origin (25, 71) puts the first tick at (41, 87). The ticks are 3
    // tall, ending at y 90, and 4.5 apart. The base is 14 long, from 41 to 55.
    DrawLayout(t, rows, 25, 71, 1, 2);
    std::vector<std::vector<double>> lines;
    for (const Primitive& p : t.primitives()) {
        ASSERT_EQ(p.kind, Primitive::Kind::Line);
        lines.push_back({p.x1, p.y1, p.x2, p.y2});
    }
    const std::vector<std::vector<double>> expected = {
        {41, 87, 41, 90}, {45.5, 87, 45.5, 90}, {50, 87, 50, 90}, {54.5, 87, 54.5, 90},
        // The base runs 0.5 mm past the last tick, as the row says.
        {41, 90, 55, 90}};
    EXPECT_EQ(lines, expected);
}

TEST(DrawCaseteSuma, DrawsSixVerticalLinesInTheWidthItFinds)
{
    RecordingTarget t;
    // The lines have to come out in the width the target holds when the row is reached.
    t.setDrawWidth(7);  // drawn after a thick width, the cells come out thick
    static constexpr LayoutRow rows[] = {row::AmountCells(133, 10, 15)};
    DrawLayout(t, rows, 25, 100, 3, 7);
    std::vector<double> xs;
    for (const Primitive& p : t.primitives()) {
        EXPECT_EQ(p.kind, Primitive::Kind::Line);
        EXPECT_EQ(p.x1, p.x2);
        EXPECT_EQ(p.y1, 110);
        // Row values 10 and 15 below the origin's y 100 give 110 and 115.
        EXPECT_EQ(p.y2, 115);
        EXPECT_EQ(p.width, 7);
        // Taking off the origin's 25 leaves the row's own x values, which start at 133 and step by
        // 5.
        xs.push_back(p.x1 - 25);
    }
    EXPECT_EQ(xs, (std::vector<double>{133, 138, 143, 148, 153, 158}));
    // Drawing the cells leaves the target's width as it found it.
    EXPECT_EQ(t.DrawWidth(), 7);
}

TEST(DrawTarget, ClsClearsOnlyThePreviewAndKeepsFontAndWidth)
{
    // On a preview, Cls records a single Clear primitive and keeps the pen width and font; on a
    // printer it records nothing.
    RecordingTarget preview(DrawTarget::Kind::Preview);
    preview.setDrawWidth(2);
    preview.setFontSize(14);
    preview.Cls();
    ASSERT_EQ(preview.primitives().size(), 1u);
    EXPECT_EQ(preview.primitives()[0].kind, Primitive::Kind::Clear);
    EXPECT_EQ(preview.DrawWidth(), 2);
    EXPECT_EQ(preview.font().size, 14);

    RecordingTarget printer(DrawTarget::Kind::Printer);
    printer.Cls();
    EXPECT_TRUE(printer.primitives().empty());
}

}  // namespace
