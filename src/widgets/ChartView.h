#pragma once

#include <QChartView>
#include <functional>

#include "calculators/ChartData.h"

class MessageSink;
class QCategoryAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

// A chart beside a page's grid or results. The view exists with the page but stays empty until
// it is first shown: only then are the axes and series made, so start-up does not pay for them.
// It redraws from its source whenever the page follows a recalculation, shows the values under
// the mouse in the window's status bar, and offers "Copy" and "Save Image..." on its context menu.
class ChartView : public QChartView {
    Q_OBJECT
public:
    using Source = std::function<ChartData()>;

    ChartView(const char* name, Source source, MessageSink& messages, QWidget* parent = nullptr);

    // After a recalculation: redraws now if shown, otherwise when next shown.
    void follow();
    // Builds and fills the chart even while hidden (for printing and pictures).
    void prepare();
    bool isBuilt() const { return built_; }
    const ChartData& data() const { return data_; }
    // The text the status bar shows for the point nearest to `x` on the chart's x axis.
    QString valuesAt(double x) const;
    // The chart laid out at `size` and drawn for paper (light palette) at `scale` pixels a unit.
    QImage picture(QSize size, qreal scale = 1);

    void copyImage();
    // Writes the chart as PNG; the old file is replaced only when the new one is whole.
    bool saveImage(const QString& fileName);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void fill();
    void applyPalette(bool dark);
    // The dashed series' pens, again after a theme set its own.
    void styleLines();
    // Ticks on x by its unit, and money labels on y, for the ranges the points take, as many as
    // the chart's size has room for.
    void setRanges();
    // The legend in one row under the plot where its names fit, otherwise one name a line there,
    // so no name is cut short in a narrow chart.
    void layoutLegend();
    // Both, after the chart's size or points changed.
    void fitToSize();
    void showStatus(const QString& text);

    Source source_;
    MessageSink& messages_;
    ChartData data_;
    bool built_ = false;
    bool stale_ = true;
    QValueAxis* axisX_ = nullptr;
    QCategoryAxis* axisY_ = nullptr;
    QValueAxis* axisRight_ = nullptr;  // shown only for series on a scale of their own
    std::vector<QLineSeries*> lines_;
    QScatterSeries* marker_ = nullptr;
    double xMax_ = 1, yMin_ = 0, yMax_ = 1;  // what the points reach
};
