#pragma once
// The small windows that write straight into the web shop's database: each has
// its action button (Command6) and "Volta" (Command3). After a completed action
// the success message is shown and the window unloads itself.

#include "webshop/SiteDatabase.h"

#include <QDialog>

class QPushButton;

class SiteActionWindow : public QDialog {
    Q_OBJECT
public:
    SiteActionWindow(const QString &name, const QString &caption, const QString &button, QWidget *parent);
    QPushButton *Command6, *Command3;
    void Command6_Click();

protected:
    // The statements of the action, given the site id.
    virtual QList<SiteDatabase::Step> steps(const QString &siteId) = 0;
    virtual QString successMessage() const { return QStringLiteral("Site atualizado com sucesso."); }
};

class empesite : public SiteActionWindow {
    Q_OBJECT
public:
    explicit empesite(QWidget *parent = nullptr);
protected:
    QList<SiteDatabase::Step> steps(const QString &siteId) override;
};

class servisite : public SiteActionWindow {
    Q_OBJECT
public:
    explicit servisite(QWidget *parent = nullptr);
protected:
    QList<SiteDatabase::Step> steps(const QString &siteId) override;
};

class fretesite : public SiteActionWindow {
    Q_OBJECT
public:
    explicit fretesite(QWidget *parent = nullptr);
protected:
    QList<SiteDatabase::Step> steps(const QString &siteId) override;
};

class revesite : public SiteActionWindow {
    Q_OBJECT
public:
    explicit revesite(QWidget *parent = nullptr);
protected:
    QList<SiteDatabase::Step> steps(const QString &siteId) override;
};

// "Verifica vendas": copies the shop's web orders into the local copy.
class sitesite : public QDialog {
    Q_OBJECT
public:
    explicit sitesite(QWidget *parent = nullptr);
    QPushButton *Command6, *Command3;
    void Command6_Click();
};
