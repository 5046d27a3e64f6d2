// Page 1 of the application form, for a filled-in application, drawn on the preview image and on
// the PDF target through the page function (with its database reads), beside the same
// primitives drawn straight onto a QImage (and a PDF writer) with a bare QPainter, in interleaved
// pairs of 60 draws. Prints the time per page of each and the ratios.
#include "BenchApplication.h"

#include "core/routines/Functii.h"
#include "core/schema/SchemaDefinition.h"
#include "core/startup/Globals.h"
#include "platform/ui/DesignFonts.h"
#include "printforms/Cerere12.h"
#include "printforms/PdfTarget.h"
#include "printforms/PreviewImage.h"
#include "printforms/RecordingTarget.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

void fillDatabase(db::Database& d)
{
    core::schema::CreeazaSchemaCompleta(d);
    d.execute(QStringLiteral("INSERT INTO DatePrimarie (Denumire, Localitate) VALUES ('Primaria Dorna', 'DORNA')"));
    d.execute(QStringLiteral("DELETE FROM DateGen WHERE Tip = 28"));
    d.execute(QStringLiteral("INSERT INTO DateGen (Denumire, Tip, DataID, Continut, Ordine) VALUES ('TIPACTID', 28, 2, 'CI', 2)"));
    d.execute(QStringLiteral("INSERT INTO Familii (FamilieID, Strada, Nr, Bloc, Sc, Ap, Localitate, Judet, Telefon, Mobil) "
                             "VALUES (1, 'MORILOR', '12A', 'B4', 'C', '17', 'DORNA', 'SUCEAVA', '0230111222', '0744555666')"));
    d.execute(QStringLiteral("INSERT INTO Membrii (MembruID, Nume, Prenume, CNP, TipAct, SerieBI, NrBI, Eliberat, DataElib) "
                             "VALUES (1, 'POPESCU', 'ION VASILE', '1750312334455', 2, 'SV', '123456', 'SPCLEP DORNA', '2004-03-07')"));
    d.execute(QStringLiteral("INSERT INTO Cereri (CerereID, FamilieID, NrCerere, DataCerere, MembruID1, MembruID2, Stare) "
                             "VALUES (1, 1, 125, '2010-03-05', 1, 0, 1)"));
    d.execute(QStringLiteral("INSERT INTO CereriMembrii (CerereID, MembruID, RudenieID, CetatenieID, TaraCetatenie, "
                             "ResedintaID, LocResedinta, TaraResedinta, StCivila, Studii, DrAsSociala) "
                             "VALUES (1, 1, 1, 2, 'UNGARIA', 2, 'GYOR', 'UNGARIA', '4', 3, 2)"));
}

// The recorded primitives drawn with nothing between them and the painter.
void drawBare(QPainter& p, double dotsPerInch, const std::vector<printforms::Primitive>& primitives)
{
    // Recorded coordinates are in millimetres, and this turns them into device dots: at 96 dots
    // per inch the scale is 96 / 25.4 ≈ 3.78, so a point at x1 = 10 lands at about 37.8.
    const double scale = dotsPerInch / 25.4;
    QPaintDevice* device = p.device();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    printforms::FontState current;
    bool haveFont = false;
    double ascent = 0;
    // Starts at -1 so the first primitive builds a pen, and after that the pen is rebuilt only
    // when the width changes from one primitive to the next.
    int width = -1;
    for (const printforms::Primitive& r : primitives) {
        if (r.width != width) {
            width = r.width;
            QPen pen(Qt::black);
            // Widths below one are drawn one dot wide; a recorded width of 0 gives a 1-dot pen.
            pen.setWidthF(std::max(1, width));
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
        }
        switch (r.kind) {
        case printforms::Primitive::Kind::Clear:
            // A Clear paints the whole device white, not just the form's area.
            p.fillRect(QRect(0, 0, device->width(), device->height()), Qt::white);
            break;
        case printforms::Primitive::Kind::Text:
            // The font is rebuilt and its ascent measured only when it differs from the last
            // text's font. The metrics are taken against the device because its resolution changes
            // them.
            if (!haveFont || !(r.font == current)) {
                current = r.font;
                haveFont = true;
                QFont f(current.name);
                f.setPointSizeF(current.size);
                f.setBold(current.bold);
                f.setItalic(current.italic);
                f.setUnderline(current.underline);
                p.setFont(f);
                ascent = QFontMetricsF(p.font(), device).ascent();
            }
            // QPainter::drawText at a point puts the baseline there. Adding the ascent puts the
            // top of the text at the recorded y.
            p.drawText(QPointF(r.x1 * scale, r.y1 * scale + ascent), r.text);
            break;
        case printforms::Primitive::Kind::Line:
            p.drawLine(QPointF(r.x1 * scale, r.y1 * scale), QPointF(r.x2 * scale, r.y2 * scale));
            break;
        case printforms::Primitive::Kind::Box:
            p.drawRect(QRectF(QPointF(r.x1 * scale, r.y1 * scale), QPointF(r.x2 * scale, r.y2 * scale)));
            break;
        case printforms::Primitive::Kind::Circle:
            // A circle keeps its centre in x1, y1 and its radius in x2, which is used for both
            // radii.
            p.drawEllipse(QPointF(r.x1 * scale, r.y1 * scale), r.x2 * scale, r.x2 * scale);
            break;
        }
    }
}

constexpr int DrawsPerRun = 60;
constexpr int PairCount = 9;

// The time of one page, over a run of draws.
double millisecondsPerPage(const std::function<void()>& draw)
{
    // The whole run is timed once and divided by the run length: 300 ms over 60 draws gives 5 ms a
    // page.
    return bench::millis([&] {
               for (int i = 0; i < DrawsPerRun; ++i)
                   draw();
           })
        / DrawsPerRun;
}

// The goal of the printed forms: within twice the bare painter.
const bench::Goal FormGoal = bench::Goal::ratioAtMost(2);

}  // namespace

int main(int argc, char** argv)
{
    bench::BenchApplication app(argc, argv);
    ui::installFontSubstitutions();
    core::InitLuni();
    // The temporary directory holds the database and both PDFs, and removes them when main
    // returns.
    QTemporaryDir dir;
    auto database = db::Database::create(dir.filePath(QStringLiteral("Tarvolin.mdb")));
    fillDatabase(*database);
    // The global database points at the same filled database as the context; resetGlobale at the
    // end clears it again.
    core::globale().BazaDate = database;
    const printforms::FormContext context = printforms::FormContext::forApplication(*database, 1);

    // The page is recorded once, as the preview kind. The bare side then draws exactly the
    // primitives the page function produced.
    printforms::RecordingTarget recording(printforms::DrawTarget::Kind::Preview);
    printforms::PrintCererePag1(recording, context);
    const std::vector<printforms::Primitive> primitives = recording.primitives();

    printforms::PreviewImage preview;
    // The bare image copies the preview image's size and dots per metre, so both sides fill the
    // same number of pixels.
    QImage bare(preview.image().size(), QImage::Format_ARGB32_Premultiplied);
    bare.setDotsPerMeterX(preview.image().dotsPerMeterX());
    bare.setDotsPerMeterY(preview.image().dotsPerMeterY());
    // runTimedPairs alternates the two sides PairCount times. The first function times the page
    // function on the preview, and the second times the bare painter on the image.
    const bench::Pairs image = bench::runTimedPairs(
        PairCount, [&] { return millisecondsPerPage([&] { printforms::PrintCererePag1(preview, context); }); },
        [&] {
            return millisecondsPerPage([&] {
                QPainter p(&bare);
                drawBare(p, 96, primitives);
            });
        });

    // The same primitives with a bare QPainter on a PDF writer of the same resolution.
    printforms::PdfTarget pdf(dir.filePath(QStringLiteral("bench.pdf")));
    QPdfWriter writer(dir.filePath(QStringLiteral("bare.pdf")));
    // The writer uses the PDF target's resolution and an A4 portrait page with no margins, so the
    // bare primitives map from the page corner at the same scale.
    writer.setResolution(int(printforms::PdfTarget::Resolution));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
    QPainter barePdf(&writer);
    // QPdfWriter starts with a page already open. newPage is called only before the second and
    // later draws, which avoids an empty first page.
    bool first = true;
    const bench::Pairs pdfPages = bench::runTimedPairs(
        PairCount,
        [&] {
            return millisecondsPerPage([&] {
                // Each timed page on the PDF target starts its own sheet before the page function
                // draws on it.
                pdf.StartSheet();
                printforms::PrintCererePag1(pdf, context);
            });
        },
        [&] {
            return millisecondsPerPage([&] {
                if (!first)
                    writer.newPage();
                first = false;
                drawBare(barePdf, printforms::PdfTarget::Resolution, primitives);
            });
        });
    // The bare painter is ended and the PDF target closed only after both timings, so finishing
    // the documents is not part of either time.
    barePdf.end();
    pdf.EndDoc();

    std::printf("page 1 of the application form, %zu primitives, runs of %d draws\n", primitives.size(), DrawsPerRun);
    bench::printTableHeader();
    bench::printPairRow(QStringLiteral("application form page 1 on the preview image (bare: QPainter on QImage)"), image,
                        FormGoal);
    bench::printPairRow(QStringLiteral("application form page 1 on the PDF target (bare: QPainter on QPdfWriter)"), pdfPages,
                        FormGoal);
    core::resetGlobale();
    return 0;
}
