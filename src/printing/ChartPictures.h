#pragma once

#include "reports/ReportRenderer.h"

class ChartView;
class QWidget;

// Draws the chart into a report's picture area, laid out at the area's size for paper.
void PaintChartPicture(ChartView& view, QPainter& painter, const QRectF& target);

// Fills the reports' picture elements with the window's charts, found by name (the chart views
// carry the names the reports use). A chart never shown is built for the occasion.
class ChartPictures : public ReportPictures {
public:
    explicit ChartPictures(QWidget& window) : window_(window) {}

    bool hasPicture(const QString& name) const override;
    void paintPicture(const QString& name, QPainter& painter, const QRectF& target) const override;

private:
    QWidget& window_;
};
