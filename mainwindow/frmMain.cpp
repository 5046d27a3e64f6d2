/*
 * The program's main window: a search frame, a command bar, the list of applications and a lower
 * bar of document commands over a status bar with date, clock and working month. The constructor
 * builds controls and menus from the MainCommands it is given, disabling commands whose function
 * is empty, then loads in a fixed order. Fills run a join through ApplicationRowReader into the
 * list model; row commands go through rowPreamble, which opens recCereri_ on the selected
 * application before the command's window reads it. Every handler runs through guarded.
 */
#include "mainwindow/frmMain.h"

#include "core/routines/Azi.h"
#include "core/routines/Functii.h"
#include "core/routines/VerificaBD.h"
#include "core/settings/Setari.h"
#include "core/codes/CodeLists.h"
#include "core/codes/CodeSets.h"
#include "core/startup/Globals.h"
#include "mainwindow/ApplicationSearch.h"
#include "mainwindow/DeleteApplication.h"
#include "platform/ui/DesignFonts.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/ListWidth.h"
#include "platform/db/DbError.h"
#include "platform/ui/NullableDateEdit.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WindowAbove.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace mainwindow {

namespace {

using ui::px;

// Layout sizes in twips, turned into pixels by px where they are used.
constexpr int MarginTwips = 60;
constexpr int FrameHeightTwips = 1755;
constexpr int PicSusHeightTwips = 585;
constexpr int PicJosHeightTwips = 675;
constexpr int StatusBarHeightTwips = 435;
constexpr int ListBottomGapTwips = 1000;
constexpr int PanelMinTwips = 1440;
// The search frame's inner margin and the room between its controls, in pixels.
constexpr int FrameMargin = 6;
constexpr int StateListMinTwips = 1500;

// The window title is this prefix followed by the town hall's name, or by a notice when there is
// none.
const QString CaptionPrefix = QStringLiteral("Razed azazi rodudoze-416: ");
const QString NotFoundMessage = QStringLiteral("Randul curent nu a fost gasit. Dati clic pe Cauta!");
const QString SelectMessage = QStringLiteral("Selectati o cerere");
const QString SelectFirstMessage = QStringLiteral("Selecati mai intai o cerere!");

QFont windowFont()
{
    return ui::designFont(true);
}

// A command of `window` whose failure is not trapped by the command itself: the failure is shown
// as an unexpected error, the command ends and the window stays. While another window of the
// program is open above `window` the command does nothing: a key typed ahead, a queued call or a
// button's late click reaching the window then would open a second editor over the same
// application, or a question hidden under the window on top.
template <typename Command>
std::function<void()> guarded(const QWidget* window, Command command)
{
    // The window pointer and the command are captured by value, so the returned function stays
    // usable after this call returns.
    return [window, command] {
        if (!ui::windowOpenAbove(window))
            ui::guarded(command, nullptr, ui::Icon::Critical);
    };
}

}  // namespace

frmMain::frmMain(MainCommands commands, QWidget* parent)
    : QMainWindow(parent), commands_(std::move(commands))
{
    setObjectName(QStringLiteral("frmMain"));
    // Without an exit command from the caller, the exit commands end the event loop with code 0.
    if (!commands_.endProgram)
        commands_.endProgram = [] { QCoreApplication::exit(0); };
    // Design size first, then maximized; the controls follow the real size through resizeEvent and
    // the central widget's resizes.
    resize(px(10770), px(7755));
    setWindowState(Qt::WindowMaximized);

    // Controls come before menus and before the loading, since the loading writes into the list,
    // the date box, the state list and the buttons.
    buildControls();
    buildMenus();

    // The library object of the database check, ready before the first command needs it.
    core::PregatesteVerificaBD();

    // Loading, in the order the window has always loaded.
    dtpDataFisa_->setDate(core::azi());
    // InitColoane sets widths before any fill; LoadDenumirePrimarie decides whether adding is
    // enabled; OpenRecordseturi may fill the list; LoadStari ticks the second and third states,
    // which the next search reads.
    InitColoane();
    LoadDenumirePrimarie();
    OpenRecordseturi();
    LoadStari();
    writeStatusBar();
    layoutControls();
}

frmMain::~frmMain() = default;

// Null while no command has opened the application record set; the print context checks for that.
db::RecordSet* frmMain::RecCereri() { return recCereri_ ? &*recCereri_ : nullptr; }
void frmMain::setRecCereri(db::RecordSet recCereri) { recCereri_.emplace(std::move(recCereri)); }
db::RecordSet* frmMain::RecFam() { return recFam_ ? &*recFam_ : nullptr; }
void frmMain::setRecFam(db::RecordSet recFam) { recFam_.emplace(std::move(recFam)); }

// ---------------------------------------------------------------- controls

QPushButton* frmMain::makeButton(QWidget* parent, const char* name, const QString& caption, const QString& tip)
{
    QPushButton* button = ui::makeButton(parent, name, caption, tip);
    button->setFont(windowFont());
    return button;
}

void frmMain::buildControls()
{
    central_ = new QWidget(this);
    central_->setObjectName(QStringLiteral("frmMainClient"));
    setCentralWidget(central_);
    // The central widget's resizes reach eventFilter, which lays the controls out again.
    central_->installEventFilter(this);

    // The search frame.
    fraCaut_ = new QGroupBox(QStringLiteral("Cautare"), central_);
    fraCaut_->setObjectName(QStringLiteral("fraCaut"));
    fraCaut_->setFont(windowFont());
    // Only the frame's caption takes the highlight colour; its controls keep the usual text.
    QPalette usual = fraCaut_->palette();
    // Setting WindowText to its own value makes it explicit in this palette, so the labels given
    // `usual` keep the normal colour instead of inheriting the frame's highlight.
    usual.setColor(QPalette::WindowText, usual.color(QPalette::WindowText));  // set, so it is not inherited
    {
        QPalette palette = usual;
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
        fraCaut_->setPalette(palette);
    }
    // One grid from the design size up: the boxes over the count, then the state list, then the
    // two commands, each in a column of its own so that nothing lies on its neighbour; spare
    // width goes to the right.
    auto* frameLayout = new QGridLayout(fraCaut_);
    frameLayout->setContentsMargins(FrameMargin, FrameMargin / 3, FrameMargin, FrameMargin);
    frameLayout->setHorizontalSpacing(FrameMargin);
    frameLayout->setVerticalSpacing(FrameMargin / 2);
    const QString labels[4] = {QStringLiteral("CNP"), QStringLiteral("Nume"), QStringLiteral("Prenume"),
                               QStringLiteral("Nr cerere")};
    // Widths in twips of the CNP, Nume, Prenume and Nr cerere boxes; cmdCauta_Click reads the
    // boxes by the same indexes into the filter.
    const int boxWidths[4] = {1500, 1800, 1800, 900};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(labels[i], fraCaut_);
        label->setFont(windowFont());
        label->setPalette(usual);
        txtCauta_[i] = new QLineEdit(fraCaut_);
        txtCauta_[i]->setObjectName(QStringLiteral("txtCauta_%1").arg(i));
        txtCauta_[i]->setFont(windowFont());
        txtCauta_[i]->setFixedWidth(px(boxWidths[i]));
        frameLayout->addWidget(label, 0, i);
        frameLayout->addWidget(txtCauta_[i], 1, i);
    }
    txtCauta_[0]->setMaxLength(13);

    lblRezul_ = new QLabel(fraCaut_);
    lblRezul_->setObjectName(QStringLiteral("lblRezul"));
    lblRezul_->setFont(windowFont());
    lblRezul_->setPalette(usual);
    lblRezul_->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblRezul_->setFixedSize(px(2400), px(480));
    lblRezul_->setWordWrap(true);
    // The count label spans the four box columns under them; row 2 takes the frame's spare height,
    // so the boxes stay at the top.
    frameLayout->addWidget(lblRezul_, 2, 0, 1, 4, Qt::AlignLeft | Qt::AlignTop);
    frameLayout->setRowStretch(2, 1);

    lstStare_ = new QListWidget(fraCaut_);
    lstStare_->setObjectName(QStringLiteral("lstStare"));
    lstStare_->setFont(windowFont());
    lstStare_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The state list sits in column 4 over all three rows; layoutControls sets its height and
    // width.
    frameLayout->addWidget(lstStare_, 0, 4, 3, 1, Qt::AlignTop);

    auto* commandsColumn = new QVBoxLayout;
    cmdCauta_ = makeButton(fraCaut_, "cmdCauta", QStringLiteral("&Cauta"),
                           QStringLiteral("ALT-C: Cautare date conform filtrelor setate"));
    cmdExit_ = makeButton(fraCaut_, "cmdExit", QStringLiteral("&Iesire"), QStringLiteral("ALT-I: Iesire din program"));
    commandsColumn->addWidget(cmdCauta_);
    commandsColumn->addWidget(cmdExit_);
    commandsColumn->addStretch();
    frameLayout->addLayout(commandsColumn, 0, 5, 3, 1);
    // Column 6 holds nothing and takes the spare width, so the columns before it keep their
    // natural size.
    frameLayout->setColumnStretch(6, 1);

    // The command bar.
    picSus_ = new QWidget(central_);
    picSus_->setObjectName(QStringLiteral("picSus"));
    auto* susLayout = new QHBoxLayout(picSus_);
    susLayout->setContentsMargins(0, 2, 0, 2);
    cmdAdd_ = makeButton(picSus_, "cmdAdd", QStringLiteral("Cerere nou&a"), QStringLiteral("Alt-A: cerere noua"));
    cmdEdit_ = makeButton(picSus_, "cmdEdit", QStringLiteral("&Modificare cerere selectata"),
                          QStringLiteral("Alt-M sau ENTER: modificare cerere"));
    cmdDelete_ = makeButton(picSus_, "cmdDelete", QStringLiteral("&Stergere cerere selectata"),
                            QStringLiteral("Alt-S sau DEL: stergere cerere"));
    cmdAnexa1_ = makeButton(picSus_, "cmdAnexa1", QStringLiteral("Tiparire &cerere selectata (Anexa1)"),
                            QStringLiteral("Alt-C: tiparire cerere si declaratie de venit"));
    for (QPushButton* b : {cmdAdd_, cmdEdit_, cmdDelete_, cmdAnexa1_})
        susLayout->addWidget(b);
    susLayout->addStretch();
    // The design starts these three disabled; the load sets them from the data.
    cmdEdit_->setEnabled(false);
    cmdDelete_->setEnabled(false);
    cmdAnexa1_->setEnabled(false);

    // The list.
    lvwCereri_ = new QTreeView(central_);
    lvwCereri_->setObjectName(QStringLiteral("lvwCereri"));
    // The columns' widths were laid out for the forms' face: in the desktop's wider face a date
    // such as "14 Decembrie 2008" would lose its year.
    lvwCereri_->setFont(ui::designFont());
    // The model is a child of this window and lives as long as it.
    listModel_ = new ApplicationListModel(this);
    lvwCereri_->setModel(listModel_);
    lvwCereri_->setRootIsDecorated(false);
    lvwCereri_->setUniformRowHeights(true);
    lvwCereri_->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwCereri_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwCereri_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwCereri_->setAllColumnsShowFocus(true);
    lvwCereri_->setSortingEnabled(false);
    // The view does not sort; a header click reaches lvwCereri_ColumnClick, which sorts the model
    // by text or searches again.
    lvwCereri_->header()->setSectionsClickable(true);
    // Key presses on the list reach eventFilter first, which turns Enter, Delete and A into
    // commands.
    lvwCereri_->installEventFilter(this);

    // The lower bar.
    picJos_ = new QWidget(central_);
    picJos_->setObjectName(QStringLiteral("picJos"));
    picJos_->setAutoFillBackground(true);
    {
        QPalette palette = picJos_->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Base));
        picJos_->setPalette(palette);
    }
    auto* josLayout = new QHBoxLayout(picJos_);
    josLayout->setContentsMargins(4, 2, 4, 2);
    cmdAncheta_ = makeButton(picJos_, "cmdAncheta", QStringLiteral("Anche&ta"), {});
    // Hidden, though SetButoane still enables or disables it with the others.
    cmdAncheta_->setVisible(false);
    cmdPrintAncheta_ = makeButton(picJos_, "cmdPrintAncheta", QStringLiteral("Tiparire Ancheta"), {});
    cmdDisp_ = makeButton(picJos_, "cmdDisp", QStringLiteral("Dispozitie"), {});
    cmdPrintDisp_ = makeButton(picJos_, "cmdPrintDisp", QStringLiteral("Tiparire Dispozitie"), {});
    cmdFisa_ = makeButton(picJos_, "cmdFisa", QStringLiteral("Fisa de calcul"), {});
    for (QPushButton* b : {cmdAncheta_, cmdPrintAncheta_, cmdDisp_, cmdPrintDisp_, cmdFisa_})
        josLayout->addWidget(b);
    josLayout->addStretch();
    auto* dateColumn = new QVBoxLayout;
    dateColumn->setSpacing(0);
    auto* dateLabel = new QLabel(QStringLiteral("Data emiterii fisei"), picJos_);
    dateLabel->setFont(windowFont());
    dtpDataFisa_ = new ui::NullableDateEdit(picJos_);
    dtpDataFisa_->setObjectName(QStringLiteral("dtpDataFisa"));
    dateColumn->addWidget(dateLabel);
    dateColumn->addWidget(dtpDataFisa_);
    josLayout->addLayout(dateColumn);

    // The status bar: date, clock, an empty panel, the working month.
    auto* sbrMain = new QStatusBar(this);
    sbrMain->setObjectName(QStringLiteral("sbrMain"));
    sbrMain->setSizeGripEnabled(false);
    sbrMain->setFixedHeight(px(StatusBarHeightTwips));
    setStatusBar(sbrMain);
    // Four panels in order: date, clock, an empty one, the working month.
    for (int i = 0; i < 4; ++i) {
        sbrPanel_[i] = new QLabel(sbrMain);
        sbrPanel_[i]->setObjectName(QStringLiteral("sbrMain_Panel%1").arg(i + 1));
        sbrPanel_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        sbrPanel_[i]->setMinimumWidth(px(PanelMinTwips));
        sbrMain->addWidget(sbrPanel_[i]);
    }
    // The empty third panel is fixed narrow, below the minimum width the other panels get.
    sbrPanel_[2]->setMinimumWidth(px(300));
    sbrPanel_[2]->setFixedWidth(px(300));
    auto* clock = new QTimer(this);
    const auto tick = [this] { sbrPanel_[1]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm"))); };
    connect(clock, &QTimer::timeout, this, tick);
    // The clock is written at once so it is not empty for the first second, then on every
    // one-second tick.
    tick();
    clock->start(1000);

    // Handlers.
    connect(cmdCauta_, &QPushButton::clicked, this, guarded(this, [this] { cmdCauta_Click(); }));
    connect(cmdExit_, &QPushButton::clicked, this, guarded(this, [this] { cmdExit_Click(); }));
    connect(cmdAdd_, &QPushButton::clicked, this, guarded(this, [this] { cmdAdd_Click(); }));
    connect(cmdEdit_, &QPushButton::clicked, this, guarded(this, [this] { cmdEdit_Click(); }));
    connect(cmdDelete_, &QPushButton::clicked, this, guarded(this, [this] { cmdDelete_Click(); }));
    connect(cmdAnexa1_, &QPushButton::clicked, this, guarded(this, [this] { cmdAnexa1_Click(); }));
    connect(cmdDisp_, &QPushButton::clicked, this, guarded(this, [this] { cmdDisp_Click(); }));
    connect(cmdAncheta_, &QPushButton::clicked, this, guarded(this, [this] { cmdAncheta_Click(); }));
    connect(cmdPrintAncheta_, &QPushButton::clicked, this, guarded(this, [this] { cmdPrintAncheta_Click(); }));
    // Document commands take the list's count, selection and sheet date at click time; an empty
    // command does nothing, and SetButoane keeps its button off anyway.
    const auto document = [this](const MainCommands::DocumentCommand& command) {
        return guarded(this, [this, command] {
            if (command)
                command(selectieLista());
        });
    };
    connect(cmdPrintDisp_, &QPushButton::clicked, this, document(commands_.cmdPrintDisp));
    // The sheet carries the date of its box: a date typed there counts, one that is no date stops it.
    connect(cmdFisa_, &QPushButton::clicked, this, guarded(this, [this] {
                if (commands_.cmdFisa && ui::takeTypedDates({dtpDataFisa_}))
                    commands_.cmdFisa(selectieLista());
            }));
    connect(lvwCereri_, &QTreeView::clicked, this, guarded(this, [this] { lvwCereri_ItemClick(); }));
    connect(lvwCereri_, &QTreeView::doubleClicked, this, guarded(this, [this] { cmdEdit_Click(); }));
    // The header passes the clicked column, so the guarded call is built per click around it and
    // run at once.
    connect(lvwCereri_->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { guarded(this, [this, column] { lvwCereri_ColumnClick(column); })(); });
}

QAction* frmMain::makeAction(QWidget* menu, const char* name, const QString& caption,
                             const std::function<void()>& action)
{
    auto* item = new QAction(caption, menu);
    item->setObjectName(QLatin1String(name));
    menu->addAction(item);
    if (action)
        connect(item, &QAction::triggered, this, guarded(this, action));
    else
        item->setEnabled(false);  // its window is not part of this build yet
    return item;
}

void frmMain::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mnuBar"));
    const auto menu = [bar](const char* name, const QString& caption) {
        QMenu* m = bar->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    // `nothing` gives items that are enabled and do nothing when chosen, unlike an empty function,
    // which disables the item.
    const auto nothing = [] {};
    const auto exitProgram = [this] { cmdExit_Click(); };
    // `when` enables the item by one command while running another action, for items whose handler
    // does more after the dialog closes.
    const auto when = [](const MainCommands::Dialog& command, std::function<void()> action) {
        return command ? std::move(action) : std::function<void()>();
    };
    // A dialog shown over this window and nothing done after it.
    const auto dialog = [this](const MainCommands::Dialog& command) {
        return command ? std::function<void()>([this, command] { command(this); }) : std::function<void()>();
    };

    QMenu* dataGen = menu("mnuDataGen", QStringLiteral("Date generale"));
    makeAction(dataGen, "mnuDatePrimarie", QStringLiteral("Datele primariei..."),
               when(commands_.showDatePrimarie, [this] { mnuDatePrimarie_Click(); }));
    makeAction(dataGen, "mnuBarem", QStringLiteral("Nivel venituri ..."), dialog(commands_.showBarem));
    makeAction(dataGen, "mnuSate", QStringLiteral("Sate/strazi..."), dialog(commands_.showSate));
    makeAction(dataGen, "mnuSetLunaCurenta", QStringLiteral("Setare luna curenta ..."),
               when(commands_.showChLunaAn, [this] { mnuSetLunaCurenta_Click(); }));
    dataGen->addSeparator();
    makeAction(dataGen, "mnuExit", QStringLiteral("Iesire"), exitProgram);

    QMenu* acte = menu("mnuActe", QStringLiteral("Acte"));
    makeAction(acte, "mnuCerereGoala", QStringLiteral("Listare Cerere goala ..."), commands_.mnuCerereGoala);
    makeAction(acte, "mnuAnchetaGoala", QStringLiteral("Listare Ancheta goala ..."), commands_.mnuAnchetaGoala);
    makeAction(acte, "mnuCerereSelectata", QStringLiteral("Listare Cerere selectata ..."), nothing);
    mnuToateDisp_ = makeAction(acte, "mnuToateDisp", QStringLiteral("Generare dispozitii ..."),
                               commands_.mnuToateDisp ? std::function<void()>([this] { commands_.mnuToateDisp(this, *this); })
                                                      : std::function<void()>());

    QMenu* rapoarte = menu("mnuRapoarte", QStringLiteral("Rapoarte"));
    makeAction(rapoarte, "mnuBorderouri", QStringLiteral("Borderouri ..."), dialog(commands_.showRapoarte));
    // Wired when the command exists, then hidden from the menu.
    makeAction(rapoarte, "mnuStatePlata", QStringLiteral("State de plata ..."), dialog(commands_.showStatPlata))->setVisible(false);
    makeAction(rapoarte, "mnuRapStatistic", QStringLiteral("Raport statistic ..."),
               commands_.mnuRapStatistic
                   ? std::function<void()>([this] { commands_.mnuRapStatistic(selectieLista()); })
                   : std::function<void()>());
    makeAction(rapoarte, "mnuBorderou", QStringLiteral("Borderou ore de munca..."), dialog(commands_.showBorderou));
    makeAction(rapoarte, "mnuRapSanatate", QStringLiteral("Rap sanatate ..."), dialog(commands_.showSanatate))->setVisible(false);
    QMenu* incalzire = rapoarte->addMenu(QStringLiteral("Incalzire"));
    incalzire->setObjectName(QStringLiteral("mnuIncalzire"));
    incalzire->menuAction()->setObjectName(QStringLiteral("mnuIncalzire"));
    // The heating window's mode: 3 the situation, 5 the payroll.
    const auto lemne = [this](int tip) {
        return commands_.showGridLemne ? std::function<void()>([this, tip] { commands_.showGridLemne(this, tip); })
                                       : std::function<void()>();
    };
    makeAction(incalzire, "mnuSitCentrLemne", QStringLiteral("Sit centralizatoare incalzire ..."), lemne(3));
    makeAction(incalzire, "mnuStatPlataInc", QStringLiteral("Stat de plata - incalzire ..."), lemne(5));
    makeAction(rapoarte, "mnuExpTrezo", QStringLiteral("Export Trezorerie ..."), dialog(commands_.showExportTrezo));

    QMenu* intretinere = menu("mnuIntretinere", QStringLiteral("Intretinere"));
    makeAction(intretinere, "mnuPassword", QStringLiteral("Parola..."), dialog(commands_.showParola));
    makeAction(intretinere, "mnuMentenanta", QStringLiteral("Mentenanta..."), dialog(commands_.showMentenanta));
    intretinere->addSeparator();
    makeAction(intretinere, "mnuOptiuni", QStringLiteral("Optiuni..."), dialog(commands_.showOptiuni));

    QMenu* ajutor = menu("mnuAjutor", QStringLiteral("Ajutor"));
    makeAction(ajutor, "mnuContinut", QStringLiteral("Continut"), nothing);
    makeAction(ajutor, "mnuIndex", QStringLiteral("Index"), nothing);
    ajutor->addSeparator();
    makeAction(ajutor, "mnuAbout", QStringLiteral("Despre program ..."), dialog(commands_.showAbout));

    // "Iesire" is an item of the menu bar itself. Its command runs once the bar has let go of the
    // keyboard: chosen with the keys, the bar gives the focus back to the control the clerk was
    // in only after the item's command, and a question answered No in between would leave the
    // focus in the bar, unseen, with the next keys lost.
    // Alt tapped alone hands the keys to the menu bar. A window opened meanwhile by an access key
    // (which the window still takes) draws the keys away, and the bar closes its menus but stays
    // this window's control with the focus: back from that window the keys would go nowhere,
    // unseen. The keys go back to the control the clerk was in instead.
    bar->installEventFilter(this);
    // Records the control of this window that had the focus just as the menu bar took it;
    // eventFilter gives the keys back to it.
    connect(qApp, &QApplication::focusChanged, this, [this, bar](QWidget* old, QWidget* now) {
        if (now == bar && old && old != bar && old->window() == this)
            fieldBeforeMenu_ = old;
    });

    auto* exit2 = new QAction(QStringLiteral("Iesire"), bar);
    exit2->setObjectName(QStringLiteral("mnuExit2"));
    bar->addAction(exit2);
    connect(exit2, &QAction::triggered, this, guarded(this, exitProgram), Qt::QueuedConnection);
}

void frmMain::layoutControls()
{
    const int width = central_->width();
    const int height = central_->height();
    const int left = px(MarginTwips);
    // The frame spans the width less a margin on each side, at a fixed design height.
    fraCaut_->setGeometry(left, 0, width - 2 * left, px(FrameHeightTwips));
    // The state list shows whole rows, none cut in half; the others scroll into view.
    if (const int row = lstStare_->sizeHintForRow(0); row > 0) {
        const QMargins margins = fraCaut_->layout()->contentsMargins();
        const int room = fraCaut_->contentsRect().height() - margins.top() - margins.bottom() - 2 * lstStare_->frameWidth();
        lstStare_->setFixedHeight(std::max(1, room / row) * row + 2 * lstStare_->frameWidth());
    }
    // As wide as its widest state.
    lstStare_->setFixedWidth(std::max(px(StateListMinTwips), ui::widthShowingWidestEntry(*lstStare_)));
    // The command bar sits right under the frame and the list right under the command bar.
    picSus_->setGeometry(left, fraCaut_->geometry().bottom() + 1, width - 2 * left, px(PicSusHeightTwips));
    const int listTop = picSus_->y() + picSus_->height();
    // The list runs down to 1000 twips above the bottom, never to a negative height on a very
    // small window, and leaves 100 twips free at the right.
    lvwCereri_->setGeometry(0, listTop, width - px(100), std::max(0, height - listTop - px(ListBottomGapTwips)));
    // The lower bar is pinned to the bottom edge at full width.
    picJos_->setGeometry(0, height - px(PicJosHeightTwips), width, px(PicJosHeightTwips));
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Nothing is laid out while minimized; the resize that comes with the restore lays out again.
    if (!isMinimized())
        layoutControls();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // layoutControls reads the central widget's size, so that widget's own resize also triggers a
    // layout.
    if (watched == central_ && event->type() == QEvent::Resize && !isMinimized()) {
        layoutControls();
    } else if (watched == menuBar() && event->type() == QEvent::FocusIn) {
        // Only a focus that comes back with the window's activation, with no menu open, and only
        // to a recorded control that can still take it.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason && !menuBar()->activeAction()
            && fieldBeforeMenu_ && fieldBeforeMenu_->isVisible() && fieldBeforeMenu_->isEnabled())
            fieldBeforeMenu_->setFocus(Qt::ActiveWindowFocusReason);
    } else if (watched == lvwCereri_ && event->type() == QEvent::KeyPress) {
        // Whatever Shift or Ctrl say.
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            guarded(this, [this] { cmdEdit_Click(); })();
            // Returning true consumes the key, so the view does not also act on it.
            return true;
        case Qt::Key_Delete:
            guarded(this, [this] { cmdDelete_Click(); })();
            return true;
        case Qt::Key_A:
            // The key calls the add command itself, also while "Cerere noua" is disabled (no
            // town hall data yet). With Alt it is the button's own access key, which a disabled
            // button does not take.
            if (static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier)
                break;
            // The A key goes to the add command without Alt; cmdAdd_Click itself still checks for
            // the editor and the database.
            guarded(this, [this] { cmdAdd_Click(); })();
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- loading

void frmMain::InitColoane()
{
    // Each header readable whole with the installed fonts, even where its width is narrower; the
    // titles come from the model.
    const QFontMetrics header = lvwCereri_->header()->fontMetrics();
    // Each width is the larger of the design width and the title's advance plus two average
    // characters and 8 pixels.
    for (int i = 0; i < ColumnCount; ++i) {
        const QString title = QString::fromLatin1(columnSpecs()[i].title);
        lvwCereri_->setColumnWidth(i, std::max(px(columnSpecs()[i].widthTwips),
                                               header.horizontalAdvance(title) + 2 * header.averageCharWidth() + 8));
    }
    // The identifier travels with the row without being seen.
    lvwCereri_->setColumnHidden(ColID, true);
}

void frmMain::LoadDenumirePrimarie()
{
    db::Database& database = core::BazaDate();
    // Only the first row of DatePrimarie is used; a Null name gives the bare prefix as title.
    db::RecordSet primarie(database, QStringLiteral("SELECT Denumire FROM DatePrimarie"));
    if (!primarie.isEmpty()) {
        primarie.MoveFirst();
        const QVariant denumire = primarie.value(QStringLiteral("Denumire"));
        setWindowTitle(CaptionPrefix + (denumire.isNull() ? QString() : denumire.toString()));
        primarieExists_ = true;
    } else {
        setWindowTitle(CaptionPrefix + QStringLiteral("Nu exista date!"));
        ui::message(QStringLiteral("Introduceti datele primariei!"), ui::Buttons::Ok, {}, ui::Icon::None, this);
        primarieExists_ = false;
    }
    // Without town hall data the add button stays off, though the A key in the list still calls
    // the add command.
    VerificaExistaCereri(primarieExists_);
}

void frmMain::VerificaExistaCereri(bool enableAdd)
{
    // The row commands follow whether any application exists at all, not what the list currently
    // shows.
    const int total = core::BazaDate().scalar(QStringLiteral("SELECT COUNT(CerereID) AS NrTot FROM Cereri")).toInt();
    SetButoane(total != 0);
    // The editor is the add command's window: without it the button stays off.
    cmdAdd_->setEnabled(enableAdd && bool(commands_.showAddCerere));
}

void frmMain::SetButoane(bool enabled)
{
    // A row command whose window is not part of this build stays disabled.
    const std::pair<QPushButton*, bool> buttons[] = {
        {cmdEdit_, bool(commands_.showAddCerere)},
        {cmdDelete_, true},
        {cmdAnexa1_, bool(commands_.showPrint)},
        {cmdAncheta_, bool(commands_.showAddAnchete)},
        {cmdPrintAncheta_, bool(commands_.showPrint)},
        {cmdDisp_, bool(commands_.showAddDispozitie)},
        {cmdPrintDisp_, bool(commands_.cmdPrintDisp)},
        {cmdFisa_, bool(commands_.cmdFisa)},
    };
    for (const auto& [button, wired] : buttons)
        button->setEnabled(enabled && wired);
}

void frmMain::OpenRecordseturi()
{
    // RecCereri and RecFam are opened on their one row when a command needs them; the list reads
    // every application through its join.
    recFam_.reset();
    recCereri_.reset();
    // With AfisCereri other than 1 the list stays empty until the first search.
    if (core::setari().AfisCereri == 1) {
        const SqlWithParams all = listQuery();
        db::Query cereri(core::BazaDate(), all.sql);
        cereri.exec(all.params);
        AfisListaCereri(cereri);
    }
}

void frmMain::LoadStari()
{
    lstStare_->clear();
    for (const core::codes::CodDateGen& stare :
         core::codes::ListaDateGen(core::BazaDate(), core::codes::Tip::StareCerere)) {
        auto* entry = new QListWidgetItem(stare.text, lstStare_);
        // The state's code travels in UserRole; cmdCauta_Click reads it back for the filter.
        entry->setData(Qt::UserRole, stare.cod);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Unchecked);
    }
    layoutControls();  // the state list's height follows its rows
    // The second and third entries, whatever states they are.
    for (int i : {1, 2}) {
        if (QListWidgetItem* entry = lstStare_->item(i))
            entry->setCheckState(Qt::Checked);
    }
}

void frmMain::writeStatusBar()
{
    const QDate today = core::azi();
    // Month names are indexed from 0: a date in month 3 takes NumeLuni()[2].
    sbrPanel_[0]->setText(u' ' + QString::number(today.day()) + u' ' + core::NumeLuni()[today.month() - 1] + u' ' +
                          QString::number(today.year()) + u' ');
    writeWorkingMonth();
}

void frmMain::writeWorkingMonth()
{
    const core::Setari& setari = core::setari();
    // A stored month outside 1 to 12 is clamped, so 0 shows the first name and 13 the twelfth,
    // never an index out of range.
    const int luna = std::clamp<int>(setari.LunaSetata, 1, 12);
    sbrPanel_[3]->setText(QStringLiteral(" LUNA ACTIVA: ") + core::NumeLuni()[luna - 1] + u' ' +
                          QString::number(setari.AnSetat) + u' ');
}

// ---------------------------------------------------------------- the list

void frmMain::AfisListaCereri(db::Query& cereri)
{
    ui::WaitCursor wait;  // while the fill or the search runs
    listModel_->clear();

    // Rows are read first and handed to the list in one go; a failing row stops the fill and
    // the rows before it stay.
    std::vector<ApplicationRow> rows;
    // complete marks a fill read to the end; anyRecord also turns true on a failure, so a join
    // failing on its first row still enables the row commands and shows 0 rows with the error.
    bool complete = false;
    bool anyRecord = false;
    std::optional<db::DbException> failure;
    try {
        // One reader for the whole fill, so the state texts and month names are loaded once.
        const ApplicationRowReader reader(core::BazaDate());
        while (cereri.next()) {
            anyRecord = true;
            rows.push_back(reader.read(cereri));
        }
        complete = true;
    } catch (const db::DbException& e) {
        anyRecord = true;
        failure = e;
    }
    // The family of the last row, 0 when no row was read (identifiers start at 1).
    const int lastFamily = rows.empty() ? 0 : rows.back().familieId;
    const int count = int(rows.size());
    // An empty join disables the row commands and returns before setRows, leaving the model as
    // clear() left it.
    if (!anyRecord) {
        SetButoane(false);
        lblRezul_->setText(countLabel(0));
        return;
    }
    SetButoane(true);
    // rows is moved away here, which is why the last family and the count were taken before.
    listModel_->setRows(std::move(rows));
    // The rows shown, also when a failing row stopped the fill.
    lblRezul_->setText(countLabel(count));
    if (!complete)
        ui::reportError(*failure, this);
    // The family record set follows the last row written.
    if (lastFamily != 0)
        recFam_.emplace(core::BazaDate(), QStringLiteral("SELECT * FROM Familii WHERE FamilieID = ?"),
                        QVariantList{lastFamily});
    // A sort chosen by a header click is applied again to the new rows.
    resort();
}

void frmMain::AfisRandCerere(db::RecordSet& cereri)
{
    // Only the record set's CerereID is used; the row comes from the join for that identifier.
    const SqlWithParams one = rowQuery(cereri.value(QStringLiteral("CerereID")).toInt());
    db::Query join(core::BazaDate(), one.sql);
    join.exec(one.params);
    // A join without a row throws the same error as a record set without a current record, which
    // the guarded caller shows.
    if (!join.next())
        throw db::DbException(db::DbError{db::JetError::NoCurrentRecord, QStringLiteral("Nu exista inregistrare curenta."),
                                          QStringLiteral("DAO.Recordset")});
    const ApplicationRow row = ApplicationRowReader(core::BazaDate()).read(join);
    recFam_.emplace(core::BazaDate(), QStringLiteral("SELECT * FROM Familii WHERE FamilieID = ?"),
                    QVariantList{row.familieId});
    // While editing (adaug_ 2) the selected row is rewritten in place; adding, or editing with
    // nothing selected, appends a row without sorting again.
    const int selected = adaug_ == 2 ? selectedRow() : -1;
    if (selected >= 0)
        listModel_->rewriteRow(selected, row);
    else
        listModel_->appendRow(row);
}

void frmMain::resort()
{
    if (sortColumn_ >= 0)
        listModel_->sortByText(sortColumn_);
}

int frmMain::listRows() const
{
    return listModel_->rowCount();
}

int frmMain::selectedRow() const
{
    const QModelIndexList selected = lvwCereri_->selectionModel()->selectedRows();
    // The list allows one selected row, so the first selected is the only one.
    return selected.isEmpty() ? -1 : selected.first().row();
}

std::optional<int> frmMain::selectedCerereId() const
{
    const int row = selectedRow();
    if (row < 0)
        return std::nullopt;
    return listModel_->rowAt(row).cerereId;
}

void frmMain::selectRow(int index)
{
    // Out-of-range indexes, including -1 from an empty list, are ignored.
    if (index < 0 || index >= listRows())
        return;
    // The index is taken in the visible NrCerere column; the selection covers the whole row.
    const QModelIndex at = listModel_->index(index, ColNrCerere);
    lvwCereri_->setCurrentIndex(at);
    lvwCereri_->selectionModel()->select(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    lvwCereri_->scrollTo(at);
}

void frmMain::ClearFiltre()
{
    // Only the four boxes are cleared; the ticked states stay for the next search.
    for (QLineEdit* box : txtCauta_)
        box->clear();
}

// ---------------------------------------------------------------- commands

bool frmMain::rowPreamble(bool databaseFirst, const QString& selectionMessage, int selectionIcon)
{
    // databaseFirst decides whether the database check runs before or after the empty-list test;
    // with an empty list the check runs only when databaseFirst is true, and nothing is shown.
    if (databaseFirst && !core::VerificaBD())
        return false;
    if (listRows() == 0)
        return false;
    if (!databaseFirst && !core::VerificaBD())
        return false;
    const std::optional<int> cerereId = selectedCerereId();
    // An empty selectionMessage, as from a list click, returns without a message.
    if (!cerereId) {
        if (!selectionMessage.isEmpty())
            ui::message(selectionMessage, ui::Buttons::Ok, {}, static_cast<ui::Icon>(selectionIcon), this);
        return false;
    }
    // The record set is reopened before the empty test, so after a not-found the callers find it
    // open on no row.
    recCereri_.emplace(core::BazaDate(), QStringLiteral("SELECT * FROM Cereri WHERE CerereID = ?"),
                       QVariantList{*cerereId});
    if (recCereri_->isEmpty()) {
        ui::message(NotFoundMessage, ui::Buttons::Ok, {}, ui::Icon::None, this);
        return false;
    }
    return true;
}

void frmMain::cmdCauta_Click()
{
    if (!core::VerificaBD())
        return;
    ui::WaitCursor wait;  // while the fill or the search runs

    SearchFilter filter;
    filter.cnp = txtCauta_[0]->text();
    filter.nume = txtCauta_[1]->text();
    filter.prenume = txtCauta_[2]->text();
    filter.nrCerere = txtCauta_[3]->text();
    // States are read in list order into the filter.
    for (int i = 0; i < lstStare_->count(); ++i) {
        if (lstStare_->item(i)->checkState() == Qt::Checked)
            filter.stari << lstStare_->item(i)->data(Qt::UserRole).toInt();
    }

    std::optional<db::Query> result;
    try {
        const SqlWithParams query = searchQuery(filter);
        result.emplace(core::BazaDate(), query.sql);
        result->exec(query.params);
    } catch (const db::DbException& e) {
        // A missing table is reported as a wrong database location or network; other errors show
        // their number and text. Failures while reading rows are reported by AfisListaCereri
        // instead.
        if (e.number() == db::JetError::TableNotFound) {
            ui::message(QStringLiteral("Locatia bazei de date nu e corecta sau reteaua nu functioneaza. Verificati!"),
                        ui::Buttons::Ok, {}, ui::Icon::None, this);
        } else {
            ui::message(QStringLiteral("Eroare: ") + QString::number(e.number()) + u' ' + e.error().description,
                        ui::Buttons::Ok, {}, ui::Icon::None, this);
        }
        return;
    }
    AfisListaCereri(*result);
    // The boxes are cleared only after a query that ran; a failed query leaves them for
    // correction.
    ClearFiltre();
}

void frmMain::cmdExit_Click()
{
    if (ui::message(QStringLiteral("Sigur vreti sa parasiti programul?"), ui::Buttons::YesNo, {},
                    ui::Icon::Question, this, ui::Answer::Yes) == ui::Answer::Yes) {
        commands_.endProgram();
    }
}

void frmMain::cmdAdd_Click()
{
    if (!commands_.showAddCerere || !core::VerificaBD())
        return;
    adaug_ = 1;
    commands_.showAddCerere(*this);
    // The editor answers through esteOk_ and recCereri_: only a confirmed save with the record set
    // on a row adds the row to the list.
    if (!esteOk_ || !recCereri_ || recCereri_->EOF() || recCereri_->BOF())
        return;
    // A failing row read is shown and the command ends; buttons, selection and count then stay as
    // they were.
    if (!ui::guarded([this] { AfisRandCerere(*recCereri_); }, nullptr, ui::Icon::Critical))
        return;
    SetButoane(true);
    // The appended row is the last one, also while a header sort is active.
    selectRow(listRows() - 1);
    lblRezul_->setText(countLabel(listRows()));
    lvwCereri_->setFocus();
}

void frmMain::cmdEdit_Click()
{
    if (!commands_.showAddCerere)
        return;
    // The position is taken before the editor opens, so the same row is selected again after the
    // rewrite.
    const int position = selectedRow();
    if (!rowPreamble(false, SelectMessage, int(ui::Icon::Information)))
        return;
    // recFam_ is opened on the application's own family before the editor reads it.
    const QVariant familieId = recCereri_->value(QStringLiteral("FamilieID"));
    recFam_.emplace(core::BazaDate(), QStringLiteral("SELECT * FROM Familii WHERE FamilieID = ?"),
                    QVariantList{familieId});
    adaug_ = 2;
    commands_.showAddCerere(*this);
    if (esteOk_ && recCereri_ && !recCereri_->EOF() && !recCereri_->BOF()) {
        ui::guarded([this] { AfisRandCerere(*recCereri_); }, nullptr, ui::Icon::Critical);
        lvwCereri_->setFocus();
        selectRow(position);
    }
    // adaug_ goes back to 0 whatever the editor answered.
    adaug_ = 0;
}

void frmMain::cmdAnexa1_Click()
{
    if (!commands_.showPrint || !rowPreamble(true, SelectFirstMessage, int(ui::Icon::None)))
        return;
    commands_.showPrint(*this, 1);
}

// The social inquiry in the print-preview window.
void frmMain::cmdPrintAncheta_Click()
{
    if (!commands_.showPrint || !rowPreamble(true, SelectFirstMessage, int(ui::Icon::None)))
        return;
    commands_.showPrint(*this, 2);
}

void frmMain::cmdDelete_Click()
{
    if (listRows() == 0 || !core::VerificaBD())
        return;
    // Unlike the other row commands, deleting asks only for a selection and reopens the record set
    // itself.
    const int position = selectedRow();
    if (position < 0) {
        ui::message(SelectMessage, ui::Buttons::Ok, {}, ui::Icon::None, this);
        return;
    }
    try {
        const int cerereId = listModel_->rowAt(position).cerereId;
        recCereri_.emplace(core::BazaDate(), QStringLiteral("SELECT * FROM Cereri WHERE CerereID = ?"),
                           QVariantList{cerereId});
        if (recCereri_->isEmpty()) {
            ui::message(NotFoundMessage, ui::Buttons::Ok, {}, ui::Icon::None, this);
            return;
        }
        // The question defaults to No and names the application by its number as the list shows
        // it.
        if (ui::message(QStringLiteral("Sigur doriti sa stergeti cererea ") + listModel_->text(position, ColNrCerere) +
                            QStringLiteral(" ?"),
                        ui::Buttons::YesNo, {}, ui::Icon::Question, this, ui::Answer::No) != ui::Answer::Yes) {
            return;
        }
        // deleteApplication commits everything or throws; the list row is removed only after it
        // returned.
        deleteApplication(core::BazaDate(), cerereId);

        listModel_->removeRowAt(position);
        const int remaining = listRows();
        if (remaining > 0) {
            // Worked example: deleting position 4 of 5 rows leaves 4 and selects index 3; deleting
            // position 1 selects the row that moved up into position 1.
            selectRow(remaining <= position ? remaining - 1 : position);
        } else {
            SetButoane(false);
        }
        lvwCereri_->setFocus();
        lblRezul_->setText(countLabel(remaining));
    } catch (const db::DbException& e) {
        // A record already deleted elsewhere only refreshes the record set, without a message; the
        // list keeps its row.
        if (e.number() == db::JetError::RecordDeleted) {
            if (recCereri_)
                recCereri_->Requery();
            return;
        }
        ui::message(QStringLiteral("Eroare Calderix din \"Delete Cereri\" ") + QString::number(e.number()) + u' ' +
                        e.error().description,
                    ui::Buttons::Ok, {}, ui::Icon::None, this);
    }
}

void frmMain::lvwCereri_ItemClick()
{
    // A click only reopens recCereri_ on the clicked application, silently when nothing is
    // selected; the result is not needed.
    rowPreamble(false, {}, int(ui::Icon::None));
}

void frmMain::lvwCereri_ColumnClick(int column)
{
    // The number column has no text sort: clicking it drops the sort and searches again with the
    // current boxes and states, which also clears the boxes.
    if (column == ColNrCerere) {
        sortColumn_ = -1;
        cmdCauta_Click();
        return;
    }
    sortColumn_ = column;
    // Any other column sorts the current rows by text, and stays the sort for later fills.
    resort();
}

void frmMain::mnuDatePrimarie_Click()
{
    commands_.showDatePrimarie(this);
    // Reloading after the dialog updates the title and may enable the add button once town hall
    // data exists.
    LoadDenumirePrimarie();
}

void frmMain::mnuSetLunaCurenta_Click()
{
    commands_.showChLunaAn(this);
    // Only the working-month panel is written again; the date panel keeps its text.
    writeWorkingMonth();
}

void frmMain::cmdDisp_Click()
{
    if (!commands_.showAddDispozitie)
        return;
    if (!rowPreamble(false, SelectMessage, int(ui::Icon::Information)))
        return;
    commands_.showAddDispozitie(this, *recCereri_);
}

void frmMain::cmdAncheta_Click()
{
    if (!commands_.showAddAnchete)
        return;
    if (!rowPreamble(false, SelectMessage, int(ui::Icon::Information)))
        return;
    commands_.showAddAnchete(this, *recCereri_);
}

QString frmMain::captionToateDisp() const
{
    // mnuToateDisp_ is null only before buildMenus has run.
    return mnuToateDisp_ ? mnuToateDisp_->text() : QString();
}

void frmMain::setCaptionToateDisp(const QString& caption)
{
    if (mnuToateDisp_)
        mnuToateDisp_->setText(caption);
}

documents::SelectieLista frmMain::selectieLista() const
{
    // The row count, the selected application or none, and the sheet's date box as it stands.
    return {listModel_->rowCount(), selectedCerereId(), dtpDataFisa_->date()};
}

}  // namespace mainwindow
