// Page 9 of the application form and the inquiry's own pages on the recording target: the amounts
// of codes 77 to 80, the family total and the income per member rounded half to even, each payment
// method with its bank boxes; the inquiry's page 1 (no titular, citizenship, document kind), its
// page 9 sharing the form's income table, and its page 10 drawn the same for every application.
#include "FormFixture.h"
#include "Gospodarie.h"
#include "Primitives.h"

#include "printforms/Anch1.h"
#include "printforms/CererePag9.h"
#include "printforms/PageTable.h"
#include "printforms/PrintCommands.h"
#include "printforms/RecordingTarget.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <map>
#include <numeric>

using namespace printforms;
using pftest::dataTexts;
using pftest::ink;

namespace {

// Tests give positions relative to this origin and add Left to x and Top to y. Some checks instead
// use absolute section tops such as 11, 65 or 71 mm directly, so mixing the two needs care.
constexpr double Left = 25;  // the page origin
constexpr double Top = 10;

// Records one page procedure into a fresh RecordingTarget of its default kind and returns what it
// drew. Each call starts empty, so a test can change the database and redraw.
std::vector<Primitive> drawPage(PageProc page, const FormContext& context)
{
    RecordingTarget t;
    page(t, context);
    return t.primitives();
}

// The data characters at y (from the page origin), run together in drawing order.
QString lineAt(const std::vector<Primitive>& page, double y, double fromX = 0)
{
    // Every data text within 0.01 mm of the line and at or right of Left + fromX is joined in
    // drawing order. For example, lineAt(page, 57, 60) keeps characters at y 67 from x 85 on,
    // which leaves out anything further left on the same line.
    QString s;
    for (const Primitive& p : dataTexts(page)) {
        if (std::abs(p.y1 - (Top + y)) < 0.01 && p.x1 >= Left + fromX)
            s += p.text;
    }
    return s;
}

// Only renames the database fixture, so each test gets the fixture's fresh application, titular
// and code lists.
class Page9 : public pftest::FormDb {};

TEST_F(Page9, AmountsTotalAndIncomePerMember)
{
    // The expected strings are built with the default locale's decimal point, so the comparisons
    // hold whatever separator the page formats amounts with.
    const QString sep = QLocale().decimalPoint();
    // Raw currency units are ten-thousandths: the "no members" case turns 1000000 into "100", and
    // 22500 prints as "2.25".
    auto amount = [](int64_t raw) { return QVariant::fromValue(db::Currency::fromRaw(raw)); };
    struct Case {
        const char* name;
        std::vector<std::pair<int, QVariant>> incomes;
        int members;  // rows of CereriMembrii
        QString total, perMember;
    };
    // Every income counts toward the total, not just codes 77 to 80. In "250 over three", 100
    // under code 77 plus 150 under code 5 gives 250, and 250 / 3 gives 83.33.
    const Case cases[] = {
        {"no incomes", {}, 1, QStringLiteral("0"), QStringLiteral("0")},
        {"250 over three", {{77, amount(1000000)}, {5, amount(1500000)}}, 3, QStringLiteral("250"),
         QStringLiteral("83") + sep + QStringLiteral("33")},
        {"300 over three", {{20, amount(3000000)}}, 3, QStringLiteral("300"), QStringLiteral("100")},
        // 1.125 a member: the half goes to the even digit, not up.
        {"half to even", {{79, amount(22500)}}, 2, QStringLiteral("2") + sep + QStringLiteral("25"),
         QStringLiteral("1") + sep + QStringLiteral("12")},
        {"1.135 a member", {{80, amount(22700)}}, 2, QStringLiteral("2") + sep + QStringLiteral("27"),
         QStringLiteral("1") + sep + QStringLiteral("14")},
        {"no members", {{78, amount(1000000)}}, 0, QStringLiteral("100"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from no incomes and the titular alone. Without this reset, rows from
        // earlier cases would change the totals.
        db().execute(QStringLiteral("DELETE FROM Venituri"));
        db().execute(QStringLiteral("DELETE FROM CereriMembrii WHERE MembruID <> ?"), {pftest::TitularId});
        // Zero members also removes the titular's row, which leaves the per-member line empty
        // while the total still prints.
        if (c.members == 0)
            db().execute(QStringLiteral("DELETE FROM CereriMembrii"));
        // The titular is the first member, so members = 3 adds MembruID 202 and 203 with relation
        // 3.
        for (int k = 2; k <= c.members; ++k)
            db().execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID) VALUES (?, ?, 3)"),
                         {pftest::CerereId, 200 + k});
        for (const auto& [cod, valoare] : c.incomes)
            pftest::adaugaVenit(db(), cod, valoare);

        // On page 9 the family total sits at y 35 and the income per member at y 42, both relative
        // to the page origin.
        const std::vector<Primitive> page = drawPage(PrintCererePag9, context());
        EXPECT_EQ(lineAt(page, 35), c.total);
        EXPECT_EQ(lineAt(page, 42), c.perMember);
        // The codes 77 to 80 in their rows, nothing of the other codes.
        const double rowY[] = {13, 18.5, 22.25, 27.5};
        for (int cod = 77; cod <= 80; ++cod) {
            const auto it = std::find_if(c.incomes.begin(), c.incomes.end(), [&](const auto& i) { return i.first == cod; });
            // A row for codes 77 to 80 is empty exactly when the case gives no income under that
            // code. In the "no incomes" case all four rows are empty.
            EXPECT_EQ(lineAt(page, rowY[cod - 77]).isEmpty(), it == c.incomes.end()) << cod;
        }
        // Right-aligned, the last character of the total 2 mm inside the sixth cell; bold 9 pt.
        std::vector<Primitive> totals;
        // Collects only the total's characters, so the last one can be checked for alignment and
        // font.
        for (const Primitive& p : dataTexts(page)) {
            if (std::abs(p.y1 - (Top + 35)) < 0.01)
                totals.push_back(p);
        }
        ASSERT_FALSE(totals.empty());
        // Whatever the length of the total, its last character stands at x 185, so the text is
        // right-aligned. Its ink must fall in x 183 to 188 and absolute y 44 to 50.
        EXPECT_DOUBLE_EQ(totals.back().x1, Left + 160);
        EXPECT_EQ(totals.back().font.size, 9);
        EXPECT_TRUE(pftest::insideBox(ink(totals.back()), Left + 158, 11 + 33, Left + 163, 11 + 39));
    }
}

TEST_F(Page9, EachPaymentMethodMarksItsBoxAndOnlyTheBankAccountFillsTheBankLines)
{
    // The bank details are set once and only ModPlata changes per case. An empty bank line can
    // then only come from the payment method.
    setCerere(QStringLiteral("NumeTitularCont"), QStringLiteral("POPESCU ION"));
    setCerere(QStringLiteral("Cont"), QStringLiteral("RO49AAAA1B31007593840000"));
    setCerere(QStringLiteral("Banca"), QStringLiteral("BANCA DE TEST"));
    struct Case {
        QVariant modPlata;
        double markY;  // 0: no mark
    };
    // Codes 1, 2 and 3 mark at y 67, 76.25 and 86. Code 0, Null and code 4, which is outside the
    // set, mark nothing.
    for (const Case& c : {Case{1, 67}, Case{2, 76.25}, Case{3, 86}, Case{0, 0}, Case{QVariant(), 0}, Case{4, 0}}) {
        SCOPED_TRACE(c.modPlata.toString().toStdString());
        setCerere(QStringLiteral("ModPlata"), c.modPlata);
        const std::vector<Primitive> page = drawPage(PrintCererePag9, context());
        std::vector<Primitive> marks;
        for (const Primitive& p : dataTexts(page)) {
            if (p.text == QLatin1String("X"))
                marks.push_back(p);
        }
        if (c.markY == 0) {
            EXPECT_TRUE(marks.empty());
        } else {
            ASSERT_EQ(marks.size(), 1u);
            EXPECT_DOUBLE_EQ(marks[0].x1, Left + 2.5);
            EXPECT_DOUBLE_EQ(marks[0].y1, Top + c.markY);
            // In its mark box of section I (drawn at 71 mm).
            const double boxTop = c.markY == 67 ? 6 : c.markY == 76.25 ? 15 : 25;
            EXPECT_TRUE(pftest::insideBox(ink(marks[0]), Left + 1, 71 + boxTop, Left + 6, 71 + boxTop + 4));
        }
        // The QVariant comparison is true only for ModPlata 2, so a Null or any other code leaves
        // all three bank lines empty.
        const bool bank = c.modPlata == QVariant(2);
        // Reading from x 75 leaves out the labels to the left of the bank lines.
        EXPECT_EQ(lineAt(page, 70.25, 50), bank ? QStringLiteral("POPESCU ION") : QString());
        EXPECT_EQ(lineAt(page, 74.5, 50), bank ? QStringLiteral("RO49AAAA1B31007593840000") : QString());
        EXPECT_EQ(lineAt(page, 79.25, 50), bank ? QStringLiteral("BANCA DE TEST") : QString());
        if (bank) {
            // The 24 characters of the account fill the 24 boxes of its line, one each.
            std::vector<Primitive> cont;
            for (const Primitive& p : dataTexts(page)) {
                if (std::abs(p.y1 - (Top + 74.5)) < 0.01)
                    cont.push_back(p);
            }
            ASSERT_EQ(cont.size(), 24u);
            for (size_t k = 0; k < cont.size(); ++k) {
                // The account's cells have a 4.5 mm pitch from x 81, with each cell's box starting
                // 1 mm left of its character. For example, the 24th character (k = 23) stands at
                // 184.5 with ink between 183.5 and 188 and between y 85.5 and 88.5.
                EXPECT_DOUBLE_EQ(cont[k].x1, Left + 56 + 4.5 * double(k));
                EXPECT_TRUE(pftest::insideBox(ink(cont[k]), Left + 55 + 4.5 * double(k), 71 + 14.5,
                                              Left + 59.5 + 4.5 * double(k), 71 + 17.5));
            }
        }
    }
}

TEST_F(Page9, TheInquirysPageNineSharesTheIncomeTableAndItsFill)
{
    // The full household fill gives both pages data. A Null payment method keeps the payment mark
    // off both pages.
    pftest::completeazaGospodaria(db());
    setCerere(QStringLiteral("ModPlata"), QVariant());
    const std::vector<Primitive> form = drawPage(PrintCererePag9, context());
    const std::vector<Primitive> inquiry = drawPage(PrintAnchetaPag9, context());
    // The table and the footnotes first, primitive for primitive.
    RecordingTarget top;
    DrawTotalVenituri(top, Left, SusTotalVenituri, 3, 7);
    DrawNoteVenituri(top, Left, Top + SusNoteVenituri, 3, 7);
    const size_t shared = top.primitives().size();
    ASSERT_GT(form.size(), shared);
    ASSERT_GT(inquiry.size(), shared);
    for (size_t i = 0; i < shared; ++i) {
        EXPECT_EQ(form[i].kind, inquiry[i].kind) << i;
        EXPECT_EQ(form[i].text, inquiry[i].text) << i;
        EXPECT_DOUBLE_EQ(form[i].x1, inquiry[i].x1) << i;
        EXPECT_DOUBLE_EQ(form[i].y1, inquiry[i].y1) << i;
    }
    // The same data, and nothing from the inquiry in sections I and J.
    std::vector<std::tuple<QString, double, double>> a, b;
    // The data texts are compared as (text, x, y) triples, so both pages must hold the same data
    // at the same places. The non-empty check rules out two empty pages passing.
    for (const Primitive& p : dataTexts(form))
        a.emplace_back(p.text, p.x1, p.y1);
    for (const Primitive& p : dataTexts(inquiry))
        b.emplace_back(p.text, p.x1, p.y1);
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a.empty());
}

class AnchetaPag1 : public pftest::FormDb {};

TEST_F(AnchetaPag1, WithoutATitularOnlyTheLocalityIsPrinted)
{
    // With no CereriMembrii rows there is no titular, and the fixture's prompts expect the message
    // that says so.
    db().execute(QStringLiteral("DELETE FROM CereriMembrii"));
    prompts_.expectMessage(QStringLiteral("Cererea selectata nu are titular"));
    const std::vector<Primitive> data = dataTexts(drawPage(PrintAnchetaPag1, context()));
    // The locality is the only data text, at (100, 19). It therefore needs no titular.
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].text, QStringLiteral("VATRA"));
    EXPECT_DOUBLE_EQ(data[0].x1, Left + 75);
    EXPECT_DOUBLE_EQ(data[0].y1, Top + 9);
}

TEST_F(AnchetaPag1, CitizenshipMarksItsBoxAndTheCountryOnlyOutsideRomania)
{
    struct Case {
        QVariant cetatenie;
        double markX, markY;  // from A1's origin (65 mm); 0: no mark
        bool country;
    };
    for (const Case& c : {Case{1, 25, 30, false}, Case{2, 57, 30, true}, Case{3, 57, 34, true},
                          Case{QVariant(), 0, 0, false}, Case{7, 0, 0, false}}) {
        SCOPED_TRACE(c.cetatenie.toString().toStdString());
        setMembru(QStringLiteral("CetatenieID"), c.cetatenie);
        const std::vector<Primitive> page = drawPage(PrintAnchetaPag1, context());
        std::vector<Primitive> marks;
        for (const Primitive& p : dataTexts(page)) {
            // The y range of 90 to 100 and the 14 pt size pick out the citizenship marks from the
            // page's other X marks.
            if (p.text == QLatin1String("X") && p.y1 > 90 && p.y1 < 100 && p.font.size == 14)
                marks.push_back(p);
        }
        if (c.markX == 0) {
            EXPECT_TRUE(marks.empty());
        } else {
            ASSERT_EQ(marks.size(), 1u);
            EXPECT_DOUBLE_EQ(marks[0].x1, Left + c.markX);
            EXPECT_DOUBLE_EQ(marks[0].y1, 65 + c.markY);
            // Inside its mark box of A1: Romana (25, 31), UE (57, 30), Non UE (57, 35).
            const double boxY = c.cetatenie == QVariant(1) ? 31 : c.cetatenie == QVariant(2) ? 30 : 35;
            EXPECT_TRUE(pftest::insideBox(ink(marks[0]), Left + c.markX, 65 + boxY, Left + c.markX + 4, 65 + boxY + 4));
        }
        QString country;
        for (const Primitive& p : dataTexts(page)) {
            // The country's letters start at x 139 and advance 3 mm each, so "AUSTRIA" ends with
            // its A at 157. Only codes 2 and 3 print it.
            if (std::abs(p.y1 - (65 + 34)) < 0.01 && p.x1 >= Left + 114) {
                EXPECT_DOUBLE_EQ(p.x1, Left + 114 + 3 * country.size());
                country += p.text;
            }
        }
        EXPECT_EQ(country, c.country ? QStringLiteral("AUSTRIA") : QString());
    }
}

TEST_F(AnchetaPag1, DocumentKindComesFromTheCodeListOrItsMessage)
{
    // Redraws page 1 on each call and joins the document kind's characters at y 104 left of x 65.
    auto kind = [&] {
        QString s;
        for (const Primitive& p : dataTexts(drawPage(PrintAnchetaPag1, context()))) {
            if (std::abs(p.y1 - (65 + 39)) < 0.01 && p.x1 < Left + 40)
                s += p.text;
        }
        return s;
    };
    EXPECT_EQ(kind(), QStringLiteral("CI"));
    setPersoana(QStringLiteral("TipAct"), QVariant());
    EXPECT_EQ(kind(), QString());  // and no message
    setPersoana(QStringLiteral("TipAct"), 5);
    prompts_.expectMessage(QStringLiteral("Pentru TipAct = 5 nu exista date in tabela DateGen. Sunati la 0700-000000"));
    EXPECT_EQ(kind(), QString());
}

TEST_F(AnchetaPag1, TheFormOfAddressFollowsTheCnpAndTheRequestFillsTheHeaderBoxes)
{
    struct Case {
        const char* cnp;
        double x;  // 0: no mark
    };
    // The three CNPs differ only in their first digit. A first digit of 1 marks the box at x 142,
    // 2 marks the one at x 155, and 9 marks neither.
    for (const Case& c : {Case{"1750312334455", 142}, Case{"2750312334455", 155}, Case{"9750312334455", 0}}) {
        setPersoana(QStringLiteral("CNP"), QLatin1String(c.cnp));
        const std::vector<Primitive> page = drawPage(PrintAnchetaPag1, context());
        std::vector<Primitive> marks;
        for (const Primitive& p : dataTexts(page)) {
            if (p.text == QLatin1String("X") && std::abs(p.y1 - 66) < 0.01)
                marks.push_back(p);
        }
        // The mark is found at absolute y 66, and its ink must fall in the 4 mm box below it, from
        // 67 to 71.
        ASSERT_EQ(marks.size(), c.x == 0 ? 0u : 1u) << c.cnp;
        if (c.x != 0) {
            EXPECT_TRUE(pftest::insideBox(ink(marks[0]), Left + c.x, 67, Left + c.x + 4, 71)) << c.cnp;
        }
        // The request's number and date fill the header boxes the same way whatever the CNP.
        EXPECT_EQ(lineAt(page, 57, 60), QStringLiteral("125") + QStringLiteral("050310"));
    }
}

// The issue date's six boxes after A1's "la data de": a date prints ddmmyy; no date, or the zero
// date that older databases keep for one, prints nothing, as on the application form.
TEST_F(AnchetaPag1, AnEmptyIssueDateLeavesItsBoxesEmpty)
{
    const struct {
        const char* name;
        QVariant dataElib;
        const char* printed;
    } cases[] = {
        {"a date", QStringLiteral("2004-03-07"), "070304"},
        {"Null", QVariant(), ""},
        {"the zero date", QStringLiteral("1899-12-30"), ""},
        {"the zero date with its time", QStringLiteral("1899-12-30 00:00:00"), ""},
        {"the day after the zero date", QStringLiteral("1899-12-31"), "311299"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setPersoana(QStringLiteral("DataElib"), c.dataElib);
        const std::vector<Primitive> page = drawPage(PrintAnchetaPag1, context());
        // Reading from x 137 gives the date alone. Reading the whole line shows that the date
        // directly follows the issuer, so an empty date adds nothing after "SPCLEP DORNA".
        EXPECT_EQ(lineAt(page, 55 + 44, 112), QLatin1String(c.printed));
        EXPECT_EQ(lineAt(page, 55 + 44, 0), QStringLiteral("SPCLEP DORNA") + QLatin1String(c.printed));
    }
}

// Without the town hall's row the page says so, as the application form's page 1 does, and fills
// the rest; the print command goes on with the pages after it.
TEST_F(AnchetaPag1, WithoutTheTownHallTheMessageComesAndThePageIsFilled)
{
    // With the town hall's row gone, the fixture expects its message before any drawing.
    db().execute(QStringLiteral("DELETE FROM DatePrimarie"));
    prompts_.expectMessage(QStringLiteral("Introduceti datele primariei!"));
    std::vector<Primitive> page;
    ASSERT_NO_THROW(page = drawPage(PrintAnchetaPag1, context()));
    // The locality normally stands at y 9, as the no-titular test shows, so an empty line here
    // means it was skipped.
    EXPECT_EQ(lineAt(page, 9), QString());                       // no locality
    EXPECT_EQ(lineAt(page, 57, 60), QStringLiteral("125050310"));  // the request's number and date
    EXPECT_EQ(lineAt(page, 55 + 15), QStringLiteral("POPESCU"));

    // Printing the whole inquiry: the message once more, and all ten sheets go to the printer.
    struct Job : PrintJob {
        // The job records on a printer target, counts the sheets started, and flags whether the
        // document was ended or aborted.
        RecordingTarget target_{DrawTarget::Kind::Printer};
        int sheets = 0;
        bool ended = false, aborted = false;
        DrawTarget& target() override { return target_; }
        void StartSheet() override { ++sheets; }
        void EndDoc() override { ended = true; }
        void Abort() override { aborted = true; }
    } job;
    // Page 1 is drawn again inside the print command, so its message is expected a second time.
    prompts_.expectMessage(QStringLiteral("Introduceti datele primariei!"));
    // Lists the page indices 0 to NumarPagini - 1 in order, expecting one StartSheet per page, ten
    // in all.
    std::vector<int> all(size_t(PageTable::NumarPagini(Formular::Ancheta)));
    std::iota(all.begin(), all.end(), 0);
    ASSERT_NO_THROW(TiparestePagini(job, PageTable::standard(), Formular::Ancheta, all, context()));
    EXPECT_EQ(job.sheets, 10);
    EXPECT_TRUE(job.ended);
    EXPECT_FALSE(job.aborted);
    // Confirms that both expected messages were shown.
    EXPECT_TRUE(prompts_.done());
}

TEST(AnchetaPag10, IsTheSameForEveryApplicationAndLeavesTheThinWidth)
{
    // A default FormContext is enough, so page 10 draws without any application data.
    RecordingTarget preview(DrawTarget::Kind::Preview);
    PrintAnchetaPag10(preview, FormContext{});
    // After drawing, the preview is left at width 1 and the printer at width 3. These are the same
    // thin widths the page 2 test expects.
    EXPECT_EQ(preview.DrawWidth(), 1);
    EXPECT_EQ(preview.primitives().front().kind, Primitive::Kind::Clear);
    EXPECT_TRUE(dataTexts(preview.primitives()).empty());
    RecordingTarget printer;
    PrintAnchetaPag10(printer, FormContext{});
    EXPECT_EQ(printer.DrawWidth(), 3);
}

TEST(VenitPeMembru, RoundsHalfToEvenAndHasNothingWithoutMembers)
{
    // Results are rounded to whole hundredths of raw units. For example, 2500000 / 3 = 833333.3
    // gives 833300.
    const auto c = [](int64_t raw) { return db::Currency::fromRaw(raw); };
    EXPECT_EQ(VenitPeMembru(c(2500000), 3), c(833300));
    // 22500 / 2 = 11250 lies exactly halfway and goes to the even 11200, while 11350 goes to
    // 11400. The sign does not change this: -11250 gives -11200.
    EXPECT_EQ(VenitPeMembru(c(22500), 2), c(11200));   // 1.125 -> 1.12
    EXPECT_EQ(VenitPeMembru(c(22700), 2), c(11400));   // 1.135 -> 1.14
    EXPECT_EQ(VenitPeMembru(c(22600), 2), c(11300));
    EXPECT_EQ(VenitPeMembru(c(-22500), 2), c(-11200));
    EXPECT_EQ(VenitPeMembru(c(0), 4), c(0));
    // Zero members give an empty optional rather than a division.
    EXPECT_FALSE(VenitPeMembru(c(10000), 0).has_value());
}

}  // namespace
