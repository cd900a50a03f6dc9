#include "printing/ChartPictures.h"

#include <QPaintDevice>
#include <QPainter>

#include "calculators/CalculatorModule.h"
#include "widgets/ChartView.h"

namespace {

// Paper wants more dots than the screen: the chart is laid out at the target's size in points
// and drawn at this many pixels a point.
constexpr qreal Sharpness = 3;

const CalculatorModule* ChartOwner(const QString& name) {
    for (const CalculatorModule& module : Modules()) {
        if (module.chart && name == module.chartName)
            return &module;
    }
    return nullptr;
}

}  // namespace

bool ChartPictures::hasPicture(const QString& name) const {
    return ChartOwner(name) != nullptr;
}

void ChartPictures::paintPicture(const QString& name, QPainter& painter, const QRectF& target) const {
    const CalculatorModule* module = ChartOwner(name);
    if (!module)
        return;
    ChartView view(
        module->chartName, [this, module] { return module->chart(state_); }, messages_);
    // The target is in device units. The chart is laid out as on a screen of 96 dots an inch,
    // so its labels come out at the size they have on screen beside the report's text.
    const qreal unit = painter.device()->logicalDpiX() / 96.0;
    painter.drawImage(target, view.picture((target.size() / unit).toSize(), Sharpness));
}
