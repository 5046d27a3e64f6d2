// Page 2 of the application form on the recording target: the titular's occupation marks, the
// statement, and the partner's sections D1 to D7, with every mark checked against the shape it
// marks and every value against the comb it fills.
#include "FormFixture.h"
#include "Membri.h"
#include "Primitives.h"

#include "printforms/Cerere34.h"
#include "printforms/CererePag2.h"
#include "printforms/PageTable.h"
#include "printforms/Anch1.h"
#include "printforms/CererePag5.h"
#include "printforms/CererePag6.h"
#include "printforms/CererePag7.h"
#include "printforms/CererePag8.h"
#include "printforms/CererePag9.h"
#include "printforms/RecordingTarget.h"

#include <array>
#include <gtest/gtest.h>

using namespace printforms;
using pftest::dataTexts;
using pftest::ink;
using pftest::ofKind;

namespace {

std::vector<Primitive> marks(const std::vector<Primitive>& page)
{
    std::vector<Primitive> r;
    for (const Primitive& p : dataTexts(page)) {
        if (p.text == QLatin1String("X"))
            r.push_back(p);
    }
    return r;
}

QString dataText(const std::vector<Primitive>& page)
{
    QString s;
    for (const Primitive& p : dataTexts(page)) {
        if (p.text != QLatin1String("X"))
            s += p.text;
    }
    return s;
}

// A shape on the sheet: a box by its corners, or a circle by its centre (x1, y1) and radius x2.
struct Shape {
    bool round;
    double x1, y1, x2, y2;
};
Shape box(double x1, double y1, double x2, double y2) { return {false, x1, y1, x2, y2}; }
Shape circle(double x, double y) { return {true, x, y, 2, 0}; }

bool holds(const Shape& s, const Primitive& mark)
{
    const QRectF r = ink(mark);
    return s.round ? pftest::insideCircle(r, s.x1, s.y1, s.x2) : pftest::insideBox(r, s.x1, s.y1, s.x2, s.y2);
}

class Page2 : public pftest::FormDb {
public:
    std::vector<Primitive> draw(DrawTarget::Kind kind = DrawTarget::Kind::Printer)
    {
        RecordingTarget t(kind);
        PrintCererePag2(t, context());
        return t.primitives();
    }
    void setPartener(const QString& column, const QVariant& value)
    {
        pftest::setMembruCerere(db(), pftest::PartenerId, column, value);
    }
};

// The characters of `value` one per cell of `pitch`, the first at (x, y); each character's ink
// between the ticks of its cell, which starts 1 mm left of the character.
void expectInCells(const std::vector<Primitive>& page, const QString& value, double x, double y, double pitch)
{
    SCOPED_TRACE(value.toStdString());
    const std::vector<Primitive> texts = dataTexts(page);
    const auto first = std::find_if(texts.begin(), texts.end(), [&](const Primitive& p) {
        return std::abs(p.x1 - x) < 0.01 && std::abs(p.y1 - y) < 0.01;
    });
    ASSERT_NE(first, texts.end());
    ASSERT_LE(value.size(), texts.end() - first);
    for (int i = 0; i < value.size(); ++i) {
        const Primitive& p = *(first + i);
        EXPECT_EQ(p.text, value.mid(i, 1));
        EXPECT_NEAR(p.x1, x + i * pitch, 1e-9);
        const QRectF r = ink(p);
        EXPECT_GT(r.left(), x - 1 + i * pitch);
        EXPECT_LT(r.right(), x - 1 + (i + 1) * pitch);
    }
}

TEST_F(Page2, WithoutAPartnerOnlyTheTitularAndTheStatementAreMarked)
{
    pftest::setMembruCerere(db(), pftest::TitularId, QStringLiteral("OcupatieID"), 1);
    setCerere(QStringLiteral("ReprLegal"), 1);
    const std::vector<Primitive> page = draw();
    const std::vector<Primitive> m = marks(page);
    // Occupation, work abroad (Null counts as no), the representative, the aid: nothing in D.
    ASSERT_EQ(m.size(), 4u);
    EXPECT_TRUE(holds(circle(29, 26), m[0]));
    EXPECT_TRUE(holds(box(119, 36, 123, 40), m[1]));
    EXPECT_TRUE(holds(box(86, 43, 91, 48), m[2]));
    EXPECT_TRUE(holds(box(86, 53, 91, 58), m[3]));
    // The family's address is known, yet D2 stays empty.
    EXPECT_EQ(dataText(page), QString());
}

TEST_F(Page2, APartnerWithEveryFieldFillsD1ToD7)
{
    pftest::adaugaPartener(db());
    const std::vector<Primitive> page = draw();
    // D1: names, code, country, document, issue date (5 March 2004).
    expectInCells(page, QStringLiteral("IONESCU"), 42, 81.5, 4.5);
    expectInCells(page, QStringLiteral("MARIA ELENA"), 47, 86.5, 4.5);
    expectInCells(page, QStringLiteral("2780415334466"), 47, 91.5, 4.5);
    expectInCells(page, QStringLiteral("MOLDOVA"), 130, 100, 4.5);
    expectInCells(page, QStringLiteral("CI"), 51, 105.5, 4.5);
    expectInCells(page, QStringLiteral("VS"), 75, 105.5, 4.5);
    expectInCells(page, QStringLiteral("654321"), 92, 105.5, 4.5);
    expectInCells(page, QStringLiteral("SPCLEP VATRA"), 46, 110.5, 4.5);
    expectInCells(page, QStringLiteral("050304"), 138, 110.5, 4.5);
    // D2: the family's address, without its locality.
    expectInCells(page, QStringLiteral("MORILOR"), 41, 126.5, 4.5);
    expectInCells(page, QStringLiteral("12A"), 36, 131.5, 4.5);
    expectInCells(page, QStringLiteral("B4"), 64, 131.5, 4.5);
    expectInCells(page, QStringLiteral("C"), 128, 131.5, 4.5);
    expectInCells(page, QStringLiteral("17"), 157, 131.5, 4.5);
    expectInCells(page, QStringLiteral("SUCEAVA"), 39, 141.5, 4.5);
    expectInCells(page, QStringLiteral("0230111222"), 119, 141.5, 4.5);
    expectInCells(page, QStringLiteral("0744555666"), 39, 146.5, 4.5);
    EXPECT_FALSE(dataText(page).contains(QStringLiteral("DORNA")));
    // D3: the place and country of residence above their writing lines.
    expectInCells(page, QStringLiteral("CHISINAU"), 118, 164, 4.5);
    expectInCells(page, QStringLiteral("MOLDOVA"), 118, 169, 4.5);

    const std::vector<Primitive> m = marks(page);
    // C2, the aid; then Non UE, D3 "DA", Superioare, rights from abroad, Pensionar, D7 "DA".
    ASSERT_EQ(m.size(), 8u);
    const Shape expected[] = {box(119, 36, 123, 40),  box(86, 53, 91, 58),   box(82, 101, 86, 105),
                              box(86, 164, 91, 169),  circle(163, 186),      box(45, 210, 50, 214),
                              circle(115, 230.5),     box(45, 254, 49, 259)};
    for (size_t i = 0; i < m.size(); ++i)
        EXPECT_TRUE(holds(expected[i], m[i])) << "mark " << i;
    // And each lands in a mark box (not a frame) or a circle that the page has drawn.
    for (const Primitive& mark : m) {
        const bool drawn = std::any_of(page.begin(), page.end(), [&](const Primitive& p) {
            const bool markBox = p.kind == Primitive::Kind::Box && p.x2 - p.x1 <= 5 && p.y2 - p.y1 <= 5;
            return (markBox && holds(box(p.x1, p.y1, p.x2, p.y2), mark)) ||
                   (p.kind == Primitive::Kind::Circle && holds(Shape{true, p.x1, p.y1, p.x2, 0}, mark));
        });
        EXPECT_TRUE(drawn) << "mark at " << mark.x1 << "," << mark.y1;
    }
    // The data font throughout.
    for (const Primitive& p : dataTexts(page))
        EXPECT_EQ(p.font, (FontState{QStringLiteral("MS Sans Serif"), 9, true, false, false}));
}

// Each code of each marked column, one at a time, on the shape it names.
TEST_F(Page2, EveryCodeMarksItsOwnBoxOrCircle)
{
    pftest::adaugaPartener(db());
    struct CodeCase {
        const char* who;  // "titular", "partener" or "cerere"
        const char* column;
        QVariant value;
        Shape shape;
    };
    const Shape c1[] = {circle(29, 26),  circle(115, 21), circle(56, 26),  circle(79, 26),  circle(115, 26),
                        circle(146, 21), circle(146, 26), circle(29, 21),  circle(56, 21),  circle(79, 21)};
    std::vector<CodeCase> cases;
    for (int code = 1; code <= 10; ++code) {
        const Shape c = c1[code - 1];
        cases.push_back({"titular", "OcupatieID", code, c});
        // D6 stands 204.5 mm lower than C1.
        cases.push_back({"partener", "OcupatieID", code, circle(c.x1, c.y1 + 204.5)});
    }
    const std::vector<CodeCase> more = {
        {"titular", "LucreazaAfara", true, box(137, 36, 141, 40)},
        {"titular", "LucreazaAfara", false, box(119, 36, 123, 40)},
        {"cerere", "ReprLegal", 1, box(86, 43, 91, 48)},
        {"cerere", "ReprLegal", 2, box(117, 43, 122, 48)},
        {"partener", "CetatenieID", 1, box(50, 97, 54, 101)},
        {"partener", "CetatenieID", 2, box(82, 96, 86, 100)},
        {"partener", "CetatenieID", 3, box(82, 101, 86, 105)},
        {"partener", "ResedintaID", 1, box(75, 164, 79, 169)},
        {"partener", "ResedintaID", 2, box(86, 164, 91, 169)},
        {"partener", "Studii", 1, circle(40, 186)},
        {"partener", "Studii", 2, circle(81, 186)},
        {"partener", "Studii", 3, circle(131, 186)},
        {"partener", "Studii", 4, circle(163, 186)},
        {"partener", "DrAsSociala", 1, box(28, 205, 33, 209)},
        {"partener", "DrAsSociala", 2, box(45, 205, 50, 209)},
        {"partener", "DrAsSociala", 3, box(45, 210, 50, 214)},
        {"partener", "LucreazaAfara", true, box(45, 254, 49, 259)},
        {"partener", "LucreazaAfara", false, box(28, 254, 32, 259)},
        {"partener", "LucreazaAfara", QVariant(), box(28, 254, 32, 259)},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " " + c.column + " " + c.value.toString().toStdString());
        const std::vector<Primitive> before = marks(draw());
        const QString column = QLatin1String(c.column);
        const std::string who = c.who;
        if (who == "cerere")
            setCerere(column, c.value);
        else
            pftest::setMembruCerere(db(), who == "titular" ? pftest::TitularId : pftest::PartenerId, column, c.value);
        const std::vector<Primitive> m = marks(draw());
        const auto hit = std::count_if(m.begin(), m.end(), [&](const Primitive& p) { return holds(c.shape, p); });
        EXPECT_EQ(hit, 1);
        // A column gives one mark at most: a code only moves its mark, or adds the one a Null lacked.
        EXPECT_LE(m.size(), before.size() + 1);
        fill();
        pftest::adaugaPartener(db());
    }
}

TEST_F(Page2, NullsAndCodesOutsideTheirSetsPrintNothingAndTheFillGoesOn)
{
    pftest::adaugaPartener(db());
    for (const char* column : {"OcupatieID", "CetatenieID", "TaraCetatenie", "ResedintaID", "LocResedinta",
                               "TaraResedinta", "Studii", "DrAsSociala", "LucreazaAfara"})
        setPartener(QLatin1String(column), QVariant());
    for (const char* column : {"Nume", "Prenume", "CNP", "TipAct", "SerieBI", "NrBI", "Eliberat", "DataElib"})
        pftest::setPersoanaId(db(), pftest::PartenerId, QLatin1String(column), QVariant());
    setCerere(QStringLiteral("ReprLegal"), QVariant());
    std::vector<Primitive> page;
    ASSERT_NO_THROW(page = draw());
    // C2 "NU", the aid, D7 "NU"; the family's address is all D prints.
    EXPECT_EQ(marks(page).size(), 3u);
    EXPECT_TRUE(dataText(page).startsWith(QStringLiteral("MORILOR12AB4C17SUCEAVA")));

    // Codes outside their sets, and a country and residence given with codes that do not use them.
    fill();
    pftest::adaugaPartener(db());
    setPartener(QStringLiteral("OcupatieID"), 11);
    setPartener(QStringLiteral("CetatenieID"), 1);
    setPartener(QStringLiteral("ResedintaID"), 3);
    setPartener(QStringLiteral("Studii"), 0);
    setPartener(QStringLiteral("DrAsSociala"), 4);
    setCerere(QStringLiteral("ReprLegal"), 3);
    page = draw();
    EXPECT_EQ(marks(page).size(), 4u);  // C2, the aid, "Romana", D7
    EXPECT_FALSE(dataText(page).contains(QStringLiteral("MOLDOVA")));
    EXPECT_FALSE(dataText(page).contains(QStringLiteral("CHISINAU")));
}

TEST_F(Page2, MissingRowsGiveTheirMessagesAndSkipOnlyWhatNeedsThem)
{
    pftest::adaugaPartener(db());
    // A document kind without its code-list row: the message, then the series and the rest.
    pftest::setPersoanaId(db(), pftest::PartenerId, QStringLiteral("TipAct"), 9);
    // A titular named by the application who is not the member with the titular's relation.
    pftest::setMembruCerere(db(), pftest::TitularId, QStringLiteral("RudenieID"), 4);
    // A family row lost in a database kept without its relations.
    db().execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    db().execute(QStringLiteral("DELETE FROM Familii"));
    db().execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    prompts_.expectMessage(QStringLiteral("Titularul nu corespunde cu Rudenia"))
        .expectMessage(QStringLiteral("Pentru TipAct = 9 nu exista date in tabela DateGen. Sunati la 0700-000000"))
        .expectMessage(QStringLiteral("Pentru FamilieID = 7 nu exista date in tabela Familii. Sunati la 0700-000000"));
    const std::vector<Primitive> page = draw();
    const QString data = dataText(page);
    EXPECT_TRUE(data.contains(QStringLiteral("VS654321SPCLEP VATRA050304")));
    EXPECT_FALSE(data.contains(QStringLiteral("MORILOR")));
    EXPECT_TRUE(data.endsWith(QStringLiteral("CHISINAUMOLDOVA")));  // D3 after the missing D2
    EXPECT_EQ(marks(page).size(), 8u);
}

TEST_F(Page2, WithoutTitularOrApplicationThePageKeepsItsDrawing)
{
    db().execute(QStringLiteral("DELETE FROM CereriMembrii"));
    prompts_.expectMessage(QStringLiteral("Cererea selectata nu are titular"));
    std::vector<Primitive> page = draw();
    EXPECT_EQ(marks(page).size(), 1u);  // the aid only
    EXPECT_EQ(ofKind(page, Primitive::Kind::Circle).size(), 24u);

    fill();
    db().execute(QStringLiteral("DELETE FROM CereriMembrii"));
    db().execute(QStringLiteral("DELETE FROM Cereri"));
    prompts_.expectMessage(QStringLiteral("Randul curent nu a fost gasit. Dati clic pe Cauta!"));
    page = draw();
    EXPECT_TRUE(marks(page).empty());
}

// The frames and where they stand on the sheet; only they are thick.
TEST_F(Page2, SectionFramesStandOneUnderTheOtherAndAloneAreThick)
{
    for (const DrawTarget::Kind kind : {DrawTarget::Kind::Printer, DrawTarget::Kind::Preview}) {
        const std::vector<Primitive> page = draw(kind);
        const int thick = kind == DrawTarget::Kind::Printer ? 7 : 2;
        const int thin = kind == DrawTarget::Kind::Printer ? 3 : 1;
        EXPECT_EQ(page.front().kind == Primitive::Kind::Clear, kind == DrawTarget::Kind::Preview);
        std::vector<std::array<double, 2>> frames;
        for (const Primitive& p : page) {
            if (p.kind == Primitive::Kind::Text || p.kind == Primitive::Kind::Clear)
                continue;
            if (p.width == thick) {
                ASSERT_EQ(p.kind, Primitive::Kind::Box);
                EXPECT_EQ(p.x1, 25);
                EXPECT_EQ(p.x2, 205);
                frames.push_back({p.y1, p.y2});
            } else {
                EXPECT_EQ(p.width, thin);
            }
        }
        const std::vector<std::array<double, 2>> expected = {{11, 42},   {72, 116},  {117, 157}, {158, 176},
                                                             {177, 190}, {191, 215}, {216, 261}};
        EXPECT_EQ(frames, expected);
    }
}

// The combs of D1 and D2 where the form has them: first and last tick of each, on the sheet.
TEST_F(Page2, CombsOfD1AndD2StandWhereTheFormHasThem)
{
    struct CombAt {
        double x, y1, y2;  // first tick, from the page origin
        int cells;
    };
    const CombAt combs[] = {
        {16, 72, 75, 34},  {21, 77, 80, 33},  {21, 82, 85, 16},   {25, 96, 99, 3},    {49, 96, 99, 2},
        {66, 96, 99, 6},   {20, 101, 104, 16}, {112, 101, 104, 6}, {15, 117, 120, 33}, {10, 122, 125, 4},
        {38, 122, 125, 12}, {102, 122, 125, 3}, {131, 122, 125, 4}, {162, 122, 125, 1}, {20, 127, 130, 32},
        {13, 132, 135, 14}, {93, 132, 135, 16}, {13, 137, 140, 14}, {93, 137, 140, 16}, {13, 142, 145, 34},
    };
    const std::vector<Primitive> lines = ofKind(draw(), Primitive::Kind::Line);
    auto tick = [&](double x, double y1, double y2) {
        return std::any_of(lines.begin(), lines.end(), [&](const Primitive& p) {
            return std::abs(p.x1 - x) < 1e-9 && std::abs(p.x2 - x) < 1e-9 && std::abs(p.y1 - y1) < 1e-9 &&
                   std::abs(p.y2 - y2) < 1e-9;
        });
    };
    for (const CombAt& c : combs) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y1));
        EXPECT_TRUE(tick(25 + c.x, 10 + c.y1, 10 + c.y2));
        EXPECT_TRUE(tick(25 + c.x + c.cells * 4.5, 10 + c.y1, 10 + c.y2));
    }
}

// The statement prints bold and italic (bold from C2); C1's options are not bold, D6's are.
TEST_F(Page2, FontsCarryFromSectionToSectionAsTheFormPrintsThem)
{
    const std::vector<Primitive> texts = ofKind(draw(), Primitive::Kind::Text);
    // The font of the text's last occurrence (C1's options come again in D6).
    auto fontOf = [&](const char* text) {
        const auto p = std::find_if(texts.rbegin(), texts.rend(), [&](const Primitive& t) { return t.text == QLatin1String(text); });
        return p == texts.rend() ? FontState{} : p->font;
    };
    const QString times = QStringLiteral("Times New Roman");
    EXPECT_EQ(fontOf("Elev*"), (FontState{times, 10, true, false, false}));
    EXPECT_EQ(fontOf("Se vor atasa adeverinte, dupa caz, de la unitatea scolara, angajator, talon de pensie").bold, true);
    EXPECT_EQ(texts[2].text, QStringLiteral("Student*"));  // C1's second option, not bold
    EXPECT_EQ(texts[2].font, (FontState{times, 10, false, false, false}));
    EXPECT_EQ(fontOf("C2. DACA LUCREAZA IN AFARA ROMANIEI?"), (FontState{times, 12, true, false, true}));
    EXPECT_EQ(fontOf("In calitate de reprezentant legal al"), (FontState{times, 10, true, true, false}));
    EXPECT_EQ(fontOf("D1. DATE PERSONALE ALE PARTENERULUI/PERSOANEI INDREPTATITE"), (FontState{times, 12, true, false, true}));
    EXPECT_EQ(fontOf("DREPTURI DE ASISTENTA SOCIALA"), (FontState{times, 12, true, false, true}));
}

// The social inquiry prints the application form's pages 2 to 8 as its own; pages 1 and 9 are its
// own, and page 10 is the inquiry's only.
TEST(PageTableRows, PagesTwoToEightServeBothForms)
{
    const PageTable& table = PageTable::standard();
    const PageProc shared[] = {PrintCererePag2, PrintCererePag3, PrintCererePag4, PrintCererePag5,
                               PrintCererePag6, PrintCererePag7, PrintCererePag8};
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(table.page(Formular::Cerere, i), shared[i - 1]);
        EXPECT_EQ(table.page(Formular::Ancheta, i), shared[i - 1]);
    }
    EXPECT_EQ(table.page(Formular::Cerere, 0), PrintCererePag1);
    EXPECT_EQ(table.page(Formular::Ancheta, 0), PrintAnchetaPag1);
    EXPECT_EQ(table.page(Formular::Cerere, 8), PrintCererePag9);
    EXPECT_EQ(table.page(Formular::Ancheta, 8), PrintAnchetaPag9);
    EXPECT_EQ(table.page(Formular::Ancheta, 9), PrintAnchetaPag10);
    for (int i = 0; i < PageTable::NumarPagini(Formular::Cerere); ++i)
        EXPECT_TRUE(table.built(Formular::Cerere, i)) << i;
    for (int i = 0; i < PageTable::NumarPagini(Formular::Ancheta); ++i)
        EXPECT_TRUE(table.built(Formular::Ancheta, i)) << i;
}

}  // namespace
