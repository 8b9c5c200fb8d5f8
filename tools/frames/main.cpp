// Writes the first frame of each startup picture in the layout of
// ui/startup/PreparedFrame.h, which the chooser pages show without decoding a
// GIF, and checks that each reads back as the frame it came from.
// Usage: prepare_frames OUTPUT_FOLDER PICTURE.gif...
#include "ui/startup/PreparedFrame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>

using namespace tintwright::ui;

namespace {

bool prepare(const QString &picture, const QDir &output)
{
    QTextStream errors(stderr);
    const QImage frame = QImage(picture).convertToFormat(QImage::Format_RGB32);
    if (frame.isNull()) {
        errors << "cannot read " << picture << '\n';
        return false;
    }
    const QByteArray bytes = prepared::encode(frame);
    if (prepared::decode(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size()) != frame) {
        errors << picture << " does not read back as its first frame\n";
        return false;
    }
    const QString path = output.filePath(QFileInfo(picture).completeBaseName() + QStringLiteral(".frame"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        errors << "cannot write " << path << ": " << file.errorString() << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        QTextStream(stderr) << "usage: prepare_frames OUTPUT_FOLDER PICTURE.gif...\n";
        return 2;
    }
    const QDir output(arguments.at(1));
    output.mkpath(QStringLiteral("."));
    bool ok = true;
    for (const QString &picture : arguments.mid(2))
        ok &= prepare(picture, output);
    return ok ? 0 : 1;
}
