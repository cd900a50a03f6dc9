#pragma once

#include <QFileDialog>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "document/RecentFiles.h"

class PageHost;
class QAction;
class QMenu;
class QWidget;

// The File commands on the calculator document: Open, Close, Save, Save As, the "Reopen" list,
// the window caption and the question asked when the window closes. There is one document at a
// time, known by its path (CurrentFileName of the state), and a modified flag set by the user's
// own acts.
class DocumentCommands : public QObject {
    Q_OBJECT
public:
    static constexpr const char* Filter = "Quillmere File (*.qlm)";
    static constexpr const char* Suffix = "qlm";

    // `window` shows the caption and parents the dialogs and messages. `afterRead` runs after a
    // document was read, to show every page again.
    DocumentCommands(QWidget& window, PageHost& host, std::function<void()> afterRead);

    void btnOpenClick();
    // Both return whether the document was written.
    bool btnSaveClick();
    bool mnuFileSaveAsClick();
    void mnuFileCloseClick();
    void MRUFileListMRUItemClick(const QString& path);
    // Open without its dialog, as for a document named on the command line. False when the file
    // could not be read (the message has been shown).
    bool openDocument(const QString& path);
    // A document handed over by a later start of the program: the Open command with `path`
    // in place of its dialog.
    void openHandedOver(const QString& path);
    // Asked before the window closes; false keeps it open (Cancel, or a wanted save failed).
    bool closeQuery();
    // New: after the question, the document is closed and `startOver` fills in what start-up does.
    void mnuFileNewClick(const std::function<void()>& startOver);

    // Whether the calculators hold changes of the user's not yet saved; the caption shows it.
    bool modified() const { return modified_; }
    void setModified(bool modified);
    // "Save changes?" with Save, Discard and Cancel when something is modified; false on Cancel
    // or when the wanted save failed.
    bool askToSave();

    // The "Reopen" submenu; it follows the list.
    QMenu* reopenMenu() const { return mnuReopen_; }
    const RecentFiles& recentFiles() const { return recent_; }
    // The program's caption, with " - " and the document's file name when there is one.
    QString caption() const;

private:
    bool read(const QString& path);
    // Open's steps around choosing the file; `choose` gives an empty path to stop.
    void openChosen(const std::function<QString()>& choose);
    bool saveAs();
    bool write(const QString& path);
    void setCurrent(const QString& path);
    QString askPath(QFileDialog::AcceptMode mode);
    void warn(const QString& text);
    void recentChanged();
    void createReopenMenu();
    void fillReopenMenu();

    QWidget& window_;
    PageHost& host_;
    std::function<void()> afterRead_;
    RecentFiles recent_;
    QMenu* mnuReopen_ = nullptr;
    std::vector<QAction*> reopenItems_;
    QString folder_;  // where the file dialogs open
    bool modified_ = false;
    void closeDocument();
};
