// The frame every grid report window shares: the button panel `picSus` with "&Tiparire",
// "&Vizualizare", "Tiparire &pagina", "Export &Excel" and, where the window orders its rows,
// the two ordering lists `cboOrd_0` and `cboOrd_1`; the report grid `Grid` below it; and the
// commands that work on whatever the grid holds. A window adds its own controls to the panel
// (addToPanel) and builds its reports into grid().
#pragma once

#include "payments/GridCommands.h"
#include "payments/GridReport.h"
#include "platform/grid/ReportGridView.h"

#include <QDialog>
#include <QRect>
#include <functional>
#include <utility>
#include <vector>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace payments {

class ReportWindow : public QDialog {
    Q_OBJECT
public:
    enum class ExportForm {
        FixedFileMessageAfter,  // save to fixed file, then "Fisierul a fost exportat in ..."
        FixedFileMessageBefore, // "Se va exporta pe <folder> in fisierul <name>", then save
        SaveDialog,             // propose stem + month + year in a save dialog
    };

    struct Config {
        GridStyle style;
        grid::Orientation orientation = grid::Orientation::Landscape;
        ExportForm exportForm = ExportForm::SaveDialog;
        QString fixedFile;        // the fixed-file forms: the full path
        QString stem;             // SaveDialog: the stem of the proposed name
        std::vector<OrderEntry> ordering;  // empty: the window has no ordering lists
    };

    ReportWindow(const Config& config, QWidget* parent = nullptr);

    grid::ReportGrid& grid() { return view_->model(); }
    grid::ReportGridView* gridView() { return view_; }

    // The pattern's routines.
    void InitGrid();
    // A window that lets the clerk choose the paper and orientation gives its own page setup.
    virtual void SetarePagina();
    void LoadOrdonari();
    // Positions chosen in the ordering lists (-1: none).
    int ordonare(int list) const;

    // The commands.
    void cmdPreview_Click();
    void cmdPrint_Click();
    void cmdPrintPage_Click();
    void cmdExport_Click();

protected:
    // A control of the window's own on the panel, in its first or second row (`row` 0 or 1) and
    // in the window's own column `column`, counted from 0 after the grid commands and the
    // ordering lists.
    void addToPanel(QWidget* widget, int row, int column);
    // Controls that lie above the panel (the treasury window's code fields) or between the
    // panel and the grid (the health window's tax code).
    void addAbovePanel(QLayout* layout);
    void addBelowPanel(QLayout* layout);
    // One of the grid's commands on the panel, by its name ("cmdPrint", "cmdPreview",
    // "cmdPrintPage", "cmdExport"), for a window that places them or orders their Tab itself.
    QPushButton* gridCommand(const char* objectName) const;
    // A push button of the window's own on the panel, placed as addToPanel places; Enter never
    // presses it.
    QPushButton* addButtonToPanel(const QString& caption, const QString& objectName, int row, int column);
    // For a window whose design places every control of the panel: the panel gives up its rows
    // and keeps `heightTwips`, and each control goes to its place (left, top, width and height
    // in twips from the panel's top left corner) and stays there whatever other controls show
    // or hide. The panel is then as wide as its controls need. Nothing is added to it after.
    void placeOnPanel(int heightTwips, const std::vector<std::pair<QWidget*, QRect>>& places);
    // Fills the ordering lists and shows the empty styled grid until the first report.
    void showEmptyReport();
    // Runs a report build; a failure is shown as "number description source" and the window
    // keeps its grid. A total past the range of an amount is shown by the range message and
    // leaves the grid empty, so no partial report is printed or exported.
    void build(const std::function<void()>& report);
    // The builders' message channel: a notice over this window.
    Mesaj mesaj();

private:
    GridCommands gridCommands();
    void saveTo(const QString& path, bool messageAfter);

    Config config_;
    QWidget* picSus_ = nullptr;
    QVBoxLayout* top_ = nullptr;
    QHBoxLayout* panelRow_ = nullptr;  // the panel's two rows and the spare width at their right
    QGridLayout* panel_ = nullptr;
    int firstOwnColumn_ = 0;
    QComboBox* cboOrd_[2] = {nullptr, nullptr};
    grid::ReportGridView* view_ = nullptr;
};

}  // namespace payments
