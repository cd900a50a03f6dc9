#include "app/InternetMenu.h"

#include <QDesktopServices>
#include <QMenu>

#include "preferences/LinkSettings.h"
#include "widgets/EventGuard.h"

namespace {

QAction* AddLink(QMenu* menu, const char* name, const QString& text) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    const QUrl url = LinkSettings::address(name);
    a->setEnabled(url.isValid());
    const QString hint = url.isValid() ? url.toString()
                                       : QString("No address is set for this link: set \"%1\" in %2")
                                             .arg(LinkSettings::key(name), LinkSettings::settingsFile());
    a->setToolTip(hint);
    a->setStatusTip(hint);
    QObject::connect(a, &QAction::triggered, menu, [url] {
        if (LinkSettings::isOpenable(url))
            QDesktopServices::openUrl(url);
    });
    return a;
}

}  // namespace

void FillInternetMenu(QMenu* internet, std::function<void()> checkForNewVersion) {
    internet->setObjectName("MnuInternet");
    AddLink(internet, "mnuInternetCalculators", "Online &Calculators");
    internet->addSeparator();
    QMenu* web = internet->addMenu("&Tallowmark on the Web");
    AddLink(web, "mnuWebHome", "&Home Page");
    AddLink(web, "mnuWebFreeware", "&Freeware Page");
    web->addSeparator();
    AddLink(web, "mnuWebSuggestionBox", "&Suggestion Box");
    QMenu* mail = internet->addMenu("Contact Tallowmark by &Email");
    AddLink(mail, "mnuEmailSuggestions", "Send &Suggestions");
    AddLink(mail, "mnuEmailTechSupport", "Contact &Tech Support");
    QMenu* download = internet->addMenu("&Download Evaluation Software");
    AddLink(download, "mnuDownloadPrograms", "&Other Tallowmark Programs");
    internet->addSeparator();
    QAction* update = internet->addAction("Check for &New Version ...");
    update->setObjectName("mnuInternetCheckVersion");
    QObject::connect(update, &QAction::triggered, internet, Guarded(std::move(checkForNewVersion)));
    internet->addSeparator();
    QAction* heading = internet->addAction("PROMOTIONAL VERSIONS");
    heading->setObjectName("mnuPromotionalVersions");
    AddLink(internet, "mnuGalleryOfClients", "  Gallery of Clients");
    AddLink(internet->addMenu("  For Real Estate Professionals"), "mnuForRealEstate",
            "&Products for Real Estate Professionals");
    AddLink(internet->addMenu("  For Lenders"), "mnuForLenders", "&Products for Lenders");
    AddLink(internet->addMenu("  For Financial Planners"), "mnuForPlanners",
            "&Products for Financial Planners");
}
