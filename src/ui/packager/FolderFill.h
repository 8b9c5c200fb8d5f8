// The packager's lists of subfolders and files, read a batch at a time on the
// event loop: a folder of 100,000 entries is read, sorted and handed out in
// steps, and the window handles its events between them.
#pragma once

#include "platform/Drives.h"
#include "ui/packager/FreedInSteps.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

namespace tintwright::ui {

class FolderFill : public QObject
{
    Q_OBJECT

public:
    struct Entry
    {
        QString name;  // as the program holds it (io/NativeNames.h)
        QString shown; // as the lists show it
    };

    // At most this many entries are read, or handed out, in one step.
    static constexpr int StepSize = 500;

    explicit FolderFill(QObject *parent);
    ~FolderFill() override;

    // Starts over on `folder`: its visible subfolders when `folders`, its
    // visible files (no system files) when `files`, each sorted by name
    // without regard to letter case. The first step runs before this
    // returns, so that a small folder is listed at once.
    void start(const QString &folder, bool folders, bool files);

    // Whether entries are still to come.
    bool busy() const;

Q_SIGNALS:
    // The next subfolders or files, in order; the batches of a start come in
    // order too, every subfolder before the first file.
    void foldersFound(const QList<tintwright::ui::FolderFill::Entry> &batch);
    void filesFound(const QList<tintwright::ui::FolderFill::Entry> &batch);

private:
    // Entries in sorted runs, one run per step of reading, handed out in
    // order by merging the runs.
    class Sorted
    {
    public:
        bool empty() const;
        void addRun(std::vector<Entry> run);
        Entry takeFirst();
        // Empties it, handing what is left over to be freed.
        void moveRunsTo(FreedInSteps<Entry> &to);

    private:
        struct Head
        {
            std::size_t run;
            std::size_t next;
        };
        bool later(const Head &left, const Head &right) const;

        std::vector<std::vector<Entry>> runs;
        std::vector<Head> heads; // a heap: the run with the first entry on top
    };

    void step();
    void readSome(int &budget);
    void handOut(Sorted &sorted, int &budget, bool folders);

    QTimer m_next; // runs the next step once the events that wait are handled
    std::unique_ptr<platform::FolderReader> m_reader; // while there is more to read
    bool m_wantFolders = false;
    bool m_wantFiles = false;
    std::vector<platform::FolderEntry> m_read;
    Sorted m_folders;
    Sorted m_files;
    FreedInSteps<Entry> m_dropped; // what a listing cut short left
};

} // namespace tintwright::ui
