#pragma once
// "Cadastro de Atendimento ao Cliente": the customer-service log. Each call is a
// numbered entry; the grid lists the entries of one customer or of all, and a
// click opens one for changing or deleting.

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class cadaten : public QWidget {
    Q_OBJECT
public:
    explicit cadaten(QWidget *parent = nullptr);

    QPushButton *Command16, *Command8, *Command11, *Command7;
    QComboBox *A1;
    QPushButton *Command1;
    QLabel *nr;
    QLineEdit *A2, *A3;
    QComboBox *A4;
    QLineEdit *A5;
    QTableWidget *Grid1;

    // Lists the entries of the customer in A1 (every entry when it is empty).
    void searchClicked();
    // Opens the entry of the grid line.
    void openLine(int row);
    void saveClicked();
    void newClicked();
    void deleteClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
