#pragma once

#include <QDialog>

class QGridLayout;
class QLabel;
class QPushButton;
class TWebFileInfo;

// The update wizard: the running version and build date beside what the version page offers,
// and the button that retrieves a newer version. It checks once, when first shown; the
// information lives in the TWebFileInfo, which outlives the wizard, so a later wizard shows it
// again without fetching.
class TfrmUpdate : public QDialog {
public:
    explicit TfrmUpdate(TWebFileInfo& webInfo, QWidget* parent = nullptr);

    void CheckUpdate();
    bool IsUpdateAvailable() const;
    void RetrieveUpdate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* addRow(QGridLayout* grid, const QString& caption, const char* name, const QString& text);
    void setColour(QWidget* widget, Qt::GlobalColor colour);

    TWebFileInfo& web_;
    QLabel *lblCurrentVersion_ = nullptr, *lblCurrentCompileDate_ = nullptr, *lblVersion_ = nullptr,
           *lblDate_ = nullptr, *lblUpdateStatus_ = nullptr, *lblReadMe_ = nullptr,
           *lblDownloadURL_ = nullptr;
    QPushButton *btnRetrieveUpdate_ = nullptr, *btnClose_ = nullptr, *btnCheckForUpdate_ = nullptr;
    bool checkStarted_ = false;
};
