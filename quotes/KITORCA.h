#pragma once
// "Orçamentos - Computador": the quote of a computer assembled from components.
// The seller picks one product per slot; the screen sums the lines at current
// prices, adds a fixed amount and a percentage, and works out an instalment plan.
// Pickers and registries hand their results back through the public methods.

#include "core/MoneyEdit.h"
#include "quotes/ComputerQuotes.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTableWidget;

class KITORCA final : public QWidget {
    Q_OBJECT
public:
    explicit KITORCA(QWidget *parent = nullptr);

    // Recomputes the totals from the lines.
    void Soma();
    // Clears the screen for a new quote and draws a number.
    void limpa();

    // Hand-backs of the pickers, the registries and the search.
    void appendLine(const ComputerQuoteLine &line);  // then the totals are recomputed
    void useSalePrices();                             // totals from sale prices from now on
    void reloadSlots();
    void setObservations(const QStringList &lines);
    void setNumber(const QString &number);            // the number box gets the focus
    std::optional<Money> rate() const;                // the dollar rate as shown
    double percent() const;
    // The quote as the screen shows it.
    ComputerQuote current() const { return onScreen(); }
    Money fixedAmount() const;

    // Actions (buttons and menu entries).
    void save();
    void load();
    void remove();
    void sell();
    void print(bool asSale);
    void choosePlan();
    void clearPlan();
    void openSlot(int row);
    void removeLine(int row);

    QLineEdit *NP;
    MoneyEdit *A46, *XX;
    QLineEdit *A3, *A4, *A6, *A11, *A12;
    MoneyEdit *P2;
    QLineEdit *P4, *E1, *E2, *E3, *Text1, *Text2;
    QComboBox *A10, *A18, *A1, *P3;
    QLabel *DR, *A39, *cu, *P1, *P5;
    QLineEdit *O[6];
    QTableWidget *Grid1, *Grid2;
    QPushButton *Command16, *Command5, *Command23, *Command3, *Command37, *Command7, *Command1, *Command4, *Command2;
    QMenuBar *menu;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    ComputerQuote onScreen() const;
    void fillCustomer();
    void showLine(const ComputerQuoteLine &line);
    // The figures the labels A39, P1 and P5 show.
    void showCash(Money cash, const QString &shown);
    void showPlan(Money credit, Money instalment);
    std::optional<Money> m_rate;
    QList<ComputerQuoteLine> m_lines;  // the lines of Grid1, in its order
    Money m_cash, m_credit, m_instalment;
    // The quote this screen loaded or saved: saving it again replaces it; any other
    // number shown is a proposal.
    QString m_heldNumber;
};
