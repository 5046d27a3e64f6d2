// Pages 3 and 4 of the application form on the recording target: the children of the
// application in one list by MembruID, four blocks a page, their marks in their check boxes, and
// the drawing of both pages.
#include "FormFixture.h"
#include "Membri.h"
#include "Primitives.h"

#include "printforms/Cerere34.h"
#include "printforms/RecordingTarget.h"

#include <array>
#include <gtest/gtest.h>

using namespace printforms;
using pftest::dataTexts;
using pftest::ink;
using pftest::ofKind;

namespace {

class Pages34 : public pftest::FormDb {
public:
    // Pages 3 and 4 drawn one after the other on one printer target.
    std::array<std::vector<Primitive>, 2> draw()
    {
        RecordingTarget t;
        PrintCererePag3(t, context());
        std::vector<Primitive> page3 = t.primitives();
        t.forget();
        PrintCererePag4(t, context());
        return {page3, t.primitives()};
    }
    void setCopil(int k, const QString& column, const QVariant& value)
    {
        pftest::setMembruCerere(db(), pftest::copilId(k), column, value);
    }
};

// The data characters of one row of block k, run together: those at the row's y.
QString rowOf(const std::vector<Primitive>& page, int k, double dy)
{
    QString s;
    for (const Primitive& p : dataTexts(page)) {
        if (p.text != QLatin1String("X") && std::abs(p.y1 - (SusCopil(k) + dy)) < 0.01)
            s += p.text;
    }
    return s;
}

std::vector<Primitive> marks(const std::vector<Primitive>& page)
{
    std::vector<Primitive> r;
    for (const Primitive& p : dataTexts(page)) {
        if (p.text == QLatin1String("X"))
            r.push_back(p);
    }
    return r;
}

TEST_F(Pages34, ChildrenFillTheBlocksInOrderOfMembruIdFromOneList)
{
    for (const int n : {0, 3, 5, 9}) {
        SCOPED_TRACE(std::to_string(n) + " children");
        fill();
        pftest::adaugaCopii(db(), n);
        const auto pages = draw();
        for (int page = 0; page < 2; ++page) {
            for (int k = 0; k < 4; ++k) {
                const int child = page * 4 + k + 1;
                const QString expected = child <= n ? QStringLiteral("NR%1").arg(child) : QString();
                EXPECT_EQ(rowOf(pages[size_t(page)], k, 7), expected) << "page " << page + 3 << " block " << k + 1;
            }
        }
        // A ninth child is on neither page.
        for (const auto& page : pages) {
            for (const Primitive& p : dataTexts(page))
                EXPECT_NE(p.text, QStringLiteral("9")) << "at " << p.x1 << "," << p.y1;
        }
    }
}

TEST_F(Pages34, EveryMemberButTheTitularAndThePartnerCountsAsAChild)
{
    pftest::adaugaPartener(db());
    pftest::adaugaMembru(db(), 53, 3, QStringLiteral("FIU"), QStringLiteral("A"));
    pftest::adaugaMembru(db(), 52, 5, QStringLiteral("PARINTE"), QStringLiteral("B"));
    pftest::adaugaMembru(db(), 51, 4, QStringLiteral("ALTUL"), QStringLiteral("C"));
    pftest::adaugaMembru(db(), 50, 0, QStringLiteral("NESTIUT"), QStringLiteral("D"));
    const auto pages = draw();
    const QStringList expected = {QStringLiteral("NESTIUT"), QStringLiteral("ALTUL"), QStringLiteral("PARINTE"),
                                  QStringLiteral("FIU")};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(rowOf(pages[0], k, 2), expected[k]);
    EXPECT_TRUE(dataTexts(pages[1]).empty());
}

// The answers on other rights and on income from work, each in its check box; block 1 on page 3
// and block 5 (the first of page 4) alike.
TEST_F(Pages34, MarksFallIntoTheirCheckBoxes)
{
    struct MarkCase {
        QVariant drepturi, venit;
        std::vector<std::array<double, 2>> boxes;  // top-left corners of the 5 x 4 mm boxes marked, in the block
    };
    const std::vector<MarkCase> cases = {
        {1, true, {{13, 35}, {105, 40}}},
        {2, false, {{13, 40}, {105, 35}}},
        {3, QVariant(), {{13, 45}}},
        {0, true, {{105, 40}}},
        {4, false, {{105, 35}}},
        {QVariant(), QVariant(), {}},
        {QVariant(), -1, {{105, 40}}},  // any non-zero value is yes
    };
    for (const int child : {1, 5}) {
        for (const MarkCase& c : cases) {
            SCOPED_TRACE("child " + std::to_string(child) + ", rights " + c.drepturi.toString().toStdString() +
                         ", income " + c.venit.toString().toStdString());
            fill();
            pftest::adaugaCopii(db(), child);
            for (int k = 1; k <= child; ++k) {
                setCopil(k, QStringLiteral("DrAsSociala"), QVariant());
                setCopil(k, QStringLiteral("RealizeazaVenit"), QVariant());
            }
            setCopil(child, QStringLiteral("DrAsSociala"), c.drepturi);
            setCopil(child, QStringLiteral("RealizeazaVenit"), c.venit);
            const auto pages = draw();
            const std::vector<Primitive> m = marks(pages[child == 1 ? 0 : 1]);
            ASSERT_EQ(m.size(), c.boxes.size());
            const double top = SusCopil(0);
            for (size_t i = 0; i < m.size(); ++i) {
                const double x = StangaCopil + c.boxes[i][0], y = top + c.boxes[i][1];
                EXPECT_TRUE(pftest::insideBox(ink(m[i]), x, y, x + 5, y + 4)) << "mark " << i;
            }
        }
    }
}

// One character per box: the 5.4 mm cells of names, code, school and class take a character
// each; the document's 5 mm boxes drift 0.4 mm a box under the 5.4 mm step.
TEST_F(Pages34, ValuesStandOneCharacterPerBoxAsTheFormPrintsThem)
{
    pftest::adaugaCopii(db(), 1);
    const std::vector<Primitive> page = draw()[0];
    struct Row {
        double dy;
        const char* value;
        double firstTick;  // in the block
        double pitch;
        double firstChar;  // in the block
        double until;      // where the next value on the row begins
    };
    for (const Row& r : {Row{2, "COPIL", 41, 5.4, 43, 200}, Row{12, "5000000000001", 41, 5.4, 43, 200},
                         Row{17, "CI", 57, 5, 58, 85}, Row{17, "SB", 85, 5, 87, 110}, Row{17, "770001", 110, 5, 111, 200},
                         Row{22, "SCOALA VATRA", 62.6, 5.4, 64, 200}, Row{26.35, "a 1-a", 62.6, 5.4, 64, 200}}) {
        SCOPED_TRACE(r.value);
        std::vector<Primitive> chars;
        for (const Primitive& p : dataTexts(page)) {
            if (std::abs(p.y1 - (SusCopil(0) + r.dy)) < 0.01 && p.x1 >= StangaCopil + r.firstTick &&
                p.x1 < StangaCopil + r.until)
                chars.push_back(p);
        }
        const QString value = QLatin1String(r.value);
        ASSERT_EQ(qsizetype(chars.size()), value.size());
        for (int i = 0; i < value.size(); ++i) {
            EXPECT_EQ(chars[size_t(i)].text, value.mid(i, 1));
            const double cell = StangaCopil + r.firstTick + i * r.pitch;
            EXPECT_NEAR(chars[size_t(i)].x1, StangaCopil + r.firstChar + i * 5.4, 1e-9);
            if (value[i] != u' ') {
                const QRectF box = ink(chars[size_t(i)]);
                EXPECT_GT(box.left(), cell);
                EXPECT_LT(box.right(), cell + r.pitch);
            }
        }
    }
}

TEST_F(Pages34, NullsAndAnUnknownDocumentKindLeaveOnlyTheirOwnBoxesEmpty)
{
    pftest::adaugaCopii(db(), 2);
    for (const char* column : {"Nume", "Prenume", "CNP", "SerieBI"})
        pftest::setPersoanaId(db(), pftest::copilId(1), QLatin1String(column), QVariant());
    for (const char* column : {"UScolara", "Clasa", "DrAsSociala", "RealizeazaVenit"})
        setCopil(1, QLatin1String(column), QVariant());
    pftest::setPersoanaId(db(), pftest::copilId(2), QStringLiteral("TipAct"), 9);  // no code-list row, no message
    std::array<std::vector<Primitive>, 2> pages;
    ASSERT_NO_THROW(pages = draw());
    EXPECT_EQ(rowOf(pages[0], 0, 2), QString());
    EXPECT_EQ(rowOf(pages[0], 0, 17), QStringLiteral("CI770001"));
    EXPECT_EQ(rowOf(pages[0], 1, 17), QStringLiteral("SB770002"));
    EXPECT_EQ(rowOf(pages[0], 1, 2), QStringLiteral("COPIL"));
    EXPECT_EQ(marks(pages[0]).size(), 2u);  // the second child's two answers

    // A document kind missing altogether prints nothing either.
    pftest::setPersoanaId(db(), pftest::copilId(2), QStringLiteral("TipAct"), QVariant());
    EXPECT_EQ(rowOf(draw()[0], 1, 17), QStringLiteral("SB770002"));
}

// Page 3 prints its data last, page 4 first: in the data font at the size and underline the
// target carries, 8 after page 3, whatever another page left otherwise.
TEST_F(Pages34, TheDataTakeTheSizeThatTheTargetCarries)
{
    pftest::adaugaCopii(db(), 6);
    const auto pages = draw();
    const FontState data{QStringLiteral("MS Sans Serif"), 8, true, false, false};
    EXPECT_EQ(pages[0].back().font, data);
    ASSERT_EQ(pages[1].front().kind, Primitive::Kind::Text);
    EXPECT_EQ(pages[1].front().text, QStringLiteral("C"));  // child 5's surname comes first
    for (const auto& page : pages) {
        for (const Primitive& p : dataTexts(page))
            ASSERT_EQ(p.font, data);
    }

    RecordingTarget t;
    t.setFontSize(12);
    t.setFontUnderline(true);
    PrintCererePag4(t, context());
    EXPECT_EQ(t.primitives().front().font, (FontState{QStringLiteral("MS Sans Serif"), 12, true, false, true}));
    // Page 4 leaves the footnotes' font; page 3 the data font.
    EXPECT_EQ(t.font(), (FontState{QStringLiteral("Times New Roman"), 8, false, false, false}));
}

TEST_F(Pages34, BothPagesDrawFourNumberedBlocksAndTheFootnotesWithinTheSheet)
{
    for (const DrawTarget::Kind kind : {DrawTarget::Kind::Printer, DrawTarget::Kind::Preview}) {
        const int thick = kind == DrawTarget::Kind::Printer ? 7 : 2;
        const int thin = kind == DrawTarget::Kind::Printer ? 3 : 1;
        for (int page = 3; page <= 4; ++page) {
            SCOPED_TRACE("page " + std::to_string(page) + (kind == DrawTarget::Kind::Preview ? " preview" : ""));
            RecordingTarget t(kind);
            (page == 3 ? PrintCererePag3 : PrintCererePag4)(t, context());
            const std::vector<Primitive>& p = t.primitives();
            EXPECT_EQ(p.front().kind == Primitive::Kind::Clear, kind == DrawTarget::Kind::Preview);

            std::vector<double> frames;
            double right = 0, bottom = 0;
            for (const Primitive& q : p) {
                if (q.kind == Primitive::Kind::Box) {
                    EXPECT_EQ(q.width, thick);
                    EXPECT_EQ(q.x1, 25);
                    EXPECT_EQ(q.x2, 192);
                    EXPECT_EQ(q.y2 - q.y1, 52);
                    frames.push_back(q.y1);
                } else if (q.kind == Primitive::Kind::Line) {
                    EXPECT_EQ(q.width, thin);
                    right = std::max({right, q.x1, q.x2});
                    bottom = std::max({bottom, q.y1, q.y2});
                }
            }
            EXPECT_EQ(frames, (std::vector<double>{18, 73, 128, 183}));
            EXPECT_EQ(right, 193);
            EXPECT_EQ(bottom, 276);

            QStringList numbers;
            for (const Primitive& q : ofKind(p, Primitive::Kind::Text)) {
                if (q.font.size == 16) {
                    numbers << q.text;
                    EXPECT_EQ(q.x1, 29);
                }
            }
            EXPECT_EQ(numbers, page == 3 ? QStringList({" 1 ", " 2 ", " 3 ", " 4 "})
                                         : QStringList({" 5 ", " 6 ", " 7 ", " 8 "}));
            // The 5.4 mm combs: 23 ticks, the last at 159.8 in the block, the base on to 160.
            int lastTicks = 0;
            for (const Primitive& q : ofKind(p, Primitive::Kind::Line))
                lastTicks += std::abs(q.x1 - (25 + 159.8)) < 1e-9 && q.x1 == q.x2;
            EXPECT_EQ(lastTicks, 4 * 5);
        }
    }
}

}  // namespace
