// Placeholder for the P2 window until it is built.
#pragma once

#include <QWidget>

namespace tintwright::ui {

class P2 : public QWidget
{
    Q_OBJECT

public:
    explicit P2(QWidget *parent = nullptr);
};

} // namespace tintwright::ui
