#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <functional>

#include "reports/Report.h"

class QPainter;
class QPagedPaintDevice;
class QRectF;

// Fills the picture elements of a report (charts drawn by the window); the reports layer only
// reserves the space. A picture the source does not have takes no space.
class ReportPictures {
public:
    virtual ~ReportPictures() = default;
    virtual bool hasPicture(const QString& name) const = 0;
    virtual void paintPicture(const QString& name, QPainter& painter, const QRectF& target) const = 0;
};

// The footer texts that are the same on every report.
struct PageFrame {
    QString applicationTitle;  // "Quillmere, 2.0.03"
    QString webAddress;        // the maker's web address, a setting
    QDateTime printedAt;
};

// The frame for printing now: the application title and the web address setting.
PageFrame CurrentPageFrame();

// Lays a report out in pages of the device's paper: the title band and page header on every page,
// the table header on the pages that hold table rows, the body breaking between elements, the
// footer at the bottom. A page never starts with a gap, and never ends with an element kept with
// the next one, so no page holds only headings. Layout depends on the paper only, never on the
// device's resolution, so the preview, the printer and a PDF break alike.
class ReportRenderer {
public:
    ReportRenderer(const Report& report, const PageFrame& frame, const ReportPictures* pictures = nullptr);

    // The number of pages for a printable area of that size (in points).
    int pageCount(const QSizeF& area) const;
    // Paints every page on a device that is not yet painted on; returns the number of pages.
    int render(QPagedPaintDevice& device) const;
    // The same on a painter already active on `device` (the print preview's).
    int render(QPainter& painter, QPagedPaintDevice& device) const;

private:
    struct Page {
        size_t first, end;  // body elements [first, end)
        bool table;         // some of them are table rows
    };
    std::vector<Page> paginate(const QSizeF& area) const;
    // Heights in points for a printable width of `width` points.
    double heightOf(const ReportElement& e, double width) const;
    double heightOf(const std::vector<ReportElement>& elements, double width) const;
    void paintElement(QPainter& painter, const ReportElement& e, const QRectF& area, double y,
                      double unit) const;
    void paintFooter(QPainter& painter, const QRectF& area, double unit, int number) const;
    void paintPage(QPainter& painter, const QRectF& area, double unit, const Page& page, int number,
                   int count) const;

    const Report& report_;
    PageFrame frame_;
    const ReportPictures* pictures_;
};

// The report as a PDF in memory, on that paper with half-inch margins.
QByteArray RenderPdf(const Report& report, const PageFrame& frame, const QPageSize& paper,
                     const ReportPictures* pictures = nullptr,
                     QPageLayout::Orientation orientation = QPageLayout::Portrait);
// The same on a page layout of its own (a printer's paper, orientation and margins).
QByteArray RenderPdf(const Report& report, const PageFrame& frame, const QPageLayout& layout,
                     const ReportPictures* pictures = nullptr);
