#pragma once
// "Define Layout": which of two layouts the shop prefers. Saving ends the program.

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class lay final : public QDialog {
    Q_OBJECT
public:
    explicit lay(QWidget *parent = nullptr);

    QRadioButton *Option1;
    QRadioButton *Option2;
    QGroupBox *Frame1;
    QGroupBox *Frame2;
    QLabel *Image1;
    QLabel *Image2;
    QPushButton *Command16;
    QPushButton *Command7;

private:
    void saveClicked();
};
