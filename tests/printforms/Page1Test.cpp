// Page 1 of the application form on the recording target: where the data lands, what a Null or a
// missing row does, and the target state that one page leaves to the next.
#include "FormFixture.h"
#include "Primitives.h"

#include "printforms/Cerere12.h"
#include "printforms/PageConventions.h"
#include "printforms/RecordingTarget.h"

#include <QRectF>
#include <gtest/gtest.h>

using namespace printforms;

namespace {

using pftest::ink;
using pftest::insideBox;
using pftest::ofKind;

// The marks ("X", "+") of the page, in drawing order.
std::vector<Primitive> marks(const std::vector<Primitive>& t)
{
    std::vector<Primitive> r;
    for (const Primitive& p : ofKind(t, Primitive::Kind::Text)) {
        if ((p.text == QLatin1String("X") || p.text == QLatin1String("+")) && p.font.name == QLatin1String("MS Sans Serif"))
            r.push_back(p);
    }
    return r;
}

class Page1 : public pftest::FormDb {
protected:
public:
    std::vector<Primitive> draw()
    {
        RecordingTarget t;
        PrintCererePag1(t, context());
        return t.primitives();
    }
};

// Every mark falls on the box, circle or diamond that it marks: the centre of its ink inside the
// shape, and the ink no more than a millimetre past a box's edge (the form sets the marks of a
// box's lower row 2 mm above the box, those of its upper row 1 mm).
TEST_F(Page1, EveryMarkLandsInsideTheShapeItMarks)
{
    struct MarkCase {
        const char* name;
        std::function<void(Page1&)> set;
        int markIndex;  // among the page's marks
        enum Shape { Box, Round, Diamond } shape;
        double x1, y1, x2, y2;  // box corners, or centre and radius
    };
    const std::vector<MarkCase> cases = {
        {"sex m", [](Page1&) {}, 0, MarkCase::Box, 29, 82, 33, 86},
        {"sex f", [](Page1& f) { f.setPersoana("CNP", "2750312334455"); }, 0, MarkCase::Box, 45, 82, 49, 86},
        {"citizenship 1", [](Page1& f) { f.setMembru("CetatenieID", 1); }, 1, MarkCase::Box, 50, 102, 54, 106},
        {"citizenship 2", [](Page1&) {}, 1, MarkCase::Box, 82, 101, 86, 105},
        {"citizenship 3", [](Page1& f) { f.setMembru("CetatenieID", 3); }, 1, MarkCase::Box, 82, 106, 86, 110},
        {"residence 1", [](Page1& f) { f.setMembru("ResedintaID", 1); }, 2, MarkCase::Diamond, 34, 190, 2, 0},
        {"residence 2", [](Page1&) {}, 2, MarkCase::Diamond, 34, 195, 2, 0},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        fill();
        c.set(*this);
        const std::vector<Primitive> t = draw();
        const std::vector<Primitive> m = marks(t);
        ASSERT_GT(m.size(), size_t(c.markIndex));
        const QRectF r = ink(m[size_t(c.markIndex)]);
        if (c.shape == MarkCase::Box) {
            EXPECT_TRUE(insideBox(r, c.x1, c.y1, c.x2, c.y2))
                << "ink " << r.left() << "," << r.top() << " - " << r.right() << "," << r.bottom();
        } else {
            const double dx = std::abs(r.center().x() - c.x1), dy = std::abs(r.center().y() - c.y1);
            EXPECT_LE(dx + dy, c.x2) << "ink centre " << r.center().x() << "," << r.center().y();
        }
    }
}

// The marks of A4, A5 and B, one code at a time.
TEST_F(Page1, EachCodeOfCivilStatusSchoolingAndRightsMarksItsOwnShape)
{
    struct CodeCase {
        const char* column;
        int code;
        bool round;
        double x1, y1, x2, y2;  // box corners, or circle centre and radius
    };
    // Civil status runs along the rows: 2 is "Necasatorit(a)", 4 "Divortat(a)".
    const std::vector<CodeCase> cases = {
        {"StCivila", 1, false, 36, 206, 41, 210},  {"StCivila", 2, false, 73, 206, 78, 210},
        {"StCivila", 3, false, 133, 206, 137, 210}, {"StCivila", 4, false, 36, 212, 41, 216},
        {"StCivila", 5, false, 73, 212, 78, 216},  {"StCivila", 6, false, 133, 212, 137, 216},
        {"Studii", 1, true, 40, 232, 2, 0},        {"Studii", 2, true, 81, 232, 2, 0},
        {"Studii", 3, true, 131, 232, 2, 0},       {"Studii", 4, true, 163, 232, 2, 0},
        {"DrAsSociala", 1, false, 28, 247, 33, 251}, {"DrAsSociala", 2, false, 45, 247, 50, 251},
        {"DrAsSociala", 3, false, 45, 252, 50, 256},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + std::to_string(c.code));
        fill();
        // Only this column marks anything among the three.
        for (const char* column : {"StCivila", "Studii", "DrAsSociala"})
            setMembru(QLatin1String(column), QVariant());
        setMembru(QLatin1String(c.column), QString::number(c.code));
        const std::vector<Primitive> m = marks(draw());
        ASSERT_EQ(m.size(), 4u);  // sex, citizenship, residence and this one
        const QRectF r = ink(m[3]);
        if (c.round) {
            EXPECT_LT(std::hypot(r.center().x() - c.x1, r.center().y() - c.y1), c.x2 / 2)
                << "ink centre " << r.center().x() << "," << r.center().y();
        } else {
            EXPECT_TRUE(insideBox(r, c.x1, c.y1, c.x2, c.y2))
                << "ink " << r.left() << "," << r.top() << " - " << r.right() << "," << r.bottom();
        }
    }
}

// Each character of a boxed value sits between the two ticks of its cell.
TEST_F(Page1, BoxedValuesPutOneCharacterInEachCellOfTheirComb)
{
    const std::vector<Primitive> t = draw();
    struct CombCase {
        const char* value;
        double firstTick;  // absolute x of the comb's first tick
        double pitch;
        double topY;       // absolute y of the comb's top
    };
    for (const CombCase& c : {CombCase{"POPESCU", 41, 4.5, 87}, CombCase{"1750312334455", 46, 4.5, 97},
                              CombCase{"070304", 137, 4.5, 116}, CombCase{"MORILOR", 40, 4.5, 150},
                              CombCase{"0744555666", 38, 4.5, 170}}) {
        SCOPED_TRACE(c.value);
        const QString value = QLatin1String(c.value);
        // The value's characters, found by the position of the first one.
        const auto texts = ofKind(t, Primitive::Kind::Text);
        const auto first = std::find_if(texts.begin(), texts.end(), [&](const Primitive& p) {
            return std::abs(p.x1 - (c.firstTick + 1)) < 0.01 && std::abs(p.y1 - (c.topY - 1)) < 0.01;
        });
        ASSERT_NE(first, texts.end());
        for (int i = 0; i < value.size(); ++i) {
            const Primitive& p = *(first + i);
            EXPECT_EQ(p.text, value.mid(i, 1));
            const QRectF r = ink(p);
            EXPECT_GT(r.left(), c.firstTick + i * c.pitch);
            EXPECT_LT(r.right(), c.firstTick + (i + 1) * c.pitch);
        }
    }
}

TEST_F(Page1, DatesAreWrittenAsTheFormAsksForThem)
{
    const std::vector<Primitive> t = draw();
    QStringList texts;
    for (const Primitive& p : ofKind(t, Primitive::Kind::Text))
        texts << p.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("05 Martie 2010")));
    // The issue date 7 March 2004 fills the six date cells with 07, 03 and 04.
    EXPECT_TRUE(texts.join(QString()).contains(QStringLiteral("SV123456SPCLEP DORNA070304")));
}

// The data printed in the data font, marks left out, run together.
QString dataText(const std::vector<Primitive>& t)
{
    QString data;
    for (const Primitive& p : ofKind(t, Primitive::Kind::Text)) {
        if (p.font.name == QLatin1String("MS Sans Serif") && p.text != QLatin1String("X") && p.text != QLatin1String("+"))
            data += p.text;
    }
    return data;
}

// What a Null or an unusual value prints: nothing, and never an error.
TEST_F(Page1, NullsAndValuesOutsideTheirSetsPrintNothing)
{
    struct NullCase {
        const char* name;
        std::function<void(Page1&)> set;
        const char* absent;  // data that must not be printed
        int marks;           // marks on the page (all six with the fixture as it is)
    };
    const std::vector<NullCase> cases = {
        {"citizenship 1 prints no country", [](Page1& f) { f.setMembru("CetatenieID", 1); }, "AUSTRIA", 6},
        {"no citizenship", [](Page1& f) { f.setMembru("CetatenieID", QVariant()); }, "AUSTRIA", 5},
        {"civil status not a number", [](Page1& f) { f.setMembru("StCivila", "abc"); }, "", 5},
        {"civil status 7", [](Page1& f) { f.setMembru("StCivila", "7"); }, "", 5},
        {"schooling 0", [](Page1& f) { f.setMembru("Studii", 0); }, "", 5},
        {"rights Null", [](Page1& f) { f.setMembru("DrAsSociala", QVariant()); }, "", 5},
        {"residence 2 without locality", [](Page1& f) { f.setMembru("LocResedinta", QVariant()); }, "GYOR", 6},
        {"residence 1 prints no place", [](Page1& f) { f.setMembru("ResedintaID", 1); }, "GYOR", 6},
        {"no address",
         [](Page1& f) {
             for (const char* c : {"Strada", "Nr", "Bloc", "Sc", "Ap", "Localitate", "Judet", "Telefon", "Mobil"})
                 f.db().execute(QStringLiteral("UPDATE Familii SET %1 = NULL").arg(QLatin1String(c)));
         },
         "MORILOR", 6},
        {"no CNP, no sex mark", [](Page1& f) { f.setPersoana("CNP", QVariant()); }, "1750312334455", 5},
        {"no issue date", [](Page1& f) { f.setPersoana("DataElib", QVariant()); }, "070304", 6},
        {"no document kind", [](Page1& f) { f.setPersoana("TipAct", QVariant()); }, "CISV", 6},
        {"no number and date",
         [](Page1& f) {
             f.setCerere("NrCerere", QVariant());
             f.setCerere("DataCerere", QVariant());
         },
         "Martie", 6},
    };
    for (const NullCase& c : cases) {
        SCOPED_TRACE(c.name);
        fill();
        c.set(*this);
        std::vector<Primitive> t;
        ASSERT_NO_THROW(t = draw());
        EXPECT_EQ(int(marks(t).size()), c.marks);
        if (*c.absent) {
            EXPECT_FALSE(dataText(t).contains(QLatin1String(c.absent))) << dataText(t).toStdString();
        }
    }
}

TEST_F(Page1, WithoutATitularThePageKeepsItsDrawingAndTheLocalityOnly)
{
    db().execute(QStringLiteral("DELETE FROM CereriMembrii"));
    prompts_.expectMessage(QStringLiteral("Cererea selectata nu are titular"));
    const std::vector<Primitive> t = draw();
    QStringList data;
    for (const Primitive& p : ofKind(t, Primitive::Kind::Text)) {
        if (p.font.name == QLatin1String("MS Sans Serif"))
            data << p.text;
    }
    EXPECT_EQ(data, QStringList{QStringLiteral("VATRA")});
    EXPECT_EQ(ofKind(t, Primitive::Kind::Box).size(), 14u);  // the whole drawing is there
}

TEST_F(Page1, MissingRowsGiveAMessageAndThePageGoesOnWithWhatItHas)
{
    // A document kind that the code list lacks: the message, then the rest of A1.
    setPersoana("TipAct", 9);
    // Only a database kept without its relations can lose an application's family.
    db().execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    db().execute(QStringLiteral("DELETE FROM Familii"));
    db().execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    db().execute(QStringLiteral("DELETE FROM DatePrimarie"));
    prompts_.expectMessage(QStringLiteral("Introduceti datele primariei!"))
        .expectMessage(QStringLiteral("Pentru TipAct = 9 nu exista date in tabela DateGen. Sunati la 0700-000000"))
        .expectMessage(QStringLiteral("Pentru FamilieID = 7 nu exista date in tabela Familii. Sunati la 0700-000000"));
    const std::vector<Primitive> t = draw();
    const QString data = dataText(t);
    EXPECT_TRUE(data.contains(QStringLiteral("SV123456")));  // series and number still printed
    EXPECT_FALSE(data.contains(QStringLiteral("MORILOR")));  // no family, no address
    EXPECT_FALSE(data.contains(QStringLiteral("VATRA")));    // no town hall, no locality
    EXPECT_EQ(marks(t).size(), 6u);                          // sections A3 to B filled
}

TEST_F(Page1, AnApplicationDeletedMeanwhileGivesTheNotFoundMessage)
{
    db().execute(QStringLiteral("DELETE FROM Cereri"));
    prompts_.expectMessage(QStringLiteral("Randul curent nu a fost gasit. Dati clic pe Cauta!"));
    EXPECT_NO_THROW(draw());
}

// The page sets no line width and draws in the one the target holds; the fonts it leaves stay
// for the next page.
TEST_F(Page1, TargetStateCarriesFromOnePageToTheNext)
{
    RecordingTarget t(DrawTarget::Kind::Printer);
    EXPECT_EQ(t.DrawWidth(), 1);
    PrintCererePag1(t, context());
    for (const Primitive& p : ofKind(t.primitives(), Primitive::Kind::Line))
        ASSERT_EQ(p.width, 1);
    // What page 1 leaves: the data font at the size the last fill set.
    EXPECT_EQ(t.font(), (FontState{QStringLiteral("MS Sans Serif"), 9, true, false, false}));

    // A page before it that leaves the thick width and italic: page 1 draws thick, and its
    // header is italic until the row that switches italic off.
    t.setDrawWidth(7);
    t.setFontItalic(true);
    t.forget();
    PrintCererePag1(t, context());
    for (const Primitive& p : ofKind(t.primitives(), Primitive::Kind::Line))
        ASSERT_EQ(p.width, 7);
    const std::vector<Primitive> texts = ofKind(t.primitives(), Primitive::Kind::Text);
    EXPECT_TRUE(texts[0].text.startsWith(QLatin1String("CONSILIUL")) && texts[0].font.italic);
    const auto subsemnatul = std::find_if(texts.begin(), texts.end(), [](const Primitive& p) {
        return p.text == QLatin1String("Subsemnata(ul)");
    });
    ASSERT_NE(subsemnatul, texts.end());
    EXPECT_EQ(subsemnatul->font, (FontState{QStringLiteral("Times New Roman"), 12, true, false, false}));
}

TEST_F(Page1, ThePreviewIsClearedFirstAndDrawnWithTheSameGeometry)
{
    RecordingTarget preview(DrawTarget::Kind::Preview);
    PrintCererePag1(preview, context());
    RecordingTarget printer(DrawTarget::Kind::Printer);
    PrintCererePag1(printer, context());
    ASSERT_FALSE(preview.primitives().empty());
    EXPECT_EQ(preview.primitives().front().kind, Primitive::Kind::Clear);
    ASSERT_EQ(preview.primitives().size(), printer.primitives().size() + 1);
    for (size_t i = 0; i < printer.primitives().size(); ++i) {
        const Primitive& a = preview.primitives()[i + 1];
        const Primitive& b = printer.primitives()[i];
        EXPECT_EQ(a.text, b.text);
        EXPECT_EQ(std::vector<double>({a.x1, a.y1, a.x2, a.y2}), std::vector<double>({b.x1, b.y1, b.x2, b.y2}));
    }
}

}  // namespace
