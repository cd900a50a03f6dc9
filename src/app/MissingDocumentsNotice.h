#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QMessageBox;
class QWidget;

// Handed-over documents that do not exist, told in one message: a flood of later starts naming
// missing files shows one box listing them instead of one modal box each. Names that arrive
// within a second of the first, or while the box is open, join it.
class MissingDocumentsNotice : public QObject {
public:
    explicit MissingDocumentsNotice(QWidget* window);

    void add(const QString& path);
    // The open box, if any.
    QMessageBox* box() const { return box_; }

    static constexpr int GatherMs = 1000;
    // Lines the box lists before it only counts the rest.
    static constexpr int MostListed = 20;

private:
    void show();
    QString text() const;

    QWidget* window_;
    QStringList names_;  // of the box that is gathering or open
    QTimer gather_;
    QPointer<QMessageBox> box_;
};
