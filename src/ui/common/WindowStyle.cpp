#include "ui/common/WindowStyle.h"

#include "ui/common/FocusMark.h"
#include "ui/common/PreparedImage.h"
#include "ui/common/ProgramStyle.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLayout>
#include <QMainWindow>
#include <QPalette>

#include <algorithm>

namespace tintwright::ui {

QIcon programIcon()
{
    // Prepared at build time: reading the PNG would first make Qt search for
    // image plugins.
    static const QIcon icon(QPixmap::fromImage(prepared::fromResource(QStringLiteral(":/icon.image"))));
    return icon;
}

void setUpApplicationLook()
{
    // Once for the application, so that also a box whose window is hidden,
    // and so has no parent, shows it.
    QApplication::setWindowIcon(programIcon());
    FocusMark::followApplicationFocus();
    if (!qobject_cast<ProgramStyle *>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
}

void setFixedSingleBorder(QWidget *window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
}

void fixClientSize(QMainWindow *window, QSize size)
{
    window->centralWidget()->setFixedSize(size);
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QFont programFont()
{
    // The widest of the common sans-serif faces, so that the captions fit in
    // any narrower one that stands in for it. Named alone where it is
    // installed: with a second family, loading the font also asks the system
    // for its whole list of fallback fonts, a cost to the start-up
    // (bench/README.md); alone, the list is asked for only when a character
    // is missing from it.
    const QString widest = QStringLiteral("DejaVu Sans");
    const QStringList installed = QFontDatabase::families();
    const bool present = std::any_of(installed.cbegin(), installed.cend(), [&widest](const QString &family) {
        return family == widest || family.startsWith(widest + QLatin1String(" ["));
    });
    QFont font(present ? QStringList{widest} : QStringList{widest, QStringLiteral("Verdana")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setStretch(QFont::Unstretched);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setWordSpacing(0);
    font.setCapitalization(QFont::MixedCase);
    font.setUnderline(false);
    font.setOverline(false);
    font.setStrikeOut(false);
    font.setFixedPitch(false);
    font.setKerning(true);
    // Unhinted widths grow exactly with the scale, so a caption that fits at
    // one scale fits at every other.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

void setProgramFont(QWidget *widget)
{
    // Every property set: the children inherit all of it, even where the
    // desktop gives their class a font of its own.
    widget->setFont(programFont());
}

QWidget *setUpClientArea(QMainWindow *window, const QColor &background)
{
    auto *client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    setProgramFont(client);
    setBackground(client, background);
    window->setCentralWidget(client);
    return client;
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette background = widget->palette();
    background.setColor(QPalette::Window, colour);
    widget->setPalette(background);
    widget->setAutoFillBackground(true);
}

QColor rgb(unsigned int rrggbb)
{
    return QColor::fromRgb(static_cast<QRgb>(rrggbb));
}

} // namespace tintwright::ui
