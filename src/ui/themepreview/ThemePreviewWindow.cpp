/*
 * Builds a top-level window with a ThemeSample in a scroll area, a starting hint above it, a
 * contrast tree beside it and a save button below. The window listens to the theme model's two
 * change signals and folds each burst of them into one queued refresh. That refresh copies the
 * model's values into the sample, hides the hint once any colour has a value, and rebuilds the
 * contrast tree. Saving goes through a file dialog that refuses typed names containing double
 * quotes, then through savePictureAs, which writes the sample's picture as PNG and reports any
 * failure in a message.
 */
#include "ui/themepreview/ThemePreviewWindow.h"

#include "io/PictureWriter.h"
#include "io/TextAppend.h"
#include "ui/common/CommandButton.h"
#include "ui/common/Message.h"
#include "ui/common/WindowStyle.h"
#include "ui/themepreview/Readability.h"
#include "ui/themepreview/ThemeSample.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tintwright::ui {
namespace {

// Qt's own file window reads a typed name with double quotes as a list of
// quoted names and would save under one piece of it, in another folder; such
// a name is refused instead. A native file window returns the name as typed
// and never comes here.
class PictureSaveDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        // "fileNameEdit" is the name box of Qt's own dialog. When findChild finds no such child,
        // typed is null and the name is accepted unchecked.
        const auto *typed = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (typed && typed->text().contains(u'"')) {
            showError(this, QStringLiteral("This window reads a name with a double quote (\") as a list of "
                                           "names. Choose a name without one."));
            // Returning without calling the base accept keeps the dialog open, so the user can
            // edit the name.
            return;
        }
        QFileDialog::accept();
    }
};

} // namespace

ThemePreviewWindow::ThemePreviewWindow(const theme::ThemeModel &theme, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_theme(theme)
{
    setObjectName(QStringLiteral("ThemePreview"));
    setWindowTitle(QStringLiteral("Theme Preview"));
    setWindowIcon(programIcon());
    // The window deletes itself when closed, so a pointer to it must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);

    // Created without a parent; setWidget below hands it to the scroll area, which then owns it.
    m_sample = new ThemeSample;
    // Below the sample's smallest size the window scrolls instead of
    // squeezing it.
    auto *scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("SampleArea"));
    scroller->setWidget(m_sample);
    // With a resizable widget the sample grows to fill the viewport, and scrollbars appear only
    // below its minimum size hint.
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);

    // A fresh start hatches everything, which alone tells a newcomer nothing.
    m_hint =
        new QLabel(QStringLiteral("Type six hexadecimal digits, such as 3366CC, into the editor's colour "
                                  "boxes, or open a theme with File \u203A Open Theme..."),
                   this);
    m_hint->setObjectName(QStringLiteral("Hint"));
    m_hint->setWordWrap(true);
    m_hint->setContentsMargins(8, 6, 8, 6);

    auto *saveButton = new CommandButton(QStringLiteral("Save Picture..."), this);
    saveButton->setObjectName(QStringLiteral("SavePicture"));
    connect(saveButton, &QPushButton::clicked, this, &ThemePreviewWindow::savePicture);

    // Beside the sample: how readable the client's text will be.
    m_readability = new QTreeWidget(this);
    m_readability->setObjectName(QStringLiteral("Readability"));
    m_readability->setItemsExpandable(false);
    m_readability->setSelectionMode(QAbstractItemView::NoSelection);
    m_readability->setHeaderLabels(
        {QStringLiteral("Text on background, and where"), QStringLiteral("Contrast")});
    // Column 0 stretches and column 1 fits its contents, so the contrast figures are never cut
    // while the long pair names take the spare width.
    m_readability->header()->setStretchLastSection(false);
    m_readability->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_readability->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_readability->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_readability->setMinimumWidth(400);

    auto *panes = new QHBoxLayout;
    panes->setContentsMargins(0, 0, 8, 0);
    panes->addWidget(scroller, 1);
    panes->addWidget(m_readability);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(m_hint);
    layout->addLayout(panes, 1);
    buttons->setContentsMargins(8, 0, 8, 0);
    layout->addLayout(buttons);

    // A single edited value and a wholesale replacement both lead to the same coalesced refresh.
    connect(&m_theme, &theme::ThemeModel::valueChanged, this, &ThemePreviewWindow::scheduleRefresh);
    connect(&m_theme, &theme::ThemeModel::valuesReplaced, this, &ThemePreviewWindow::scheduleRefresh);
    // Run at once, not queued, so the hint's visibility and the sample's values are settled before
    // the size below is measured.
    refresh();
    // The hint wraps, so its height is taken at the sample's preferred width. It counts as zero
    // when refresh has already hidden it.
    const int hintHeight =
        m_hint->isVisibleTo(this) ? m_hint->heightForWidth(m_sample->sizeHint().width()) : 0;
    // The 8 added to the width is the panes' right margin, and the 8 added to the height is the
    // outer bottom margin. For example, a 900x600 sample, a 30 px hint and a 25 px button give
    // 1308x663.
    m_fullSize = m_sample->sizeHint() +
                 QSize(m_readability->minimumWidth() + 8, hintHeight + saveButton->sizeHint().height() + 8);
    // On a smaller screen the window fits it, and the sample scrolls.
    QSize size = m_fullSize;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
    resize(size);
}

void ThemePreviewWindow::scheduleRefresh()
{
    // At most one refresh is queued at a time; refresh clears the flag.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    // Queued, refresh runs after the events already pending, so several signals in one turn
    // produce a single refresh.
    QMetaObject::invokeMethod(this, &ThemePreviewWindow::refresh, Qt::QueuedConnection);
}

void ThemePreviewWindow::refresh()
{
    // Cleared first, so that a change arriving while the refresh runs queues another one.
    m_refreshPending = false;
    m_sample->setValues(m_theme.values());
    const auto &colours = m_sample->values().colours;
    m_hint->setHidden(
        std::any_of(colours.begin(), colours.end(), [](const auto &colour) { return colour.has_value(); }));
    showReadability();
}

void ThemePreviewWindow::showReadability()
{
    // The tree is rebuilt from scratch on every refresh, with one top-level item per entry.
    const std::vector<ReadabilityEntry> entries = ui::readability(m_sample->values());
    m_readability->clear();
    const QColor warning(0xB0, 0x00, 0x00);
    for (const ReadabilityEntry &entry : entries) {
        // The pair of colours, and under it what to change when it is too
        // low and the places that show it.
        auto *item = new QTreeWidgetItem(m_readability);
        item->setText(0, entry.colours);
        item->setToolTip(0, entry.colours);
        // Shown with one decimal, so a contrast of 4.48 reads "4.5:1". An entry without a contrast
        // value reads "not a colour".
        item->setText(1, entry.contrast ? QStringLiteral("%1:1").arg(*entry.contrast, 0, 'f', 1)
                                        : QStringLiteral("not a colour"));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // The advice row is added before the place rows, so it sits directly under the pair. Both
        // rows are drawn bold in dark red.
        if (entry.tooLow()) {
            auto *change = new QTreeWidgetItem(item);
            change->setText(0, QStringLiteral("Below 4.5:1: change %1").arg(entry.fieldToChange));
            change->setToolTip(0, change->text(0));
            QFont bold = change->font(0);
            bold.setBold(true);
            change->setFont(0, bold);
            item->setFont(1, bold);
            for (QTreeWidgetItem *marked : {item, change}) {
                marked->setForeground(0, warning);
                marked->setForeground(1, warning);
            }
        }
        for (const QString &place : entry.places)
            (new QTreeWidgetItem(item))->setText(0, place);
    }
    // Items cannot be expanded by the user, so every branch is opened here.
    m_readability->expandAll();
}

void ThemePreviewWindow::savePicture()
{
    PictureSaveDialog dialog(this, QStringLiteral("Save Picture"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("PNG pictures (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(QStringLiteral("Theme preview.png"));
    // A cancelled dialog, or one that returns no file, saves nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    savePictureAs(dialog.selectedFiles().constFirst());
}

bool ThemePreviewWindow::savePictureAs(const QString &fileName)
{
    // An empty result means the PNG was written.
    const auto failure = io::writePng(fileName, m_sample->picture());
    if (!failure)
        return true;
    QString reason = io::describe(*failure);
    // An error number of 0 is left out of the message.
    if (failure->number != 0)
        reason += QStringLiteral(" (error %1)").arg(failure->number);
    showError(this, QStringLiteral("The picture cannot be saved as %1.\r\n%2")
                        .arg(QDir::toNativeSeparators(fileName), reason));
    return false;
}

} // namespace tintwright::ui
