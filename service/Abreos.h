#pragma once
// The service-order opening form "Abertura de Ordem de Serviço": the customer and
// where the service is done, the equipment with its problem and accessories, who
// attended and the kind of call. Saves the order header, lists the open orders,
// searches orders, loads an order back for changes and hands the order on to the
// print menu, the equipment label and the closing form.

#include "service/ServiceOrderOpening.h"
#include "service/WebServiceRequest.h"

#include <QDialog>

class CustomerRow;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTimer;

class Abreos final : public QDialog {
    Q_OBJECT
public:
    explicit Abreos(QWidget *parent = nullptr);

    // Buttons outside the tabs.
    QPushButton *Command16, *Command8, *Command5, *Command2, *Command37, *Command7, *Command4;
    QLineEdit *CODIGO;
    QLineEdit *Barra;
    QLabel *HH;
    QTimer *Timer1;
    QTimer *Timer2;
    QLineEdit *nn;
    QTabWidget *SSTab1;
    QTabWidget *SSTab2;
    // Tab "01- Abertura de Ordem de Serviço".
    QComboBox *O1;
    QPushButton *Command21;
    QLineEdit *A23;
    QPushButton *Command18;
    QLineEdit *A24;
    QPushButton *Command17;
    QLineEdit *O2;
    QLineEdit *A14;
    QPushButton *Command19;
    QLineEdit *O6, *O7, *O19;
    QComboBox *O20;
    QLineEdit *O4, *O5, *O3;
    QComboBox *O18;
    QComboBox *O17;
    QLineEdit *O8, *O9;
    QComboBox *O21;
    QPushButton *Command10;
    QComboBox *O10;
    QComboBox *O11;
    QPushButton *Command9;
    QPushButton *SSCommand4;
    // Inner tab "Equipamento".
    QLineEdit *O15;
    QPushButton *Command1;
    QComboBox *O13;
    QPushButton *Command11;
    QComboBox *O14;
    QPushButton *Command13;
    QLabel *O12;
    QComboBox *O22;
    QPushButton *Command12;
    QLineEdit *Text1;
    QLineEdit *D1;
    QLineEdit *D2;
    QPlainTextEdit *O16;
    // Inner tab "Serviço".
    QPlainTextEdit *SERVI;
    // Tab "02 - Pesquisa".
    QComboBox *Combo2;
    QPushButton *Command15;
    QComboBox *Combo1;
    QPushButton *Command14;
    QComboBox *X1;
    QPushButton *Command6;
    QComboBox *RD;
    QPushButton *Command3;
    QTableWidget *Grid2;

    // The order as it stands on screen, saved or not: CODIGO, the boxes under their
    // column names (T1 the model, O2 "" when no date was typed) and SERVI. The
    // print menu and the equipment label read it.
    ServiceOrderRow shownOrder() const;

    // The text of a date box ("" when no digit was typed).
    static QString dateText(const QLineEdit *box);

    // A service request from the web shop becomes a new order: the whole form is
    // cleared as "Novo" does and the request fills its boxes (no handler of the
    // form runs), so it never rewrites a stored order nor mixes with another
    // customer's data. Over an order typed and not saved it asks first; false
    // when the user keeps that order.
    bool receiveWebRequest(const WebServiceRequest &request);
    // Boxes of an order are filled in, and it is not the stored order this form
    // loaded or saved.
    bool holdsUnsavedOrder() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildLayout();
    void load();
    // Fills the boxes from the stored web request whose code the web shop gives.
    void fillFromStoredRequest();
    void fillLists();
    void fillCustomerNames();
    OpenedOrder typedOrder() const;
    void showOrder(const ServiceOrderRow &order, bool withPostalCodeAndService);
    void clearOrderFields();
    void stopTimers();
    void listOpenOrders();
    void listOrders(const QList<ServiceOrderRow> &orders);

    void numberLeft();
    void saveClicked();
    void newClicked();
    void changeClicked();
    void printClicked();
    void textsClicked();
    void closeOrderClicked();
    void gridDoubleClicked(int row);
    void searchClicked(QComboBox *choice, const QString &column, const QString &message);
    void modeSaveClicked();

    // Customer part.
    void fillFromCustomer(const CustomerRow &customer, const QStringList &boxes);
    void nameLeft();
    void nicknameOrPhoneLeft(const QString &column, const QString &typed);
    void cpfClicked();
    void cnpjClicked();
    void quickInsertClicked();
    void postalCodeClicked();

    // Equipment part.
    // The serial-number check; `ask` shows its messages and the history question
    // (the box was left with Enter or Tab), otherwise the findings are filled in
    // quietly and the contract notice goes to the status line.
    void serialLeft(bool ask);
    void editList(const QString &title, QComboBox *list);

    ServiceOrderOpening m_opening;

    // A notice of the serial check that the next field's hint must not hide.

    QString m_notice;
};
