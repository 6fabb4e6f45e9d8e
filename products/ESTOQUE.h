#pragma once
// "Cadastro de Produtos": the product registry form. It shows one product at a
// time with its prices, stock, photos, web-shop lines, composition and supplier
// quotes; the search tab lists products with their stock totals. Prices are
// recomputed field by field as the user passes the boxes (ProductPricing); the
// save stores what the boxes show (ProductRegistry).

#include "core/MoneyEdit.h"
#include "data/Products.h"
#include "products/ProductRegistry.h"

#include <QHash>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class ESTOQUE : public QWidget {
    Q_OBJECT
public:
    explicit ESTOQUE(QWidget *parent = nullptr);

    // Loads the product whose code is in E1 into every tab; for a code that is not
    // stored the product boxes keep what they show and the lines come up empty.
    void BUSCA();
    // Clears the form for a new product and proposes the next code.
    void limpa();
    // Rewrites the fiscal program's product file (F12).
    void cupomfiscal();

    // The buttons' actions, also offered to other code.
    void saveClicked();
    void deleteClicked();
    void reportsClicked();
    void readjustClicked();
    void clearDetailsClicked();

    // The boxes as the product row the save writes.
    ProductRow currentRow() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void load();
    QWidget *buildMainTab();
    QWidget *buildSearchTab();
    QWidget *buildPhotoTab();
    QWidget *buildSiteTab();
    QWidget *buildOtherTab();
    void wireFieldEntry();
    void onEnter(QWidget *box, std::function<void()> action);
    void onLeave(QWidget *box, std::function<void()> action);
    void zeroWhenBlank(MoneyEdit *box);

    void fillDescriptionLists();
    void showRow(const ProductRow &row);
    void setField(const QString &column, const QString &text);
    QString fieldText(const QString &column) const;
    void proposeCode();

    void findByCode();
    void findByDescription();
    void findByColumn(const QString &column, QLineEdit *box);
    void goFirst();
    void goLast();
    void goPrevious();
    void goNext();
    void loadCode(const std::optional<QString> &code);

    void computeFinalCost();
    void computeProfit();
    void computePrice();
    std::array<Money, 5> priceBasis() const;
    void settlePrice();
    void computeMarginFromPrice();
    void computeMarkup(MoneyEdit *rate, MoneyEdit *price);
    void computeDiscountAmount();
    void currencyEntered();
    void currencyLeft();
    void categoryLeft();

    void runSearch(int filter);
    void searchRowChosen();

    void choosePhoto(int n);
    void removePhoto(int n);
    void sendPhoto(int n);
    void uploadPhotos();
    void showPhoto(int n);

    void addDetailLine(QComboBox *source, QTableWidget *grid);
    void addDeliveryLine();
    void addCompositionLine();
    void removeCompositionLine();
    void componentCodeLeft();
    void componentDescriptionLeft();
    void supplierLeft();
    void addQuoteClicked();
    void deleteQuoteClicked();
    void showQuotes(const QString &code);
    void appendQuote(const SupplierQuote &quote, const QString &valueShown);
    void saveCodeModeClicked();

    ProductSideLines sideLinesShown() const;
    void clearComposition();
    void appendComposition(const CompositionLine &line);
    void showCompositionTotal();
    void showSideLines(const ProductSideLines &lines);
    QLineEdit *photoName(int n) const;
    QLabel *photoImage(int n) const;

    QHash<QString, QWidget *> m_fields;  // by column, upper case
    QHash<QObject *, std::function<void()>> m_enterActions;
    QHash<QObject *, std::function<void()>> m_leaveActions;
    ProductRegistry::SaveContext m_context;
    QList<CompositionLine> m_composition;  // the lines of Grid3
    // Initial cost, charges, final cost, margin and profit as they stood when the
    // price of table 1 was last loaded or typed.
    std::array<Money, 5> m_priceBasis{};

public:
    // Controls under their documented names (objectName set alike).
    QPushButton *Command27, *Command26, *Command25, *Command23, *Command37, *Command39;
    QComboBox *ST;
    QPushButton *Command9, *Command10, *Command11, *Command12, *Command4;
    QTabWidget *SSTab1;
    QLabel *NOME;
    QLineEdit *XCOMBO1;

    // 01-Cadastro
    QComboBox *E1;
    QPushButton *Command30;
    QLineEdit *E2;
    QPushButton *Command31;
    QLineEdit *E3;
    QPushButton *Command6;
    QLineEdit *E4;
    QComboBox *E5;
    QPushButton *Command2;
    QComboBox *E6;
    QPushButton *Command8;
    QComboBox *E7;
    QPushButton *Command13;
    QComboBox *E23;
    QLineEdit *E24;
    QComboBox *S2;
    QPushButton *Command7;
    QComboBox *E26;
    MoneyEdit *E8, *E14, *E19, *E20, *E21, *E22, *G1, *E18, *G2, *E10;
    MoneyEdit *E9, *E15, *E11, *E17, *E25, *E30;
    MoneyEdit *E12, *E16;
    QLineEdit *SS5, *T1, *T2;
    QPushButton *Command48, *Command21, *Command19;
    QCheckBox *E28;
    QPlainTextEdit *E27;

    // 02-Pesquisa
    QTableWidget *Grid13;
    QLabel *tn1, *tn2, *tn3;
    QComboBox *Combo2;
    QPushButton *Command36, *Command34, *Command35, *Command33, *Command38, *Command18, *Command32;

    // 03-Fotos
    QLabel *IMG1, *IMG2, *IMG3, *IMG4;
    QLineEdit *F1, *f2, *f3, *f4;
    QPushButton *Command20, *Command44, *Command22;
    QPushButton *Command42, *Command46, *Command15;
    QPushButton *Command41, *Command45, *Command16;
    QPushButton *Command43, *Command47, *Command5;
    QPushButton *Command17;

    // 04-Site
    QComboBox *S1, *A23;
    MoneyEdit *E13;
    QLineEdit *S4, *S5, *S6;
    QTableWidget *Grid5, *Grid2;
    QComboBox *Combo1;
    QLineEdit *DD2;
    QPushButton *Command28, *Command3, *Command24, *Command40;

    // 05-Outros
    QLineEdit *P1, *P2;
    QComboBox *P5;
    QLineEdit *P6, *P7;
    MoneyEdit *P8;
    QLineEdit *P9, *P10, *nn;
    QPushButton *Command14;
    QTableWidget *Grid1;
    QComboBox *XF, *C3, *C4, *C2;
    MoneyEdit *C1, *VC;
    QPushButton *Command29;
    QTableWidget *Grid3;
    QLabel *TG;
    QComboBox *trMode;  // objectName "tr" (QObject::tr takes the member name)
    QPushButton *Command1;
};
