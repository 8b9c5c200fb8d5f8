// Placeholder for the About window until it is built.
#pragma once

#include <QWidget>

namespace tintwright::ui {

class About : public QWidget
{
    Q_OBJECT

public:
    explicit About(QWidget *parent = nullptr);
};

} // namespace tintwright::ui
