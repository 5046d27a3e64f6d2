// The data of page 2: the titular's occupation and work abroad, the statement's boxes, and the
// partner (the member with relation 2) in sections D1 to D7.
#include "printforms/CererePag2.h"

#include "core/codes/CodeLists.h"
#include "core/codes/CodeSets.h"
#include "printforms/FillIdentitate.h"
#include "printforms/FillValues.h"
#include "printforms/PrintInCasute.h"
#include "platform/ui/Prompts.h"

#include <QDate>
#include <utility>

namespace printforms {

namespace {

// A code of a column and the position of its mark, in millimetres below the page origin.
struct MarkAt {
    int code;
    double x, y;
};

// The occupation codes on the two rows of circles of C1 (D6 has its own, 0.5 mm lower and
// partly 1 mm further right); each mark stands 2 mm above its circle's centre.
constexpr MarkAt OcupatieC1[] = {{1, 2, 14},  {2, 89, 9}, {3, 30, 14}, {4, 52, 14}, {5, 89, 14},
                                 {6, 120, 9}, {7, 120, 14}, {8, 2, 9}, {9, 30, 9},  {10, 52, 9}};
constexpr MarkAt OcupatieD6[] = {{1, 3, 218.5},   {2, 89, 213.5}, {3, 30, 218.5}, {4, 53, 218.5},
                                 {5, 89, 218.5},  {6, 120, 213.5}, {7, 120, 218.5}, {8, 3, 213.5},
                                 {9, 30, 213.5},  {10, 53, 213.5}};
// Each table is looked up by markCode with the code of its column; a code missing from a table
// marks nothing.
constexpr MarkAt ReprezentantLegal[] = {{1, 62, 34}, {2, 93, 34}};
constexpr MarkAt Cetatenie[] = {{1, 26, 87}, {2, 58, 86}, {3, 58, 91}};
constexpr MarkAt Resedinta[] = {{1, 51, 154}, {2, 62, 154}};
constexpr MarkAt Studii[] = {{1, 14, 174}, {2, 55, 174}, {3, 105, 174}, {4, 137, 174}};
constexpr MarkAt DrAsSociala[] = {{1, 4, 195}, {2, 21, 195}, {3, 21, 200}};

// Stops at the first entry with the code, so when a code appears twice in a table only its first
// place is marked; a null code marks nothing.
template <size_t N>
void markCode(DrawTarget& t, std::optional<int> code, const MarkAt (&places)[N], double left, double top)
{
    if (!code)
        return;
    for (const MarkAt& p : places) {
        if (p.code == *code) {
            Marcheaza(t, QStringLiteral("X"), left + p.x, top + p.y);
            return;
        }
    }
}

// Every text field on this page goes through here with the same 4.5 and false arguments to
// PrintInCasute, so a change here moves them all together.
void boxes(DrawTarget& t, const QString& text, double x, double y)
{
    PrintInCasute(t, text, x, y, 4.5, false);
}

// An OK-only message; the fill goes on after it unless the caller returns.
void message(const QString& text)
{
    ui::message(text, ui::Buttons::Ok);
}


// The first row of the query, or nothing when it has none.
std::optional<db::RecordSet> firstRow(db::Database& baza, const QString& sql, const QVariantList& params)
{
    db::RecordSet rs(baza, sql, params);
    if (rs.isEmpty())
        return std::nullopt;
    // The row is positioned on its first record so that callers can read values from it directly.
    rs.MoveFirst();
    return rs;
}

// C1 and C2 from the titular's row of the application.
void fillTitular(DrawTarget& t, const db::RecordSet& titular, double left, double top)
{
    markCode(t, Cod(titular, QStringLiteral("OcupatieID")), OcupatieC1, left, top);
    // No, or not said, marks "NU".
    if (DaNu(titular, QStringLiteral("LucreazaAfara")).value_or(false))
        Marcheaza(t, QStringLiteral("X"), left + 113, top + 26);
    else
        Marcheaza(t, QStringLiteral("X"), left + 95, top + 26);
}

void fillD1(DrawTarget& t, db::Database& baza, const db::RecordSet& partener, double left, double top)
{
    // Name and personal number sit 71.5 mm below the page origin, and the identity document 95.5
    // mm below it.
    FillNumeCnp(t, partener, left, top + 71.5);
    const std::optional<int> cetatenie = Cod(partener, QStringLiteral("CetatenieID"));
    markCode(t, cetatenie, Cetatenie, left, top);
    // Only citizenship codes 2 and 3 have the country written next to them; code 1 and a null
    // value leave it empty.
    if (cetatenie == 2 || cetatenie == 3)
        boxes(t, TextCamp(partener, QStringLiteral("TaraCetatenie")), left + 105, top + 90);

    FillActIdentitate(t, baza, partener, left, top + 95.5);
}

// D2 takes the family's address; its locality comb stays empty, as the form is filled.
void fillD2(DrawTarget& t, const db::RecordSet& familie, double left, double top)
{
    // Column names paired with the x and y of their comb, in millimetres from the page origin.
    static const std::pair<const char*, std::pair<double, double>> Campuri[] = {
        {"Strada", {16, 116.5}}, {"Nr", {11, 121.5}},     {"Bloc", {39, 121.5}},  {"Sc", {103, 121.5}},
        {"Ap", {132, 121.5}},    {"Judet", {14, 131.5}},  {"Telefon", {94, 131.5}}, {"Mobil", {14, 136.5}},
    };
    for (const auto& [camp, at] : Campuri)
        boxes(t, TextCamp(familie, QLatin1String(camp)), left + at.first, top + at.second);
}

void fillD3ToD7(DrawTarget& t, const db::RecordSet& partener, double left, double top)
{
    const std::optional<int> resedinta = Cod(partener, QStringLiteral("ResedintaID"));
    markCode(t, resedinta, Resedinta, left, top);
    // Only residence code 2 writes the locality and the country of residence.
    if (resedinta == 2) {
        boxes(t, TextCamp(partener, QStringLiteral("LocResedinta")), left + 93, top + 154);
        boxes(t, TextCamp(partener, QStringLiteral("TaraResedinta")), left + 93, top + 159);
    }
    markCode(t, Cod(partener, QStringLiteral("Studii")), Studii, left, top);
    markCode(t, Cod(partener, QStringLiteral("DrAsSociala")), DrAsSociala, left, top);
    markCode(t, Cod(partener, QStringLiteral("OcupatieID")), OcupatieD6, left, top);
    // As with the titular, a null value or "no" marks the box at x 4, and only "yes" marks the one
    // at x 21.
    if (DaNu(partener, QStringLiteral("LucreazaAfara")).value_or(false))
        Marcheaza(t, QStringLiteral("X"), left + 21, top + 244);
    else
        Marcheaza(t, QStringLiteral("X"), left + 4, top + 244);
}

}  // namespace

void FillCererePag2(DrawTarget& t, const FormContext& context, double left, double top)
{
    t.setFontBold(true);
    t.setFontSize(9);
    t.setFontName(QStringLiteral("MS Sans Serif"));

    db::Database& baza = context.BazaDate();
    const int cerereId = context.CerereID();
    const auto cerere = firstRow(baza, QStringLiteral("SELECT MembruID1, ReprLegal, FamilieID FROM Cereri WHERE CerereID = ?"),
                                 {cerereId});
    // Without an application row nothing is filled in, although the font has already been changed.
    if (!cerere) {
        message(QStringLiteral("Randul curent nu a fost gasit. Dati clic pe Cauta!"));
        return;
    }

    // The titular named by the application should be the member whose relation is titular.
    const auto titularRudenie = firstRow(
        baza, QStringLiteral("SELECT MembruID FROM CereriMembrii WHERE CerereID = ? AND RudenieID = 1 ORDER BY MembruID"),
        {cerereId});
    const auto titular = firstRow(baza,
                                  QStringLiteral("SELECT MembruID, OcupatieID, LucreazaAfara FROM CereriMembrii "
                                                 "WHERE CerereID = ? AND MembruID = ?"),
                                  {cerereId, cerere->value(QStringLiteral("MembruID1"))});
    // Both checks only warn. If MembruID1 is 5 but relation 1 belongs to member 7, the mismatch
    // message appears and C1 and C2 are still marked from member 5.
    if (!titular && !titularRudenie) {
        message(QStringLiteral("Cererea selectata nu are titular"));
    } else if (!titular || !titularRudenie ||
               titular->value(QStringLiteral("MembruID")) != titularRudenie->value(QStringLiteral("MembruID"))) {
        message(QStringLiteral("Titularul nu corespunde cu Rudenia"));
    }
    if (titular)
        fillTitular(t, *titular, left, top);

    markCode(t, Cod(*cerere, QStringLiteral("ReprLegal")), ReprezentantLegal, left, top);
    // This mark is drawn for every application that has a row, whatever its data.
    Marcheaza(t, QStringLiteral("X"), left + 62, top + 44);

    // The first partner by MembruID, so that every drawing of the page shows the same one.
    const auto partener = firstRow(
        baza,
        QStringLiteral("SELECT M.Nume, M.Prenume, M.CNP, M.TipAct, M.SerieBI, M.NrBI, M.Eliberat, M.DataElib, "
                       "CM.CetatenieID, CM.TaraCetatenie, CM.ResedintaID, CM.LocResedinta, CM.TaraResedinta, "
                       "CM.Studii, CM.DrAsSociala, CM.OcupatieID, CM.LucreazaAfara "
                       "FROM Membrii AS M INNER JOIN CereriMembrii AS CM ON M.MembruID = CM.MembruID "
                       "WHERE CM.CerereID = ? AND CM.RudenieID = 2 ORDER BY CM.MembruID"),
        {cerereId});
    // Without a partner, sections D1 to D7 stay blank while the titular's marks above are already
    // drawn.
    if (!partener)
        return;
    fillD1(t, baza, *partener, left, top);
    const QVariant familieId = cerere->value(QStringLiteral("FamilieID"));
    const auto familie = firstRow(
        baza, QStringLiteral("SELECT Strada, Nr, Bloc, Sc, Ap, Judet, Telefon, Mobil FROM Familii WHERE FamilieID = ?"),
        {familieId});
    // A missing family row leaves D2 blank and shows a message, but D3 to D7 are still filled from
    // the partner.
    if (familie)
        fillD2(t, *familie, left, top);
    else
        message(QStringLiteral("Pentru FamilieID = ") + familieId.toString() +
                QStringLiteral(" nu exista date in tabela Familii. Sunati la 0700-000000"));
    fillD3ToD7(t, *partener, left, top);
}

}  // namespace printforms
