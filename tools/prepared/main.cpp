// Writes each picture (the first frame of an animation) in the layout of
// ui/common/PreparedImage.h, which the program shows without decoding it, and
// checks that each reads back as the picture it came from.
// Usage: prepare_images OUTPUT_FOLDER PICTURE...
#include "ui/common/PreparedImage.h"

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
    const QImage image(picture);
    if (image.isNull()) {
        errors << "cannot read " << picture << '\n';
        return false;
    }
    const QByteArray bytes = prepared::encode(image);
    if (prepared::decode(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size()) !=
        image.convertToFormat(prepared::formatFor(image))) {
        errors << picture << " does not read back as itself\n";
        return false;
    }
    const QString path = output.filePath(QFileInfo(picture).completeBaseName() + QStringLiteral(".image"));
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
        QTextStream(stderr) << "usage: prepare_images OUTPUT_FOLDER PICTURE...\n";
        return 2;
    }
    const QDir output(arguments.at(1));
    output.mkpath(QStringLiteral("."));
    bool ok = true;
    for (const QString &picture : arguments.mid(2))
        ok &= prepare(picture, output);
    return ok ? 0 : 1;
}
