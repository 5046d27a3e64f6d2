#include "printforms/frmPrint.h"

#include "printforms/PrinterJob.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>
#include <optional>

namespace printforms {

namespace {

// The window is laid out in twips; at 96 dpi fifteen make a pixel.
constexpr double TwipsPerPixel = 15.0;
int px(double twips) { return int(std::lround(twips / TwipsPerPixel)); }
double twips(int pixels) { return pixels * TwipsPerPixel; }

constexpr int PicJosHeight = 855;
constexpr int PageWidthTwips = 11907;   // 210 mm
constexpr int PageHeightTwips = 16840;  // 297 mm
// The page's edge stands this far inside the frame at scroll value 0.
constexpr int ScrollOrigin = 200;
// Dragging moves the page by this many twips per millimetre.
constexpr double TwipsPerMmDrag = 56.7;

const QString NoPrinterMessage = QStringLiteral("Nu o fost gasita nici o imprimanta.");

QFont barFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

// What a key does on a scroll bar of the window: Left and Up go back, Right and Down on, by the
// small step; Page Up and Page Down by the large one; Home and End to the ends. So an arrow moves
// the view of the page the way it points on both bars. (Qt's own horizontal bar takes Left and
// Right the other way round.)
std::optional<QAbstractSlider::SliderAction> scrollAction(const QKeyEvent& key)
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: return QAbstractSlider::SliderSingleStepSub;
    case Qt::Key_Right:
    case Qt::Key_Down: return QAbstractSlider::SliderSingleStepAdd;
    case Qt::Key_PageUp: return QAbstractSlider::SliderPageStepSub;
    case Qt::Key_PageDown: return QAbstractSlider::SliderPageStepAdd;
    case Qt::Key_Home: return QAbstractSlider::SliderToMinimum;
    case Qt::Key_End: return QAbstractSlider::SliderToMaximum;
    default: return std::nullopt;
    }
}

// Halves to the even neighbour.
int roundEven(double value) { return int(std::nearbyint(value)); }

// The page: shows the preview image.
class PagePicture : public QWidget {
public:
    PagePicture(const QImage& image, QWidget* parent) : QWidget(parent), image_(image)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.drawImage(QRect(0, 0, width(), height()), image_);
    }

private:
    const QImage& image_;
};

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, const QString& tip, int left,
                        int top, int width, int height)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(barFont());
    b->setToolTip(tip);
    b->setGeometry(px(left), px(top), px(width), px(height));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

frmPrint::frmPrint(FormContext context, QWidget* parent)
    : QDialog(parent), context_(std::move(context)), jobFactory_([](bool color) -> std::unique_ptr<PrintJob> {
          return PrinterJob::open(color);
      })
{
    setObjectName(QStringLiteral("frmPrint"));
    buildControls();
    resize(px(12000), px(9000));
    setWindowState(Qt::WindowMaximized);
}

frmPrint::~frmPrint() = default;

void frmPrint::buildControls()
{
    picJos_ = new QWidget(this);
    picJos_->setObjectName(QStringLiteral("picJos"));
    picJos_->setAutoFillBackground(true);

    pageGroup_ = new QButtonGroup(this);
    pageGroup_->setExclusive(true);

    cmdPrintTot_ = makeButton(picJos_, "cmdPrintTot", QStringLiteral("Print &tot"),
                              QStringLiteral("ALT-T: Listeaza toate datele"), 90, 420, 1065, 405);
    cmdPrintImpar_ = makeButton(picJos_, "cmdPrintImpar", QStringLiteral("Print &impare"), {}, 1260, 420, 1425, 405);
    cmdPrintPar_ = makeButton(picJos_, "cmdPrintPar", QStringLiteral("Print &pare"), {}, 2790, 420, 1215, 405);
    cmdPrint_ = makeButton(picJos_, "cmdPrint", QStringLiteral("&Print o pag"), QStringLiteral("ALT-P: Listare"), 4410,
                           420, 1485, 405);
    chkColor_ = new QCheckBox(QStringLiteral("Color"), picJos_);
    chkColor_->setObjectName(QStringLiteral("chkColor"));
    chkColor_->setFont(barFont());
    chkColor_->move(px(6000), px(480));
    chkColor_->adjustSize();
    Label1_ = new QLabel(QStringLiteral("Nr copii"), picJos_);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setFont(barFont());
    Label1_->move(px(6930), px(510));
    Label1_->adjustSize();
    txtNrPag_ = new QLineEdit(QStringLiteral("1"), picJos_);
    txtNrPag_->setObjectName(QStringLiteral("txtNrPag"));
    txtNrPag_->setFont(barFont());
    txtNrPag_->setAlignment(Qt::AlignCenter);
    txtNrPag_->setGeometry(px(7800), px(450), px(375), px(285));
    cmdCancel_ = makeButton(picJos_, "cmdCancel", QStringLiteral("&Iesire <Alt-I>"),
                            QStringLiteral("ALT-I: Inchide fereastra"), 9690, 435, 1575, 405);

    picTata_ = new QWidget(this);
    picTata_->setObjectName(QStringLiteral("picTata"));
    picTata_->setAutoFillBackground(true);
    {
        QPalette palette = picTata_->palette();
        palette.setColor(QPalette::Window, QColor(171, 171, 171));  // the application workspace
        picTata_->setPalette(palette);
    }
    picPrint_ = new PagePicture(preview_.image(), picTata_);
    picPrint_->setObjectName(QStringLiteral("picPrint"));
    picPrint_->setGeometry(px(90), px(60), px(PageWidthTwips), px(PageHeightTwips));
    picPrint_->installEventFilter(this);

    HBar_ = new QScrollBar(Qt::Horizontal, this);
    HBar_->setObjectName(QStringLiteral("HBar"));
    VBar_ = new QScrollBar(Qt::Vertical, this);
    VBar_->setObjectName(QStringLiteral("VBar"));
    // In the Tab order and taking a click's focus, as scroll bars of this kind do, so that the
    // arrow keys and Page Up/Down scroll the page without the mouse.
    for (QScrollBar* bar : {HBar_, VBar_}) {
        bar->setFocusPolicy(Qt::StrongFocus);
        bar->installEventFilter(this);
    }

    connect(cmdPrintTot_, &QPushButton::clicked, this, [this] { cmdPrintTot_Click(); });
    connect(cmdPrintImpar_, &QPushButton::clicked, this, [this] { cmdPrintImpar_Click(); });
    connect(cmdPrintPar_, &QPushButton::clicked, this, [this] { cmdPrintPar_Click(); });
    connect(cmdPrint_, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    // Both the change and the drag of the thumb move the page.
    connect(VBar_, &QScrollBar::valueChanged, this, [this](int value) {
        picPrint_->move(picPrint_->x(), px(ScrollOrigin - value));
    });
    connect(HBar_, &QScrollBar::valueChanged, this, [this](int value) {
        picPrint_->move(px(ScrollOrigin - value), picPrint_->y());
    });
    VBar_->setTracking(true);
    HBar_->setTracking(true);
}

void frmPrint::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (loaded_)
        return;
    Load();
    // The window opens on the first of its fields that shows (the page's scroll bar at its
    // right, the one under it, the colour box), so that Enter at once prints nothing.
    for (QWidget* field : {static_cast<QWidget*>(VBar_), static_cast<QWidget*>(HBar_), static_cast<QWidget*>(chkColor_)}) {
        if (field->isVisibleTo(this)) {
            field->setFocus();
            break;
        }
    }
}

void frmPrint::Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    setWindowTitle(PageTable::Titlu(Tip));
    const int n = PageTable::NumarPagini(Tip);
    // One row of page buttons, 50 twips apart.
    int left = 75;
    for (int i = 0; i < n; ++i) {
        auto* b = makeButton(picJos_, "", QStringLiteral("Pag. %1").arg(i + 1), QStringLiteral("Vizualizare pagina"),
                             left, 30, 765, 375);
        b->setObjectName(QStringLiteral("optPag_%1").arg(i));
        b->setCheckable(true);
        b->show();
        pageGroup_->addButton(b, i);
        optPag_.push_back(b);
        connect(b, &QPushButton::clicked, this, [this, i] { optPag_Click(i); });
        left += 765 + 50;
    }
    if (!optPag_.empty()) {
        optPag_[0]->setChecked(true);
        optPag_Click(0);
    }
}

void frmPrint::optPag_Click(int index)
{
    if (index < 0 || index >= NumarPagini())
        return;
    optPag_[size_t(index)]->setChecked(true);
    ui::guarded([&] { pages_->page(Tip, index)(preview_, context_); }, this, ui::Icon::Critical);
    // What was drawn before a failure stays on the page.
    picPrint_->update();
}

int frmPrint::paginaApasata() const
{
    for (size_t i = 0; i < optPag_.size(); ++i) {
        if (optPag_[i]->isChecked())
            return int(i);
    }
    return 0;
}

void frmPrint::tipareste(ComandaTiparire comanda)
{
    ui::WaitCursor wait;
    ui::guarded([&] {
        std::unique_ptr<PrintJob> job = jobFactory_ ? jobFactory_(chkColor_->isChecked()) : nullptr;
        if (!job) {
            ui::message(NoPrinterMessage, ui::Buttons::Ok, {}, ui::Icon::None, this);
            return;
        }
        const std::vector<int> sheets = SecventaPagini(comanda, Tip, paginaApasata(), txtNrPag_->text());
        TiparestePagini(*job, *pages_, Tip, sheets, context_);
    }, this, ui::Icon::Critical);
}

void frmPrint::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isMinimized())
        return;
    layoutFrame();
}

void frmPrint::layoutFrame()
{
    const double innerWidth = twips(width());
    const double innerHeight = twips(height());
    picJos_->setGeometry(0, height() - px(PicJosHeight), width(), px(PicJosHeight));
    const double tataWidth = innerWidth - twips(VBar_->sizeHint().width()) - 100;
    const double tataHeight = innerHeight - twips(HBar_->sizeHint().height()) - PicJosHeight - 100;
    if (tataWidth <= 0 || tataHeight <= 0)
        return;  // a window too small to lay out: the pass ends here
    picTata_->setGeometry(px(50), px(50), px(tataWidth), px(tataHeight));
    HBar_->setGeometry(picTata_->x(), picTata_->y() + picTata_->height(), picTata_->width(),
                       HBar_->sizeHint().height());
    VBar_->setGeometry(picTata_->x() + picTata_->width(), picTata_->y(), VBar_->sizeHint().width(),
                       picTata_->height());
    SetareScroll();
}

void frmPrint::SetareScroll()
{
    // A step that rounds to 0 is refused by the bar: the rest of the pass is skipped.
    const int vMax = roundEven(PageHeightTwips - twips(picTata_->height()) + 600);
    VBar_->setMinimum(0);
    VBar_->setMaximum(std::max(vMax, 0));
    if (vMax > 0) {
        VBar_->show();
        const int large = roundEven(vMax / 500.0);
        if (large == 0)
            return;
        VBar_->setPageStep(large);
        VBar_->setSingleStep(roundEven(vMax / 50.0));
    } else {
        VBar_->hide();
    }
    const int hMax = roundEven(PageWidthTwips - twips(picTata_->width()) + 600);
    HBar_->setMinimum(0);
    HBar_->setMaximum(std::max(hMax, 0));
    if (hMax > 0) {
        HBar_->show();
        const int large = roundEven(hMax / 500.0);
        if (large == 0)
            return;
        HBar_->setPageStep(large);
        HBar_->setSingleStep(roundEven(hMax / 5.0));
    } else {
        HBar_->hide();
    }
}

bool frmPrint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == HBar_ || watched == VBar_) {
        auto* bar = static_cast<QScrollBar*>(watched);
        if (event->type() == QEvent::KeyPress) {
            if (const auto action = scrollAction(*static_cast<QKeyEvent*>(event))) {
                bar->triggerAction(*action);
                return true;
            }
        } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // The bar with the focus shows it, in the selection colour: the keys go to it.
            QPalette palette = bar->palette();
            palette.setColor(QPalette::Button, event->type() == QEvent::FocusIn
                                                   ? palette.color(QPalette::Highlight)
                                                   : QApplication::palette(bar).color(QPalette::Button));
            bar->setPalette(palette);
        }
    }
    if (watched == picPrint_) {
        // Page millimetres from a point of the picture (96 dots per inch).
        const auto mm = [](double pixels) { return pixels * 25.4 / 96.0; };
        if (event->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->buttons() == Qt::LeftButton)
                dragOrigin_ = QPoint(int(std::lround(mm(e->position().x()))), int(std::lround(mm(e->position().y()))));
        } else if (event->type() == QEvent::MouseMove) {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->buttons() == Qt::LeftButton) {
                // The page moves under the pointer; the scroll bars stay where they are.
                const double dx = (mm(e->position().x()) - dragOrigin_.x()) * TwipsPerMmDrag;
                const double dy = (mm(e->position().y()) - dragOrigin_.y()) * TwipsPerMmDrag;
                picPrint_->move(picPrint_->x() + px(dx), picPrint_->y());
                picPrint_->move(picPrint_->x(), picPrint_->y() + px(dy));
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowPrint(QWidget* parent, int tip, const FormContext& context)
{
    frmPrint window(context, parent);
    window.Tip = uint8_t(tip);
    ui::execDialog(window);
}

}  // namespace printforms
