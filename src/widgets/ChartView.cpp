#include "widgets/ChartView.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLineSeries>
#include <QMenu>
#include <QSaveFile>
#include <QScatterSeries>
#include <QStatusTipEvent>
#include <QValueAxis>
#include <algorithm>
#include <optional>

#include "core/MessageSink.h"
#include "core/NumberText.h"
#include "widgets/EventGuard.h"

namespace {

bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

QString MoneyLabel(double value) {
    return QString::fromStdString(LongMoneyText(value));
}

}  // namespace

ChartView::ChartView(const char* name, Source source, MessageSink& messages, QWidget* parent)
    : QChartView(parent), source_(std::move(source)), messages_(messages) {
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);  // the context menu is reachable from the keyboard
    setMinimumSize(240, 160);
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
    axisY_ = new QValueAxis(c);
    axisY_->setLabelFormat("%.0f");
    c->addAxis(axisX_, Qt::AlignBottom);
    c->addAxis(axisY_, Qt::AlignLeft);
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
            line->attachAxis(axisY_);
            lines_.push_back(line);
        }
    }
    double xMax = 1, yMin = 0, yMax = 1;
    for (size_t i = 0; i < lines_.size(); ++i) {
        QList<QPointF> points;
        points.reserve(qsizetype(data_.series[i].points.size()));
        for (const ChartPoint& p : data_.series[i].points) {
            points.append(QPointF(p.x, p.y));
            xMax = std::max(xMax, p.x);
            yMin = std::min(yMin, p.y);
            yMax = std::max(yMax, p.y);
        }
        lines_[i]->replace(points);
    }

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
    axisX_->setRange(0, xMax);
    axisX_->applyNiceNumbers();
    axisY_->setRange(yMin, yMax);
    axisY_->applyNiceNumbers();
}

void ChartView::applyPalette(bool dark) {
    chart()->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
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
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area(QPointF(0, 0), QSizeF(size));
        scene()->render(&painter, area, chart()->mapRectToScene(chart()->rect()));
    }
    chart()->resize(old);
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

void ChartView::leaveEvent(QEvent* event) {
    QChartView::leaveEvent(event);
    showStatus({});
}

void ChartView::showStatus(const QString& text) {
    // The main window's status bar shows status tips sent to it.
    QStatusTipEvent tip(text);
    QApplication::sendEvent(window(), &tip);
}
