#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include "GuiTestSupport.h"
#include "app/TfrmMain.h"
#include "calculators/CalculatorModule.h"
#include "widgets/CalculatorPage.h"

// The window's size is the user's: pages are built and shown inside it without widening it, at
// a size that fits a 1024 x 700 screen every page shows whole, and on a large screen the fields
// keep the width of what they hold.
class TestWindowSize : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsAtTheDefaultOrTheSavedSize();
    void pagesNeverResizeTheWindow();
    void everyPageFitsA1024By700Screen();
    void scheduleViewsKeepTheWindowWidth();
    void fieldsKeepASensibleWidthOnALargeScreen();

private:
    // Visits every calculator's page, calling `check` on each.
    void eachPage(const std::function<void(const CalculatorModule&)>& check);
    QScrollArea* scroller() const { return window->findChild<QScrollArea*>("scrPages"); }
    TfrmMain* window = nullptr;
};

void TestWindowSize::initTestCase() {
    QCoreApplication::setOrganizationName("Tallowmark");
    QCoreApplication::setApplicationName("QLMR");
}

void TestWindowSize::init() {
    QSettings().remove("View/WindowSize");
    window = new TfrmMain;
    ShowAndActivate(*window);
}

void TestWindowSize::cleanup() {
    delete window;
    window = nullptr;
}

void TestWindowSize::eachPage(const std::function<void(const CalculatorModule&)>& check) {
    for (const CalculatorModule& info : Modules()) {
        if (info.id == CalcId::Menu)
            continue;
        window->gotoChosenCalculator(info.id);
        QApplication::processEvents();
        check(info);
    }
}

void TestWindowSize::startsAtTheDefaultOrTheSavedSize() {
    const QSize room = window->screen()->availableGeometry().size();
    QCOMPARE(window->size(), TfrmMain::DefaultSize.boundedTo(room - TfrmMain::FrameAllowance));
    QVERIFY(TfrmMain::DefaultSize.width() <= 1024 - 16 && TfrmMain::DefaultSize.height() <= 700 - 32);

    // The size it was closed at is the next start's.
    window->resize(700, 500);
    QVERIFY(window->close());
    delete window;
    window = new TfrmMain;
    ShowAndActivate(*window);
    QCOMPARE(window->size(), QSize(700, 500));
}

void TestWindowSize::pagesNeverResizeTheWindow() {
    window->resize(TfrmMain::DefaultSize);
    QApplication::processEvents();
    const QSize size = window->size();
    const QSize minimum = window->minimumSizeHint();
    eachPage([&](const CalculatorModule& info) {
        QVERIFY2(window->hasPage(info.id), info.pageName);
        QCOMPARE(window->size(), size);
        QCOMPARE(window->minimumSizeHint(), minimum);
    });
}

void TestWindowSize::everyPageFitsA1024By700Screen() {
    window->resize(TfrmMain::DefaultSize);
    eachPage([&](const CalculatorModule& info) {
        QVERIFY2(!scroller()->horizontalScrollBar()->isVisible(), info.pageName);
        QVERIFY2(!scroller()->verticalScrollBar()->isVisible(), info.pageName);
    });
}

void TestWindowSize::scheduleViewsKeepTheWindowWidth() {
    window->resize(TfrmMain::DefaultSize);
    window->gotoChosenCalculator(CalcId::Amort);
    QApplication::processEvents();
    const int width = window->width();
    auto* toggle = window->findChild<QPushButton*>("btnAnnualMonthly");
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(toggle, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(window->width(), width);
        QVERIFY(!scroller()->horizontalScrollBar()->isVisible());
    }
}

void TestWindowSize::fieldsKeepASensibleWidthOnALargeScreen() {
    window->resize(1920, 1040);
    eachPage([&](const CalculatorModule& info) {
        for (QLineEdit* field : window->page(info.id)->findChildren<QLineEdit*>()) {
            if (field->isVisible())
                QVERIFY2(field->width() <= 320, qPrintable(field->objectName()));
        }
    });
}

QTEST_MAIN(TestWindowSize)
#include "tst_windowsize.moc"
