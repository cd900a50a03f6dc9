#include "printing/PdfCommand.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <exception>
#include <memory>

#include "calculators/CalculatorModule.h"
#include "calculators/CalculatorState.h"
#include "calculators/Resets.h"
#include "calculators/StartClock.h"
#include "core/BuildInfo.h"
#include "document/DocumentError.h"
#include "document/DocumentFile.h"
#include "document/DocumentText.h"
#include "document/FileSave.h"
#include "preferences/PreferencesFile.h"
#include "preferences/PreferencesLocation.h"
#include "printing/ChartPictures.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportRenderer.h"
#include "widgets/MessageSink.h"

namespace {

const char* const UsageLine =
    "usage: quillmere --pdf <Page> <document.qlm> <out.pdf> [--page-size A4|Letter]\n";

int Fail(PdfExit code, const QString& message) {
    std::fprintf(stderr, "quillmere: %s\n", message.toLocal8Bit().constData());
    if (code == PdfExit::Usage)
        std::fprintf(stderr, "%spages: %s\n", UsageLine, qPrintable(PdfPageNames()));
    return static_cast<int>(code);
}

struct Arguments {
    CalcId page = CalcId::Menu;
    bool annual = false;
    QString document, output;
    QPageSize paper{QPageSize::Letter};
};

// The page names are the calculators' own, plus "AmortAnnual" for the annual view.
bool FindPage(const QString& name, Arguments& a) {
    if (name.compare("AmortAnnual", Qt::CaseInsensitive) == 0) {
        a.page = CalcId::Amort;
        a.annual = true;
        return true;
    }
    for (const CalculatorModule& info : Modules()) {
        if (name.compare(info.pageName, Qt::CaseInsensitive) == 0) {
            a.page = info.id;
            return true;
        }
    }
    return false;
}

// What the chart pictures have to tell goes to stderr.
class StderrSink : public MessageSink {
public:
    void showInformation(const std::string& text) override {
        std::fprintf(stderr, "quillmere: %s\n", text.c_str());
    }
};

// The window's start-up, opening the document and going to the page, on a state of its own.
// Reading recalculated every calculator; what the page's recalculation could not compute, and the
// engine's notices, go to stderr as the message the window would show on the user's own act.
void OpenAndEnter(CalculatorState& state, const std::string& text, const Arguments& a) {
    state.date = StartClock::today();
    ReadPreferences(state, PreferencesLocation::fileToRead());
    ResetToStartValues(state);
    OpenDocumentText(state, text);
    const Recalculation result = RecalculateCalculator(state, a.page);
    for (const std::string& notice : result.notices)
        std::fprintf(stderr, "quillmere: %s\n", notice.c_str());
    try {
        result.raise();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillmere: a calculation failed (%s); its results are blank\n", e.what());
    }
    state.amort.annualShown = a.annual;
}

}  // namespace

int RunPdfCommand(int argc, char** argv, const PdfRequest& request) {
    // No display is needed; without one the offscreen platform draws.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A chart needs the widget kit; a page without one starts the lighter graphics kit alone.
    Arguments named;
    const bool drawsChart = FindPage(request.page, named) && ModuleOf(named.page).chart != nullptr;
    std::unique_ptr<QGuiApplication> app = drawsChart ? std::make_unique<QApplication>(argc, argv)
                                                      : std::make_unique<QGuiApplication>(argc, argv);
    QGuiApplication::setOrganizationName("Tallowmark");
    QGuiApplication::setApplicationName(BuildInfo::ApplicationTitle);

    Arguments a;
    if (request.pageSize.compare("A4", Qt::CaseInsensitive) == 0)
        a.paper = QPageSize(QPageSize::A4);
    else if (!request.pageSize.isEmpty() && request.pageSize.compare("Letter", Qt::CaseInsensitive) != 0)
        return Fail(PdfExit::Usage, "unknown page size \"" + request.pageSize + "\" (A4 or Letter)");
    if (!FindPage(request.page, a))
        return Fail(PdfExit::Usage, "unknown page \"" + request.page + "\"");
    a.document = request.document;
    a.output = request.output;
    // Without a single font every letter of the report would be drawn as a black box. The font
    // list is no help: it always holds the generic families, even when nothing stands behind them.
    if (!QFontMetrics(QFont()).inFont(QChar('A')))
        return Fail(PdfExit::NotWritten,
                    "no font is installed to draw the report with (fonts-dejavu-core has one)");

    // Writing the PDF over the document would lose the document, whatever path names it.
    if (SameFile(a.document, a.output))
        return Fail(PdfExit::NotWritten, "cannot write " + a.output + ": it is the document itself");

    CalculatorState state;
    try {
        OpenAndEnter(state, ReadDocumentFile(QFileInfo(a.document).absoluteFilePath()), a);
    } catch (const DocumentError& e) {
        return Fail(PdfExit::BadDocument, "cannot open " + a.document + ": " + e.what());
    }
    const std::optional<Report> report = ReportOfPage(state, a.page);
    if (!report)
        return Fail(PdfExit::NothingToPrint, QString("the page %1 has nothing to print").arg(request.page));
    const PageFrame frame = CurrentPageFrame();
    try {
        StderrSink sink;
        const ChartPictures chart(state, sink);
        SaveDocumentFile(a.output, RenderPdf(*report, frame, a.paper, &chart).toStdString());
    } catch (const DocumentError& e) {
        return Fail(PdfExit::NotWritten, "cannot write " + a.output + ": " + e.what());
    }
    return static_cast<int>(PdfExit::Written);
}

QString PdfPageNames() {
    QStringList names;
    for (const CalculatorModule& module : Modules()) {
        if (!module.printed)
            continue;
        names << module.pageName;
        if (module.id == CalcId::Amort)
            names << "AmortAnnual";
    }
    return names.join(' ');
}
