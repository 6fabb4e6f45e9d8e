#pragma once
// The product picker of the pre-sale: finds a product by part of its name, by
// brand or by site category, or lists them all, and hands its code to the
// pre-sale's item entry.

#include <QDialog>

class QComboBox;
class QPushButton;
class ResultGrid;

class prevendatabela : public QDialog {
    Q_OBJECT
public:
    explicit prevendatabela(QWidget *parent = nullptr);

    QComboBox *Combo1, *E7, *E26;
    ResultGrid *DBGrid1;
    QPushButton *Command3, *Command5, *Command4, *Command2, *Command1;

    // Hands the code of the row to the pre-sale and closes.
    void choose(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void list(int by, const QString &text);
    void byName();
};
