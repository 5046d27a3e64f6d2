/*
 * Implements the shared report helpers. InitGrid must run before a report is filled, since it
 * clears the previous report and switches the drawing off; the caller switches it on again. Cell
 * texts go through numberG, which writes whole and quarter values directly and leaves the rest to
 * the general conversion. They then go through regional, which swaps the point for the locale's
 * separator. Rotunjire2Par rounds on the integer raw value of a Currency, so no floating-point
 * error enters the halves.
 */
#include "payments/GridReport.h"

#include "core/routines/Functii.h"
#include "core/routines/Val.h"
#include "core/settings/Setari.h"
#include "platform/ui/Prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cmath>
#include <limits>

namespace payments {

void InitGrid(grid::ReportGrid& grid, const GridStyle& style)
{
    // Row 0 and column 0 stay. With only the fixed row there is nothing to clear.
    if (grid.Rows() > 1)
        grid.clearForNewReport(1, 1, grid.Rows() - 1, grid.Cols() - 1);
    grid.setRedraw(false);
    // The blue report look on a light background.
    grid::ReportGrid::Palette palette;
    palette.fixed = QColor(90, 158, 214);
    palette.selection = QColor(110, 160, 230);
    palette.background = QColor(231, 235, 247);
    palette.gridLines = QColor(148, 190, 231);
    grid.setPalette(palette);
    const core::Setari& s = core::setari();
    grid::GridFont font;
    font.name = style.fontNameFromSetting ? s.FontName0 : QStringLiteral("Arial");
    font.size = s.FontSize0 > 0 ? s.FontSize0 : 10;
    font.bold = s.FontB0 != 0;
    grid.setFont(font);
    if (style.defaultRowHeight)
        grid.setDefaultRowHeight(*style.defaultRowHeight);
}

void InitGridRanduriNoi(grid::ReportGrid& grid, const GridStyle& style)
{
    InitGrid(grid, style);
    // Cutting to one row removes every row but the fixed one, together with their heights.
    grid.setRows(1);
}

void SetarePagina(grid::ReportGrid& grid, grid::Orientation orientation, grid::Paper paper)
{
    grid::PageSetup& page = grid.pageSetup();
    page.paper = paper;
    page.orientation = orientation;
    page.marginLeft = 1.4;
    page.marginTop = 0.5;
    page.marginRight = 0.5;
    page.marginBottom = 1.0;
}

PageAnswer CitestePagina(const std::optional<QString>& answer)
{
    if (!answer)
        return {};
    const int64_t n = core::ValIntreg(*answer);
    if (n == 0)
        return {};
    // Anything outside the 16-bit range, such as 70000, is OutOfRange. A negative number inside
    // the range passes as a Page and is left to the caller.
    if (n < std::numeric_limits<int16_t>::min() || n > std::numeric_limits<int16_t>::max())
        return {PageAnswer::OutOfRange, 0};
    return {PageAnswer::Page, int(n)};
}

const std::vector<OrderEntry>& OrdonariCereri()
{
    static const std::vector<OrderEntry> entries = {
        {QStringLiteral("NrCerere"), QStringLiteral("Cereri.NrCerere")},
        {QStringLiteral("Nume"), QStringLiteral("Membrii.Nume")},
        {QStringLiteral("Strada"), QStringLiteral("Familii.Strada")},
    };
    return entries;
}

QStringList TexteOrdonari(const std::vector<OrderEntry>& entries)
{
    QStringList texts{OrdineIntroducere};
    for (const OrderEntry& e : entries)
        texts << e.text;
    return texts;
}

QString ClauzaOrdonare(const std::vector<OrderEntry>& entries, int first, int second)
{
    auto column = [&](int position) -> QString {
        // Position 0 (the order of entry), -1 (nothing chosen) and any index past the list all
        // give no column.
        if (position < 1 || position > int(entries.size()))
            return {};
        return entries[size_t(position - 1)].column;
    };
    const QString a = column(first);
    // A second choice without a first is ignored. First 0 and second 1 give "", while first 2 and
    // second 0 give " ORDER BY Membrii.Nume".
    if (a.isEmpty())
        return {};
    const QString b = column(second);
    return b.isEmpty() ? QStringLiteral(" ORDER BY ") + a : QStringLiteral(" ORDER BY ") + a + QStringLiteral(", ") + b;
}

QString FolderExport()
{
    return QDir::homePath();
}

QString FisierExportFix(const QString& name)
{
    return QDir(FolderExport()).filePath(name);
}

QString FisierExportPropus(const QString& stem, const QDate& today)
{
    return QDir(FolderExport()).filePath(stem + core::DouaCifre(int16_t(today.month())) + QStringLiteral("_")
                                         + QString::number(today.year()) + QStringLiteral(".xlsx"));
}

bool InlocuireAcceptata(const QString& path, QObject* parent)
{
    // The question is asked only when the file exists; otherwise the short-circuit returns true.
    return !QFileInfo::exists(path)
        || ui::message(QStringLiteral("Fisierul ") + QDir::toNativeSeparators(path) + QStringLiteral(" exista deja. Il inlocuiti?"),
                       ui::Buttons::YesNo, {}, ui::Icon::Question, parent)
        == ui::Answer::Yes;
}

namespace {

QString regional(QString text)
{
    // Whole numbers, most of a list's cells, have no point to replace.
    if (!text.contains(u'.'))
        return text;
    const QString point = QLocale().decimalPoint();
    if (point != QStringLiteral("."))
        text.replace(u'.', point);
    return text;
}

// QString::number(value, 'g', precision) for every value, the whole numbers and the quarters that
// fit in `precision` digits (the hours and amounts of the lists) written without the general
// conversion, which costs thousands of instructions for each cell.
QString numberG(double value, int precision)
{
    double limit = 1;
    for (int i = 0; i < precision; ++i)
        limit *= 10;
    const double magnitude = std::fabs(value);
    // Whole values below 10^precision in magnitude print as plain integers. Negative zero is left
    // to the general conversion.
    if (value == std::trunc(value) && magnitude < limit && !(value == 0 && std::signbit(value)))
        return QString::number(qint64(value));
    const double quarters = value * 4;
    // Quarters need at most two decimals, so multiplying the magnitude by 100 keeps the digit
    // count within `precision`. For 2.5, quarters is 10 and q is 10, giving "2" plus fractions[2],
    // "2.5"; -0.75 gives "-0.75".
    if (quarters == std::trunc(quarters) && magnitude * 100 < limit) {
        const qint64 q = qint64(std::fabs(quarters));
        static const char* const fractions[] = {"", ".25", ".5", ".75"};
        return (value < 0 ? QStringLiteral("-") : QString()) + QString::number(q / 4) + QLatin1String(fractions[q % 4]);
    }
    return QString::number(value, 'g', precision);
}

}  // namespace

QString TextNumar(double value)
{
    return regional(numberG(value, 15));
}

QString TextSuma(db::Currency value)
{
    return regional(value.toPlainString());
}

QString TextOre(double hours)
{
    return regional(numberG(hours, 7));
}

QString Adresa(const QString& strada, const QString& nr, const QString& sc, const QString& ap)
{
    QString a = strada;
    if (!nr.isEmpty()) a += QStringLiteral(", nr. ") + nr;
    if (!sc.isEmpty()) a += QStringLiteral(", sc. ") + sc;
    if (!ap.isEmpty()) a += QStringLiteral(", ap. ") + ap;
    return a;
}

QString LinieLuna(const QString& prefix, int luna, int an)
{
    const QString nume = luna >= 1 && luna <= 12 ? core::NumeLuni()[size_t(luna - 1)] : QString();
    // A month outside 1 to 12 gives an empty name, so only the prefix, " anul " and the year
    // remain.
    return prefix + nume + QStringLiteral(" anul ") + QString::number(an);
}

db::Currency Rotunjire2Par(db::Currency value)
{
    const int64_t raw = value.raw();
    const int64_t sign = raw < 0 ? -1 : 1;
    // The magnitude is rounded and the sign is put back afterwards, so negative values round the
    // same way as positive ones.
    const int64_t a = raw * sign;
    int64_t cents = a / 100;
    const int64_t rest = a % 100;
    // Only the last two raw digits are dropped. Raw 16250 gives cents 162 with rest 50, and 162 is
    // even, so the result is 16200; raw 13750 gives 137 with rest 50, which is odd, so the result
    // is 13800.
    if (rest > 50 || (rest == 50 && (cents % 2) == 1))
        ++cents;
    return db::Currency::fromRaw(sign * cents * 100);
}

db::Currency ZileDinOre(db::Currency hours)
{
    return Rotunjire2Par(hours.dividedBy(8));
}

}  // namespace payments
