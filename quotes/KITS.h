#pragma once
// "Cadastro de Composições": named product bundles, each a list of registered
// products with a quantity, the bundle's value and minimum in dollars and a
// commission percentage.

#include "core/MoneyEdit.h"
#include "quotes/Bundles.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class KITS final : public QWidget {
    Q_OBJECT
public:
    explicit KITS(QWidget *parent = nullptr);

    void NKIT();   // refills the name list
    void limpa();  // clears the screen
    void loadBundle();
    void addComponent();
    void removeComponent(int row);
    void save();
    void remove();
    void newBundle();

    QComboBox *K1, *K2;
    MoneyEdit *K3, *K4, *COMI;
    QLineEdit *K5;
    QTableWidget *Grid1;
    QPushButton *Command16, *Command3, *Command1, *Command7, *Command2, *Command28;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void appendComponent(const BundleComponent &component);
    QList<BundleComponent> m_components;  // the lines of Grid1, in its order
};
