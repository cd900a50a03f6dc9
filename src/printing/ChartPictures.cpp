#include "printing/ChartPictures.h"

#include <QPaintDevice>
#include <QPainter>
#include <QWidget>

#include "widgets/ChartView.h"

namespace {
// Paper wants more dots than the screen: the chart is laid out at the target's size in points
// and drawn at this many pixels a point.
constexpr qreal Sharpness = 3;
}  // namespace

bool ChartPictures::hasPicture(const QString& name) const {
    return window_.findChild<ChartView*>(name) != nullptr;
}

void ChartPictures::paintPicture(const QString& name, QPainter& painter, const QRectF& target) const {
    if (ChartView* view = window_.findChild<ChartView*>(name))
        PaintChartPicture(*view, painter, target);
}

void PaintChartPicture(ChartView& view, QPainter& painter, const QRectF& target) {
    // The target is in device units. The chart is laid out as on a screen of 96 dots an inch,
    // so its labels come out at the size they have on screen beside the report's text.
    const qreal unit = painter.device()->logicalDpiX() / 96.0;
    painter.drawImage(target, view.picture((target.size() / unit).toSize(), Sharpness));
}
