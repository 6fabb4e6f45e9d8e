// Every registered screen as it opens on a 1366x768 display: the window lies on
// the screen on every page; a box that holds a name, an address, a description or
// a problem shows a whole name, a box of a code, telephone, CPF, CNPJ, CEP or date
// a whole value of its kind; and every grid shows each header, date and amount
// whole without scrolling sideways.
#include "display/DisplayScreensTest.h"
#include "app/WholeValues.h"
#include "core/EntryBehaviour.h"
#include "core/FieldWidths.h"
#include "core/Grids.h"
#include "core/MoneyEdit.h"
#include "core/ResultGrid.h"

#include "platform/Modal.h"
#include "support/AnsweringDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// The caption of a box: the label that names it as its buddy, or else the label
// just left of it on its line, or else the label right above it.
QString captionOf(QWidget *box)
{
    QWidget *window = box->window();
    const QRect at(box->mapTo(window, QPoint(0, 0)), box->size());
    const QLabel *left = nullptr, *above = nullptr;
    int leftGap = 40, aboveGap = 14;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().trimmed().isEmpty()) continue;
        if (label->buddy() == box) return label->text();
        const QRect l(label->mapTo(window, QPoint(0, 0)), label->size());
        const int middle = l.center().y();
        if (l.right() <= at.left() && middle >= at.top() && middle <= at.bottom() && at.left() - l.right() < leftGap) {
            leftGap = at.left() - l.right();
            left = label;
        }
        if (l.bottom() <= at.top() && at.top() - l.bottom() < aboveGap && qAbs(l.left() - at.left()) < 24) {
            aboveGap = at.top() - l.bottom();
            above = label;
        }
    }
    return left ? left->text() : above ? above->text() : QString();
}

// The shown boxes that hold a long text (told by their caption) and are narrower than a whole name.
QStringList narrowNameBoxes(QWidget *window)
{
    QStringList narrow;
    DisplayScreensTest::onEverySettledPage(window, [&] {
        for (QWidget *box : window->findChildren<QWidget *>()) {
            auto *line = qobject_cast<QLineEdit *>(box);
            const bool text = (line && line->inputMask().isEmpty() && !qobject_cast<MoneyEdit *>(box) &&
                               !qobject_cast<QComboBox *>(box->parentWidget())) ||
                              qobject_cast<QComboBox *>(box);
            if (!text || !box->isVisible() || box->objectName().isEmpty()) continue;
            const QString caption = captionOf(box);
            if (!HoldsLongText(caption)) continue;
            const int name = box->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('N')));
            const QString where = box->objectName() + QStringLiteral(" \"") + caption + QStringLiteral("\" ") +
                                  QString::number(box->width()) + QStringLiteral(" px");
            if (box->width() < name && !narrow.contains(where)) narrow << where;
        }
    });
    return narrow;
}

// The shown boxes of a code, telephone, CPF, CNPJ, CEP or date (told by their
// caption) that cut a whole value of their kind.
QStringList cutKindBoxes(QWidget *window)
{
    QStringList cut;
    DisplayScreensTest::onEverySettledPage(window, [&] {
        for (QWidget *box : window->findChildren<QWidget *>()) {
            QLineEdit *line = WholeValues::lineOf(box);
            // Masked boxes show their whole mask (the sweep of the masked boxes).
            if (!line || !box->isVisible() || box->objectName().isEmpty() || !line->inputMask().isEmpty()) continue;
            const QString caption = captionOf(box);
            // A box that takes fewer characters shows that many.
            const QString sample = FieldWidths::sample(FieldWidths::kindOf(caption)).left(line->maxLength());
            if (sample.isEmpty() || WholeValues::showsWhole(line, sample)) continue;
            const QString where = box->objectName() + QStringLiteral(" \"") + caption + QStringLiteral("\" ") +
                                  QString::number(box->width()) + QStringLiteral(" px cuts \"") + sample + QLatin1Char('"');
            if (!cut.contains(where)) cut << where;
        }
    });
    return cut;
}

// The pages on which the window, or its top right corner with the close button,
// leaves the screen.
QStringList offScreen(QWidget *window)
{
    QStringList off;
    const QRect area = window->screen()->availableGeometry();
    DisplayScreensTest::onEverySettledPage(window, [&] {
        const QRect frame = window->frameGeometry();
        if (area.contains(frame)) return;
        auto *tabs = window->findChild<QTabWidget *>();
        const QString page = tabs && tabs->isVisible() ? tabs->tabText(tabs->currentIndex()) : QStringLiteral("the window");
        off << QStringLiteral("%1 at %2,%3 %4x%5").arg(page).arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    });
    return off;
}

// What a grid's sample row holds in a column, by its header: a date, an amount
// or a long text.
QString sampleFor(const QString &heading)
{
    static const QRegularExpression amount(
        QStringLiteral("VALOR|VLR|VL\\.|TOTAL|PRE[CÇ]O|SALDO|DESCONTO|CR[EÉ]DITO|D[EÉ]BITO|VENCIMENTOS|COMISS|CUSTO|JUROS|"
                       "L[IÍ]QUIDO"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression date(QStringLiteral("DATA|VENC|\\bDT\\b|EMISS"), QRegularExpression::CaseInsensitiveOption);
    if (amount.match(heading).hasMatch()) return QStringLiteral("1.234.567,89");
    if (date.match(heading).hasMatch()) return QStringLiteral("31/12/2030");
    return QStringLiteral("PAGAMENTO DA CONTA DE ENERGIA ELÉTRICA DA LOJA");
}

// The grids shown on any page whose header or figure (date, amount) is cut, or
// that scroll sideways. An empty grid is given a sample row first.
QStringList cutGrids(QWidget *window)
{
    QStringList cut;
    const QRect area = window->screen()->availableGeometry();
    DisplayScreensTest::onEverySettledPage(window, [&] {
        for (QTableView *grid : window->findChildren<QTableView *>()) {
            if (!grid->isVisible() || grid->objectName().startsWith(QLatin1String("qt_"))) continue;
            QHeaderView *header = grid->horizontalHeader();
            QAbstractItemModel *model = grid->model();
            if (!model || header->isHidden()) continue;
            QStringList headings;
            for (int c = 0; c < model->columnCount(); ++c) headings << model->headerData(c, Qt::Horizontal).toString();
            if (Grids::rowCount(grid) == 0) {
                QStringList samples;
                for (const QString &heading : std::as_const(headings)) samples << sampleFor(heading);
                if (auto *widget = qobject_cast<QTableWidget *>(grid)) Grids::appendRow(widget, samples);
                else if (auto *result = qobject_cast<ResultGrid *>(grid)) Grids::appendRow(result, samples);
                // The columns take the row in.
                EXPECT_TRUE(RealDisplay::settle(window)) << grid->objectName().toStdString() << " never settled";
            }
            const int room = grid->viewport()->width();
            const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
            const bool windowFull = window->frameGeometry().width() >= area.width() - 2;
            for (int c = 0; c < header->count(); ++c) {
                if (header->isSectionHidden(c) || header->sectionSize(c) == 0) continue;
                const QString where = grid->objectName() + QStringLiteral(" \"") + headings.value(c) + QLatin1Char('"');
                if (cut.contains(where)) continue;
                const int size = header->sectionSize(c);
                const int start = header->sectionPosition(c);
                if (size < Grids::headingWidth(header, c)) cut << where + QStringLiteral(" header cut");
                else if (start + size > room && !windowFull) cut << where + QStringLiteral(" out of sight");
                else
                    for (int r = 0; r < Grids::rowCount(grid) && grid->rowViewportPosition(r) < grid->viewport()->height(); ++r) {
                        const QString value = Grids::cell(grid, r, c);
                        static const QRegularExpression figure(QStringLiteral("^[-\\d.,/: ]*\\d[-\\d.,/: ]*$"));
                        if (!figure.match(value.trimmed()).hasMatch()) continue;
                        if (grid->fontMetrics().horizontalAdvance(value) + margin > size) {
                            cut << where + QStringLiteral(" \"") + value + QStringLiteral("\" cut");
                            break;
                        }
                    }
            }
        }
    });
    return cut;
}

class WidthsOnDisplayTest : public DisplayScreensTest {};

// TOLVANE_DISPLAY_SCREENS (names separated by commas) limits the run to those screens.
TEST_F(WidthsOnDisplayTest, EveryScreenShowsWholeNamesHeadersDatesAndAmounts)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768));
    std::unique_ptr<Dialogs::Service> scripted = Dialogs::install(std::make_unique<AnsweringDialogs>(Dialogs::Answer::No));
    Modal::setDriver([](QDialog &) { return int(QDialog::Rejected); });
    QStringList names = Screens::names();
    const QString only = qEnvironmentVariable("TOLVANE_DISPLAY_SCREENS");
    if (!only.isEmpty()) names = only.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &name : names) {
        QWidget *screen = active(Screens::open(name));
        if (!screen || !screen->isVisible()) continue;
        for (const QString &page : offScreen(screen))
            ADD_FAILURE() << name.toStdString() << " leaves the screen on " << page.toStdString();
        for (const QString &box : narrowNameBoxes(screen))
            ADD_FAILURE() << name.toStdString() << '.' << box.toStdString() << " is narrower than a whole name";
        for (const QString &box : cutKindBoxes(screen)) ADD_FAILURE() << name.toStdString() << '.' << box.toStdString();
        for (const QString &column : cutGrids(screen)) ADD_FAILURE() << name.toStdString() << '.' << column.toStdString();
        screen->hide();
        QApplication::processEvents();
    }
    Modal::setDriver(nullptr);
    Dialogs::install(std::move(scripted));
}

} // namespace
