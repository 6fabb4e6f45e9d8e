#pragma once
// The supplier and carrier registries (tables FORNEx_CLI and TRAN_cli): one
// company per row, key a1 (six digits, drawn at the first save), company name a2,
// the name every document stores. Suppliers also keep contact persons
// (FORNE2_CLI), rewritten as a whole with each save of the supplier.
//
// Widget-free: the registry forms call it and tests drive it directly.

#include "core/QueryModel.h"
#include "core/TypeAhead.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Db;

// One company as the texts of its columns ("" for NULL), by lower-case column name.
class PartyRow {
public:
    QString value(const QString &column) const { return m_values.value(column.toLower()); }
    void set(const QString &column, const QString &text) { m_values.insert(column.toLower(), text); }
    QString code() const { return value(QStringLiteral("a1")); }
    QString name() const { return value(QStringLiteral("a2")); }

private:
    QHash<QString, QString> m_values;
};

// A supplier's contact person: name (list column "CONTATO"), e-mail ("EMAIL") and
// the untitled third column that nothing writes.
struct SupplierContact {
    QString name;
    QString email;
    QString extra;
    bool operator==(const SupplierContact &) const = default;
};

class PartyRegistry {
public:
    // The suppliers and the carriers.
    static const PartyRegistry &suppliers();
    static const PartyRegistry &carriers();

    const QString &table() const { return m_table; }
    // The columns the registry form shows and the save writes, in that order (a1 first).
    const QStringList &columns() const { return m_columns; }
    bool hasContacts() const { return !m_contactsTable.isEmpty(); }

    std::optional<PartyRow> byCode(Db &db, const QString &code) const;
    // The first company (in the table's own order) whose `column` equals `value`.
    std::optional<PartyRow> firstWhere(Db &db, const QString &column, const QString &value) const;
    // Navigation over every company in code order.
    std::optional<PartyRow> first(Db &db) const;
    std::optional<PartyRow> last(Db &db) const;
    std::optional<PartyRow> after(Db &db, const QString &code) const;
    std::optional<PartyRow> before(Db &db, const QString &code) const;
    int count(Db &db) const;
    // The texts of `columns` of every company, in company-name order.
    QList<QStringList> listByName(Db &db, const QStringList &columns) const;
    // The same rows as a result grid reads them, a screen at a time.
    Listing listing(const QStringList &columns) const;
    // The company names that begin with what the user typed.
    TypeAhead::Lookup names() const;

    // Stores the company in one transaction and returns its code: with an empty
    // code a new one is drawn and a row added; with a code, that code's row is
    // updated, or added when none has it. Every column is written: a4 as
    // dd/mm/yyyy (today when it is not a date), a8 as its digits. For suppliers
    // `contacts` replaces the stored contacts of the code. Throws DbError.
    QString save(Db &db, const PartyRow &row, const QList<SupplierContact> &contacts = {}) const;
    // Deletes the company with this code, and its contacts, in one transaction.
    void remove(Db &db, const QString &code) const;
    // The stored contacts of a supplier, in the order they were added.
    QList<SupplierContact> contacts(Db &db, const QString &code) const;

    // The digits of a typed CNPJ or CPF.
    static QString digitsOf(const QString &text);

private:
    PartyRegistry(const QString &table, const QString &columns, const QString &contactsTable);
    std::optional<PartyRow> one(Db &db, const QString &where, const QVariantList &params, const QString &order) const;

    QString m_table;
    QStringList m_columns;
    QString m_contactsTable;
};
