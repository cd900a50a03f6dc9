#include "reports/Report.h"

ReportCell Cell(const QString& text, double left, double width, ReportAlign align, bool bold) {
    return ReportCell{text, left, width, align, bold};
}

ReportElement Line(std::vector<ReportCell> cells, double size) {
    ReportElement e;
    e.kind = ReportElement::Kind::Line;
    e.cells = std::move(cells);
    e.size = size;
    return e;
}

ReportElement Rule(double left, double width) {
    ReportElement e;
    e.kind = ReportElement::Kind::Rule;
    e.left = left;
    e.width = width;
    e.height = 4;
    return e;
}

ReportElement Gap(double points) {
    ReportElement e;
    e.kind = ReportElement::Kind::Gap;
    e.height = points;
    return e;
}

ReportElement Picture(const QString& name, double height) {
    ReportElement e;
    e.kind = ReportElement::Kind::Picture;
    e.picture = name;
    e.height = height;
    return e;
}

ReportElement CaptionLine(const QString& caption, const QString& value, double split, double valueWidth,
                          bool boldValue, double size) {
    return Line({Cell(caption, 0, split - 0.01, ReportAlign::Right),
                 Cell(value, split, valueWidth, ReportAlign::Right, boldValue)},
                size);
}
