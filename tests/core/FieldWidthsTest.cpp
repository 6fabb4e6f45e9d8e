// Boxes of a code, a telephone, a CPF, a CNPJ, a CEP or a date are as wide as a
// whole value of their kind, told by the caption they stand beside.
#include "core/EntryBehaviour.h"
#include "core/FieldWidths.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
using FieldWidths::Kind;

TEST(FieldWidthsTest, ACaptionTellsTheKindOfValueItsBoxHolds)
{
    const struct {
        const char *caption;
        Kind kind;
    } cases[] = {
        {"TELEFONE: (+)", Kind::Telephone}, {"TELEFONE 2:", Kind::Telephone}, {"FONE", Kind::Telephone},
        {"FAX AGENCIA:", Kind::Telephone},  {"CELULAR:", Kind::Telephone},    {"TELE-CHEQUE", Kind::None},
        {"CNPJ: (+)", Kind::Cnpj},          {"CNPJ / CPF", Kind::Cnpj},       {"CPF:", Kind::Cpf},
        {"CEP:", Kind::PostalCode},         {"DATA VENC.:", Kind::Date},      {"DT.NASC.:", Kind::Date},
        {"EMISSÃO", Kind::Date},            {"VENCIMENTOS:", Kind::None},     {"CÓD: (+)", Kind::Code},
        {"COD.MOV.", Kind::Code},           {"CÓDIGO DE BARRAS:", Kind::Barcode}, {"NOME / RAZÃO SOCIAL: (+)", Kind::None},
        {"CIDADE:", Kind::None},            {"", Kind::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FieldWidths::kindOf(QString::fromUtf8(c.caption)), c.kind) << c.caption;
}

class FieldWidthsFormTest : public AppTest {};

TEST_F(FieldWidthsFormTest, ABoxTakesTheCaptionItStandsBesideHoweverTheFormLaysItOut)
{
    QDialog form;
    auto *outer = new QVBoxLayout(&form);
    auto box = [&form](const char *name) {
        auto *b = new QLineEdit(&form);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    // Captions at the left of their boxes, and above them.
    auto *grid = new QGridLayout;
    QLineEdit *left = box("left"), *above = box("above"), *beside = box("beside"), *lone = box("lone");
    grid->addWidget(new QLabel(QStringLiteral("TELEFONE:")), 0, 0);
    grid->addWidget(left, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("CNPJ")), 0, 2);
    grid->addWidget(beside, 1, 1);
    grid->addWidget(above, 1, 2);
    grid->addWidget(lone, 2, 1);
    outer->addLayout(grid);
    // A box leading a cell of its own with its search button, in a grid.
    auto *cellGrid = new QGridLayout;
    auto *cell = new QWidget(&form);
    auto *cellRow = new QHBoxLayout(cell);
    QLineEdit *searched = box("searched");
    auto *search = new QPushButton(QStringLiteral("..."), cell);
    searched->setParent(cell);
    cellRow->addWidget(searched);
    cellRow->addWidget(search);
    cellGrid->addWidget(new QLabel(QStringLiteral("CPF: (+)")), 0, 0);
    cellGrid->addWidget(cell, 0, 1);
    outer->addLayout(cellGrid);
    // A form layout, a row of controls nested in the same widget's layout, a buddy.
    auto *rowsForm = new QFormLayout;
    QLineEdit *formed = box("formed");
    rowsForm->addRow(QStringLiteral("CEP:"), formed);
    outer->addLayout(rowsForm);
    auto *line = new QHBoxLayout;
    QLineEdit *dated = box("dated");
    line->addWidget(new QLabel(QStringLiteral("DATA:")));
    auto *nested = new QHBoxLayout;
    nested->addWidget(dated);
    nested->addWidget(new QPushButton(QStringLiteral("..."), &form));
    line->addLayout(nested);
    outer->addLayout(line);
    QLineEdit *named = box("named");
    auto *buddy = new QLabel(QStringLiteral("FAX:"), &form);
    buddy->setBuddy(named);
    outer->addWidget(named);
    outer->addWidget(buddy);

    const QList<QPair<QLineEdit *, QString>> expected{
        {left, QStringLiteral("TELEFONE:")}, {above, QStringLiteral("CNPJ")},   {beside, QString()},
        {lone, QString()},                   {searched, QStringLiteral("CPF: (+)")}, {formed, QStringLiteral("CEP:")},
        {dated, QStringLiteral("DATA:")},    {named, QStringLiteral("FAX:")},
    };
    for (const auto &[b, caption] : expected) EXPECT_EQ(FieldWidths::captionOf(b), caption) << b->objectName().toStdString();

    // However narrow the form, each box shows a whole value of its kind.
    EntryBehaviour::apply(&form);
    form.resize(10, 10);
    form.show();
    QApplication::processEvents();
    for (const auto &[b, caption] : expected) {
        const QString sample = FieldWidths::sample(FieldWidths::kindOf(caption));
        if (sample.isEmpty()) continue;
        EXPECT_GT(b->width(), b->fontMetrics().horizontalAdvance(sample) + 4) << b->objectName().toStdString();
    }
    EXPECT_LT(beside->width(), beside->fontMetrics().horizontalAdvance(FieldWidths::sample(Kind::Cnpj)));
}
} // namespace
