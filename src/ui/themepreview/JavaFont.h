// How the client's Java makes a font of a theme's name, style and size:
// `new Font(name, style, size)`, a size in pixels, five logical names that
// stand for system fonts, any installed family by its name, and everything
// else quietly turned into Dialog. Fontconfig's own substitution, which Qt
// would apply, plays no part.
#pragma once

#include "ui/themepreview/PreviewValues.h"

#include <QFont>
#include <QString>

namespace tintwright::ui {

struct JavaFontFamily
{
    // The logical font the name went to ("Dialog", "Serif", ...), empty when
    // it names an installed family.
    QString logical;
    // The family the text is drawn in.
    QString family;
    // True when the name was neither logical nor installed and Java put
    // Dialog in its place.
    bool replaced = false;
};

// The family Java draws `name` with on this system.
JavaFontFamily javaFontFamily(const QString &name);

// The font to draw with: the family at the shape's size in pixels, bold
// and italic as its style bits say.
QFont javaFont(const QString &family, const FontShape &shape);

// The font Metal gives a role when the theme does not set it.
struct MetalDefaultFont
{
    bool bold;
    int pixelSize;
};
MetalDefaultFont metalDefaultFont(FontGroup group);

// True for the groups the client reads from the theme; it leaves the others
// at Metal's default (the theme text's comment lines say which).
bool readByClient(FontGroup group);

} // namespace tintwright::ui
