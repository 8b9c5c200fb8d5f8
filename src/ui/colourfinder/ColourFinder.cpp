#include "ui/colourfinder/ColourFinder.h"

#include "app/Windows.h"
#include "platform/SystemColours.h"
#include "ui/common/WindowStyle.h"
#include "ui/editor/EditorWindow.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScrollBar>

#include <limits>

namespace tintwright::ui {
namespace {

constexpr QSize clientSize(382, 238);
constexpr int sliderX = 8;
constexpr int sliderWidth = 185;
constexpr int sliderHeight = 17;
constexpr int firstSliderY = 8;
constexpr int sliderPitch = 25;
constexpr int squareGap = 4;
constexpr QRect previewGeometry(8, 83, 209, 121);
constexpr QRect labelGeometry(8, 212, 36, 17);
constexpr QRect textGeometry(46, 209, 171, 21);
// The right column: "Okay" in the corner, the random buttons stacked below,
// and the widest button last, in the bottom row.
constexpr QRect okGeometry(278, 8, 96, 31);
constexpr int columnX = 278;
constexpr int columnWidth = 96;
constexpr int buttonHeight = 31;
constexpr int firstRandomY = 88;
constexpr int buttonPitch = 37;
constexpr QRect setBackgroundGeometry(226, 199, 148, 31);

// Flat, classic scroll bars with a square thumb that is easy to grab. They
// repaint on every thumb move, and the default style's gradients cost several
// times as much per move.
class ClassicSliderStyle : public QProxyStyle
{
public:
    ClassicSliderStyle()
        : QProxyStyle(QStringLiteral("Windows"))
    {}

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_ScrollBarSliderMin)
            return sliderHeight;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Holds the random buttons' generator for the life of the application.
class RandomSourceHolder : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    RandomColour generator;
};

QString hexDigits(int channel)
{
    return QString::number(channel, 16).toUpper();
}

} // namespace

ColourFinder::ColourFinder(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Hexform"));
    setWindowTitle(QStringLiteral("Hex Color Table."));
    setFixedSingleBorder(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setProgramFont(this);

    buildControls();
    setBackground(this, Qt::white);
    setTabOrder();
    setFixedSize(clientSize);
    Text1->setFocus();
}

void ColourFinder::buildControls()
{
    // The window's own background changes with "Set As Background Color"; the
    // sliders keep the system's grey.
    QPalette systemLook = palette();
    systemLook.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    auto *classic = new ClassicSliderStyle;

    struct SliderRow
    {
        QScrollBar *&slider;
        const char *name;
        QFrame *&square;
        const char *squareName;
        QColor colour;
        void (ColourFinder::*change)();
        void (ColourFinder::*scroll)();
    };
    const SliderRow rows[] = {
        {SGreen, "SGreen", Shape1, "Shape1", QColor(0, 255, 0), &ColourFinder::SGreen_Change,
         &ColourFinder::SGreen_Scroll},
        {SRed, "SRed", Shape2, "Shape2", QColor(255, 0, 0), &ColourFinder::SRed_Change, &ColourFinder::SRed_Scroll},
        {SBlue, "SBlue", Shape3, "Shape3", QColor(0, 0, 255), &ColourFinder::SBlue_Change, &ColourFinder::SBlue_Scroll},
    };
    int y = firstSliderY;
    for (const SliderRow &row : rows) {
        auto *slider = new QScrollBar(Qt::Horizontal, this);
        slider->setObjectName(QString::fromLatin1(row.name));
        slider->setRange(0, 255);
        // A click in the track moves by one, like the arrows.
        slider->setSingleStep(1);
        slider->setPageStep(1);
        // Scroll bars invert their keys by default, so that the wheel scrolls
        // a view the usual way; a colour channel wants Right to mean more.
        slider->setInvertedControls(false);
        // Without tracking a drag moves only the thumb and reports each move
        // through sliderMoved; the value follows once, at release. So each
        // move runs one update, which reads the thumbs' positions.
        slider->setTracking(false);
        slider->setFocusPolicy(Qt::StrongFocus);
        slider->setPalette(systemLook);
        slider->setStyle(classic);
        slider->setGeometry(sliderX, y, sliderWidth, sliderHeight);
        connect(slider, &QScrollBar::valueChanged, this, row.change);
        connect(slider, &QScrollBar::sliderMoved, this, row.scroll);
        row.slider = slider;

        auto *square = new QFrame(this);
        square->setObjectName(QString::fromLatin1(row.squareName));
        setBackground(square, row.colour);
        square->setGeometry(sliderX + sliderWidth + squareGap, y, sliderHeight, sliderHeight);
        row.square = square;
        y += sliderPitch;
    }
    // Given to the window only now, so that it is deleted after the sliders.
    classic->setParent(this);

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setLineWidth(2);
    Picture1->setFocusPolicy(Qt::StrongFocus);
    setBackground(Picture1, Qt::black);
    Picture1->setGeometry(previewGeometry);

    auto addButton = [this](const char *name, const QString &text, const QRect &geometry,
                            void (ColourFinder::*handler)()) {
        auto *button = new CommandButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(geometry);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    OK = addButton("OK", QStringLiteral("Okay"), okGeometry, &ColourFinder::OK_Click);
    Random = addButton("Random", QStringLiteral("Random"),
                       QRect(columnX, firstRandomY, columnWidth, buttonHeight), &ColourFinder::Random_Click);
    RandomD = addButton("RandomD", QStringLiteral("Random \"Dark\""),
                        QRect(columnX, firstRandomY + buttonPitch, columnWidth, buttonHeight),
                        &ColourFinder::RandomD_Click);
    RandomL = addButton("RandomL", QStringLiteral("Random \"Light\""),
                        QRect(columnX, firstRandomY + 2 * buttonPitch, columnWidth, buttonHeight),
                        &ColourFinder::RandomL_Click);
    SETBG = addButton("SETBG", QStringLiteral("Set As Background Color"), setBackgroundGeometry,
                      &ColourFinder::SETBG_Click);
    for (CommandButton *graphical : {Random, RandomD, RandomL, SETBG})
        graphical->setFaceColour(platform::activeBorderColour());

    Label1 = new QLabel(QStringLiteral("Hex #"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(labelGeometry);
    Text1 = new QLineEdit(QStringLiteral("000000"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(std::numeric_limits<int>::max());
    Text1->setGeometry(textGeometry);
    Label1->setBuddy(Text1);
}

void ColourFinder::setTabOrder()
{
    QWidget *const order[] = {Text1, Picture1, SGreen, SRed, SBlue, Random, RandomD, RandomL, SETBG, OK};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

RandomColour &ColourFinder::randomSource()
{
    QCoreApplication *application = QCoreApplication::instance();
    auto *holder = application->findChild<RandomSourceHolder *>(QString(), Qt::FindDirectChildrenOnly);
    if (!holder)
        holder = new RandomSourceHolder(application);
    return holder->generator;
}

QString ColourFinder::PadLeft(const QString &value, int width, const QString &fill)
{
    QString padded = value;
    // An empty fill would never lengthen the text.
    if (fill.isEmpty())
        return padded;
    while (padded.size() < width)
        padded = fill + padded;
    return padded;
}

QScrollBar *ColourFinder::slider(Channel channel) const
{
    switch (channel) {
    case Channel::Red:
        return SRed;
    case Channel::Green:
        return SGreen;
    case Channel::Blue:
        return SBlue;
    }
    return nullptr;
}

QColor ColourFinder::sliderColour() const
{
    return QColor(SRed->sliderPosition(), SGreen->sliderPosition(), SBlue->sliderPosition());
}

void ColourFinder::UpdateColor()
{
    const QColor colour = sliderColour();
    setBackground(Picture1, colour);
    const QString zero = QString::number(0);
    Text1->setText(PadLeft(hexDigits(colour.red()), 2, zero) + PadLeft(hexDigits(colour.green()), 2, zero) +
                   PadLeft(hexDigits(colour.blue()), 2, zero));
    Q_EMIT colourUpdated();
}

void ColourFinder::S()
{
    hide();
}

void ColourFinder::Done(int index)
{
    QLineEdit *box = app::window<EditorWindow>()->colourBox(index);
    if (!box)
        return;
    box->setText(Text1->text());
    S();
}

void ColourFinder::OK_Click()
{
    // The target is what the editor's last pick button stored, read now. Its
    // initial caption, or anything not a 16-bit number, copies nothing.
    bool isNumber = false;
    const short index = app::window<EditorWindow>()->C->text().toShort(&isNumber);
    if (isNumber)
        Done(index);
    S();
}

void ColourFinder::SETBG_Click()
{
    setBackground(this, sliderColour());
}

void ColourFinder::setRandomColour(RandomRecipe recipe)
{
    // Each slider that changes updates the preview and text at once; one set
    // to the value it holds runs nothing.
    for (const ChannelSetting &setting : randomSource().next(recipe))
        slider(setting.channel)->setValue(setting.value);
}

void ColourFinder::Random_Click()
{
    setRandomColour(RandomRecipe::Any);
}

void ColourFinder::RandomD_Click()
{
    setRandomColour(RandomRecipe::Dark);
}

void ColourFinder::RandomL_Click()
{
    setRandomColour(RandomRecipe::Light);
}

} // namespace tintwright::ui

#include "ColourFinder.moc"
