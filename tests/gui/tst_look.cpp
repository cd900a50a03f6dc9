#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "app/TfrmMain.h"
#include "widgets/MaskedEdit.h"
#include "widgets/SvgIcon.h"

// How the window looks: tool-bar text and its switch, the program's own icons and pictures,
// readable results under a dark palette, and no style sheets.
class TestLook : public QObject {
    Q_OBJECT
private slots:
    void toolBarTextAndItsSwitch();
    void ownIconsAreDrawnAtTheScreensScale_data();
    void ownIconsAreDrawnAtTheScreensScale();
    void productPicture();
    void resultsReadableOnEitherPalette_data();
    void resultsReadableOnEitherPalette();
    void noStyleSheets();
};

namespace {

QList<QToolButton*> ToolBarButtons(TfrmMain& window) {
    QList<QToolButton*> buttons;
    for (QToolButton* b : window.findChildren<QToolButton*>()) {
        if (b->objectName().startsWith("btn") && b->objectName() != "btnCalculators" &&
            b->parentWidget()->objectName() == "pnlButtonBar")
            buttons << b;
    }
    return buttons;
}

// Whether some pixel of the image is not transparent.
bool Drawn(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

}  // namespace

void TestLook::toolBarTextAndItsSwitch() {
    {
        TfrmMain window;
        const QList<QToolButton*> buttons = ToolBarButtons(window);
        QCOMPARE(buttons.size(), 9);
        for (QToolButton* b : buttons) {
            QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            QVERIFY2(!b->text().isEmpty() && !b->icon().isNull(), qPrintable(b->objectName()));
        }
        auto* toggle = window.findChild<QAction*>("mnuPreferencesButtonText");
        QVERIFY(toggle->isChecked());
        toggle->trigger();
        for (QToolButton* b : buttons)
            QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
    }
    // Kept in the program's settings, not in the preferences file.
    QCOMPARE(QSettings("Tallowmark", "QLMR").value("View/ToolbarText").toBool(), false);
    QVERIFY(!PreferencesFileText().contains("ToolbarText"));
    TfrmMain again;
    QVERIFY(!again.findChild<QAction*>("mnuPreferencesButtonText")->isChecked());
    QCOMPARE(ToolBarButtons(again).first()->toolButtonStyle(), Qt::ToolButtonIconOnly);
    again.findChild<QAction*>("mnuPreferencesButtonText")->trigger();
}

void TestLook::ownIconsAreDrawnAtTheScreensScale_data() {
    QTest::addColumn<QString>("resource");
    for (const char* name : {"document-open", "document-save", "edit-clear", "document-print-preview",
                             "system-software-update", "accessories-calculator", "help-contents",
                             "preferences-system", "application-exit", "padlock-shut", "padlock-open"})
        QTest::newRow(name) << QString(":/icons/%1.svg").arg(name);
    QTest::newRow("product") << ":/desktop/quillmere.svg";
}

void TestLook::ownIconsAreDrawnAtTheScreensScale() {
    QFETCH(QString, resource);
    QVERIFY(QFile::exists(resource));
    const QIcon icon = SvgIcon(resource);
    for (qreal scale : {1.0, 1.5, 2.0}) {
        const QPixmap pm = icon.pixmap(QSize(22, 22), scale);
        QCOMPARE(pm.size(), QSize(qRound(22 * scale), qRound(22 * scale)));
        QCOMPARE(pm.devicePixelRatio(), scale);
        QVERIFY(Drawn(pm.toImage()));
    }
    QVERIFY(Drawn(icon.pixmap(QSize(22, 22), QIcon::Disabled).toImage()));
}

void TestLook::productPicture() {
    TfrmMain window;
    QVERIFY(!window.findChild<QLabel*>("imgProduct")->pixmap().isNull());
    QVERIFY(Drawn(window.findChild<QLabel*>("imgProduct")->pixmap().toImage()));
}

void TestLook::resultsReadableOnEitherPalette_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestLook::resultsReadableOnEitherPalette() {
    QFETCH(bool, dark);
    const QPalette saved = QApplication::palette();
    QPalette pal = saved;
    if (dark) {
        pal.setColor(QPalette::Base, QColor(30, 30, 30));
        pal.setColor(QPalette::Text, QColor(230, 230, 230));
        pal.setColor(QPalette::Highlight, QColor(40, 80, 140));
    }
    QApplication::setPalette(pal);
    for (auto look : {MaskedEdit::Look::Result, MaskedEdit::Look::Calculated, MaskedEdit::Look::Answer}) {
        MaskedEdit edit(PictureMask::Money13);
        edit.setLook(look);
        const QColor base = edit.palette().color(QPalette::Base);
        const QColor text = edit.palette().color(QPalette::Text);
        QVERIFY2(qAbs(base.lightness() - text.lightness()) >= 120,
                 qPrintable(base.name() + " " + text.name()));
        if (look == MaskedEdit::Look::Result)
            QCOMPARE(base.lightness() < 128, dark);  // a yellow that suits the palette
    }
    QApplication::setPalette(saved);
}

void TestLook::noStyleSheets() {
    TfrmMain window;
    ShowAndActivate(window);
    QVERIFY(qApp->styleSheet().isEmpty());
    for (QWidget* w : window.findChildren<QWidget*>())
        QVERIFY2(w->styleSheet().isEmpty(), qPrintable(w->objectName()));
    // Hover still turns a menu page caption red, through the palette.
    auto* first = window.findChildren<QPushButton*>().first();
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        if (b->parentWidget() && b->parentWidget()->objectName() == "Menu") {
            first = b;
            break;
        }
    }
    QHoverEvent enter(QEvent::HoverEnter, QPointF(5, 5), QPointF(5, 5), QPointF(-1, -1));
    QApplication::sendEvent(first, &enter);
    QCOMPARE(first->palette().color(QPalette::ButtonText), QColor(Qt::red));
    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(5, 5));
    QApplication::sendEvent(first, &leave);
    QCOMPARE(first->palette().color(QPalette::ButtonText),
             QApplication::palette(first).color(QPalette::ButtonText));
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
