#pragma once
// "Lembrete de backup": stores the day of the next backup reminder.

#include <QDialog>

class QComboBox;
class QPushButton;

class avisabac : public QDialog {
    Q_OBJECT
public:
    explicit avisabac(QWidget *parent = nullptr);

    QComboBox *a1;  // days until the reminder
    QPushButton *Command1;
    QPushButton *Command2;

    void Command1_Click();
};
