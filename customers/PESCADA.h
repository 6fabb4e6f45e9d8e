#pragma once
// "Pesquisa": finds customers by part of their name or nickname and shows the
// one picked in the customer form.

#include <QDialog>

class Cadastro;
class QLineEdit;
class ResultList;
class QPushButton;

class PESCADA : public QDialog {
    Q_OBJECT
public:
    explicit PESCADA(Cadastro *target, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void search();
    void pick(const QString &column, const QString &value);

    Cadastro *m_target;
    QLineEdit *NOME, *Text1, *Text2, *Text3;
    ResultList *RESU, *RESU2;
    QPushButton *Command1;
};
