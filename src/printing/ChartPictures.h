#pragma once

#include "reports/ReportRenderer.h"

class QWidget;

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
