// Placeholder for the Hexform window until it is built.
#pragma once

#include <QWidget>

namespace tintwright::ui {

class Hexform : public QWidget
{
    Q_OBJECT

public:
    explicit Hexform(QWidget *parent = nullptr);
};

} // namespace tintwright::ui
