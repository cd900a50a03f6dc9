#include "widgets/ChartView.h"

#include <QApplication>
#include <QBuffer>
#include <QCategoryAxis>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QSaveFile>
#include <QScatterSeries>
#include <QStatusTipEvent>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <optional>

#include "widgets/MessageSink.h"
#include "core/NumberText.h"
#include "widgets/EventGuard.h"

namespace {

bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

QString MoneyLabel(double value) {
    return QString::fromStdString(LongMoneyText(value));
}

// A step of 1, 2, 2.5 or 5 times a power of ten that cuts `range` into about `parts`.
double NiceStep(double range, double parts) {
    const double rough = range / parts;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 2.5, 5.0})
        if (factor * magnitude >= rough)
            return factor * magnitude;
    return 10 * magnitude;
}

// Months are marked in whole years once there are more than a few years of them.
double MonthStep(double months, double parts) {
    // Three labels at least, so a narrow chart still shows its middle.
    parts = std::max(parts, 3.0);
    for (double step : {1.0, 2.0, 3.0, 6.0, 12.0, 24.0, 36.0, 60.0, 120.0, 240.0, 600.0})
        if (months / step <= parts)
            return step;
    return 12 * std::ceil(NiceStep(months / 12, parts));
}

// Money on an axis: whole dollars with thousands separators ("-$2,000"), cents for small steps.
QString AxisMoney(double value, double step) {
    if (std::abs(value) < step * 1e-6)
        value = 0;
    const double amount = std::abs(value);
    const std::string text = step >= 1 ? WholeDollarText(amount) : MoneyText(amount);
    return (value < 0 ? "-" : "") + QString::fromStdString(text);
}

}  // namespace

ChartView::ChartView(const char* name, Source source, MessageSink& messages, QWidget* parent)
    : QChartView(parent), source_(std::move(source)), messages_(messages) {
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);  // the context menu is reachable from the keyboard
    setMinimumSize(200, 160);
    setAccessibleDescription(
        "Chart; its values are shown in the status bar under the mouse. "
        "The context menu copies or saves it as an image.");
}

void ChartView::follow() {
    stale_ = true;
    if (isVisible())
        prepare();
}

void ChartView::prepare() {
    if (!built_)
        build();
    if (stale_)
        fill();
}

void ChartView::build() {
    built_ = true;
    QChart* c = chart();
    c->legend()->setAlignment(Qt::AlignBottom);
    c->setMargins(QMargins(4, 4, 4, 4));
    axisX_ = new QValueAxis(c);
    axisX_->setLabelFormat("%d");
    axisX_->setTickType(QValueAxis::TicksDynamic);
    axisX_->setTickAnchor(0);
    // Money is labelled by the program's own text form, with thousands separators.
    axisY_ = new QCategoryAxis(c);
    axisY_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    c->addAxis(axisX_, Qt::AlignBottom);
    c->addAxis(axisY_, Qt::AlignLeft);
    axisRight_ = new QValueAxis(c);
    axisRight_->setLabelFormat("%.0f");
    axisRight_->setVisible(false);
    c->addAxis(axisRight_, Qt::AlignRight);
    applyPalette(IsDark(palette()));
}

void ChartView::fill() {
    stale_ = false;
    data_ = source_();
    QChart* c = chart();
    // The series keep their objects while their names stay; points are replaced in one go.
    bool same = lines_.size() == data_.series.size();
    for (size_t i = 0; same && i < lines_.size(); ++i)
        same = lines_[i]->name() == QString::fromStdString(data_.series[i].name);
    if (!same) {
        for (QLineSeries* line : lines_) {
            c->removeSeries(line);
            delete line;
        }
        lines_.clear();
        for (const ChartSeries& s : data_.series) {
            auto* line = new QLineSeries(c);
            line->setName(QString::fromStdString(s.name));
            line->setObjectName(QString::fromStdString(s.name));
            c->addSeries(line);
            line->attachAxis(axisX_);
            line->attachAxis(s.rightScale ? axisRight_ : axisY_);
            lines_.push_back(line);
        }
        styleLines();
    }
    double xMax = 1, yMin = 0, yMax = 1, rightMin = 0, rightMax = 1;
    bool right = false;
    for (size_t i = 0; i < lines_.size(); ++i) {
        QList<QPointF> points;
        points.reserve(qsizetype(data_.series[i].points.size()));
        const bool onRight = data_.series[i].rightScale;
        right = right || onRight;
        for (const ChartPoint& p : data_.series[i].points) {
            points.append(QPointF(p.x, p.y));
            xMax = std::max(xMax, p.x);
            (onRight ? rightMin : yMin) = std::min(onRight ? rightMin : yMin, p.y);
            (onRight ? rightMax : yMax) = std::max(onRight ? rightMax : yMax, p.y);
        }
        lines_[i]->replace(points);
    }
    axisRight_->setVisible(right);
    axisRight_->setRange(rightMin, rightMax);
    axisRight_->applyNiceNumbers();

    if (data_.marker && !marker_) {
        marker_ = new QScatterSeries(c);
        marker_->setMarkerSize(11);
        c->addSeries(marker_);
        marker_->attachAxis(axisX_);
        marker_->attachAxis(axisY_);
    }
    if (marker_) {
        marker_->setName(QString::fromStdString(data_.markerName));
        marker_->setObjectName(QString::fromStdString(data_.markerName));
        marker_->clear();
        if (data_.marker)
            marker_->append(data_.marker->x, data_.marker->y);
        marker_->setVisible(data_.marker.has_value());
    }
    axisX_->setTitleText(QString::fromStdString(data_.xTitle));
    xMax_ = xMax;
    yMin_ = yMin;
    yMax_ = yMax;
    fitToSize();
}

void ChartView::fitToSize() {
    layoutLegend();
    setRanges();
}

void ChartView::setRanges() {
    // About one label for every 60 pixels of width and 40 of height, within reason.
    const QSizeF size = chart()->size();
    const double columns = std::clamp((size.width() - 90) / 60, 2.0, 7.0);
    const double rows = std::clamp((size.height() - 90) / 40, 2.0, 6.0);
    const double xMax = xMax_, yMin = yMin_, yMax = yMax_;
    const double xStep =
        data_.xUnit == ChartUnit::Months ? MonthStep(xMax, columns) : std::ceil(NiceStep(xMax, columns));
    axisX_->setTickInterval(xStep);
    axisX_->setRange(0, std::ceil(xMax / xStep) * xStep);

    const double step = NiceStep(std::max(yMax - yMin, 1e-2), rows);
    const double low = std::floor(yMin / step) * step;
    const double high = std::max(std::ceil(yMax / step) * step, low + step);
    for (const QString& label : axisY_->categoriesLabels())
        axisY_->remove(label);
    // A label stands at the end of its category: the first, at the bottom, ends where it starts.
    axisY_->setStartValue(low - step * 1e-6);
    for (double value = low; value <= high + step * 1e-6; value += step)
        axisY_->append(AxisMoney(value, step), value);
    axisY_->setRange(low, high);
}

void ChartView::layoutLegend() {
    QLegend* legend = chart()->legend();
    // The width of the names in one row: a marker, its gap and the name each, with room between.
    const QFontMetricsF metrics(legend->font());
    double row = 16;
    int names = 0;
    for (QLegendMarker* marker : legend->markers()) {
        if (!marker->series()->isVisible())
            continue;
        row += metrics.horizontalAdvance(marker->label()) + 2 * metrics.height() + 10;
        ++names;
    }
    const QSizeF size = chart()->size();
    if (row <= size.width() || names == 0) {
        if (!legend->isAttachedToChart())
            legend->attachToChart();
        legend->setAlignment(Qt::AlignBottom);
        chart()->setMargins(QMargins(4, 4, 4, 4));
        return;
    }
    // Too narrow for one row, which would cut the names short: one name a line under the plot.
    if (legend->isAttachedToChart())
        legend->detachFromChart();
    legend->setAlignment(Qt::AlignLeft);
    const double height = names * (metrics.height() + 12) + 12;
    chart()->setMargins(QMargins(4, 4, 4, 4 + int(std::ceil(height))));
    legend->setGeometry(QRectF(4, size.height() - height - 2, size.width() - 8, height));
    legend->update();
}

void ChartView::styleLines() {
    for (size_t i = 0; i < lines_.size() && i < data_.series.size(); ++i) {
        if (!data_.series[i].dashed)
            continue;
        QPen pen = lines_[i]->pen();
        pen.setStyle(Qt::DashLine);
        lines_[i]->setPen(pen);
    }
}

void ChartView::applyPalette(bool dark) {
    chart()->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    styleLines();
    // The theme resets the legend's font; a size smaller keeps four names in a narrow chart.
    QFont legend = font();
    legend.setPointSizeF(legend.pointSizeF() * 0.85);
    chart()->legend()->setFont(legend);
    chart()->setBackgroundRoundness(0);
    setBackgroundBrush(chart()->backgroundBrush());
}

QString ChartView::valuesAt(double x) const {
    QStringList parts;
    std::optional<double> shownX;
    for (const ChartSeries& s : data_.series) {
        if (s.points.empty())
            continue;
        // The points run by x; take the one nearest to the mouse.
        auto it = std::lower_bound(s.points.begin(), s.points.end(), x,
                                   [](const ChartPoint& p, double v) { return p.x < v; });
        if (it == s.points.end())
            it = std::prev(it);
        else if (it != s.points.begin() && x - std::prev(it)->x < it->x - x)
            it = std::prev(it);
        if (!shownX)
            shownX = it->x;
        if (it->x == *shownX)
            parts << QString::fromStdString(s.name) + " " + MoneyLabel(it->y);
    }
    if (!shownX)
        return {};
    return QString::fromStdString(data_.xTitle) + " " + QString::number(*shownX) + ": " + parts.join("; ");
}

QImage ChartView::picture(QSize size, qreal scale) {
    prepare();
    const bool dark = IsDark(palette());
    if (dark)
        applyPalette(false);
    QImage image(size * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    // The chart is laid out at the picture's size and drawn from the scene, so a view that was
    // never shown draws as well as one on screen.
    const QSizeF old = chart()->size();
    chart()->resize(QSizeF(size));
    fitToSize();
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area(QPointF(0, 0), QSizeF(size));
        scene()->render(&painter, area, chart()->mapRectToScene(chart()->rect()));
    }
    chart()->resize(old);
    fitToSize();
    if (dark)
        applyPalette(true);
    return image;
}

void ChartView::copyImage() {
    QApplication::clipboard()->setImage(grab().toImage());
}

bool ChartView::saveImage(const QString& fileName) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!grab().toImage().save(&buffer, "PNG"))
        return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void ChartView::showEvent(QShowEvent* event) {
    QChartView::showEvent(event);
    RunGuarded([this] { prepare(); });
}

void ChartView::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (built_ && event->type() == QEvent::PaletteChange)
        applyPalette(IsDark(palette()));
}

void ChartView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction("Copy", this, Guarded([this] { copyImage(); }));
    menu.addAction(
        "Save Image...", this, Guarded([this] {
            const QString name =
                QFileDialog::getSaveFileName(this, "Save Image", objectName() + ".png", "PNG images (*.png)");
            if (!name.isEmpty() && !saveImage(name))
                messages_.showInformation("The image could not be saved as " + name.toStdString() + ".");
        }));
    menu.exec(event->globalPos());
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    QChartView::mouseMoveEvent(event);
    if (!built_ || lines_.empty())
        return;
    const QPointF inChart = chart()->mapFromScene(mapToScene(event->position().toPoint()));
    if (!chart()->plotArea().contains(inChart)) {
        showStatus({});
        return;
    }
    showStatus(valuesAt(chart()->mapToValue(inChart, lines_.front()).x()));
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    if (built_)
        fitToSize();
}

void ChartView::leaveEvent(QEvent* event) {
    QChartView::leaveEvent(event);
    showStatus({});
}

void ChartView::showStatus(const QString& text) {
    // The main window's status bar shows status tips sent to it.
    QStatusTipEvent tip(text);
    QApplication::sendEvent(window(), &tip);
}
