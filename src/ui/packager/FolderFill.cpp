/*
 * Lists a folder in small steps driven by a zero-interval timer, so the window keeps working
 * during a large folder. Each step reads at most StepSize entries, drops hidden entries, system
 * files and unwanted kinds, and sorts that step's folders and files into one run each. Once
 * reading ends, the runs are merged through a heap of run heads and emitted in batches, folders
 * before files. start abandons any fill in progress, passing its unmerged runs to m_dropped.
 */
#include "ui/packager/FolderFill.h"

#include "io/NativeNames.h"
#include "io/TextAppend.h"

#include <algorithm>

namespace tintwright::ui {
namespace {

// Case-blind, then by the name itself, so that the order never depends on the
// order of reading.
bool before(const FolderFill::Entry &left, const FolderFill::Entry &right)
{
    // Names equal but for case, such as "Readme" and "README", are then ordered by their exact
    // names.
    const int blind = QString::compare(left.shown, right.shown, Qt::CaseInsensitive);
    return blind < 0 || (blind == 0 && left.name < right.name);
}

} // namespace

bool FolderFill::Sorted::empty() const
{
    return heads.empty();
}

void FolderFill::Sorted::addRun(std::vector<Entry> run)
{
    if (run.empty())
        return;
    std::sort(run.begin(), run.end(), before);
    runs.push_back(std::move(run));
    // Each run gets a head at its first entry; the heap keeps the head whose entry sorts first on
    // top.
    heads.push_back({runs.size() - 1, 0});
    std::push_heap(heads.begin(), heads.end(),
                   [this](const Head &left, const Head &right) { return later(left, right); });
}

bool FolderFill::Sorted::later(const Head &left, const Head &right) const
{
    // The arguments are swapped because the standard heap puts its largest element on top; this
    // puts the earliest entry there.
    return before(runs[right.run][right.next], runs[left.run][left.next]);
}

FolderFill::Entry FolderFill::Sorted::takeFirst()
{
    const auto compare = [this](const Head &left, const Head &right) { return later(left, right); };
    // pop_heap moves the earliest head to the back, where it is advanced and pushed back in while
    // its run lasts.
    std::pop_heap(heads.begin(), heads.end(), compare);
    Head &head = heads.back();
    std::vector<Entry> &run = runs[head.run];
    Entry entry = std::move(run[head.next]);
    if (++head.next < run.size()) {
        std::push_heap(heads.begin(), heads.end(), compare);
    } else {
        // Used up: its memory goes now, a run at a time.
        run = {};
        heads.pop_back();
    }
    return entry;
}

void FolderFill::Sorted::moveRunsTo(FreedInSteps<Entry> &to)
{
    for (std::vector<Entry> &run : runs)
        to.take(run);
    runs = {};
    heads = {};
}

FolderFill::FolderFill(QObject *parent)
    : QObject(parent)
{
    m_next.setInterval(0);
    connect(&m_next, &QTimer::timeout, this, &FolderFill::step);
}

FolderFill::~FolderFill() = default;

void FolderFill::start(const QString &folder, bool folders, bool files)
{
    m_next.stop();
    m_reader = std::make_unique<platform::FolderReader>(io::nativePath(folder));
    m_wantFolders = folders;
    m_wantFiles = files;
    m_folders.moveRunsTo(m_dropped);
    m_files.moveRunsTo(m_dropped);
    // The first step runs now, so a small folder may be listed before start returns.
    step();
}

bool FolderFill::busy() const
{
    return m_reader || !m_folders.empty() || !m_files.empty();
}

void FolderFill::step()
{
    // Each step reads, or hands out, at most StepSize entries: a folder of
    // 100,000 takes about a hundred steps, a small one only this one.
    int budget = StepSize;
    if (m_reader)
        readSome(budget);
    // Entries are handed out only after the whole folder is read, since an unread entry could
    // still sort before any read one.
    if (!m_reader) {
        handOut(m_folders, budget, true);
        // Files get whatever budget the folders leave.
        handOut(m_files, budget, false);
    }
    if (busy())
        m_next.start();
    else
        m_next.stop();
}

void FolderFill::readSome(int &budget)
{
    m_read.clear();
    const bool more = m_reader->read(m_read, std::size_t(budget));
    // Skipped entries count against the budget too, as they were read.
    budget -= int(m_read.size());
    std::vector<Entry> folders;
    std::vector<Entry> files;
    for (const platform::FolderEntry &read : m_read) {
        if (read.hidden)
            continue;
        const bool folder = read.kind == platform::EntryKind::Folder;
        const bool file = read.kind == platform::EntryKind::File && !read.system;
        if (!(folder && m_wantFolders) && !(file && m_wantFiles))
            continue;
        Entry entry;
        entry.name = io::fromNativeName(read.name);
        entry.shown = io::shownName(entry.name);
        (folder ? folders : files).push_back(std::move(entry));
    }
    // Each step's entries are sorted at once; handing out merges them.
    m_folders.addRun(std::move(folders));
    m_files.addRun(std::move(files));
    if (!more)
        m_reader.reset();
}

void FolderFill::handOut(Sorted &sorted, int &budget, bool folders)
{
    if (sorted.empty() || budget <= 0)
        return;
    QList<Entry> batch;
    while (!sorted.empty() && budget-- > 0)
        batch.append(sorted.takeFirst());
    if (folders)
        emit foldersFound(batch);
    else
        emit filesFound(batch);
}

} // namespace tintwright::ui
