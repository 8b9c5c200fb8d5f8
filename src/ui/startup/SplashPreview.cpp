#include "ui/startup/SplashPreview.h"

#include "io/FileNames.h"
#include "io/TextAppend.h"
#include "platform/TextFile.h"
#include "ui/common/Message.h"
#include "ui/common/WindowStyle.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace tintwright::ui {
namespace {

// The chooser writes about 330 KB; far more than any startup picture needs.
constexpr std::int64_t largestPicture = std::int64_t(64) << 20;

} // namespace

SplashPreview::SplashPreview(QWidget *parent)
    // A tool window: no taskbar entry; frameless: no border or title bar.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("PPD"));
    setWindowTitle(QStringLiteral("Form1"));
    setProgramFont(this);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(312, 206);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("E"));
    m_picture->setGeometry(0, 0, 193, 121);
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *closeButton = new CommandButton(QStringLiteral("X"), this);
    closeButton->setObjectName(QStringLiteral("Command1"));
    closeButton->setFaceColour(rgb(0xE0E0E0));
    closeButton->setGeometry(8, 8, 17, 17);
    closeButton->raise();
    connect(closeButton, &QPushButton::clicked, this, &SplashPreview::closePreview);
}

void SplashPreview::loadSplash(QWidget *requester)
{
    // The name the chooser writes, matched as every reader and writer
    // matches it; the message names the file that was tried.
    const QString path = io::resolveCaseBlind(QStringLiteral("splash.gif"));
    const QString name = QFileInfo(path).fileName();
    QWidget *reportOver = requester ? requester : this;
    const auto fail = [reportOver, &name](const QString &reason) {
        showError(reportOver, QStringLiteral("The startup picture %1 in the same folder as this program "
                                             "cannot be shown.\r\n%2")
                                  .arg(name, reason));
    };

    // Read whole first, so that a failure to read names the system's reason
    // apart from a file that holds no picture. Only a regular file of a
    // picture's size is read: a pipe would hang the window, a device or a
    // huge file would fill the memory.
    platform::OsError error;
    const std::optional<std::string> content =
        platform::readRegularFile(io::nativePath(path), largestPicture, &error);
    if (!content) {
        QString reason = io::describe(error);
        if (error.number == platform::fileTooLargeError().number)
            reason +=
                QStringLiteral(": the preview shows pictures of up to %1 MiB.").arg(largestPicture >> 20);
        return fail(reason);
    }
    QByteArray bytes = QByteArray::fromStdString(*content);
    if (bytes.isEmpty())
        return fail(QStringLiteral("The file is empty."));

    // The content decides the format: the chooser writes a bitmap under this
    // name, and a GIF placed here loads as well.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return fail(QStringLiteral("It holds no picture that can be read: %1.").arg(reader.errorString()));

    m_picture->setPixmap(QPixmap::fromImage(picture));
    m_picture->resize(picture.size());
    // Borderless, so the window then covers exactly the picture.
    resize(m_picture->size());
}

void SplashPreview::closePreview()
{
    close();
}

} // namespace tintwright::ui
