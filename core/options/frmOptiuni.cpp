/*
 * Builds the two-page options dialog, fills its controls from loadOptions and, on OK, collects
 * them into an OptionsForm for saveOptions. The dialog holds only one value of its own, font_, a
 * ReportFont that is changed through the font picker and shown in two labels; everything else
 * lives in the controls until form() reads them. A save that is refused or fails leaves the dialog
 * open with the user's edits, and only a successful save closes it with accept. The two pages
 * share one spot in the layout, and opt_Click decides which one is visible.
 */
#include "frmOptiuni.h"

#include "platform/com/CreateObject.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/DialogButtons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core::options;

namespace {

// Creates a control with its object name set; the parent widget owns it, so no delete is needed.
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text)
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QLineEdit* lineEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// An editable list gets NoInsert, so text typed into it never becomes a new entry. The entries
// stay the fixed list that appWordOf searches, and typed text is read back through currentText.
QComboBox* dropDown(QWidget* parent, const char* name, const QStringList& entries, bool editable = false)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(editable);
    if (editable)
        c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(entries);
    return c;
}


}  // namespace

frmOptiuni::frmOptiuni(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOptiuni"));
    setWindowTitle(QStringLiteral("Optiuni"));

    opt[0] = ui::makeButton(this, "opt_0", QStringLiteral("Date generale"));
    opt[1] = ui::makeButton(this, "opt_1", QStringLiteral("Date generale 2"));
    // The group is exclusive by default, so it keeps one page button checked. Its ids 0 and 1 are
    // the page indexes that idClicked passes to opt_Click.
    auto* pages = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        opt[i]->setCheckable(true);
        pages->addButton(opt[i], i);
        pic[i] = new QWidget(this);
        pic[i]->setObjectName(QStringLiteral("pic_%1").arg(i));
    }
    // Only the second page gets a filled white background; the first keeps the dialog's palette.
    pic[1]->setAutoFillBackground(true);
    QPalette white = pic[1]->palette();
    white.setColor(QPalette::Window, Qt::white);
    pic[1]->setPalette(white);

    // Page 1
    QWidget* p1 = pic[0];
    chkPermiteCerere = checkBox(p1, "chkPermiteCerere", QStringLiteral("Permite repetarea Nr Cerere in Adaugare Cerere"));
    chkReteaSetat = checkBox(p1, "chkReteaSetat", QStringLiteral("Functioneaza in retea"));
    chkStPlTabelat = checkBox(p1, "chkStPlTabelat", QStringLiteral("Stat de Plata - Tabelat"));
    chkStPlColNrC = checkBox(p1, "chkStPlColNrC", QStringLiteral("Stat de Plata - Afisare coloana cu Nr Cerere"));
    txtHeightRowStPlata = lineEdit(p1, "txtHeightRowStPlata");
    cboAppWord = dropDown(p1, "cboAppWord", appWordEntries(), true);

    auto* frameAnexa3 = new QGroupBox(QStringLiteral("Situatiile centralizatoare (Anexa 3) si Statele de plata"), p1);
    // A non-editable list, so the user can only pick one of the three entries and never type one.
    cboNrCerereAnexa3 = dropDown(frameAnexa3, "cboNrCerereAnexa3", nrCerereAnexa3Entries());
    cmdFont0 = ui::makeButton(frameAnexa3, "cmdFont_0", QStringLiteral("Schimba font..."));
    // lblFont0 shows a sample drawn in the font itself and lblFont10 the font's description;
    // showFont keeps both in step with font_.
    lblFont0 = new QLabel(frameAnexa3);
    lblFont0->setObjectName(QStringLiteral("lblFont_0"));
    lblFont10 = new QLabel(frameAnexa3);
    lblFont10->setObjectName(QStringLiteral("lblFont1_0"));
    txtStrSat = lineEdit(frameAnexa3, "txtStrSat");
    auto* anexa3Layout = new QFormLayout(frameAnexa3);
    anexa3Layout->addRow(QStringLiteral("Nr Crt. dinCentralizator (Anexa 3) si Stat de Plata sa coincida cu:"), cboNrCerereAnexa3);
    anexa3Layout->addRow(cmdFont0, lblFont10);
    anexa3Layout->addRow(lblFont0);
    anexa3Layout->addRow(QStringLiteral("Denumirea strazii sau a satului:"), txtStrSat);

    auto* frameSanatate = new QGroupBox(QStringLiteral("Rapoarte Sanatate"), p1);
    cboSanatCateg = dropDown(frameSanatate, "cboSanatCateg", sanatCategEntries());
    cboSanatReprLegal = dropDown(frameSanatate, "cboSanatReprLegal", sanatReprLegalEntries());
    chkSanatZecimale = checkBox(frameSanatate, "chkSanatZecimale", QStringLiteral("Afisare cu zecimale"));
    chkSanatShowSuspend = checkBox(frameSanatate, "chkSanatShowSuspend", QStringLiteral("Afiseaza Suspendatii  in Anexa 2a"));
    chkSanatShowAsigurati = checkBox(frameSanatate, "chkSanatShowAsigurati", QStringLiteral("Afiseaza Asiguratii in Anexa 2a"));
    chkSanat18Ani = checkBox(frameSanatate, "chkSanat18Ani", QStringLiteral("Afiseaza Persoanele sub 18 ani in Anexa 2a"));
    chkSanatParinti = checkBox(frameSanatate, "chkSanatParinti", QStringLiteral("Afiseaza Parintii in Anexa 2a"));
    chkSanatAnexa3Sume = checkBox(frameSanatate, "chkSanatAnexa3Sume", QStringLiteral("Afiseaza Suma in Anexa 3a in primele 2 coloane"));
    auto* sanatateLayout = new QFormLayout(frameSanatate);
    sanatateLayout->addRow(QStringLiteral("Categoria in Anexa 2a:"), cboSanatCateg);
    sanatateLayout->addRow(QStringLiteral("Reprezentant legal:"), cboSanatReprLegal);
    for (QCheckBox* c : {chkSanatZecimale, chkSanatShowSuspend, chkSanatShowAsigurati, chkSanat18Ani, chkSanatParinti,
                         chkSanatAnexa3Sume})
        sanatateLayout->addRow(c);

    auto* heightRow = new QHBoxLayout;
    heightRow->addWidget(txtHeightRowStPlata);
    heightRow->addWidget(new QLabel(QStringLiteral("pixeli"), p1));
    auto* page1 = new QFormLayout(p1);
    for (QCheckBox* c : {chkPermiteCerere, chkReteaSetat, chkStPlTabelat, chkStPlColNrC})
        page1->addRow(c);
    page1->addRow(QStringLiteral("Stat de Plata - Inaltimea implicita a randului"), heightRow);
    page1->addRow(QStringLiteral("Aplicatia folosita pentru a deschide Dispozitiile,etc"), cboAppWord);
    page1->addRow(frameAnexa3);
    page1->addRow(frameSanatate);

    // Page 2
    QWidget* p2 = pic[1];
    chkAfisCereri = checkBox(p2, "chkAfisCereri", QStringLiteral("Se afiseaza Cererile la pornirea programului"));
    auto* frameFiles = new QGroupBox(QStringLiteral("Denumire fisiere exportate in Excel"), p2);
    txtAnexa3 = lineEdit(frameFiles, "txtAnexa3");
    txtAnexa4 = lineEdit(frameFiles, "txtAnexa4");
    txtStatPlata = lineEdit(frameFiles, "txtStatPlata");
    auto* filesLayout = new QFormLayout(frameFiles);
    filesLayout->addRow(QStringLiteral("Denumire Anexa 3 (Situatie centralizatoare):"), txtAnexa3);
    filesLayout->addRow(QStringLiteral("Denumire Anexa 4 (Raport statistic):"), txtAnexa4);
    filesLayout->addRow(QStringLiteral("Denumire Stat de plata:"), txtStatPlata);
    auto* frameOther = new QGroupBox(QStringLiteral("Alte setari"), p2);
    chkSerieStatPlata = checkBox(frameOther, "chkSerieStatPlata",
                                 QStringLiteral("Se afiseaza in Statul de Plata coloana cu Serie si Nr Act"));
    auto* otherLayout = new QVBoxLayout(frameOther);
    otherLayout->addWidget(chkSerieStatPlata);
    chkAnexa2ExportWord = checkBox(p2, "chkAnexa2ExportWord", QStringLiteral("Dispozitia nu se exporta in Word"));
    auto* page2 = new QVBoxLayout(p2);
    page2->addWidget(chkAfisCereri);
    page2->addWidget(frameFiles);
    page2->addWidget(frameOther);
    page2->addWidget(chkAnexa2ExportWord);
    page2->addStretch();

    cmdOK = ui::makeOkButton(this);
    cmdCancel = ui::makeCancelButton(this);

    auto* pageButtons = new QHBoxLayout;
    pageButtons->addWidget(opt[0]);
    pageButtons->addWidget(opt[1]);
    pageButtons->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdOK);
    bottom->addStretch();
    bottom->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pageButtons);
    // Both pages go into the same layout, and opt_Click keeps just one of them visible.
    layout->addWidget(pic[0]);
    layout->addWidget(pic[1]);
    layout->addLayout(bottom);

    // The controls as the settings give them.
    const OptionsForm f = loadOptions();
    chkPermiteCerere->setChecked(f.permiteCerere);
    chkReteaSetat->setChecked(f.reteaSetat);
    chkStPlTabelat->setChecked(f.stPlTabelat);
    chkStPlColNrC->setChecked(f.stPlColNrC);
    txtHeightRowStPlata->setText(f.heightRowStPlata);
    // An entry text selects its entry. Any other text gives index -1, which empties the edit text,
    // so setEditText must come after to put the stored text back.
    cboAppWord->setCurrentIndex(appWordEntries().indexOf(f.appWordText));
    cboAppWord->setEditText(f.appWordText);
    // Index -1, for a stored value that is no entry, leaves the list with nothing selected. form()
    // then reads -1, so the save keeps the stored value; the two Sanat lists behave the same way.
    cboNrCerereAnexa3->setCurrentIndex(f.nrCerereAnexa3);
    font_ = f.font;
    showFont();
    txtStrSat->setText(f.strSat);
    cboSanatCateg->setCurrentIndex(f.sanatCateg);
    cboSanatReprLegal->setCurrentIndex(f.sanatReprLegal);
    chkSanatZecimale->setChecked(f.sanatZecimale);
    chkSanatShowSuspend->setChecked(f.sanatShowSuspend);
    chkSanatShowAsigurati->setChecked(f.sanatShowAsigurati);
    chkSanat18Ani->setChecked(f.sanat18Ani);
    chkSanatParinti->setChecked(f.sanatParinti);
    chkSanatAnexa3Sume->setChecked(f.sanatAnexa3Sume);
    chkAfisCereri->setChecked(f.afisCereri);
    txtAnexa3->setText(f.anexa3);
    txtAnexa4->setText(f.anexa4);
    txtStatPlata->setText(f.statPlata);
    chkSerieStatPlata->setChecked(f.serieStatPlata);
    chkAnexa2ExportWord->setChecked(f.anexa2ExportWord);

    opt[0]->setChecked(true);
    // The first page is shown by a direct call, because the idClicked connection does not exist
    // yet and setChecked would not emit it anyway.
    opt_Click(0);

    connect(pages, &QButtonGroup::idClicked, this, &frmOptiuni::opt_Click);
    connect(cmdFont0, &QPushButton::clicked, this, &frmOptiuni::cmdFont_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmOptiuni::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptiuni::cmdCancel_Click);
}

void frmOptiuni::showFont()
{
    lblFont0->setFont(font_.toFont());
    lblFont0->setText(fontSample());
    lblFont10->setText(describe(font_));
}

// index must be 0 or 1, because it indexes pic and opt directly. Checking opt keeps the button in
// step when the page is chosen from code, as cmdOK_Click does.
void frmOptiuni::opt_Click(int index)
{
    // Every page is hidden before the chosen one shows: a page shown while the other is still
    // visible makes the layout ask room for both, and the window would grow by a page's height.
    for (int i = 0; i < 2; ++i)
        if (i != index)
            pic[i]->hide();
    pic[index]->show();
    opt[index]->setChecked(true);
}

void frmOptiuni::cmdFont_Click()
{
    // An empty result leaves font_ and the labels unchanged. A chosen font is first narrowed to
    // its name, rounded size and three styles.
    const std::optional<QFont> chosen = ui::font(font_.toFont(), {}, this);
    if (!chosen)
        return;
    font_ = ReportFont::fromFont(*chosen);
    showFont();
}

// Reads every control as it stands, with no checks. List indexes may be -1 and the row height
// stays text; both are left for saveOptions to judge.
OptionsForm frmOptiuni::form() const
{
    OptionsForm f;
    f.permiteCerere = chkPermiteCerere->isChecked();
    f.reteaSetat = chkReteaSetat->isChecked();
    f.stPlTabelat = chkStPlTabelat->isChecked();
    f.stPlColNrC = chkStPlColNrC->isChecked();
    f.heightRowStPlata = txtHeightRowStPlata->text();
    f.appWordText = cboAppWord->currentText();
    f.nrCerereAnexa3 = cboNrCerereAnexa3->currentIndex();
    f.font = font_;
    f.strSat = txtStrSat->text();
    f.sanatCateg = cboSanatCateg->currentIndex();
    f.sanatReprLegal = cboSanatReprLegal->currentIndex();
    f.sanatZecimale = chkSanatZecimale->isChecked();
    f.sanatShowSuspend = chkSanatShowSuspend->isChecked();
    f.sanatShowAsigurati = chkSanatShowAsigurati->isChecked();
    f.sanat18Ani = chkSanat18Ani->isChecked();
    f.sanatParinti = chkSanatParinti->isChecked();
    f.sanatAnexa3Sume = chkSanatAnexa3Sume->isChecked();
    f.afisCereri = chkAfisCereri->isChecked();
    f.anexa3 = txtAnexa3->text();
    f.anexa4 = txtAnexa4->text();
    f.statPlata = txtStatPlata->text();
    f.serieStatPlata = chkSerieStatPlata->isChecked();
    f.anexa2ExportWord = chkAnexa2ExportWord->isChecked();
    return f;
}

void frmOptiuni::cmdOK_Click()
{
    SaveCheck result = SaveCheck::Ok;
    try {
        // A ComError, such as the settings library failing to be created, shows its number and
        // description, and the dialog stays open so nothing typed is lost.
        result = saveOptions(form());
    } catch (const com::ComError& e) {
        ui::message(QString::number(e.number()) + u' ' + e.description(), ui::Buttons::Ok, {}, ui::Icon::None, this);
        return;
    }
    if (result != SaveCheck::Ok) {
        ui::message(message(result), ui::Buttons::Ok, {}, ui::Icon::None, this);
        // Only the row height error moves the user to page 1 and its field; the font errors show
        // the message and leave the page as it was.
        if (result == SaveCheck::RowHeightOutOfRange) {
            opt_Click(0);
            txtHeightRowStPlata->setFocus();
        }
        return;
    }
    accept();
}

void frmOptiuni::cmdCancel_Click()
{
    reject();
}

void ShowOptiuni(QWidget* parent)
{
    // The dialog lives on this function's stack, so it is destroyed when execDialog returns; if OK
    // was accepted, its settings are already written by then.
    frmOptiuni dialog(parent);
    ui::execDialog(dialog);
}
