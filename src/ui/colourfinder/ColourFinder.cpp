#include "ui/colourfinder/ColourFinder.h"

#include "platform/SystemColours.h"
#include "ui/common/ValueBox.h"
#include "ui/common/WindowStyle.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScrollBar>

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
    m_hexText->setFocus();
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
        const char *squareName;
        QColor colour;
    };
    const SliderRow rows[] = {
        {m_green, "SGreen", "Shape1", QColor(0, 255, 0)},
        {m_red, "SRed", "Shape2", QColor(255, 0, 0)},
        {m_blue, "SBlue", "Shape3", QColor(0, 0, 255)},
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
        connect(slider, &QScrollBar::valueChanged, this, &ColourFinder::updateColour);
        connect(slider, &QScrollBar::sliderMoved, this, &ColourFinder::updateColour);
        row.slider = slider;

        auto *square = new QFrame(this);
        square->setObjectName(QString::fromLatin1(row.squareName));
        setBackground(square, row.colour);
        square->setGeometry(sliderX + sliderWidth + squareGap, y, sliderHeight, sliderHeight);
        y += sliderPitch;
    }
    // Given to the window only now, so that it is deleted after the sliders.
    classic->setParent(this);

    m_preview = new QFrame(this);
    m_preview->setObjectName(QStringLiteral("Picture1"));
    m_preview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_preview->setLineWidth(2);
    m_preview->setFocusPolicy(Qt::StrongFocus);
    setBackground(m_preview, Qt::black);
    m_preview->setGeometry(previewGeometry);

    auto addButton = [this](const char *name, const QString &text, const QRect &geometry,
                            void (ColourFinder::*handler)()) {
        auto *button = new CommandButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(geometry);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    m_buttons = {
        addButton("Random", QStringLiteral("Random"), QRect(columnX, firstRandomY, columnWidth, buttonHeight),
                  &ColourFinder::randomColour),
        addButton("RandomD", QStringLiteral("Random \"Dark\""),
                  QRect(columnX, firstRandomY + buttonPitch, columnWidth, buttonHeight),
                  &ColourFinder::randomDarkColour),
        addButton("RandomL", QStringLiteral("Random \"Light\""),
                  QRect(columnX, firstRandomY + 2 * buttonPitch, columnWidth, buttonHeight),
                  &ColourFinder::randomLightColour),
        addButton("SETBG", QStringLiteral("Set As Background Color"), setBackgroundGeometry,
                  &ColourFinder::setBackgroundFromSliders),
        addButton("OK", QStringLiteral("Okay"), okGeometry, &ColourFinder::acceptColour),
    };
    // Every button but "Okay" has the window border's face.
    for (std::size_t i = 0; i + 1 < m_buttons.size(); ++i)
        m_buttons[i]->setFaceColour(platform::activeBorderColour());

    auto *label = new QLabel(QStringLiteral("Hex #"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(labelGeometry);
    m_hexText = new ValueBox(QStringLiteral("000000"), this);
    m_hexText->setObjectName(QStringLiteral("Text1"));
    m_hexText->setGeometry(textGeometry);
    label->setBuddy(m_hexText);
}

void ColourFinder::setTabOrder()
{
    QWidget *const order[] = {m_hexText,    m_preview,    m_green,      m_red,        m_blue,
                              m_buttons[0], m_buttons[1], m_buttons[2], m_buttons[3], m_buttons[4]};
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

QString ColourFinder::padLeft(const QString &value, int width, const QString &fill)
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
        return m_red;
    case Channel::Green:
        return m_green;
    case Channel::Blue:
        return m_blue;
    }
    return nullptr;
}

QColor ColourFinder::sliderColour() const
{
    return QColor(m_red->sliderPosition(), m_green->sliderPosition(), m_blue->sliderPosition());
}

void ColourFinder::updateColour()
{
    const QColor colour = sliderColour();
    setBackground(m_preview, colour);
    const QString zero = QString::number(0);
    m_hexText->setText(padLeft(hexDigits(colour.red()), 2, zero) +
                       padLeft(hexDigits(colour.green()), 2, zero) +
                       padLeft(hexDigits(colour.blue()), 2, zero));
    Q_EMIT colourUpdated();
}

void ColourFinder::acceptColour()
{
    Q_EMIT colourAccepted(m_hexText->text());
    hide();
}

void ColourFinder::setBackgroundFromSliders()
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

void ColourFinder::randomColour()
{
    setRandomColour(RandomRecipe::Any);
}

void ColourFinder::randomDarkColour()
{
    setRandomColour(RandomRecipe::Dark);
}

void ColourFinder::randomLightColour()
{
    setRandomColour(RandomRecipe::Light);
}

} // namespace tintwright::ui

#include "ColourFinder.moc"
