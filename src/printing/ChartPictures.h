#pragma once

#include "reports/ReportRenderer.h"

class MessageSink;
struct CalculatorState;

// Fills the reports' picture elements with the calculators' charts, drawn from their sheets as
// they stand (the module names each chart and computes its series): the window's print, its
// preview and the command line's PDF draw the same chart, whether or not its page was built.
class ChartPictures : public ReportPictures {
public:
    ChartPictures(const CalculatorState& state, MessageSink& messages) : state_(state), messages_(messages) {}

    bool hasPicture(const QString& name) const override;
    void paintPicture(const QString& name, QPainter& painter, const QRectF& target) const override;

private:
    const CalculatorState& state_;
    MessageSink& messages_;
};
