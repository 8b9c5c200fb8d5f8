// Placeholder for the P1 window until it is built.
#pragma once

#include <QWidget>

namespace tintwright::ui {

class P1 : public QWidget
{
    Q_OBJECT

public:
    explicit P1(QWidget *parent = nullptr);
};

} // namespace tintwright::ui
