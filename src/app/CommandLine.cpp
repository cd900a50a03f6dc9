#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "core/BuildInfo.h"
#include "printing/PdfCommand.h"

namespace {

// Qt's own options of a GUI application, which QApplication takes out of the arguments itself;
// they are known here only so that they are not refused.
const char* const QtValueOptions[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qmljsdebugger", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",      "style",
    "stylesheet"};
const char* const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{"h", "help"}, "Print this summary of the command line and exit."};
    QCommandLineOption version{{"v", "version"}, "Print the program's name and version and exit."};
    QCommandLineOption pdf{"pdf",
                           "Write the report of <page> for <document.qlm> to <out.pdf> without a window. "
                           "Pages: " + PdfPageNames() + ".",
                           "page"};
    QCommandLineOption pageSize{"page-size", "The paper of --pdf: Letter (the default) or A4.", "size"};

    Parser() {
        // Single-dash words are Qt's options ("-platform offscreen"), not bundles of letters.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            "Calculators for buying, financing, refinancing and selling a home.\n"
            "Opens the document given, in the running window when there is one.");
        parser.addOptions({help, version, pdf, pageSize});
        parser.addPositionalArgument("document.qlm",
                                     "The document to open (with --pdf: the document "
                                     "and the PDF file to write).",
                                     "[document.qlm | document.qlm out.pdf]");
        for (const char* name : QtValueOptions) {
            QCommandLineOption o(name, QString(), "value");
            o.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(o);
        }
        for (const char* name : QtFlags) {
            QCommandLineOption o(name);
            o.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(o);
        }
    }
};

}  // namespace

CommandLine CommandLine::Parse(const QStringList& arguments) {
    Parser p;
    CommandLine result;
    auto refuse = [&result](const QString& why) {
        result.action = Action::Refused;
        result.error = why;
        return result;
    };
    if (!p.parser.parse(arguments))
        return refuse(p.parser.errorText());
    if (p.parser.isSet(p.help)) {
        result.action = Action::Help;
        return result;
    }
    if (p.parser.isSet(p.version)) {
        result.action = Action::Version;
        return result;
    }
    const QStringList positional = p.parser.positionalArguments();
    if (p.parser.isSet(p.pdf)) {
        if (positional.size() != 2)
            return refuse("expected a page, a document and an output file");
        result.action = Action::Pdf;
        result.pdf.page = p.parser.value(p.pdf);
        result.pdf.document = positional[0];
        result.pdf.output = positional[1];
        result.pdf.pageSize = p.parser.value(p.pageSize);
        return result;
    }
    if (p.parser.isSet(p.pageSize))
        return refuse("--page-size belongs to --pdf");
    if (!positional.isEmpty() && !positional[0].isEmpty()) {
        result.document = QFileInfo(positional[0]).absoluteFilePath();
        result.ignored = positional.mid(1);
    }
    return result;
}

QString CommandLine::HelpText() {
    Parser p;
    QString text = p.parser.helpText();
    // Without an application object the parser cannot know the program's name.
    text.replace("<executable_name>", "quillmere");
    return text +
           "\nExit status: 0 done, 2 a wrong command line or page, 3 a document that cannot be read,\n"
           "4 a page with nothing to print, 5 a PDF file that cannot be written.\n";
}

QString CommandLine::VersionText() {
    return QString("%1 %2\n").arg(BuildInfo::ApplicationTitle, BuildInfo::Version);
}

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
