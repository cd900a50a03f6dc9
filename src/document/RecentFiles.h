#pragma once

#include <QStringList>

// The recently used documents of the "Reopen" menu: at most ten full paths, most recent first,
// kept in the user's settings (organisation "Tallowmark", application "QLMR", group
// "MRU Items", values "F0" ... "F9").
class RecentFiles {
public:
    static constexpr int MaxEntries = 10;

    const QStringList& paths() const { return paths_; }

    // Puts the path at the top; one already listed moves up; the eleventh is dropped.
    void add(const QString& path);
    void clear() { paths_.clear(); }
    // Drops the entries whose file no longer exists.
    void removeObsolete();

    void load();
    // Replaces the stored list with this one.
    void save() const;

private:
    QStringList paths_;
};
