#pragma once
// The cost-centre form "Centro de Custos": main groups and the cost centres
// under them.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

class PLANO final : public QDialog {
    Q_OBJECT
public:
    explicit PLANO(QWidget *parent = nullptr);

    QComboBox *A1;
    QPushButton *Command1;
    QComboBox *A2;
    QPushButton *Command4;
    QTableWidget *Grid1;
    QLabel *Label2;
    QPushButton *Command3;
    QPushButton *Command2;

private:
    void groupLeft();
    void groupClicked();
    void addClicked();
    void gridDoubleClicked(int row);
    void removeAllClicked();
    void fillGroups();
};
