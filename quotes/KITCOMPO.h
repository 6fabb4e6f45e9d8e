#pragma once
// "Kit -> Composição": the editor of the computer quote's component slots, each a
// description and the category whose products it offers.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class KITCOMPO final : public QDialog {
    Q_OBJECT
public:
    explicit KITCOMPO(QWidget *parent = nullptr);

    void post();
    void removeRow(int row);
    void removeAll();

    QLineEdit *A1;
    QComboBox *A2;
    QTableWidget *Grid2;
    QPushButton *SSCommand7, *Command1, *Close;

private:
    void reload();
};
