#pragma once
// The print dialog of the counter sale: the sale open on the counter screen in
// one of four coupon models, its instalment booklet, and the shop's standard
// coupon observation.

#include "counter/CouponPrint.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class VENDAIMPE : public QDialog {
    Q_OBJECT
public:
    explicit VENDAIMPE(QWidget *parent = nullptr);

    QLineEdit *TT, *XCPF, *xA1, *a23, *nome, *fone;
    QPushButton *Modelo1, *Modelo2, *Modelo3, *Modelo4, *Carne, *Command5, *SSCommand1, *SSCommand5;

    void model1();
    void model2();
    // Model 3 goes to the printer port of the settings, model 4 to the current printer.
    void plainModel(bool model3);
    void booklet();
    void storeNote();

    // The coupon of the sale on the counter screen with this dialog's fields.
    CouponPrint::Coupon coupon() const;

private:
    bool saleNumbered(const QString &number);
};
