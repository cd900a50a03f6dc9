#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "GuiTestSupport.h"
#include "app/DocumentCommands.h"
#include "app/TfrmMain.h"
#include "calculators/CalculatorModule.h"
#include "calculators/CalculatorState.h"
#include "core/BuildInfo.h"
#include "document/DocumentText.h"
#include "widgets/CalculatorPage.h"

// The File commands through the window: Open, Close, Save, Save As, Reopen, the caption and the
// question on closing, with their file dialogs answered as a user would.
class TestDocumentCommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void untitledSaveAsksOnceThenWritesInPlace();
    void saveAsMovesTheDocument();
    void closeForgetsTheDocument();
    void openPutsThePreviousDocumentOnTopOfReopen();
    void cancelledOpenKeepsTheDocument();
    void openDialogFindsDocumentsInAnyCase();
    void badDocumentChangesNothing_data();
    void badDocumentChangesNothing();
    void reopenLoadsWithoutChangingTheList();
    void reopenOfADeletedFileChangesNothing();
    void reopenListOrderLimitAndCommands();
    void failedSaveKeepsCaptionAndDocument();
    void closingAsksOnlyWhenModified();
    void closingAsks_data();
    void closingAsks();
    void closingWithAFailedSaveStaysOpen();
    void newStartsOver();
    void documentOpenAtExitIsNotListed();
    void commandLineOpensTheDocument();
    void padlocksAndPrepaymentModeSurviveSaveAndOpen();

private:
    QString path(const QString& name) const { return QDir(dir->path()).filePath(name); }
    QAction* action(const char* name) const { return window->findChild<QAction*>(name); }
    QStringList reopenList() const { return window->documents().recentFiles().paths(); }
    QString caption() const { return window->windowTitle().remove("[*]"); }
    std::string current() const { return window->state().CurrentFileName; }
    void newWindow();
    // A document whose quick calculator holds `loan`.
    void makeDocument(const QString& file, double loan);

    std::unique_ptr<QTemporaryDir> dir;
    TfrmMain* window = nullptr;
};

namespace {

const QString Base = BuildInfo::Caption;

// Puts a name into the dialog's name field and presses its "Open" or "Save" button. The name is
// set rather than typed: typing opens the completion list, which takes the next click.
void Choose(QFileDialog* dialog, const QString& name) {
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(edit);
    edit->setText(name);
    auto* box = dialog->findChild<QDialogButtonBox*>("buttonBox");
    for (QAbstractButton* b : box ? box->buttons() : QList<QAbstractButton*>()) {
        if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    }
    QFAIL("the dialog has no accept button");
}

// Answers the next file dialogs: types each name (an empty name cancels) and records what the
// dialog proposed.
class DialogAnswers : public QObject {
public:
    explicit DialogAnswers(QStringList names) : names_(std::move(names)) {
        connect(&timer_, &QTimer::timeout, this, &DialogAnswers::poll);
        timer_.start(20);
    }
    QStringList shown;     // objectName of each dialog
    QStringList proposed;  // the file name it proposed

private:
    void poll() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (dialog == last_) {
            // Still open after its answer: it refused the name. Give up rather than hang.
            if (++stuck_ > 50) {
                shown << "refused";
                dialog->reject();
            }
            return;
        }
        last_ = dialog;
        stuck_ = 0;
        shown << dialog->objectName();
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        proposed << (edit ? edit->text() : QString("<no name field>"));
        QString name = names_.isEmpty() ? QString() : names_.takeFirst();
        if (name.isEmpty() || !edit) {
            dialog->reject();
            return;
        }
        Choose(dialog, name);
    }
    QTimer timer_;
    QStringList names_;
    QPointer<QFileDialog> last_;
    int stuck_ = 0;
};

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The quick calculator's loan amount as line 10 of a document file.
QString LoanLine(const QString& path) {
    QList<QByteArray> lines = FileBytes(path).split('\n');
    return lines.size() > 9 ? QString::fromLatin1(lines[9]).trimmed() : QString("<no line 10>");
}

}  // namespace

void TestDocumentCommands::init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QSettings("Tallowmark", "QLMR").remove("MRU Items");
    newWindow();
}

void TestDocumentCommands::cleanup() {
    if (window) {
        MessageBoxCatcher answer(QMessageBox::Discard);
        delete window;
    }
    window = nullptr;
}

void TestDocumentCommands::newWindow() {
    delete window;
    window = new TfrmMain;
    ShowAndActivate(*window);
}

void TestDocumentCommands::makeDocument(const QString& file, double loan) {
    CalculatorState s;
    s.date = StartDateOf(2024, 3);
    s.qc.edtLA = loan;
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(DocumentText(s)));
}

void TestDocumentCommands::untitledSaveAsksOnceThenWritesInPlace() {
    window->state().qc.edtLA = 1234;
    {
        DialogAnswers answers({path("house")});  // typed without its extension
        QTest::mouseClick(window->findChild<QToolButton*>("btnSave"), Qt::LeftButton);
        QCOMPARE(answers.shown, QStringList{"dlgSave"});
        QCOMPARE(answers.proposed, QStringList{"untitled.qlm"});
    }
    QCOMPARE(LoanLine(path("house.qlm")), QString("1234"));
    QCOMPARE(caption(), Base + " - house.qlm");
    QCOMPARE(QString::fromStdString(current()), path("house.qlm"));

    window->state().qc.edtLA = 5678;
    DialogAnswers none({});
    action("mnuFileSave")->trigger();
    QVERIFY(none.shown.isEmpty());
    QCOMPARE(LoanLine(path("house.qlm")), QString("5678"));
    QCOMPARE(caption(), Base + " - house.qlm");
}

void TestDocumentCommands::saveAsMovesTheDocument() {
    makeDocument(path("first.qlm"), 1);
    QVERIFY(window->documents().openDocument(path("first.qlm")));
    {
        DialogAnswers answers({path("second.qlm")});
        action("mnuFileSaveAs")->trigger();
        QCOMPARE(answers.shown, QStringList{"dlgSave"});
    }
    QCOMPARE(caption(), Base + " - second.qlm");
    window->state().qc.edtLA = 2;
    action("mnuFileSave")->trigger();
    QCOMPARE(LoanLine(path("second.qlm")), QString("2"));
    QCOMPARE(LoanLine(path("first.qlm")), QString("1"));

    // Cancelling Save As writes nothing and keeps the document.
    DialogAnswers cancel({QString()});
    action("mnuFileSaveAs")->trigger();
    QCOMPARE(cancel.shown, QStringList{"dlgSave"});
    QCOMPARE(QString::fromStdString(current()), path("second.qlm"));
}

void TestDocumentCommands::closeForgetsTheDocument() {
    makeDocument(path("a.qlm"), 7);
    QVERIFY(window->documents().openDocument(path("a.qlm")));
    QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);  // the desktop's Close
    QCOMPARE(caption(), Base);
    QVERIFY(current().empty());
    QCOMPARE(reopenList(), QStringList{path("a.qlm")});
    // The values stay; Save asks for a name again, and cancelling writes nothing.
    QCOMPARE(FieldText(*window->page(CalcId::QC), "edtLA"), QString("$7.00"));
    DialogAnswers cancel({QString()});
    action("mnuFileSave")->trigger();
    QCOMPARE(cancel.shown, QStringList{"dlgSave"});
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"a.qlm"});
    // Closing again adds nothing.
    action("mnuFileClose")->trigger();
    QCOMPARE(reopenList(), QStringList{path("a.qlm")});
}

void TestDocumentCommands::openPutsThePreviousDocumentOnTopOfReopen() {
    makeDocument(path("a.qlm"), 1);
    makeDocument(path("b.qlm"), 2);
    makeDocument(path("c.qlm"), 3);
    QVERIFY(window->documents().openDocument(path("a.qlm")));
    {
        DialogAnswers answers({path("b"), path("c.qlm")});  // the first typed without its extension
        QTest::mouseClick(window->findChild<QToolButton*>("btnOpen"), Qt::LeftButton);
        QCOMPARE(caption(), Base + " - b.qlm");
        action("mnuFileOpen")->trigger();
        QCOMPARE(answers.shown, (QStringList{"dlgOpen", "dlgOpen"}));
    }
    QCOMPARE(caption(), Base + " - c.qlm");
    QCOMPARE(FieldText(*window->page(CalcId::QC), "edtLA"), QString("$3.00"));
    QCOMPARE(reopenList(), (QStringList{path("b.qlm"), path("a.qlm")}));
    auto* first = window->findChild<QAction*>("mnuReopenItem0");
    QCOMPARE(first->text(), "&1 " + path("b.qlm"));
    QVERIFY(first->isVisible());
    QVERIFY(!window->findChild<QAction*>("mnuReopenItem2")->isVisible());
}

void TestDocumentCommands::cancelledOpenKeepsTheDocument() {
    makeDocument(path("a.qlm"), 1);
    QVERIFY(window->documents().openDocument(path("a.qlm")));
    DialogAnswers cancel({QString()});
    action("mnuFileOpen")->trigger();
    QCOMPARE(cancel.shown, QStringList{"dlgOpen"});
    QCOMPARE(caption(), Base + " - a.qlm");
    QCOMPARE(QString::fromStdString(current()), path("a.qlm"));
    QVERIFY(reopenList().isEmpty());
}

void TestDocumentCommands::openDialogFindsDocumentsInAnyCase() {
    makeDocument(path("UPPER.QLM"), 9);
    makeDocument(path("notes.txt"), 9);
    QFileDialog* seen = nullptr;
    bool upperShown = false, otherHidden = false;
    QTimer::singleShot(0, this, [&] {
        seen = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!seen)
            return;
        seen->setDirectory(dir->path());
        // What the user sees in the list of files.
        auto* view = seen->findChild<QListView*>("listView");
        QVERIFY(view);
        auto shownNames = [view] {
            QStringList names;
            QAbstractItemModel* model = view->model();
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
                names << model->index(row, 0, view->rootIndex()).data().toString();
            return names;
        };
        QTRY_VERIFY(shownNames().contains("UPPER.QLM"));
        upperShown = true;
        otherHidden = !shownNames().contains("notes.txt");
        Choose(seen, "UPPER.QLM");
    });
    action("mnuFileOpen")->trigger();
    QVERIFY(seen);
    QVERIFY(upperShown);
    QVERIFY(otherHidden);
    QCOMPARE(caption(), Base + " - UPPER.QLM");
}

void TestDocumentCommands::badDocumentChangesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("bad line 20") << QByteArray() << "Cannot open bad.qlm: line 20 (\"abc\") is not a number.";
    QTest::newRow("not a document at all") << QByteArray("5\n")
                                           << "Cannot open bad.qlm: line 2 is missing: the document ends "
                                              "after line 1.";
}

void TestDocumentCommands::badDocumentChangesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    makeDocument(path("good.qlm"), 11);
    if (bytes.isEmpty()) {
        makeDocument(path("bad.qlm"), 22);
        QList<QByteArray> lines = FileBytes(path("bad.qlm")).split('\n');
        lines[19] = "abc\r";
        bytes = lines.join('\n');
    }
    QFile f(path("bad.qlm"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    QVERIFY(window->documents().openDocument(path("good.qlm")));
    const std::string before = DocumentText(window->state());
    MessageBoxCatcher boxes;
    {
        DialogAnswers answers({path("bad.qlm")});
        action("mnuFileOpen")->trigger();
    }
    QCOMPARE(boxes.texts, QStringList{message});
    QCOMPARE(DocumentText(window->state()), before);
    QCOMPARE(FieldText(*window->page(CalcId::QC), "edtLA"), QString("$11.00"));
    // Open closed the good document first; the bad one never became current.
    QCOMPARE(caption(), Base);
    QVERIFY(current().empty());
    QCOMPARE(reopenList(), QStringList{path("good.qlm")});
}

void TestDocumentCommands::reopenLoadsWithoutChangingTheList() {
    makeDocument(path("a.qlm"), 1);
    makeDocument(path("b.qlm"), 2);
    for (const char* name : {"a.qlm", "b.qlm"}) {
        QVERIFY(window->documents().openDocument(path(name)));
        action("mnuFileClose")->trigger();
    }
    const QStringList list = reopenList();
    QCOMPARE(list, (QStringList{path("b.qlm"), path("a.qlm")}));
    window->findChild<QAction*>("mnuReopenItem1")->trigger();
    QCOMPARE(caption(), Base + " - a.qlm");
    QCOMPARE(FieldText(*window->page(CalcId::QC), "edtLA"), QString("$1.00"));
    // Reopen does not close the current document first.
    window->findChild<QAction*>("mnuReopenItem0")->trigger();
    QCOMPARE(caption(), Base + " - b.qlm");
    QCOMPARE(reopenList(), list);
}

void TestDocumentCommands::reopenOfADeletedFileChangesNothing() {
    makeDocument(path("gone.qlm"), 1);
    makeDocument(path("open.qlm"), 5);
    QVERIFY(window->documents().openDocument(path("gone.qlm")));
    action("mnuFileClose")->trigger();
    QVERIFY(window->documents().openDocument(path("open.qlm")));
    QVERIFY(QFile::remove(path("gone.qlm")));

    MessageBoxCatcher boxes;
    window->findChild<QAction*>("mnuReopenItem0")->trigger();
    QCOMPARE(boxes.texts, QStringList{"Cannot open gone.qlm: the file does not exist."});
    QCOMPARE(caption(), Base + " - open.qlm");
    QCOMPARE(QString::fromStdString(current()), path("open.qlm"));
    QCOMPARE(FieldText(*window->page(CalcId::QC), "edtLA"), QString("$5.00"));
    QCOMPARE(reopenList(), QStringList{path("gone.qlm")});
}

void TestDocumentCommands::reopenListOrderLimitAndCommands() {
    QVERIFY(!window->documents().reopenMenu()->menuAction()->isEnabled());
    for (int i = 0; i < 11; ++i) {
        const QString name = path(QString("doc%1.qlm").arg(i));
        makeDocument(name, i);
        QVERIFY(window->documents().openDocument(name));
        action("mnuFileClose")->trigger();
    }
    QCOMPARE(reopenList().size(), 10);
    QCOMPARE(reopenList().first(), path("doc10.qlm"));
    QCOMPARE(reopenList().last(), path("doc1.qlm"));
    QCOMPARE(window->findChild<QAction*>("mnuReopenItem9")->text(), "&0 " + path("doc1.qlm"));
    // The list survives the window.
    newWindow();
    QCOMPARE(reopenList().size(), 10);
    QCOMPARE(reopenList().first(), path("doc10.qlm"));

    QVERIFY(QFile::remove(path("doc10.qlm")));
    QVERIFY(QFile::remove(path("doc5.qlm")));
    window->findChild<QAction*>("mnuReopenRemoveObsolete")->trigger();
    QCOMPARE(reopenList().size(), 8);
    QVERIFY(!reopenList().contains(path("doc5.qlm")));
    QCOMPARE(reopenList().first(), path("doc9.qlm"));

    window->findChild<QAction*>("mnuReopenClear")->trigger();
    QVERIFY(reopenList().isEmpty());
    QVERIFY(!window->documents().reopenMenu()->menuAction()->isEnabled());
    newWindow();
    QVERIFY(reopenList().isEmpty());
}

void TestDocumentCommands::failedSaveKeepsCaptionAndDocument() {
    makeDocument(path("a.qlm"), 1);
    QVERIFY(window->documents().openDocument(path("a.qlm")));
    // Something else took the document's name: a folder cannot be replaced by a file.
    QVERIFY(QFile::remove(path("a.qlm")));
    QVERIFY(QDir().mkdir(path("a.qlm")));
    MessageBoxCatcher boxes;
    action("mnuFileSave")->trigger();
    QCOMPARE(boxes.texts, QStringList{"Cannot save " + path("a.qlm") +
                                      ": a folder of that name is in the way. The document was not saved."});
    QCOMPARE(caption(), Base + " - a.qlm");

    // A failed Save As leaves the caption and the current document as they were.
    {
        DialogAnswers answers({path("no such folder/b.qlm")});
        action("mnuFileSaveAs")->trigger();
        QCOMPARE(answers.shown, QStringList{"dlgSave"});
    }
    QVERIFY(boxes.texts.last().startsWith("Cannot save " + path("no such folder/b.qlm") + ": "));
    QCOMPARE(boxes.texts.size(), 2);
    QCOMPARE(caption(), Base + " - a.qlm");
    QCOMPARE(QString::fromStdString(current()), path("a.qlm"));
}

void TestDocumentCommands::closingAsksOnlyWhenModified() {
    MessageBoxCatcher boxes(QMessageBox::Cancel);
    QVERIFY(window->close());
    QVERIFY(boxes.texts.isEmpty());
    // Opening a document and visiting every page changes nothing of the user's.
    makeDocument(path("a.qlm"), 1);
    QVERIFY(window->documents().openDocument(path("a.qlm")));
    for (const CalculatorModule& info : Modules())
        window->gotoChosenCalculator(info.id);
    QVERIFY(!window->isWindowModified());
    QVERIFY(window->close());
    QVERIFY(boxes.texts.isEmpty());
}

void TestDocumentCommands::closingAsks_data() {
    QTest::addColumn<bool>("document");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("loanLine");
    QTest::newRow("document, discard") << true << int(QMessageBox::Discard) << true << "1";
    QTest::newRow("document, save") << true << int(QMessageBox::Save) << true << "99";
    QTest::newRow("document, cancel") << true << int(QMessageBox::Cancel) << false << "1";
    QTest::newRow("no document, discard") << false << int(QMessageBox::Discard) << true << "";
    QTest::newRow("no document, cancel") << false << int(QMessageBox::Cancel) << false << "";
}

void TestDocumentCommands::closingAsks() {
    QFETCH(bool, document);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(QString, loanLine);
    if (document) {
        makeDocument(path("a.qlm"), 1);
        QVERIFY(window->documents().openDocument(path("a.qlm")));
    }
    window->gotoChosenCalculator(CalcId::QC);
    window->findChild<QTabWidget*>("nbkQuickCalc")->setCurrentIndex(0);
    window->findChild<QPushButton*>("btnCalcPMT")->click();
    TypeAndLeave(*window, "edtLA", "99");
    QVERIFY(window->isWindowModified());
    MessageBoxCatcher boxes(answer);
    QCOMPARE(window->close(), closes);
    QCOMPARE(boxes.texts,
             QStringList{document ? "Save changes to " + path("a.qlm") : QString("Save changes?")});
    if (document)
        QCOMPARE(LoanLine(path("a.qlm")), loanLine);
    if (!closes)
        QVERIFY(window->isWindowModified());
}

void TestDocumentCommands::closingWithAFailedSaveStaysOpen() {
    makeDocument(path("a.qlm"), 1);
    QVERIFY(window->documents().openDocument(path("a.qlm")));
    QVERIFY(QFile::remove(path("a.qlm")));
    QVERIFY(QDir().mkdir(path("a.qlm")));
    window->markModified();
    MessageBoxCatcher boxes(QMessageBox::Save);
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindowModified());
    QCOMPARE(boxes.texts.size(), 2);
    QVERIFY(boxes.texts[1].startsWith("Cannot save " + path("a.qlm")));
}

void TestDocumentCommands::newStartsOver() {
    makeDocument(path("a.qlm"), 1);
    QVERIFY(window->documents().openDocument(path("a.qlm")));
    window->markModified();
    {
        MessageBoxCatcher boxes(QMessageBox::Discard);
        window->findChild<QAction*>("mnuFileNew")->trigger();
        QCOMPARE(boxes.texts, QStringList{"Save changes to " + path("a.qlm")});
    }
    QCOMPARE(caption(), Base);
    QVERIFY(current().empty());
    QVERIFY(!window->isWindowModified());
    QCOMPARE(reopenList(), QStringList{path("a.qlm")});
    // Save now asks for a name; cancelling it leaves the old document as it was.
    QTimer::singleShot(100, [] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    window->findChild<QAction*>("mnuFileSave")->trigger();
    QCOMPARE(LoanLine(path("a.qlm")), QString("1"));
}

void TestDocumentCommands::documentOpenAtExitIsNotListed() {
    makeDocument(path("a.qlm"), 1);
    QVERIFY(window->documents().openDocument(path("a.qlm")));
    {
        MessageBoxCatcher boxes(QMessageBox::Discard);
        QVERIFY(window->close());
    }
    newWindow();
    QVERIFY(reopenList().isEmpty());
}

void TestDocumentCommands::commandLineOpensTheDocument() {
    makeDocument(path("from desktop.qlm"), 42);
    window->openCommandLineDocument(path("from desktop.qlm"));
    QCOMPARE(caption(), Base + " - from desktop.qlm");
    QCOMPARE(FieldText(*window->page(CalcId::QC), "edtLA"), QString("$42.00"));
    // No argument: nothing happens; a missing file: a message and nothing changes.
    window->openCommandLineDocument(QString());
    MessageBoxCatcher boxes;
    window->openCommandLineDocument(path("missing.qlm"));
    QCOMPARE(boxes.texts, QStringList{"Cannot open missing.qlm: the file does not exist."});
    QCOMPARE(caption(), Base + " - from desktop.qlm");
}

void TestDocumentCommands::padlocksAndPrepaymentModeSurviveSaveAndOpen() {
    auto click = [this](const char* name) {
        auto* b = window->findChild<QAbstractButton*>(name);
        QVERIFY2(b && b->isVisible() && b->isEnabled(), name);
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    };
    makeDocument(path("a.qlm"), 1);
    QVERIFY(window->documents().openDocument(path("a.qlm")));
    window->gotoChosenCalculator(CalcId::ECC);
    click("btnUnlockPurchasePrice");
    TypeAndLeave(*window, "edtEccCPurchasePrice", "350000");
    window->gotoChosenCalculator(CalcId::Amort);
    TypeAndLeave(*window, "edtMortAmt", "100000");
    TypeAndLeave(*window, "edtIRate", "8.75");
    TypeAndLeave(*window, "edtNumPmts", "360");
    click("btnCalculate");
    click("btnAddExtra");
    click("rbYearlyPmts");
    auto* month = window->findChild<QComboBox*>("cbExtraMonth");
    month->setFocus();
    QTest::keyClick(month, Qt::Key_Home);
    QTest::keyClick(month, Qt::Key_Down);
    QTest::keyClick(month, Qt::Key_Down);
    QCOMPARE(month->currentText(), "Mar");
    action("mnuFileSave")->trigger();
    const QList<QByteArray> lines = FileBytes(path("a.qlm")).trimmed().split('\n');
    QCOMPARE(lines.mid(lines.size() - 3),
             (QList<QByteArray>{"PrepaymentMode=3\r", "cbExtraMonth=Mar\r", "PurchasePriceLocked=0"}));

    {
        MessageBoxCatcher answer(QMessageBox::Discard);
        action("mnuFileNew")->trigger();
    }
    window->gotoChosenCalculator(CalcId::ECC);
    QVERIFY(window->findChild<QWidget*>("btnUnlockPurchasePrice")->isVisible());
    QVERIFY(window->documents().openDocument(path("a.qlm")));
    QVERIFY(window->findChild<QWidget*>("btnLockPurchasePrice")->isVisible());
    QVERIFY(!window->findChild<QLineEdit*>("edtEccCPurchasePrice")->isReadOnly());
    QCOMPARE(FieldText(*window, "edtEccCPurchasePrice"), "$350,000.00");
    window->gotoChosenCalculator(CalcId::Amort);
    click("btnAddExtra");
    QVERIFY(window->findChild<QAbstractButton*>("rbYearlyPmts")->isChecked());
    QVERIFY(month->isEnabled());
    QCOMPARE(month->currentText(), "Mar");
}

QTEST_MAIN(TestDocumentCommands)
#include "tst_documentcommands.moc"
