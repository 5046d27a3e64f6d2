// The data of page 5: the household mark, the dwelling kinds with their rooms and area, the legal
// regime, the heating, the construction type and the goods the family declared.
#include "printforms/CererePag5.h"

#include "platform/db/RecordSet.h"
#include "printforms/FillValues.h"
#include "printforms/PrintInCasute.h"

#include <QLocale>

namespace printforms {

namespace {

// A mark for each code of a column: (code, x, y) below the page origin.
struct Semn {
    int cod;
    double x, y;
};

constexpr Semn Gospodarie[] = {{1, 5.25, 12.75}, {2, 28.25, 12.75}, {3, 105.25, 12.75}};
constexpr Semn RegimJuridic[] = {{1, 155.25, 22.5}, {2, 155.25, 26.75}};
constexpr Semn Incalzire[] = {{1, 155.25, 41.75}, {2, 155.25, 46}, {3, 155.25, 50.25}};
constexpr Semn TipLocuinta[] = {{1, 25, 56.5}, {2, 25, 69.5}};

// The marks of the dwelling kinds 1 to 8, and the line of the rooms and area of kinds 1 to 6.
constexpr double YTipLocuinta[] = {18.75, 23.25, 27.25, 31.5, 35.75, 40.25, 44.25, 48.5};
constexpr double YCamere[] = {18.75, 23, 27.25, 31.5, 35.75, 40};

// The regime's third code is written on the dotted line of "Alte situatii".
constexpr int AlteSituatii = 3;

void marcheaza(DrawTarget& t, std::span<const Semn> semne, std::optional<int> cod, double left, double top)
{
    if (!cod)
        return;
    for (const Semn& s : semne) {
        if (s.cod == *cod)
            Marcheaza(t, QStringLiteral("X"), left + s.x, top + s.y);
    }
}

// A number as the system writes it: as many decimals as it has, the regional separator. The area
// is a single-precision value, so it is written to the digits that type holds.
QString textNumar(const QVariant& v)
{
    QString text = QString::number(double(float(v.toDouble())), 'g', 7);
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

void fillLocuinte(DrawTarget& t, db::Database& baza, const QVariant& cerereId, double left, double top)
{
    db::RecordSet locuinte(baza, QStringLiteral("SELECT Cod, NrCamere, Suprafata FROM Locuinte WHERE CerereID = ?"),
                           {cerereId});
    for (; !locuinte.EOF(); locuinte.MoveNext()) {
        const std::optional<int> cod = Cod(locuinte, QStringLiteral("Cod"));
        if (!cod || *cod < 1 || *cod > RanduriLocuinta)
            continue;
        Marcheaza(t, QStringLiteral("X"), left + 43, top + YTipLocuinta[*cod - 1]);
        if (*cod > RanduriCuCamere)
            continue;
        const double y = top + YCamere[*cod - 1];
        if (!locuinte.isNull(QStringLiteral("NrCamere")))
            PrintInCasute(t, textNumar(locuinte.value(QStringLiteral("NrCamere"))), left + 67, y, 0, false);
        if (!locuinte.isNull(QStringLiteral("Suprafata")))
            PrintInCasute(t, textNumar(locuinte.value(QStringLiteral("Suprafata"))), left + 92, y, 2, false);
    }
}

}  // namespace

void FillCererePag5(DrawTarget& t, const FormContext& context, double left, double top)
{
    t.setFontBold(true);
    t.setFontSize(11);
    t.setFontName(QStringLiteral("MS Sans Serif"));

    db::Database& baza = context.BazaDate();
    db::RecordSet cerere(baza,
                         QStringLiteral("SELECT CerereID, GospodLoc, RegimJuridLoc, TipIncalzire, TipLocuinta, Bife "
                                        "FROM Cereri WHERE CerereID = ?"),
                         {context.CerereIDLista()});
    // A deleted application has no row: reading it ends the page with the error.
    const QVariant cerereId = cerere.value(QStringLiteral("CerereID"));

    marcheaza(t, Gospodarie, Cod(cerere, QStringLiteral("GospodLoc")), left, top);
    fillLocuinte(t, baza, cerereId, left, top);
    const std::optional<int> regim = Cod(cerere, QStringLiteral("RegimJuridLoc"));
    marcheaza(t, RegimJuridic, regim, left, top);
    if (regim == AlteSituatii)
        PrintInCasute(t, QStringLiteral("situatii"), left + 130, top + 31, 2, false);
    marcheaza(t, Incalzire, Cod(cerere, QStringLiteral("TipIncalzire")), left, top);
    marcheaza(t, TipLocuinta, Cod(cerere, QStringLiteral("TipLocuinta")), left, top);

    // One character per goods position; "1" means the family has that good.
    const QString bife = TextCamp(cerere, QStringLiteral("Bife"));
    const int pozitii = int(std::min<qsizetype>(bife.size(), GrupuriBunuri().back().ultima));
    for (int r = 1; r <= pozitii; ++r) {
        if (bife[r - 1] == QLatin1Char('1'))
            Marcheaza(t, QStringLiteral("x"), left + 160, top + LinieBun(r) - 0.25);
    }
}

}  // namespace printforms
