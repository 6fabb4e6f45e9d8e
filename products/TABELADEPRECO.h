#pragma once
// "Tabela de Preços": the general price table beside any sales screen. The
// products tab lists the active products, narrowed letter by letter by the start
// of the description (once the user pauses typing, a screen of rows at a time);
// the services tab lists every service, and a double-click on a service fills the
// order form's item entry (quantity 1, unit "SV").

#include "products/PickerWindow.h"

class QLineEdit;
class QTabWidget;
class QTableWidget;
class QTimer;
class QueryModel;
class ResultGrid;

class TABELADEPRECO : public PickerWindow {
    Q_OBJECT
public:
    explicit TABELADEPRECO(QWidget *parent = nullptr);

    QTabWidget *SSTab1;
    QLineEdit *Text1;
    ResultGrid *DBGrid1;
    QueryModel *products;  // the rows DBGrid1 shows
    // Restarted by every letter typed: the list follows the box when it fires.
    QTimer *searchDelay;
    QTableWidget *Grid1;

private:
    void listProducts();
    void serviceChosen();
};
