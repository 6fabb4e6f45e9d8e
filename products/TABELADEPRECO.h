#pragma once
// "Tabela de Preços": the general price table beside any sales screen. The
// products tab lists the active products, narrowed letter by letter by the start
// of the description; the services tab lists every service, and a double-click on
// a service fills the order form's item entry (quantity 1, unit "SV").

#include "products/PickerWindow.h"

class QLineEdit;
class QTabWidget;
class QTableView;
class QTableWidget;
class RowsModel;

class TABELADEPRECO : public PickerWindow {
    Q_OBJECT
public:
    explicit TABELADEPRECO(QWidget *parent = nullptr);

    QTabWidget *SSTab1;
    QLineEdit *Text1;
    QTableView *DBGrid1;
    RowsModel *products;  // the rows DBGrid1 shows
    QTableWidget *Grid1;

private:
    void listProducts();
    void serviceChosen();
};
