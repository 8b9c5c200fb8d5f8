// Placeholder for the Form1 window until it is built.
#pragma once

#include <QWidget>

namespace tintwright::ui {

class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
};

} // namespace tintwright::ui
