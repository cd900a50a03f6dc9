#include "app/Startup.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/DesktopRegistration.h"
#include "app/SingleInstance.h"
#include "app/SplashScreen.h"
#include "app/TfrmMain.h"
#include "preferences/PreferencesLocation.h"
#include "printing/PdfCommand.h"
#include "widgets/SvgIcon.h"

int RunQuillmere(int argc, char** argv) {
    const CommandLine command = CommandLine::Parse(ArgumentsOf(argc, argv));
    // Before anything asks for a per-user folder (the preferences, the settings, the runtime
    // folder): without HOME they would lie under the filesystem's root.
    if (command.action == CommandLine::Action::Pdf || command.action == CommandLine::Action::Window)
        PreferencesLocation::settleHomeFolder();
    // Help, the version, a refusal and the command-line PDF need no window and never hand over
    // to a running copy.
    switch (command.action) {
        case CommandLine::Action::Help:
            std::fputs(CommandLine::HelpText().toLocal8Bit().constData(), stdout);
            return 0;
        case CommandLine::Action::Version:
            std::fputs(CommandLine::VersionText().toLocal8Bit().constData(), stdout);
            return 0;
        case CommandLine::Action::Refused:
            std::fprintf(stderr, "quillmere: %s\nTry 'quillmere --help' for more information.\n",
                         command.error.toLocal8Bit().constData());
            return CommandLine::UsageExit;
        case CommandLine::Action::Pdf:
            return RunPdfCommand(argc, argv, command.pdf);
        case CommandLine::Action::Window:
            break;
    }
    if (!command.ignored.isEmpty())
        std::fprintf(stderr, "quillmere: one document opens at a time; ignored: %s\n",
                     command.ignored.join(", ").toLocal8Bit().constData());

    QApplication app(argc, argv);
    // The name screen readers and window managers see (the window class). The stored settings
    // keep their own, older names (PreferencesLocation, RecentFiles, the settings classes).
    QApplication::setOrganizationName("Tallowmark");
    QApplication::setApplicationName(BuildInfo::ApplicationTitle);
    QApplication::setApplicationVersion(TfrmMain::Version);
    QApplication::setWindowIcon(SvgIcon(":/desktop/quillmere.svg"));
    const QString document = command.document;

    // One running copy per user: a later start hands its document over and ends here, before
    // it registers anything or reads the preferences.
    QString refused;
    SingleInstance instance(SingleInstance::RuntimeFolder(&refused));
    if (!refused.isEmpty())
        qWarning("Quillmere: %s; more than one copy may run", qPrintable(refused));
    const QStringList handOver = document.isEmpty() ? QStringList() : QStringList{document};
    if (instance.claim(handOver) == SingleInstance::Role::HandedOver)
        return 0;

    // The picture shows over the window once the window is up, so the window is the program's
    // first on the screen; its native window is made first, so window lists and tools that take
    // the program's newest window find the main window, not the picture.
    QPointer<SplashScreen> splash = new SplashScreen;
    splash->winId();
    // No display name: the caption already names the program, and Qt would repeat it.
    QGuiApplication::setDesktopFileName(DesktopRegistration::IsInstalledProgram()
                                            ? DesktopRegistration::InstalledId
                                            : DesktopRegistration::BuildFolderId);
    // The document type on the desktop, at every start of the program (never from a window).
    RegisterAFile();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    TfrmMain window;
    QApplication::restoreOverrideCursor();
    QObject::connect(&instance, &SingleInstance::documentsReceived, &window, &TfrmMain::openHandedOver);
    window.show();
    splash->showNow();
    if (!document.isEmpty())
        window.openCommandLineDocument(document);
    const int result = app.exec();
    delete splash;
    return result;
}
