#include "app/Startup.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>

#include "app/DesktopRegistration.h"
#include "app/SingleInstance.h"
#include "app/SplashScreen.h"
#include "app/TfrmMain.h"
#include "printing/PdfCommand.h"
#include "widgets/SvgIcon.h"

QString CommandLineDocument(const QStringList& arguments) {
    if (arguments.size() < 2 || arguments[1].isEmpty())
        return {};
    if (arguments.size() > 2)
        qWarning("Quillmere opens one document at a time; ignored: %s",
                 qPrintable(arguments.mid(2).join(", ")));
    return QFileInfo(arguments[1]).absoluteFilePath();
}

int RunQuillmere(int argc, char** argv) {
    // The command-line PDF needs no window and never hands over to a running copy.
    if (IsPdfCommand(argc, argv))
        return RunPdfCommand(argc, argv);

    QApplication app(argc, argv);
    QApplication::setOrganizationName("Tallowmark");
    QApplication::setApplicationName("QLMR");
    QApplication::setApplicationVersion(TfrmMain::Version);
    QApplication::setWindowIcon(SvgIcon(":/desktop/quillmere.svg"));
    const QString document = CommandLineDocument(QApplication::arguments());

    // One running copy per user: a later start hands its document over and ends here, before
    // it registers anything or reads the preferences.
    QString refused;
    SingleInstance instance(SingleInstance::RuntimeFolder(&refused));
    if (!refused.isEmpty())
        qWarning("Quillmere: %s; more than one copy may run", qPrintable(refused));
    const QStringList handOver = document.isEmpty() ? QStringList() : QStringList{document};
    if (instance.claim(handOver) == SingleInstance::Role::HandedOver)
        return 0;

    QPointer<SplashScreen> splash = new SplashScreen;
    splash->showNow();
    QApplication::setApplicationDisplayName(BuildInfo::ApplicationTitle);
    QGuiApplication::setDesktopFileName("quillmere");
    // The document type on the desktop, at every start of the program (never from a window).
    RegisterAFile();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    TfrmMain window;
    QApplication::restoreOverrideCursor();
    QObject::connect(&instance, &SingleInstance::documentsReceived, &window, &TfrmMain::openHandedOver);
    window.show();
    if (!document.isEmpty())
        window.openCommandLineDocument(document);
    const int result = app.exec();
    delete splash;
    return result;
}
