/*
 * Loads the goods rows from the Bife table into a checklist, ticks the rows whose flag in the
 * caller's string is "1", and on OK rewrites that string from the ticks. The string is held by
 * reference, so Cancel leaves the caller's flags as they were. The constructor loads the rows
 * before it sizes the list and applies the flags, because both of those steps read the rows.
 */
#include "frmBife.h"

#include "core/startup/Globals.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/ListWidth.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace application {

frmBife::frmBife(QString& sirBife, QWidget* parent) : QDialog(parent), sirBife_(sirBife)
{
    // Left only through its two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setObjectName(QStringLiteral("frmBife"));
    setWindowTitle(QStringLiteral("Bunuri care duc la excludere"));

    auto* radacina = new QVBoxLayout(this);
    auto* eticheta = new QLabel(QStringLiteral("Bunuri ce duc la excludere:"), this);
    QFont f = eticheta->font();
    f.setBold(true);
    eticheta->setFont(f);
    radacina->addWidget(eticheta);
    lstBife_ = new QListWidget(this);
    lstBife_->setObjectName(QStringLiteral("lstBife"));
    lstBife_->setMinimumSize(560, 420);
    radacina->addWidget(lstBife_);
    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    cmdOK_ = ui::makeOkButton(this);
    cmdCancel_ = ui::makeCancelButton(this);
    butoane->addWidget(cmdOK_);
    butoane->addWidget(cmdCancel_);
    radacina->addLayout(butoane);
    connect(cmdOK_, &QPushButton::clicked, this, &frmBife::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);

    LoadBife();
    // As wide as the longest good (the first), so no name is cut.
    lstBife_->setMinimumWidth(std::max(lstBife_->minimumWidth(), ui::widthShowingWidestEntry(*lstBife_)));
    // Flag p belongs to row p. Flags past the last row are ignored, and rows past the end of the
    // string stay unchecked. For example, "101" with five rows checks rows 0 and 2.
    for (int p = 0; p < sirBife_.size() && p < lstBife_->count(); ++p)
        if (sirBife_[p] == u'1')
            lstBife_->item(p)->setCheckState(Qt::Checked);
}

void frmBife::LoadBife()
{
    lstBife_->clear();
    // Ordering by NrBifa gives the row order that the flag positions follow.
    db::RecordSet rs(core::BazaDate(), QStringLiteral("SELECT * FROM Bife ORDER BY NrBifa"));
    for (; !rs.EOF(); rs.MoveNext()) {
        auto* item = new QListWidgetItem(rs.value(QStringLiteral("NrBifa")).toString() + QStringLiteral(". - ")
                                             + rs.value(QStringLiteral("Denumire")).toString(),
                                         lstBife_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void frmBife::cmdOK_Click()
{
    QString sir;
    // One character per row, in list order. For example, four rows with rows 1 and 3 checked give
    // "0101".
    for (int k = 0; k < lstBife_->count(); ++k)
        sir += lstBife_->item(k)->checkState() == Qt::Checked ? u'1' : u'0';
    sirBife_ = sir;
    accept();
}

}  // namespace application
