#pragma once
// "Pesquisa": the stored computer quotes, by customer or by position. A
// double-click hands the quote's number to the quote screen.

#include <QDialog>

class KITORCA;
class QComboBox;
class QPushButton;
class QTableWidget;

class kitbubu final : public QDialog {
    Q_OBJECT
public:
    explicit kitbubu(KITORCA *quote, QWidget *parent = nullptr);
    void byCustomer();
    void byPosition();
    void pick(int row);

    QComboBox *R2, *A10;
    QPushButton *Command1, *Command2, *Close;
    QTableWidget *Grid1;

private:
    void show(const QString &column, const QString &value);
    KITORCA *m_quote;
};

// "Pesquisa -> Base de dados": the items of the outside price base by name or
// group; Enter on an item appends it as a line of the computer quote.
class QLineEdit;
class kitpe final : public QDialog {
    Q_OBJECT
public:
    explicit kitpe(KITORCA *quote, QWidget *parent = nullptr);
    // Lists the items whose description contains `text` (all when empty).
    void listContaining(const QString &text);
    void pick(int row);

    QLineEdit *NOME;
    QComboBox *E26;
    QTableWidget *Grid1;
    QPushButton *Close;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KITORCA *m_quote;
};
