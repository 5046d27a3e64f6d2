/*
 * Sends the report grid to paper from a window. printReport checks the page number and that a
 * printer exists, then hands the job to the process-wide print sink or, when that is empty, to the
 * system's default printer; a failed print is thrown inside ui::guarded. GridPreview paginates
 * once when built and shows the sheets in a scrollable PagesWidget, which draws each exposed sheet
 * through paintPageMm, scaled from millimetres to screen pixels at the zoom.
 */
#include "platform/grid/GridPrinting.h"

#include "platform/print/DefaultPrinter.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/Prompts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace grid {

namespace {

// Returns Failed when no default printer opens, and passes NoSuchPage through unchanged. Only a
// job printGrid reports as printed is checked for a spooler refusal, which is thrown with its
// reason rather than returned.
PrintResult printOnDefaultPrinter(const ReportGrid& grid, const PageLayout& layout, int page)
{
    const std::unique_ptr<QPrinter> printer = print::openDefaultPrinter();
    if (!printer)
        return PrintResult::Failed;
    const PrintResult result = printGrid(*printer, grid, layout, page);
    if (result == PrintResult::Printed) {
        if (const std::optional<QString> refusal = print::spoolerRefusal(*printer))
            throw db::DbException(print::printerError(*refusal));
    }
    return result;
}

// An empty function, the starting state, means the default printer.
PrintSink& sink()
{
    static PrintSink s;
    return s;
}

// The sheets one under the other, each drawn when it comes into sight.
class PagesWidget : public QWidget {
public:
    // dpmm_ is screen pixels per millimetre, 96 per inch over 25.4 mm, times zoom per cent. At
    // zoom 100 a 210 by 297 mm sheet rounds to 794 by 1123 px, so three pages need 818 by 3 ×
    // (1123 + 12) + 12 = 3417 px. Grid and layout are held by reference and must outlive the
    // widget.
    PagesWidget(const ReportGrid& grid, const PageLayout& layout, int zoom, QWidget* parent)
        : QWidget(parent), grid_(grid), layout_(layout), dpmm_(96.0 / 25.4 * zoom / 100.0)
    {
        pageSize_ = QSize(int(layout.paperMm.width() * dpmm_ + 0.5), int(layout.paperMm.height() * dpmm_ + 0.5));
        setFixedSize(pageSize_.width() + 2 * Gap, int(layout.pages.size()) * (pageSize_.height() + Gap) + Gap);
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(128, 128, 128));
        setPalette(pal);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        for (int i = 0; i < int(layout_.pages.size()); ++i) {
            const QRect sheet(Gap, Gap + i * (pageSize_.height() + Gap), pageSize_.width(), pageSize_.height());
            if (!sheet.intersects(event->rect()))
                continue;
            painter.fillRect(sheet, Qt::white);
            painter.save();
            // Translate, then scale: the painter works in millimetres from the sheet's corner, as
            // paintPageMm expects. save and restore keep one sheet's transform out of the next.
            painter.translate(sheet.topLeft());
            painter.scale(dpmm_, dpmm_);
            paintPageMm(painter, grid_, layout_, i);
            painter.restore();
        }
    }

private:
    static constexpr int Gap = 12;
    const ReportGrid& grid_;
    const PageLayout& layout_;
    double dpmm_;
    QSize pageSize_;
};

}  // namespace

// The old sink is moved out before the new one moves in, so a caller can put back what it got.
PrintSink setPrintSink(PrintSink s)
{
    PrintSink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

bool printReport(QWidget* parent, const ReportGrid& grid, int page)
{
    const PageLayout layout = paginate(grid);
    const int count = int(layout.pages.size());
    // Page 0 means all pages and 1..count means one page; anything else stops here, so the device
    // is never asked for a missing page.
    if (page < 0 || page > count) {
        ui::message(QStringLiteral("Pagina %1 nu exista. Raportul are %2 pagini.").arg(page).arg(count), ui::Buttons::Ok,
                    {}, ui::Icon::Information, parent);
        return false;
    }
    // With a sink set, the system's printer is not consulted.
    if (!sink() && QPrinterInfo::defaultPrinter().isNull()) {
        ui::message(QStringLiteral("Nu o fost gasita nici o imprimanta."), ui::Buttons::Ok, {}, ui::Icon::Warning, parent);
        return false;
    }
    PrintResult result = PrintResult::Failed;
    const auto send = [&] {
        // A sink's NoSuchPage throws nothing but still makes the call return false. Failed is
        // thrown with the printer's general error, so it leaves through ui::guarded the same way a
        // spooler refusal does.
        result = sink() ? sink()(grid, layout, page) : printOnDefaultPrinter(grid, layout, page);
        if (result == PrintResult::Failed)
            throw db::DbException(print::printerError());
    };
    return ui::guarded(send, parent, ui::Icon::Critical) && result == PrintResult::Printed;
}

GridPreview::GridPreview(const ReportGrid& grid, int zoom, QWidget* parent)
    : QDialog(parent), grid_(grid), layout_(paginate(grid))
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Previzualizare"));
    auto* top = new QVBoxLayout(this);
    auto* band = new QHBoxLayout;
    auto* pages = new QLabel(QStringLiteral("Pagini: %1").arg(layout_.pages.size()), this);
    pages->setObjectName(QStringLiteral("lblPagini"));
    auto* close = new QPushButton(QStringLiteral("&Inchide"), this);
    close->setObjectName(QStringLiteral("cmdInchide"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    band->addWidget(pages);
    band->addStretch();
    band->addWidget(close);
    top->addLayout(band);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrPagini"));
    scroll->setWidget(new PagesWidget(grid_, layout_, zoom, scroll));
    scroll->setAlignment(Qt::AlignHCenter);
    top->addWidget(scroll);
    // The preview opens on its pages, which the keys scroll; "Inchide" comes after them.
    QWidget::setTabOrder(scroll, close);
    scroll->setFocus();
    resize(1000, 760);
}

void showPreview(QWidget* parent, const ReportGrid& grid, int zoom)
{
    GridPreview preview(grid, zoom, parent);
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    ui::execDialog(preview);
}

}  // namespace grid
