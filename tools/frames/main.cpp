// Writes the first frame of each startup picture as an uncompressed 8-bit
// bitmap, which the chooser pages read without decoding a GIF: decoding the
// four pictures of the first page took longer than everything else it does.
// The pictures have at most 256 colours, so the exact palette loses nothing;
// the frame is read back and compared before the tool succeeds.
// Usage: prepare_frames OUTPUT_FOLDER PICTURE.gif...
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QTextStream>

namespace {

bool prepare(const QString &picture, const QDir &output)
{
    QTextStream errors(stderr);
    const QImage frame = QImage(picture).convertToFormat(QImage::Format_RGB32);
    if (frame.isNull()) {
        errors << "cannot read " << picture << '\n';
        return false;
    }
    QImage indexed(frame.size(), QImage::Format_Indexed8);
    QList<QRgb> palette;
    QHash<QRgb, int> entries;
    for (int y = 0; y < frame.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        uchar *to = indexed.scanLine(y);
        for (int x = 0; x < frame.width(); ++x) {
            auto entry = entries.constFind(from[x]);
            if (entry == entries.constEnd()) {
                if (palette.size() == 256) {
                    errors << picture << " has more than 256 colours\n";
                    return false;
                }
                entry = entries.insert(from[x], int(palette.size()));
                palette << from[x];
            }
            to[x] = uchar(*entry);
        }
    }
    indexed.setColorTable(palette);

    const QString path = output.filePath(QFileInfo(picture).completeBaseName() + QStringLiteral(".bmp"));
    if (!indexed.save(path, "BMP")) {
        errors << "cannot write " << path << '\n';
        return false;
    }
    if (QImage(path).convertToFormat(QImage::Format_RGB32) != frame) {
        errors << path << " does not read back as the first frame of " << picture << '\n';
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
