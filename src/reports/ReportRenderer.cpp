#include "reports/ReportRenderer.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QStringList>
#include <map>

#include "core/BuildInfo.h"
#include "preferences/LinkSettings.h"

namespace {

// Layout measures in points.
constexpr double LineFactor = 1.3;  // line height per point of font size
constexpr double TitleSize = 16;
constexpr double TitleBand = TitleSize * LineFactor + 10;
constexpr double FooterSize = 7.5;
constexpr double NoteSize = 6.5;
constexpr double FooterBand = 6 + FooterSize * LineFactor + 4 + 2 * NoteSize * LineFactor;
constexpr double PdfMargin = 36;  // half an inch

const char* const NoteLines[] = {
    "NOTE:  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, "
    "expressed or implied, for the accuracy or",
    "applicability of this information to your particular financial situation.  Please consult your own "
    "qualified advisor before making financial decisions."};

QFont ReportFont(double size, bool bold) {
    QFont font("DejaVu Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(size);
    font.setBold(bold);
    // Any letter spacing turns ligatures off, so a PDF's text reads back as typed ("fi", not one glyph).
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
    return font;
}

int Flags(ReportAlign align) {
    switch (align) {
        case ReportAlign::Center:
            return Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip;
        case ReportAlign::Right:
            return Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip;
        case ReportAlign::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip;
}

// Text is measured on a device of ten dots a point, whatever it is painted on, so a text wraps
// alike on the preview, the printer and a PDF.
constexpr double MeasureScale = 10;

double TextWidth(const QString& text, double size, bool bold) {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(72 * MeasureScale / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    static std::map<std::pair<double, bool>, QFontMetricsF> metrics;
    auto it = metrics.find({size, bold});
    if (it == metrics.end())
        it = metrics.emplace(std::pair{size, bold}, QFontMetricsF(ReportFont(size, bold), &device)).first;
    return it->second.horizontalAdvance(text) / MeasureScale;
}

// How a cell's text fits its room: a text a little too wide is set a little smaller, a longer one
// is broken at blanks onto further lines (a word wider than the cell on a line of its own).
struct FittedText {
    double size;
    QStringList lines;
};

constexpr double SmallestShrink = 0.9;

FittedText Fit(const ReportCell& c, double size, double width) {
    const double room = c.width * width;
    const double needed = c.text.isEmpty() ? 0 : TextWidth(c.text, size, c.bold);
    if (needed <= room)
        return {size, {c.text}};
    if (needed * SmallestShrink <= room)
        return {size * room / needed, {c.text}};
    FittedText fitted{size, {}};
    QString line;
    for (const QString& word : c.text.split(' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && TextWidth(longer, size, c.bold) > room) {
            fitted.lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        fitted.lines << line;
    return fitted;
}

qsizetype LineCount(const std::vector<ReportCell>& cells, double size, double width) {
    qsizetype lines = 1;
    for (const ReportCell& c : cells)
        lines = std::max(lines, Fit(c, size, width).lines.size());
    return lines;
}

// One line of text cells at `y` (points from the top of `area`, which is in device units); a cell
// too wide for its room goes on over the lines below.
void PaintCells(QPainter& painter, const std::vector<ReportCell>& cells, double size, const QRectF& area,
                double y, double unit) {
    const double height = size * LineFactor * unit;
    for (const ReportCell& c : cells) {
        if (c.text.isEmpty())
            continue;
        const FittedText fitted = Fit(c, size, area.width() / unit);
        painter.setFont(ReportFont(fitted.size, c.bold));
        for (qsizetype k = 0; k < fitted.lines.size(); ++k) {
            const QRectF box(area.left() + c.left * area.width(), area.top() + y * unit + double(k) * height,
                             c.width * area.width(), height);
            painter.drawText(box, Flags(c.align), fitted.lines[k]);
        }
    }
}

void PaintRule(QPainter& painter, const QRectF& area, double y, double unit, double left = 0,
               double width = 1) {
    const double at = area.top() + y * unit;
    painter.setPen(QPen(Qt::black, 0.75 * unit));
    painter.drawLine(QPointF(area.left() + left * area.width(), at),
                     QPointF(area.left() + (left + width) * area.width(), at));
}

}  // namespace

PageFrame CurrentPageFrame() {
    return {BuildInfo::Caption, LinkSettings::address("mnuWebHome").toString(), QDateTime::currentDateTime()};
}

ReportRenderer::ReportRenderer(const Report& report, const PageFrame& frame, const ReportPictures* pictures)
    : report_(report), frame_(frame), pictures_(pictures) {}

double ReportRenderer::heightOf(const ReportElement& e, double width) const {
    switch (e.kind) {
        case ReportElement::Kind::Line:
            return e.size * LineFactor * double(LineCount(e.cells, e.size, width));
        case ReportElement::Kind::Picture:
            return pictures_ && pictures_->hasPicture(e.picture) ? e.height : 0;
        case ReportElement::Kind::Rule:
        case ReportElement::Kind::Gap:
            break;
    }
    return e.height;
}

double ReportRenderer::heightOf(const std::vector<ReportElement>& elements, double width) const {
    double h = 0;
    for (const ReportElement& e : elements)
        h += heightOf(e, width);
    return h;
}

std::vector<ReportRenderer::Page> ReportRenderer::paginate(const QSizeF& area) const {
    const double width = area.width();
    const double room =
        std::max(1.0, area.height() - TitleBand - heightOf(report_.pageHeader, width) - FooterBand);
    const double tableHeader = heightOf(report_.tableHeader, width);
    const std::vector<ReportElement>& body = report_.body;
    const size_t n = body.size();
    auto blank = [&](size_t i) {
        return body[i].kind == ReportElement::Kind::Gap || heightOf(body[i], width) <= 0;
    };
    std::vector<Page> pages;
    size_t first = 0;
    while (first < n) {
        // What would only open a page with empty space (a gap, a picture nobody fills) is left out.
        while (!pages.empty() && first < n && blank(first))
            ++first;
        if (first == n)
            break;
        double used = 0;
        bool table = false;
        size_t end = first;
        // Every page takes at least one element, so an element taller than a page cannot stall.
        while (end < n) {
            const double h = heightOf(body[end], width) + (body[end].tableRow && !table ? tableHeader : 0);
            if (end > first && used + h > room)
                break;
            used += h;
            table = table || body[end].tableRow;
            ++end;
        }
        // Elements kept with the next one go over with it, unless they alone fill the page.
        size_t kept = end;
        while (kept < n && kept > first + 1 && body[kept - 1].keepWithNext)
            --kept;
        if (kept < n && body[kept - 1].keepWithNext)
            kept = end;
        if (kept != end) {
            end = kept;
            table = false;
            for (size_t i = first; i < end; ++i)
                table = table || body[i].tableRow;
        }
        pages.push_back({first, end, table});
        first = end;
    }
    if (pages.empty())
        pages.push_back({0, 0, false});
    return pages;
}

int ReportRenderer::pageCount(const QSizeF& area) const {
    return static_cast<int>(paginate(area).size());
}

int ReportRenderer::render(QPagedPaintDevice& device) const {
    QPainter painter(&device);
    return render(painter, device);
}

int ReportRenderer::render(QPainter& painter, QPagedPaintDevice& device) const {
    const double unit = device.logicalDpiX() / 72.0;
    const QRectF area(QPointF(0, 0), device.pageLayout().paintRect(QPageLayout::Point).size() * unit);
    const std::vector<Page> pages = paginate(area.size() / unit);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            device.newPage();
        paintPage(painter, area, unit, pages[i], static_cast<int>(i + 1), static_cast<int>(pages.size()));
    }
    return static_cast<int>(pages.size());
}

void ReportRenderer::paintElement(QPainter& painter, const ReportElement& e, const QRectF& area, double y,
                                  double unit) const {
    switch (e.kind) {
        case ReportElement::Kind::Line:
            PaintCells(painter, e.cells, e.size, area, y, unit);
            break;
        case ReportElement::Kind::Rule:
            PaintRule(painter, area, y + e.height / 2, unit, e.left, e.width);
            break;
        case ReportElement::Kind::Picture:
            if (pictures_ && pictures_->hasPicture(e.picture)) {
                const QRectF target(area.left(), area.top() + y * unit, area.width(), e.height * unit);
                painter.save();
                pictures_->paintPicture(e.picture, painter, target);
                painter.restore();
            }
            break;
        case ReportElement::Kind::Gap:
            break;
    }
}

void ReportRenderer::paintPage(QPainter& painter, const QRectF& area, double unit, const Page& page,
                               int number, int count) const {
    Q_UNUSED(count);
    painter.setPen(Qt::black);
    PaintCells(painter, {Cell(report_.title, 0, 1, ReportAlign::Center, true)}, TitleSize, area, 0, unit);
    const double width = area.width() / unit;
    double y = TitleBand;
    auto paint = [&](const ReportElement& e) {
        painter.setPen(Qt::black);
        paintElement(painter, e, area, y, unit);
        y += heightOf(e, width);
    };
    for (const ReportElement& e : report_.pageHeader)
        paint(e);
    for (size_t i = page.first; i < page.end; ++i) {
        if (report_.body[i].tableRow && (i == page.first || !report_.body[i - 1].tableRow)) {
            for (const ReportElement& e : report_.tableHeader)
                paint(e);
        }
        paint(report_.body[i]);
    }
    paintFooter(painter, area, unit, number);
}

void ReportRenderer::paintFooter(QPainter& painter, const QRectF& area, double unit, int number) const {
    double y = area.height() / unit - FooterBand;
    PaintRule(painter, area, y + 2, unit);
    y += 6;
    painter.setPen(Qt::black);
    QString printed = "Printed at " + QLocale::c().toString(frame_.printedAt, "M/d/yyyy h:mm:ss AP");
    if (report_.pageNumbers)
        printed += "      Page " + QString::number(number);
    PaintCells(painter,
               {Cell(frame_.applicationTitle, 0, 0.3), Cell(printed, 0.3, 0.4, ReportAlign::Center),
                Cell(frame_.webAddress, 0.7, 0.3, ReportAlign::Right)},
               FooterSize, area, y, unit);
    y += FooterSize * LineFactor + 2;
    PaintRule(painter, area, y, unit);
    y += 2;
    for (const char* note : NoteLines) {
        PaintCells(painter, {Cell(note, 0, 1)}, NoteSize, area, y, unit);
        y += NoteSize * LineFactor;
    }
}

QByteArray RenderPdf(const Report& report, const PageFrame& frame, const QPageSize& paper,
                     const ReportPictures* pictures, QPageLayout::Orientation orientation) {
    return RenderPdf(report, frame,
                     QPageLayout(paper, orientation, QMarginsF(PdfMargin, PdfMargin, PdfMargin, PdfMargin)),
                     pictures);
}

QByteArray RenderPdf(const Report& report, const PageFrame& frame, const QPageLayout& layout,
                     const ReportPictures* pictures) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setTitle(report.title);
        writer.setCreator(frame.applicationTitle);
        ReportRenderer(report, frame, pictures).render(writer);
    }
    return bytes;
}
