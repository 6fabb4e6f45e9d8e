#pragma once
// "Produtos -> Relatórios": the print menu of the product registry. Stock lists
// and price tables are staged and printed; the label and e-mail options open
// their own forms.

#include "data/Money.h"

#include <QDialog>
#include <QList>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the reports read of the product registry form that opens them: the texts
// of its category (S2), brand (E7) and group (E26) boxes, and how to put the
// focus on one of those boxes by its name.
struct ProductRegistryBoxes {
    QString S2, E7, E26;
    std::function<void(const QString &box)> focus;
};

class IMPEESTO : public QDialog {
    Q_OBJECT
public:
    explicit IMPEESTO(const ProductRegistryBoxes &registry, QWidget *parent = nullptr);

    // Option1 .. Option14, by number (index 0 is Option1).
    QRadioButton *option(int number) const { return m_options.value(number - 1); }

    QLabel *Label1, *DR;
    QComboBox *ST;
    QLineEdit *nome;
    QPushButton *SSCommand7, *SSCommand1, *SSCommand5;

private:
    void printClicked();
    void openForm(const QString &name);

    ProductRegistryBoxes m_registry;
    std::optional<Money> m_rate;  // the dollar rate DR shows
    QList<QRadioButton *> m_options;
};
