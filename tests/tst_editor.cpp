#include "app/App.h"
#include "app/Windows.h"
#include "support/ModalAnswer.h"
#include "ui/colourfinder/Hexform.h"
#include "ui/editor/F.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <map>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

using namespace tintwright;
using theme::ThemeField;
using ui::F;
namespace Catalogue = theme::ThemeCatalogue;

namespace {

const ThemeField &field(const char *control)
{
    for (const ThemeField &candidate : Catalogue::fieldsInTextOrder())
        if (qstrcmp(candidate.controlName, control) == 0)
            return candidate;
    qFatal("no field %s", control);
}

// The colour that covers most of a widget as it paints itself.
QColor mostPainted(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto &a, const auto &b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor::fromRgb(most->first);
}

// A system colour as the system itself gives it: GetSysColor on Windows,
// the palette's role elsewhere.
QColor systemColour([[maybe_unused]] int windowsIndex, [[maybe_unused]] QPalette::ColorRole role)
{
#if defined(Q_OS_WIN)
    const DWORD value = GetSysColor(windowsIndex);
    return QColor(GetRValue(value), GetGValue(value), GetBValue(value));
#else
    return QApplication::palette().color(QPalette::Active, role);
#endif
}

// Counts close requests, to prove that ending the process runs none.
class Bystander : public QWidget
{
public:
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent *) override { ++closeRequests; }
};

} // namespace

class TestEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void windowShape();
    void initialState();
    void pickButtonStoresIndex_data();
    void pickButtonStoresIndex();
    void typedValuesReadBack_data();
    void typedValuesReadBack();
    void quitQuestion_data();
    void quitQuestion();
    void endProcessRunsNoCloseHandler();
    void tabOrder();
    void paintedColours_data();
    void paintedColours();
    void enterPressesFocusedButtonOnly_data();
    void enterPressesFocusedButtonOnly();

private:
    F *editor = nullptr;
    int ends = 0;
};

void TestEditor::init()
{
    ends = 0;
    app::setEndProcessHook([this] { ++ends; });
    editor = app::show<F>();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
}

void TestEditor::cleanup()
{
    app::destroyAll();
    app::setEndProcessHook({});
}

void TestEditor::windowShape()
{
    QCOMPARE(editor->objectName(), QStringLiteral("F"));
    QCOMPARE(editor->windowTitle(), QStringLiteral("Tintwright."));
    QCOMPARE(editor->centralWidget()->size(), QSize(600, 642));
    QCOMPARE(editor->minimumSize(), editor->maximumSize());
    QVERIFY(editor->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(editor->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!editor->windowIcon().isNull());

    struct Item
    {
        const char *menu, *name, *text;
    };
    const Item items[] = {{"MnF", "MnFh", "Hex Color Finder."},
                          {"MnF", "MnFc", "Compile Into Text"},
                          {"MnF", "CSP", "Choose Startup Picture."},
                          {"MnAbout", "MnAT", "About Tintwright."}};
    for (const Item &item : items) {
        auto *menu = editor->menuBar()->findChild<QMenu *>(QString::fromLatin1(item.menu));
        QVERIFY2(menu, item.menu);
        auto *action = editor->findChild<QAction *>(QString::fromLatin1(item.name));
        QVERIFY2(action, item.name);
        QVERIFY(menu->actions().contains(action));
        QCOMPARE(action->text(), QString::fromLatin1(item.text));
        QVERIFY(action->shortcut().isEmpty());
    }
    QCOMPARE(editor->menuBar()->findChild<QMenu *>("MnF")->title(), QStringLiteral("File"));
    QCOMPARE(editor->menuBar()->findChild<QMenu *>("MnAbout")->title(), QStringLiteral("About"));
}

void TestEditor::paintedColours_data()
{
    QTest::addColumn<QString>("style");
    QTest::newRow("the system's style") << QString();
    for (const QString &style : QStyleFactory::keys())
        QTest::newRow(qPrintable(style)) << style;
}

// The client area in the system's active border colour, the colour boxes in
// its window colour, and every pick button's face black, whatever the style.
void TestEditor::paintedColours()
{
    QFETCH(QString, style);
    const QString before = QApplication::style()->name();
    const auto restore = qScopeGuard([&] { QApplication::setStyle(before); });
    if (!style.isEmpty()) {
        app::destroyAll();
        QApplication::setStyle(style);
        editor = app::show<F>();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
    }
    QCOMPARE(mostPainted(editor->centralWidget()),
             systemColour(10 /* COLOR_ACTIVEBORDER */, QPalette::Window));
    QCOMPARE(mostPainted(editor->colourBox(0)), systemColour(5 /* COLOR_WINDOW */, QPalette::Base));
    for (ui::CommandButton *pick : editor->B) {
        const QImage face = pick->grab().toImage();
        const QColor centre = face.pixelColor(face.rect().center());
        QVERIFY2(qGray(centre.rgb()) < 64, qPrintable(pick->objectName() + QLatin1Char(' ') + centre.name()));
    }
}

void TestEditor::initialState()
{
    int colourLabel = 1;
    int fontLabel = 30;
    for (const ThemeField &each : Catalogue::fieldsInTextOrder()) {
        const QString name = QString::fromLatin1(each.controlName);
        QWidget *control = editor->control(each);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(editor->text(each), QString::fromLatin1(each.defaultText));
        QCOMPARE(control->accessibleName(), QString::fromLatin1(each.labelCaption));
        const int number = each.isColour() ? colourLabel++ : fontLabel++;
        auto *label = editor->findChild<QLabel *>(QStringLiteral("Label%1").arg(number));
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), QString::fromLatin1(each.labelCaption));
        QCOMPARE(label->buddy(), control);
        if (auto *list = qobject_cast<QComboBox *>(control)) {
            QVERIFY(list->isEditable());
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
            QCOMPARE(items, Catalogue::listItems(each));
        }
    }
    // The Control Text size list offers 1 to 17 but starts at "0".
    auto *size = static_cast<QComboBox *>(editor->control(field("CTFSize")));
    QCOMPARE(size->itemText(0), QStringLiteral("1"));
    QCOMPARE(size->currentText(), QStringLiteral("0"));

    QCOMPARE(editor->C->text(), QStringLiteral("Label48"));
    QVERIFY(!editor->C->isVisible());
    for (int index = 0; index < 29; ++index) {
        auto *pick = editor->findChild<QPushButton *>(QStringLiteral("B_%1").arg(index));
        QVERIFY(pick);
        QCOMPARE(pick->size(), QSize(10, 23));
        QVERIFY(pick->text().isEmpty());
    }
    QCOMPARE(QApplication::focusWidget(), editor->colourBox(0));
}

void TestEditor::pickButtonStoresIndex_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("caption");
    QTest::newRow("none: menu only") << QList<int>{} << "Label48";
    QTest::newRow("first") << QList<int>{0} << "0";
    QTest::newRow("last") << QList<int>{28} << "28";
    QTest::newRow("later wins") << QList<int>{3, 17} << "17";
}

void TestEditor::pickButtonStoresIndex()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QString, caption);
    if (clicks.isEmpty())
        editor->MnFh->trigger();
    for (int index : clicks)
        QTest::mouseClick(editor->B[std::size_t(index)], Qt::LeftButton);
    QCOMPARE(editor->C->text(), caption);
    QVERIFY(app::existing<ui::Hexform>());
    QVERIFY(app::existing<ui::Hexform>()->isVisible());
}

void TestEditor::typedValuesReadBack_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::newRow("colour word") << "PC2"
                                 << "red";
    QTest::newRow("hash and digits") << "SRSC"
                                     << "#A1B2C3";
    QTest::newRow("name with spaces") << "WTFN"
                                      << "Times New Roman";
    QTest::newRow("fractional size") << "UTFSize"
                                     << "10.5";
    QTest::newRow("word as style") << "MTFS"
                                   << "bold";
    QTest::newRow("size not in list") << "CTFSize"
                                      << "0";
}

void TestEditor::typedValuesReadBack()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    const ThemeField &target = field(qPrintable(control));
    QWidget *holder = editor->control(target);
    holder->setFocus();
    if (auto *list = qobject_cast<QComboBox *>(holder))
        list->lineEdit()->selectAll();
    else
        static_cast<QLineEdit *>(holder)->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QCOMPARE(editor->text(target), typed);
}

void TestEditor::quitQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("expectedEnds");
    QTest::newRow("yes ends") << int(QMessageBox::Yes) << 1;
    QTest::newRow("no keeps") << int(QMessageBox::No) << 0;
}

void TestEditor::quitQuestion()
{
    QFETCH(int, answer);
    QFETCH(int, expectedEnds);
    editor->setText(field("PC1"), QStringLiteral("3A7F00"));

    test::ModalAnswer answers(static_cast<QMessageBox::StandardButton>(answer));
    editor->close();

    QCOMPARE(answers.boxes.size(), 1);
    QVERIFY(test::isQuitQuestion(answers.boxes.first()));
    QCOMPARE(ends, expectedEnds);
    // Either way the window is not closed one by one: the process ends whole
    // or nothing changes.
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->text(field("PC1")), QStringLiteral("3A7F00"));
}

void TestEditor::endProcessRunsNoCloseHandler()
{
    app::setEndProcessHook({});
    Bystander other;
    other.show();
    QEventLoop loop;
    QTimer::singleShot(0, [] { app::endProcess(); });
    QCOMPARE(loop.exec(), 0);
    QCOMPARE(other.closeRequests, 0);
}

void TestEditor::tabOrder()
{
    QList<QWidget *> expected;
    for (const ThemeField &each : Catalogue::fieldsInTextOrder())
        expected << editor->control(each);
    for (auto *pick : editor->B)
        expected << pick;

    QList<QWidget *> seen;
    QWidget *current = expected.first();
    for (int step = 0; step < 400 && seen.size() < expected.size(); ++step) {
        if (expected.contains(current) && !seen.contains(current))
            seen << current;
        current = current->nextInFocusChain();
    }
    QCOMPARE(seen, expected);
}

void TestEditor::enterPressesFocusedButtonOnly_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
}

void TestEditor::enterPressesFocusedButtonOnly()
{
    QFETCH(int, key);
    // A window that would react to Enter itself if the key reached it.
    struct KeyWindow : QWidget
    {
        int keys = 0;
        void keyPressEvent(QKeyEvent *) override { ++keys; }
    } window;
    auto *button = new ui::CommandButton(QStringLiteral("Press"), &window);
    QSignalSpy clicks(button, &QPushButton::clicked);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QTest::keyClick(button, Qt::Key(key));
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(window.keys, 0);

    // The same on the editor's own pick buttons.
    window.close();
    editor->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor));
    editor->B[5]->setFocus();
    QTest::keyClick(editor->B[5], Qt::Key(key));
    QCOMPARE(editor->C->text(), QStringLiteral("5"));
}

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
