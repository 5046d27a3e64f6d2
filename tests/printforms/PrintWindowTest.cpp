// The print-preview window and its print commands, with stand-in pages and a fake print job:
// which pages come out, in which order, how many copies, and what a failure leaves behind.
#include "FormFixture.h"
#include "core/routines/SumaPreaMare.h"

#include "printforms/PrintCommands.h"
#include "printforms/RecordingTarget.h"
#include "printforms/frmPrint.h"
#include "platform/db/DbError.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>

using namespace printforms;

namespace {

// A page that prints its own number, so that a sheet tells which page it holds.
template <int Page>
void standIn(DrawTarget& t, const FormContext&)
{
    IncepePagina(t);
    t.Print(QString::number(Page));
}

// A page that fails halfway, as a fill does when the main window stands on no application.
void failingPage(DrawTarget& t, const FormContext& context)
{
    IncepePagina(t);
    t.Print(QStringLiteral("half"));
    context.CerereID();
}

PageTable standIns()
{
    PageTable table;
    const PageProc pages[] = {standIn<1>, standIn<2>, standIn<3>, standIn<4>, standIn<5>,
                              standIn<6>, standIn<7>, standIn<8>, standIn<9>, standIn<10>};
    for (int tip : {Formular::Cerere, Formular::Ancheta}) {
        for (int i = 0; i < PageTable::NumarPagini(tip); ++i)
            table.set(tip, i, pages[i]);
    }
    return table;
}

// A print document that keeps what each sheet received.
struct FakeJobLog {
    std::vector<QString> sheets;  // the texts of each sheet, run together
    bool ended = false;
    bool aborted = false;
    bool color = false;
    int opened = 0;
};

class FakeJob : public PrintJob {
public:
    explicit FakeJob(FakeJobLog& log) : log_(log) {}
    DrawTarget& target() override { return target_; }
    void StartSheet() override
    {
        flush();
        started_ = true;
    }
    void EndDoc() override
    {
        flush();
        log_.ended = true;
    }
    void Abort() override { log_.aborted = true; }

private:
    void flush()
    {
        if (!started_)
            return;
        QString text;
        for (const Primitive& p : target_.primitives())
            text += p.text;
        log_.sheets.push_back(text);
        target_.forget();
    }
    FakeJobLog& log_;
    RecordingTarget target_;
    bool started_ = false;
};

std::vector<int> pagesOf(const std::vector<QString>& sheets)
{
    std::vector<int> r;
    for (const QString& s : sheets)
        r.push_back(s.toInt());
    return r;
}

std::vector<int> repeat(std::vector<int> pages, int copies)
{
    std::vector<int> r;
    for (int c = 0; c < copies; ++c)
        r.insert(r.end(), pages.begin(), pages.end());
    return r;
}

struct SequenceCase {
    const char* name;
    ComandaTiparire command;
    int tip;
    int current;  // pressed page index, -1 none
    const char* copies;
    std::vector<int> pages;  // 1-based
};

class Sequences : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(Sequences, EachCommandPrintsItsPagesCollatedAsManyTimesAsAsked)
{
    const SequenceCase& c = GetParam();
    std::vector<int> pages;
    for (const int index : SecventaPagini(c.command, c.tip, c.current, QString::fromLatin1(c.copies)))
        pages.push_back(index + 1);
    EXPECT_EQ(pages, c.pages);
}

using C = ComandaTiparire;
const std::vector<int> all9 = {1, 2, 3, 4, 5, 6, 7, 8, 9};

INSTANTIATE_TEST_SUITE_P(
    PrintCommands, Sequences,
    ::testing::Values(
        SequenceCase{"allThreeCopies", C::Toate, 1, 0, "3", repeat(all9, 3)},
        SequenceCase{"onePageTwice", C::Pagina, 1, 4, "2", {5, 5}},
        SequenceCase{"noPagePressedPrintsPageOne", C::Pagina, 1, -1, "1", {1}},
        SequenceCase{"oddInquiry", C::Impare, 2, 0, "1", {1, 3, 5, 7, 9}},
        SequenceCase{"evenInquiryEndsWithPageTen", C::Pare, 2, 0, "1", {2, 4, 6, 8, 10}},
        SequenceCase{"evenApplicationForm", C::Pare, 1, 0, "1", {2, 4, 6, 8}},
        SequenceCase{"emptyCopiesPrintsNothing", C::Toate, 1, 0, "", {}},
        SequenceCase{"zeroCopiesPrintsNothing", C::Pagina, 1, 0, "0", {}},
        SequenceCase{"noNumberPrintsNothing", C::Impare, 1, 0, "abc", {}},
        SequenceCase{"twoAndAHalfIsTwoForOnePage", C::Pagina, 1, 2, "2.5", {3, 3}},
        SequenceCase{"twoAndAHalfIsTwoForAll", C::Pare, 1, 0, "2.5", repeat({2, 4, 6, 8}, 2)},
        SequenceCase{"twoPointSixRoundsForOnePage", C::Pagina, 1, 2, "2.6", {3, 3, 3}},
        SequenceCase{"twoPointSixDoesNotForTheOthers", C::Impare, 1, 0, "2.6", repeat({1, 3, 5, 7, 9}, 2)},
        SequenceCase{"aNumberThenAWord", C::Pagina, 1, 0, "3 abc", {1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintCommands, OnePageRefusesCopiesThatDoNotFitInAByte)
{
    for (const char* copies : {"256", "-1"}) {
        try {
            SecventaPagini(C::Pagina, 1, 0, QLatin1String(copies));
            ADD_FAILURE() << copies << " was accepted";
        } catch (const db::DbException& e) {
            EXPECT_EQ(e.number(), 6) << copies;
        }
    }
    EXPECT_EQ(SecventaPagini(C::Pagina, 1, 0, QStringLiteral("255")).size(), 255u);
}

class PrintWindow : public pftest::FormDb {
public:
    void SetUp() override
    {
        FormDb::SetUp();
        pages_ = standIns();
    }

    std::unique_ptr<frmPrint> open(int tip, bool printer = true)
    {
        auto w = std::make_unique<frmPrint>(context());
        w->Tip = uint8_t(tip);
        w->setPageTable(&pages_);
        w->setJobFactory([this, printer](bool color) -> std::unique_ptr<PrintJob> {
            if (!printer)
                return nullptr;
            ++log_.opened;
            log_.color = color;
            return std::make_unique<FakeJob>(log_);
        });
        w->Load();
        return w;
    }

    template <typename T>
    static T* control(QWidget* w, const QString& name)
    {
        T* found = w->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    void print(QWidget* w, const char* command, const char* copies)
    {
        control<QLineEdit>(w, QStringLiteral("txtNrPag"))->setText(QLatin1String(copies));
        control<QPushButton>(w, QLatin1String(command))->click();
    }

    PageTable pages_;
    FakeJobLog log_;
};

TEST_F(PrintWindow, ShowsOnePageButtonPerPageOfItsForm)
{
    for (const int tip : {1, 2}) {
        auto w = open(tip);
        const int n = tip == 1 ? 9 : 10;
        EXPECT_EQ(w->windowTitle(), tip == 1 ? QStringLiteral("Cerere") : QStringLiteral("Ancheta sociala"));
        EXPECT_EQ(w->NumarPagini(), n);
        int left = -1;
        for (int i = 0; i < n; ++i) {
            auto* b = control<QPushButton>(w.get(), QStringLiteral("optPag_%1").arg(i));
            EXPECT_EQ(b->text(), QStringLiteral("Pag. %1").arg(i + 1));
            EXPECT_GT(b->x(), left);  // one row, left to right
            left = b->x();
        }
        EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("optPag_%1").arg(n)), nullptr);
        EXPECT_TRUE(control<QPushButton>(w.get(), QStringLiteral("optPag_0"))->isChecked());
    }
}

TEST_F(PrintWindow, PrintCommandsSendTheirSheetsThroughThePrintJob)
{
    auto w = open(1);
    print(w.get(), "cmdPrintTot", "3");
    EXPECT_EQ(pagesOf(log_.sheets), repeat(all9, 3));
    EXPECT_TRUE(log_.ended);
    EXPECT_FALSE(log_.color);

    log_ = {};
    control<QPushButton>(w.get(), QStringLiteral("optPag_4"))->click();
    control<QCheckBox>(w.get(), QStringLiteral("chkColor"))->setChecked(true);
    print(w.get(), "cmdPrint", "2");
    EXPECT_EQ(pagesOf(log_.sheets), (std::vector<int>{5, 5}));
    EXPECT_TRUE(log_.color);
    // The preview and the pressed button stay as they were.
    EXPECT_TRUE(control<QPushButton>(w.get(), QStringLiteral("optPag_4"))->isChecked());

    log_ = {};
    print(w.get(), "cmdPrintImpar", "0");
    EXPECT_TRUE(log_.sheets.empty());
}

TEST_F(PrintWindow, CopiesOutsideAByteAreReportedAndNothingIsPrinted)
{
    auto w = open(1);
    prompts_.expectMessage(QStringLiteral("6 Overflow"));
    print(w.get(), "cmdPrint", "300");
    EXPECT_TRUE(log_.sheets.empty());
    EXPECT_FALSE(log_.ended);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PrintWindow, WithoutAPrinterTheCommandsSaySoAndPrintNowhere)
{
    auto w = open(2, false);
    for (const char* command : {"cmdPrintTot", "cmdPrintImpar", "cmdPrintPar", "cmdPrint"}) {
        prompts_.expectMessage(QStringLiteral("Nu o fost gasita nici o imprimanta."));
        print(w.get(), command, "1");
    }
    EXPECT_EQ(log_.opened, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The window's own printer: on a machine with no default printer the commands say so.
TEST_F(PrintWindow, TheDefaultPrinterMissingGivesTheNoPrinterMessage)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    frmPrint w(context());
    w.setPageTable(&pages_);
    w.Load();
    prompts_.expectMessage(QStringLiteral("Nu o fost gasita nici o imprimanta."));
    print(&w, "cmdPrintTot", "1");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PrintWindow, AFailingPageEndsTheJobCleanlyAndTheWindowStaysUsable)
{
    pages_.set(1, 2, failingPage);
    // The context stands on no application: page 3 fails after drawing part of itself.
    auto broken = std::make_unique<frmPrint>(FormContext{&db(), [] { return QVariant(); }, {}});
    broken->setPageTable(&pages_);
    broken->setJobFactory([this](bool) -> std::unique_ptr<PrintJob> { return std::make_unique<FakeJob>(log_); });
    broken->Load();
    prompts_.expectMessage(QStringLiteral("3021 No current record."));
    print(broken.get(), "cmdPrintTot", "1");
    EXPECT_TRUE(log_.aborted);
    EXPECT_FALSE(log_.ended);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // On the preview the same failure keeps what was drawn and the window goes on.
    prompts_.expectMessage(QStringLiteral("3021 No current record."));
    control<QPushButton>(broken.get(), QStringLiteral("optPag_2"))->click();
    control<QPushButton>(broken.get(), QStringLiteral("optPag_3"))->click();
    EXPECT_TRUE(control<QPushButton>(broken.get(), QStringLiteral("optPag_3"))->isChecked());
}

// Page 9 of both forms adds up the application's incomes: a family total past the range of an
// amount stops the page with the range message before any amount is filled in, on the preview
// as on the printer, where the job is abandoned and no sheet is printed.
TEST_F(PrintWindow, AFamilyTotalPastTheRangeStopsPageNineWithTheRangeMessage)
{
    const QVariant maxima = db::Currency::fromRaw(std::numeric_limits<int64_t>::max()).toVariant();
    db().execute(QStringLiteral("DELETE FROM Venituri WHERE CerereID = ?"), {pftest::CerereId});
    for (const int cod : {77, 78})
        db().execute(QStringLiteral("INSERT INTO Venituri (CerereID, CodVenit, Valoare) VALUES (?, ?, ?)"),
                     {pftest::CerereId, cod, maxima});
    for (const int tip : {Formular::Cerere, Formular::Ancheta}) {
        SCOPED_TRACE(tip);
        pages_.set(tip, 8, PageTable::standard().page(tip, 8));
        auto w = open(tip);
        prompts_.expectMessage(core::mesajSumaPreaMare());
        control<QPushButton>(w.get(), QStringLiteral("optPag_8"))->click();
        EXPECT_TRUE(prompts_.done());

        log_ = {};
        prompts_.expectMessage(core::mesajSumaPreaMare());
        print(w.get(), "cmdPrint", "1");
        EXPECT_TRUE(prompts_.done());
        EXPECT_TRUE(log_.aborted);
        EXPECT_FALSE(log_.ended);
        EXPECT_TRUE(log_.sheets.empty());
    }
}

TEST_F(PrintWindow, ScrollBarsPlaceThePageAndDraggingMovesItUnderThePointer)
{
    auto w = open(1);
    w->show();
    auto* frame = control<QWidget>(w.get(), QStringLiteral("picTata"));
    auto* page = control<QWidget>(w.get(), QStringLiteral("picPrint"));
    auto* vbar = control<QScrollBar>(w.get(), QStringLiteral("VBar"));
    auto* hbar = control<QScrollBar>(w.get(), QStringLiteral("HBar"));
    // The range: the page's height less the frame's, and 600 twips more.
    EXPECT_EQ(vbar->maximum(), 16840 - frame->height() * 15 + 600);
    EXPECT_EQ(vbar->pageStep(), int(std::nearbyint(vbar->maximum() / 500.0)));
    vbar->setValue(3200);
    EXPECT_EQ(page->y(), (200 - 3200) / 15);
    hbar->setValue(hbar->maximum());
    EXPECT_EQ(page->x(), int(std::lround((200.0 - hbar->maximum()) / 15)));

    // Dragging 10 mm to the right moves the page by 56.7 twips a millimetre from the press point
    // taken in whole millimetres (26.46 mm -> 26), and not the bars.
    const QPoint at = page->mapToGlobal(QPoint(100, 100));
    const int before = page->x();
    const int value = hbar->value();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 100), QPointF(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(page, &press);
    const double tenMm = 10 * 96 / 25.4;
    QMouseEvent move(QEvent::MouseMove, QPointF(100 + tenMm, 100), QPointF(at) + QPointF(tenMm, 0), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &move);
    EXPECT_NEAR(page->x() - before, (100 * 25.4 / 96 + 10 - 26) * 56.7 / 15, 1.0);
    EXPECT_EQ(hbar->value(), value);
}

// The scroll bars come in the Tab order after the window's commands, show the focus, and scroll
// the page by the keys: the arrows by the bar's small step, Page Up/Down by its large one, Home
// and End to the ends.
TEST_F(PrintWindow, ScrollBarsAreInTheTabOrderAndScrollThePageByTheKeys)
{
    auto w = open(1);
    w->show();
    QApplication::setActiveWindow(w.get());
    auto* page = control<QWidget>(w.get(), QStringLiteral("picPrint"));
    auto* vbar = control<QScrollBar>(w.get(), QStringLiteral("VBar"));
    auto* hbar = control<QScrollBar>(w.get(), QStringLiteral("HBar"));
    ASSERT_TRUE(vbar->isVisible());
    ASSERT_TRUE(hbar->isVisible());
    auto* cancel = control<QPushButton>(w.get(), QStringLiteral("cmdCancel"));
    cancel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cancel, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), hbar);
    QTest::keyClick(hbar, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), vbar);
    // The bar with the focus shows it: its thumb in the selection colour.
    EXPECT_EQ(vbar->palette().color(QPalette::Button), vbar->palette().color(QPalette::Highlight));
    EXPECT_NE(hbar->palette().color(QPalette::Button), hbar->palette().color(QPalette::Highlight));

    // The page's edge stands 200 twips less the bar's value inside the frame.
    const auto edge = [](int value) { return int(std::lround((200.0 - value) / 15)); };
    const int small = vbar->singleStep();
    const int large = vbar->pageStep();
    ASSERT_GT(small, 0);
    ASSERT_GT(large, 0);
    const struct {
        Qt::Key key;
        int value;
    } steps[] = {{Qt::Key_Down, small},           {Qt::Key_Down, 2 * small},
                 {Qt::Key_PageDown, 2 * small + large}, {Qt::Key_Up, small + large},
                 {Qt::Key_PageUp, small},          {Qt::Key_End, vbar->maximum()},
                 {Qt::Key_Home, 0}};
    for (const auto& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(vbar->value(), step.value) << step.key;
        EXPECT_EQ(page->y(), edge(step.value)) << step.key;
    }

    hbar->setFocus(Qt::BacktabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(hbar->value(), hbar->singleStep());
    EXPECT_EQ(page->x(), edge(hbar->singleStep()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(hbar->value(), 0);
    EXPECT_EQ(page->x(), edge(0));
    EXPECT_EQ(vbar->value(), 0);
}

// The real page 1 in the window, as the clerk sees it; kept as an image when asked for. An empty
// entry of the page table shows a blank page.
TEST_F(PrintWindow, ThePreviewShowsPageOneAndABlankPageForAnEmptyEntry)
{
    auto w = std::make_unique<frmPrint>(context());
    w->Tip = 1;
    w->setJobFactory([](bool) { return std::unique_ptr<PrintJob>(); });
    w->resize(1000, 800);
    w->show();
    const QImage& image = w->preview().image();
    const auto blank = [&image] {
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    };
    EXPECT_FALSE(blank());
    const QString keep = qEnvironmentVariable("TARVOLIN_KEEP_OUTPUT");
    if (!keep.isEmpty())
        w->grab().save(QDir(keep).filePath(QStringLiteral("frmPrint.png")));
    control<QPushButton>(w.get(), QStringLiteral("optPag_8"))->click();
    EXPECT_FALSE(blank());
    PageTable gapped = PageTable::standard();
    gapped.set(Formular::Cerere, 8, nullptr);
    w->setPageTable(&gapped);
    control<QPushButton>(w.get(), QStringLiteral("optPag_0"))->click();
    control<QPushButton>(w.get(), QStringLiteral("optPag_8"))->click();
    EXPECT_TRUE(blank());
}

}  // namespace
