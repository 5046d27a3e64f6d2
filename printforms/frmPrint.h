// The print-preview window of the printed forms: one page at a time on an A4 picture, page
// buttons, scrolling and dragging of the page, and the print commands (one page with copies, the
// odd pages, the even pages, all pages). It draws nothing itself: every page comes from the page
// table, on the preview picture or on the printer.
#pragma once

#include "printforms/FormContext.h"
#include "printforms/PageTable.h"
#include "printforms/PreviewImage.h"
#include "printforms/PrintCommands.h"
#include "printforms/PrintJob.h"

#include <QDialog>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

namespace printforms {

class frmPrint : public QDialog {
    Q_OBJECT
public:
    explicit frmPrint(FormContext context, QWidget* parent = nullptr);
    ~frmPrint() override;

    // 1 the application form, 2 the social inquiry; set before the window is shown.
    uint8_t Tip = 1;

    // The print document of a command: the default printer unless a test puts another in its
    // place. Nothing means that there is no printer.
    using JobFactory = std::function<std::unique_ptr<PrintJob>(bool color)>;
    void setJobFactory(JobFactory factory) { jobFactory_ = std::move(factory); }
    // The pages; the table of this build unless a test gives its own (kept by the caller).
    void setPageTable(const PageTable* pages) { pages_ = pages; }

    // Builds the page buttons for Tip and shows page 1; done once, when the window is first shown.
    void Load();

    const PreviewImage& preview() const { return preview_; }
    const FormContext& context() const { return context_; }
    int NumarPagini() const { return int(optPag_.size()); }

    // Handlers.
    void optPag_Click(int index);
    void cmdPrint_Click() { tipareste(ComandaTiparire::Pagina); }
    void cmdPrintImpar_Click() { tipareste(ComandaTiparire::Impare); }
    void cmdPrintPar_Click() { tipareste(ComandaTiparire::Pare); }
    void cmdPrintTot_Click() { tipareste(ComandaTiparire::Toate); }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void SetareScroll();
    void layoutFrame();
    void tipareste(ComandaTiparire comanda);
    int paginaApasata() const;

    FormContext context_;
    const PageTable* pages_ = &PageTable::standard();
    JobFactory jobFactory_;
    PreviewImage preview_;
    bool loaded_ = false;
    QPoint dragOrigin_;  // whole millimetres of the page

    QWidget* picJos_ = nullptr;
    std::vector<QPushButton*> optPag_;
    QButtonGroup* pageGroup_ = nullptr;
    QPushButton* cmdPrintTot_ = nullptr;
    QPushButton* cmdPrintImpar_ = nullptr;
    QPushButton* cmdPrintPar_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QCheckBox* chkColor_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLineEdit* txtNrPag_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QWidget* picTata_ = nullptr;
    QWidget* picPrint_ = nullptr;
    QScrollBar* HBar_ = nullptr;
    QScrollBar* VBar_ = nullptr;
};

// Opens the window modally over `parent` for form `tip`.
void ShowPrint(QWidget* parent, int tip, const FormContext& context);

}  // namespace printforms
