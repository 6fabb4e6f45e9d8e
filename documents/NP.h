#pragma once
// The promissory note form "Promissória": one note on screen, staged as the single
// row the front and back prints read.

#include "core/MoneyEdit.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class NP final : public QDialog {
    Q_OBJECT
public:
    explicit NP(QWidget *parent = nullptr);

    // ", 5 DE MARÇO DE 2024." for that day.
    static QString issueDateText(const QDate &date);

    QLineEdit *CODi;
    QComboBox *A1, *A2, *A3;
    MoneyEdit *A4;
    QLineEdit *A5, *A6;
    QComboBox *A7;
    QLineEdit *A8, *A9, *A10;
    QComboBox *A11;
    QLineEdit *A12, *A14, *A15;
    QComboBox *A16;
    QLineEdit *A17;
    QComboBox *A18;
    QLineEdit *A19;
    QPushButton *Command5, *Command3, *Command1, *Command7;

private:
    void frontClicked();
    void novo();
};
