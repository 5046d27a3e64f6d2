// The printer set-up draws every line of the forms at the width in millimetres that the PDF
// target draws it, whatever resolution the printer was configured at (a CUPS queue reports
// 1200 dpi, an office printer may offer 300).
#include "FormFixture.h"

#include "printforms/PageTable.h"
#include "printforms/PdfTarget.h"
#include "printforms/PrintCommands.h"
#include "printforms/PrinterJob.h"
#include "printforms/RecordingTarget.h"

#include <QPaintEngine>
#include <QPrinter>
#include <cmath>
#include <set>

using namespace printforms;

namespace {

// Keeps the width in millimetres, at the resolution of the device painted on, of the pen of every
// stroke with round ends: the page's own lines, boxes and circles. The font draws the underline
// of a text itself, with flat ends.
class PenRecorder : public QPaintEngine {
public:
    PenRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice* device) override
    {
        dotsPerInch_ = device->logicalDpiX();
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyPen)
            pen_ = state.pen();
        if (state.state() & DirtyTransform)
            scale_ = std::sqrt(std::abs(state.transform().determinant()));
    }

    using QPaintEngine::drawEllipse;
    using QPaintEngine::drawLines;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;
    void drawLines(const QLineF*, int count) override { add(count); }
    void drawRects(const QRectF*, int count) override { add(count); }
    void drawEllipse(const QRectF&) override { add(1); }
    void drawPath(const QPainterPath&) override { add(1); }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { add(1); }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}

    std::vector<double> widthsMm;

private:
    void add(int count)
    {
        if (pen_.capStyle() == Qt::RoundCap)
            widthsMm.insert(widthsMm.end(), size_t(count), pen_.widthF() * scale_ * 25.4 / dotsPerInch_);
    }

    QPen pen_;
    double scale_ = 1.0;
    double dotsPerInch_ = 0;
};

// A printer configured at `dotsPerInch` whose pages go to the recorder; no spooler behind it.
class RecordingPrinter : public QPrinter {
public:
    RecordingPrinter(int dotsPerInch, PenRecorder& recorder) : QPrinter(QPrinter::HighResolution), recorder_(recorder)
    {
        setOutputFormat(QPrinter::PdfFormat);
        setResolution(dotsPerInch);
    }
    QPaintEngine* paintEngine() const override { return &recorder_; }

private:
    PenRecorder& recorder_;
};

class PrinterLineWidths : public pftest::FormDb, public ::testing::WithParamInterface<int> {};

TEST_P(PrinterLineWidths, EveryLineOfTheFormIsAsWideAsOnThePdfTarget)
{
    const int dpi = GetParam();
    const PageTable& pages = PageTable::standard();
    std::set<int> widthsSeen;
    for (int index = 0; index < PageTable::NumarPagini(1); ++index) {
        if (!pages.built(1, index))
            continue;
        // Each page on a document of its own, so that each starts from the same target state.
        RecordingTarget reference(DrawTarget::Kind::Printer);
        pages.page(1, index)(reference, context());
        std::vector<double> expectedMm;
        for (const Primitive& p : reference.primitives()) {
            if (p.kind == Primitive::Kind::Line || p.kind == Primitive::Kind::Box || p.kind == Primitive::Kind::Circle) {
                expectedMm.push_back(p.width * 25.4 / PdfTarget::Resolution);
                widthsSeen.insert(p.width);
            }
        }

        PenRecorder recorder;
        auto printer = std::make_unique<RecordingPrinter>(dpi, recorder);
        ASSERT_EQ(printer->resolution(), dpi);
        std::unique_ptr<PrinterJob> job = PrinterJob::onPrinter(std::move(printer), false);
        TiparestePagini(*job, pages, 1, {index}, context());

        ASSERT_EQ(recorder.widthsMm.size(), expectedMm.size()) << "page " << index + 1;
        for (size_t i = 0; i < expectedMm.size(); ++i)
            ASSERT_NEAR(recorder.widthsMm[i], expectedMm[i], 1e-9)
                << "page " << index + 1 << ", line " << i << " at " << dpi << " dpi";
    }
    // The default width (the boxes of page 1), the thin and the thick lines were all drawn.
    EXPECT_EQ(widthsSeen, (std::set<int>{1, 3, 7}));
}

INSTANTIATE_TEST_SUITE_P(Resolutions, PrinterLineWidths, ::testing::Values(300, 600, 1200),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "dpi"; });

}  // namespace
