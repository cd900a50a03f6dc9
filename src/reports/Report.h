#pragma once

#include <QString>
#include <vector>

// A report as a description: lines of positioned texts, rules, gaps and named pictures, laid out
// in points by ReportRenderer. Horizontal positions are fractions of the printable width, so one
// description fits any paper; a text wider than its cell wraps at its blanks onto further lines.

enum class ReportAlign { Left, Center, Right };

struct ReportCell {
    QString text;
    double left = 0;   // 0..1 of the printable width
    double width = 1;  // 0..1 of the printable width
    ReportAlign align = ReportAlign::Left;
    bool bold = false;
};

struct ReportElement {
    enum class Kind { Line, Rule, Gap, Picture };
    Kind kind = Kind::Line;
    std::vector<ReportCell> cells;  // Line
    double size = 9;                // Line: font size in points
    double height = 0;              // Gap and Picture: points
    double left = 0, width = 1;     // Rule: extent as fractions of the width
    QString picture;                // Picture: the name the window's printing code fills
    bool tableRow = false;          // a row under the report's table header
    bool keepWithNext = false;      // never the last element of a page while another follows
};

struct Report {
    QString title;          // the title band, on every page
    QString previewTitle;   // the print job's name
    QString progressTitle;  // shown while the pages are prepared
    // Repeated under the title on every page (loan values).
    std::vector<ReportElement> pageHeader;
    // The column titles, repeated under the page header on every page that holds table rows.
    std::vector<ReportElement> tableHeader;
    // Printed once, breaking between elements (table rows are one element each).
    std::vector<ReportElement> body;
    // Whether the footer carries "Page " and the number.
    bool pageNumbers = false;
};

// Building blocks for the layouts.
ReportCell Cell(const QString& text, double left, double width, ReportAlign align = ReportAlign::Left,
                bool bold = false);
ReportElement Line(std::vector<ReportCell> cells, double size = 9);
ReportElement Rule(double left = 0, double width = 1);
ReportElement Gap(double points);
ReportElement Picture(const QString& name, double height);
// A caption right-aligned up to `split` and its value right-aligned in the `valueWidth` after it.
ReportElement CaptionLine(const QString& caption, const QString& value, double split = 0.62,
                          double valueWidth = 0.22, bool boldValue = true, double size = 9);
