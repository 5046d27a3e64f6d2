// The report grid on screen: a read-only, scrollable view that draws its model with the grid's
// one painter (GridPaint), fixed row and column included. The view owns its model; report
// builders fill model() and the view repaints when the model's drawing is on.
#pragma once

#include "platform/grid/ReportGrid.h"

#include <QAbstractScrollArea>
#include <vector>

namespace grid {

class ReportGridView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ReportGridView(QWidget* parent = nullptr);
    ~ReportGridView() override;

    ReportGrid& model() { return model_; }
    const ReportGrid& model() const { return model_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void modelChanged();
    void updateOffsets();
    int rowAt(int y) const;  // row whose band holds y (content coordinates)
    int colAt(int x) const;

    ReportGrid model_;
    std::vector<int> rowTops_;  // Rows() + 1 entries
    std::vector<int> colLefts_; // Cols() + 1 entries
    bool offsetsDirty_ = true;
};

}  // namespace grid
