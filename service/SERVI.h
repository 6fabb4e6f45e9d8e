#pragma once
// The services registry window "Cadastro de Serviços": code, description, price
// and web-shop flag of each service, the list of every service, and the upload of
// the published services to the web shop.

#include "core/MoneyEdit.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class SERVI final : public QDialog {
    Q_OBJECT
public:
    explicit SERVI(QWidget *parent = nullptr);

    QLineEdit *CD;
    QLineEdit *A1;
    MoneyEdit *A2;
    QComboBox *A3;
    QTableWidget *Grid1;
    QPushButton *SSCommand1;
    QPushButton *SSCommand8;
    QPushButton *Command6;

    // Refills the list with every service in description order.
    void fillList();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void codeLeft();
    void saveClicked();
    void rowDoubleClicked(int row);
    void uploadClicked();
};
