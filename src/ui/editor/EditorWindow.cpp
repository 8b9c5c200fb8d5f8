#include "ui/editor/EditorWindow.h"

#include "platform/SystemColours.h"
#include "theme/ThemeTextReader.h"
#include "ui/common/Message.h"
#include "ui/common/ValueBox.h"
#include "ui/common/WindowStyle.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>

namespace tintwright::ui {
namespace {

using theme::ThemeField;
using theme::ThemeFieldKind;
namespace Catalogue = theme::ThemeCatalogue;

constexpr QSize clientSize(600, 642);
constexpr int rowPitch = 24;
constexpr int boxHeight = 19;
constexpr int listHeight = 21;
// The left column's colour rows: label, box, pick button.
constexpr int leftLabelX = 10;
constexpr int leftBoxX = 124;
constexpr int leftBoxWidth = 110;
// The right column's boxes start after their label and end together.
constexpr int rightLabelX = 262;
constexpr int rightBoxEnd = 572;
constexpr int minRightBoxWidth = 105;
constexpr int maxRightBoxWidth = 185;
constexpr int firstRowY = 10;

// The seven outline frames: colour columns, then the font groups.
constexpr QRect leftFrame(4, 4, 248, 448);
constexpr QRect rightFrame(256, 4, 340, 296);
constexpr QRect fontFrames[] = {
    {256, 304, 340, 148}, // Control Text and System Text
    {4, 456, 294, 88},    // User Text
    {302, 456, 294, 88},  // Menu Text
    {4, 548, 294, 90},    // Window Title
    {302, 548, 294, 90},  // Sub Text
};

void addOutline(QWidget *client, const QRect &geometry)
{
    auto *outline = new QFrame(client);
    outline->setFrameStyle(QFrame::Box | QFrame::Plain);
    outline->setGeometry(geometry);
    outline->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QLabel *addLabel(QWidget *client, int number, const ThemeField &field, const QRect &geometry)
{
    auto *label = new QLabel(QString::fromLatin1(field.labelCaption), client);
    label->setObjectName(QStringLiteral("Label%1").arg(number));
    label->setGeometry(geometry);
    return label;
}

void bindToLabel(QWidget *control, QLabel *label, const ThemeField &field)
{
    control->setObjectName(QString::fromLatin1(field.controlName));
    control->setAccessibleName(QString::fromLatin1(field.labelCaption));
    label->setBuddy(control);
}

QWidget *makeFontControl(QWidget *client, const ThemeField &field, QCompleter *standIn)
{
    if (field.kind == ThemeFieldKind::FontName) {
        auto *box = new ValueBox(QString::fromLatin1(field.defaultText), client);
        QPalette lightGreen = box->palette();
        lightGreen.setColor(QPalette::Base, rgb(0xC0FFC0));
        box->setPalette(lightGreen);
        return box;
    }
    auto *list = new QComboBox(client);
    // setLineEdit() makes the list editable without setEditable()'s eager
    // creation of the popup. It also builds a completer for a text box that
    // has none: a stand-in, taken off again at once, keeps it from doing so
    // (measured in bench/README.md). Typed text stays as typed; items are
    // picked from the popup.
    auto *text = new ValueBox(list);
    text->setCompleter(standIn);
    list->setLineEdit(text);
    text->setCompleter(nullptr);
    // A typed text is a value, not a new list item.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->addItems(Catalogue::listItems(field));
    list->setCurrentIndex(-1);
    list->setEditText(QString::fromLatin1(field.defaultText));
    QPalette lightGrey = list->palette();
    lightGrey.setColor(QPalette::Base, rgb(0xE0E0E0));
    list->setPalette(lightGrey);
    return list;
}

// The one local file that a drag carries, or nothing.
QString draggedFile(const QMimeData *data)
{
    const QList<QUrl> urls = data ? data->urls() : QList<QUrl>();
    return urls.size() == 1 && urls.front().isLocalFile() ? urls.front().toLocalFile() : QString();
}

} // namespace

EditorWindow::EditorWindow(theme::ThemeModel &theme, QWidget *parent)
    : QMainWindow(parent)
    , m_theme(theme)
{
    setObjectName(QStringLiteral("F"));
    setWindowTitle(QStringLiteral("Tintwright."));
    setFixedSingleBorder(this);

    QWidget *client = setUpClientArea(this, platform::activeBorderColour());
    // The colour boxes' white, given once to the client area that they take
    // it from, rather than a palette of their own to each of them.
    QPalette white = client->palette();
    white.setColor(QPalette::Base, platform::windowColour());
    client->setPalette(white);

    addOutline(client, leftFrame);
    addOutline(client, rightFrame);
    for (const QRect &frame : fontFrames)
        addOutline(client, frame);

    buildColourRows(client);
    buildFontGroups(client);

    m_pickedIndexLabel = new QLabel(QStringLiteral("Label48"), client);
    m_pickedIndexLabel->setObjectName(QStringLiteral("C"));
    m_pickedIndexLabel->hide();

    buildMenus();
    setTabOrder();
    acceptFileDrops();
    bindToTheme();
    fixClientSize(this, clientSize);
    colourBox(0)->setFocus();
}

void EditorWindow::buildColourRows(QWidget *client)
{
    const QFontMetrics metrics(client->font());
    int leftRow = 0;
    int rightRow = 0;
    for (int index = 0; index < Catalogue::colourCount; ++index) {
        const ThemeField &field = *Catalogue::colourFieldByIndex(index);
        const bool left = field.column == theme::ScreenColumn::Left;
        // The right column starts one row lower than the left.
        const int y = firstRowY + (left ? leftRow++ : ++rightRow) * rowPitch;
        const int labelX = left ? leftLabelX : rightLabelX;
        int boxX = leftBoxX;
        if (!left) {
            const int afterLabel =
                labelX + metrics.horizontalAdvance(QString::fromLatin1(field.labelCaption)) + 6;
            boxX = std::clamp(afterLabel, rightBoxEnd - maxRightBoxWidth, rightBoxEnd - minRightBoxWidth);
        }
        const int boxEnd = left ? leftBoxX + leftBoxWidth : rightBoxEnd;

        QLabel *label = addLabel(client, index + 1, field, QRect(labelX, y + 2, boxX - labelX - 2, 17));
        auto *box = new ValueBox(client);
        bindToLabel(box, label, field);
        m_controls[Catalogue::positionOf(field)] = box;
        box->setGeometry(boxX, y, boxEnd - boxX, boxHeight);

        auto *pick = new CommandButton(QString(), client);
        pick->setObjectName(QStringLiteral("B_%1").arg(index));
        pick->setAccessibleName(QString::fromLatin1(field.labelCaption));
        pick->setFaceColour(Qt::black);
        pick->setGeometry(boxEnd, y - 2, 10, 23);
        m_pickButtons[static_cast<std::size_t>(index)] = pick;
        connect(pick, &QPushButton::clicked, this, [this, index] { pickColour(index); });
    }
}

void EditorWindow::buildFontGroups(QWidget *client)
{
    const auto fields = Catalogue::fieldsInTextOrder().subspan(Catalogue::colourCount);
    // Control Text and System Text share the right middle frame: six rows.
    // Every other group has a frame of its own: three rows.
    int labelNumber = Catalogue::colourCount + 1;
    QCompleter standIn;
    for (std::size_t position = 0; position < fields.size(); ++position) {
        const ThemeField &field = fields[position];
        const std::size_t group = position / Catalogue::fontGroupSize;
        const int row = static_cast<int>(position % Catalogue::fontGroupSize);
        const QRect frame = fontFrames[group < 2 ? 0 : group - 1];
        int y = frame.top() + 6 + row * 23;
        int controlX = frame.left() + 172;
        int controlWidth = 150;
        if (group == 1)
            y += 3 * 23 + 4;
        if (group >= 2) {
            y = frame.top() + 6 + row * 27;
            controlX = frame.left() + 160;
            controlWidth = 120;
        }
        QLabel *label = addLabel(client, labelNumber++, field,
                                 QRect(frame.left() + 6, y + 2, controlX - frame.left() - 8, 17));
        QWidget *control = makeFontControl(client, field, &standIn);
        bindToLabel(control, label, field);
        m_controls[Catalogue::positionOf(field)] = control;
        control->setGeometry(controlX, y, controlWidth,
                             field.kind == ThemeFieldKind::FontName ? boxHeight : listHeight);
    }
}

void EditorWindow::buildMenus()
{
    auto addItem = [this](QMenu *menu, const char *name, const QString &text,
                          void (EditorWindow::*handler)()) {
        auto *item = new QAction(text, this);
        item->setObjectName(QString::fromLatin1(name));
        menu->addAction(item);
        connect(item, &QAction::triggered, this, handler);
    };
    QMenu *file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("MnF"));
    addItem(file, "MnFh", QStringLiteral("Hex Color Finder."), &EditorWindow::openColourFinder);
    addItem(file, "MnFc", QStringLiteral("Compile Into Text"), &EditorWindow::compileIntoText);
    addItem(file, "CSP", QStringLiteral("Choose Startup Picture."), &EditorWindow::chooseStartupPicture);
    addItem(file, "MnFo", QStringLiteral("&Open Theme..."), &EditorWindow::chooseThemeFile);
    addItem(file, "MnFp", QStringLiteral("Theme &Preview"), &EditorWindow::openThemePreview);
    QMenu *about = menuBar()->addMenu(QStringLiteral("About"));
    about->setObjectName(QStringLiteral("MnAbout"));
    addItem(about, "MnAT", QStringLiteral("About Tintwright."), &EditorWindow::openAbout);
}

void EditorWindow::setTabOrder()
{
    QList<QWidget *> order;
    for (const ThemeField &field : Catalogue::fieldsInTextOrder())
        order << control(field);
    for (CommandButton *pick : m_pickButtons)
        order << pick;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

QWidget *EditorWindow::control(const ThemeField &field) const
{
    return m_controls[Catalogue::positionOf(field)];
}

QString EditorWindow::text(const ThemeField &field) const
{
    return m_theme.value(field);
}

void EditorWindow::setText(const ThemeField &field, const QString &text)
{
    m_theme.setValue(field, text);
}

QLineEdit *EditorWindow::colourBox(int index) const
{
    const ThemeField *field = Catalogue::colourFieldByIndex(index);
    return field ? static_cast<QLineEdit *>(control(*field)) : nullptr;
}

bool EditorWindow::setColourText(int index, const QString &text)
{
    const ThemeField *field = Catalogue::colourFieldByIndex(index);
    if (!field)
        return false;
    m_theme.setValue(*field, text);
    return true;
}

void EditorWindow::acceptColour(const QString &text)
{
    if (m_pickedColourIndex)
        setColourText(*m_pickedColourIndex, text);
}

void EditorWindow::bindToTheme()
{
    for (const ThemeField &field : Catalogue::fieldsInTextOrder()) {
        showValue(field);
        QWidget *holder = control(field);
        const auto store = [this, &field](const QString &text) { m_theme.setValue(field, text); };
        if (auto *box = qobject_cast<QLineEdit *>(holder))
            connect(box, &QLineEdit::textChanged, this, store);
        else
            connect(static_cast<QComboBox *>(holder), &QComboBox::editTextChanged, this, store);
    }
    connect(&m_theme, &theme::ThemeModel::valueChanged, this, &EditorWindow::showValue);
    connect(&m_theme, &theme::ThemeModel::valuesReplaced, this, [this] {
        for (const ThemeField &field : Catalogue::fieldsInTextOrder())
            showValue(field);
    });
}

void EditorWindow::showValue(const ThemeField &field)
{
    const QString &text = m_theme.value(field);
    QWidget *holder = control(field);
    auto *box = qobject_cast<QLineEdit *>(holder);
    QLineEdit *shown = box ? box : static_cast<QComboBox *>(holder)->lineEdit();
    // A control that shows the value already keeps its cursor and undo
    // steps: this is where the value came from.
    if (shown->text() == text)
        return;
    {
        const QSignalBlocker quiet(holder);
        if (box)
            box->setText(text);
        else
            static_cast<QComboBox *>(holder)->setEditText(text);
    }
    // The box keeps values on one line: what it made of the text is the value.
    if (shown->text() != text)
        m_theme.setValue(field, shown->text());
}

void EditorWindow::setPickedColourIndex(int index)
{
    m_pickedColourIndex = index;
    m_pickedIndexLabel->setText(QString::number(index));
}

void EditorWindow::pickColour(int index)
{
    setPickedColourIndex(index);
    Q_EMIT colourFinderRequested();
}

void EditorWindow::openColourFinder()
{
    Q_EMIT colourFinderRequested();
}

void EditorWindow::compileIntoText()
{
    Q_EMIT compileRequested();
}

void EditorWindow::chooseStartupPicture()
{
    Q_EMIT startupPictureRequested();
}

void EditorWindow::openAbout()
{
    Q_EMIT aboutRequested();
}

void EditorWindow::chooseThemeFile()
{
    // Qt's own dialog, the same on every system.
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open Theme"), QDir::currentPath(),
                                                      QStringLiteral("Theme files (*.txt);;All files (*)"),
                                                      nullptr, QFileDialog::DontUseNativeDialog);
    if (!path.isEmpty())
        openTheme(path);
}

void EditorWindow::openTheme(const QString &path)
{
    const auto read = theme::readThemeFile(path);
    if (const auto *failure = std::get_if<io::ReadFailure>(&read)) {
        showError(this, failure->text);
        return;
    }
    const theme::ThemeReading &reading = std::get<theme::ThemeReading>(read);
    const theme::ReadingReport report = theme::describeReading(reading, QFileInfo(path).fileName());
    if (reading.valueCount() == 0) {
        showError(this, report.text);
        return;
    }
    if (!mayReplaceChanges(QFileInfo(path).fileName()))
        return;
    m_theme.replaceValues(reading.values);
    messageWithDetails(this, QStringLiteral("Open Theme"), report.text, report.details);
}

bool EditorWindow::mayReplaceChanges(const QString &fileName)
{
    if (!m_theme.isChanged())
        return true;
    return message(
               this, QStringLiteral("Open Theme"),
               QStringLiteral("Your changes to the theme will be replaced by \"%1\". Open it?").arg(fileName),
               QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void EditorWindow::acceptFileDrops()
{
    // The boxes take dragged text themselves, and a file manager's drag may
    // carry its path as text too: they hand file drags to the window.
    setAcceptDrops(true);
    installEventFilter(this);
    for (QLineEdit *box : findChildren<QLineEdit *>())
        box->installEventFilter(this);
}

bool EditorWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
        auto *drag = static_cast<QDropEvent *>(event);
        const QString path = draggedFile(drag->mimeData());
        if (!path.isEmpty()) {
            drag->acceptProposedAction();
            // After the drop has returned: the dragging program waits for it,
            // and must not wait for the user to answer the message box.
            if (type == QEvent::Drop)
                QMetaObject::invokeMethod(
                    this, [this, path] { openTheme(path); }, Qt::QueuedConnection);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void EditorWindow::openThemePreview()
{
    Q_EMIT themePreviewRequested();
}

void EditorWindow::askToQuit()
{
    if (askQuit(this))
        Q_EMIT quitConfirmed();
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    askToQuit();
    // Either the process is ending, without closing windows one by one, or
    // the user refused: the window stays with all its values.
    event->ignore();
}

} // namespace tintwright::ui
