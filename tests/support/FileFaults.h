// Files and folders as a hostile or unlucky user leaves them: a small file
// size limit, a mode without write bits, a pipe under a file's name. Unix
// only; each undoes itself when it goes, so the rest of the run can write.
#pragma once

#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <QFile>
#include <QString>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tintwright::test {

// Lowers the largest file this process may write, with the signal that an
// overlong write raises ignored so that the write fails with EFBIG instead.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_saved = getrlimit(RLIMIT_FSIZE, &m_previous) == 0;
        rlimit lowered = m_previous;
        lowered.rlim_cur = bytes;
        m_active = m_saved && setrlimit(RLIMIT_FSIZE, &lowered) == 0;
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        if (m_saved)
            setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_previous{};
    bool m_saved = false;
    bool m_active = false;
    void (*m_handler)(int) = SIG_DFL;
};

// Gives a file or folder the mode `mode` (0444, 0555) until the object goes.
// Root is held to the write bits by the program, so this works for root too.
class ModeChange
{
public:
    ModeChange(const QString &path, mode_t mode)
        : m_path(QFile::encodeName(path))
    {
        struct stat info
        {
        };
        m_saved = ::stat(m_path.constData(), &info) == 0;
        m_previous = info.st_mode & 07777;
        m_active = m_saved && ::chmod(m_path.constData(), mode) == 0;
    }
    ~ModeChange()
    {
        if (m_saved)
            ::chmod(m_path.constData(), m_previous);
    }
    ModeChange(const ModeChange &) = delete;
    ModeChange &operator=(const ModeChange &) = delete;

    bool active() const { return m_active; }

private:
    QByteArray m_path;
    mode_t m_previous = 0;
    bool m_saved = false;
    bool m_active = false;
};

// A named pipe at `path`, optionally with a reader holding it open (so that
// a writer's open succeeds at once and its bytes would land in the pipe).
class NamedPipe
{
public:
    NamedPipe(const QString &path, bool withReader)
        : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0666) == 0;
        if (m_made && withReader)
            m_reader = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    ~NamedPipe()
    {
        if (m_reader >= 0)
            ::close(m_reader);
    }
    NamedPipe(const NamedPipe &) = delete;
    NamedPipe &operator=(const NamedPipe &) = delete;

    bool ready(bool withReader) const { return m_made && (!withReader || m_reader >= 0); }

    // The bytes a writer put into the pipe so far (read away by this call).
    QByteArray written()
    {
        QByteArray bytes;
        char chunk[4096];
        ssize_t count = 0;
        while (m_reader >= 0 && (count = ::read(m_reader, chunk, sizeof chunk)) > 0)
            bytes.append(chunk, qsizetype(count));
        return bytes;
    }

private:
    QByteArray m_path;
    bool m_made = false;
    int m_reader = -1;
};

// What stands under `path`, for comparing before and after: its kind, its
// mode and its inode (the same file, not a new one of the same name).
inline QString describeEntry(const QString &path)
{
    struct stat info
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("<nothing>");
    const char *kind = S_ISREG(info.st_mode)    ? "file"
                       : S_ISDIR(info.st_mode)  ? "folder"
                       : S_ISLNK(info.st_mode)  ? "link"
                       : S_ISFIFO(info.st_mode) ? "pipe"
                                                : "other";
    return QStringLiteral("%1 mode %2 inode %3")
        .arg(QLatin1String(kind))
        .arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'))
        .arg(qulonglong(info.st_ino));
}

} // namespace tintwright::test
#endif
