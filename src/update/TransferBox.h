#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// The modal box shown while a request runs: the wait box ("Please Wait" with one centred line)
// or the download progress box (a title line, the bytes received, a bar that only moves forward
// and Cancel). Cancel, Escape or closing the window rejects the box, which cancels the request.
class TransferBox : public QDialog {
public:
    enum class Kind { Wait, Progress };
    TransferBox(Kind kind, const QString& line, QWidget* parent);

    void showProgress(qint64 received, qint64 total);

private:
    QLabel* lblProgress_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
};
