#pragma once
// "Cadastro de Observações": the six observation lines every new computer quote starts with.

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;

class kitobe final : public QDialog {
    Q_OBJECT
public:
    explicit kitobe(QWidget *parent = nullptr);
    // Stores the lines and closes (accepted).
    void save();
    QStringList lines() const;

    QLineEdit *O[6];
    QPushButton *Save, *Close;
};
