/*
 * Paints the program's pictures at run time from gradients, simple shapes and text, so no image
 * files are read. Each public function starts from a transparent pixmap, paints a background and
 * adds its symbol or text on top. Shapes are mostly placed as fractions of the picture, so they
 * scale with the size asked for. A QGuiApplication must exist before any of them is called,
 * because QPixmap requires one.
 */
#include "core/ThemePictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ThemePictures {
namespace {
const QColor deepGreen(0x0b, 0x5d, 0x3b);
const QColor lightGreen(0x3f, 0xa8, 0x6b);

QPixmap blank(int width, int height)
{
    // At least one pixel each way, since a painter cannot begin on a null pixmap. A new pixmap's
    // contents are undefined, so it is cleared; the corners outside rounded shapes then stay
    // transparent.
    QPixmap picture(qMax(1, width), qMax(1, height));
    picture.fill(Qt::transparent);
    return picture;
}

// Leaves its border pen and gradient brush set on the painter, so callers choose their own before
// drawing on the tile.
void roundedTile(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom)
{
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(130), 2));
    p.setBrush(fill);
    // The inset keeps the two-pixel border inside the picture, where its outer half would
    // otherwise be cut off.
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), r.width() / 8, r.height() / 8);
}

// A white symbol in the middle of a tile, drawn with simple shapes.
void glyph(QPainter &p, const QRectF &r, int kind)
{
    p.setPen(QPen(Qt::white, r.width() / 22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The symbol's box is 44% of the tile each way, a little above the middle: in a 100-pixel tile
    // it runs from (28, 26) to (72, 70).
    const QRectF c = r.adjusted(r.width() * 0.28, r.height() * 0.26, -r.width() * 0.28, -r.height() * 0.30);
    switch (kind) {
    case 0: {  // registries: a card with lines
        p.drawRoundedRect(c, 4, 4);
        // The lines fall at one, two and three quarters of the height, clear of the card's edges.
        for (int i = 1; i <= 3; ++i)
            p.drawLine(QPointF(c.left() + c.width() * 0.2, c.top() + c.height() * i / 4.0),
                       QPointF(c.right() - c.width() * 0.2, c.top() + c.height() * i / 4.0));
        break;
    }
    case 1: {  // sales: a cart
        QPainterPath cart;
        // One open line traces the handle, the slope down to the basket, its floor, its right side
        // and its rim.
        cart.moveTo(c.left(), c.top());
        cart.lineTo(c.left() + c.width() * 0.2, c.top());
        cart.lineTo(c.left() + c.width() * 0.35, c.bottom() - c.height() * 0.25);
        cart.lineTo(c.right(), c.bottom() - c.height() * 0.25);
        cart.lineTo(c.right(), c.top() + c.height() * 0.2);
        cart.lineTo(c.left() + c.width() * 0.25, c.top() + c.height() * 0.2);
        p.drawPath(cart);
        // The wheels are centred on the bottom edge of the box and reach below it by their radius,
        // into the tile's margin.
        p.drawEllipse(QPointF(c.left() + c.width() * 0.42, c.bottom()), c.width() / 14, c.width() / 14);
        p.drawEllipse(QPointF(c.right() - c.width() * 0.1, c.bottom()), c.width() / 14, c.width() / 14);
        break;
    }
    case 2:  // services: a wrench
        p.drawLine(QPointF(c.left() + c.width() * 0.2, c.bottom() - c.height() * 0.1),
                   QPointF(c.right() - c.width() * 0.3, c.top() + c.height() * 0.3));
        p.drawEllipse(QPointF(c.right() - c.width() * 0.22, c.top() + c.height() * 0.22), c.width() / 6, c.width() / 6);
        break;
    case 3:  // finance: coins
        // Each coin sits 22% lower and is 30% high, so neighbours overlap by 8% and read as a
        // stack.
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QRectF(c.left() + i * c.width() * 0.12, c.top() + i * c.height() * 0.22, c.width() * 0.7,
                                 c.height() * 0.3));
        break;
    case 4: {  // e-commerce: a globe
        p.drawEllipse(c);
        // The narrower ellipse, 40% of the width, stands for the meridians.
        p.drawEllipse(c.adjusted(c.width() * 0.3, 0, -c.width() * 0.3, 0));
        p.drawLine(QPointF(c.left(), c.center().y()), QPointF(c.right(), c.center().y()));
        break;
    }
    // Also takes any kind without a case of its own.
    default:  // operational: a gear
        p.drawEllipse(c.adjusted(c.width() * 0.2, c.height() * 0.2, -c.width() * 0.2, -c.height() * 0.2));
        for (int i = 0; i < 8; ++i) {
            // The saved state undoes the shift and turn after each tooth; otherwise they would add
            // up. Teeth start at 0.32 of the height from the centre, just outside the circle's
            // 0.30.
            p.save();
            p.translate(c.center());
            p.rotate(i * 45);
            p.drawLine(QPointF(0, -c.height() * 0.32), QPointF(0, -c.height() * 0.48));
            p.restore();
        }
        break;
    }
}
} // namespace

QPixmap banner(int width, int height)
{
    QPixmap picture = blank(width, height);
    QPainter p(&picture);
    QLinearGradient fill(0, 0, width, height);
    fill.setColorAt(0, deepGreen);
    fill.setColorAt(1, lightGreen);
    p.fillRect(picture.rect(), fill);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    // Each line climbs the full height at 45 degrees. Starting at -height covers the top left
    // corner: with a height of 48 the first line runs from (-48, 48) to (0, 0).
    for (int x = -height; x < width; x += 24) p.drawLine(x, height, x + height, 0);
    return picture;
}

QPixmap bottomBar(int width, int height)
{
    QPixmap picture = blank(width, height);
    QPainter p(&picture);
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, lightGreen);
    fill.setColorAt(1, deepGreen);
    p.fillRect(picture.rect(), fill);
    return picture;
}

QPixmap module(Module which, int size)
{
    static const QColor tops[] = {QColor(0x2f, 0x80, 0xed), QColor(0xf2, 0x99, 0x4a), QColor(0x27, 0xae, 0x60),
                                  QColor(0xeb, 0x57, 0x57), QColor(0x9b, 0x51, 0xe0), QColor(0x56, 0x6d, 0x7e)};
    // The enum's number picks both the colour and the symbol, so the order of Module, tops and the
    // cases in glyph() must agree; a new module needs an entry in each.
    const int kind = int(which);
    QPixmap picture = blank(size, size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    roundedTile(p, picture.rect(), tops[kind].lighter(120), tops[kind].darker(120));
    glyph(p, picture.rect(), kind);
    return picture;
}

QPixmap caption(const QString &text, int width, int height)
{
    QPixmap picture = blank(width, height);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    roundedTile(p, picture.rect(), QColor(0x44, 0x44, 0x44), QColor(0x22, 0x22, 0x22));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Letters take half the height but at least 8 pixels: 40 gives 20, and anything under 16 gives
    // 8. The text is not shrunk to the width, so a long caption is cut at the edges.
    font.setPixelSize(qMax(8, height / 2));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(picture.rect(), Qt::AlignCenter, text);
    return picture;
}

QPixmap strip(Strip which, int size)
{
    // Indexed by the value of Strip, so the order must match that enum. The entries are read as
    // UTF-8 below because two of them lie outside ASCII.
    static const char *letters[] = {"?", "\u2026", "\u25B6", "@"};
    QPixmap picture = blank(size, size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(lightGreen);
    p.drawEllipse(picture.rect().adjusted(1, 1, -1, -1));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // The size must be at least 2, as a font's pixel size has to be above zero.
    font.setPixelSize(size / 2);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(picture.rect(), Qt::AlignCenter, QString::fromUtf8(letters[int(which)]));
    return picture;
}

QPixmap button(Button which, int size)
{
    QPixmap picture = blank(size, size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    roundedTile(p, picture.rect(), QColor(0xf4, 0xf4, 0xf4), QColor(0xc8, 0xc8, 0xc8));
    // Dividing by 12.0 keeps the fraction: a 16-pixel button gets a line of about 1.33 pixels
    // instead of 1.
    p.setPen(QPen(deepGreen, size / 12.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF c = QRectF(picture.rect()).adjusted(size * 0.28, size * 0.28, -size * 0.28, -size * 0.28);
    switch (which) {
    case Button::Save:
        p.drawRect(c);
        // The inner box hangs from the top edge, 60% as wide and 40% as high as the outer one.
        p.drawRect(c.adjusted(c.width() * 0.2, 0, -c.width() * 0.2, -c.height() * 0.6));
        break;
    case Button::New:
        p.drawLine(QPointF(c.center().x(), c.top()), QPointF(c.center().x(), c.bottom()));
        p.drawLine(QPointF(c.left(), c.center().y()), QPointF(c.right(), c.center().y()));
        break;
    case Button::Alter:
        p.drawLine(c.bottomLeft(), c.topRight());
        // A short foot at the lower end of the slanted line marks the pencil's point.
        p.drawLine(c.bottomLeft(), QPointF(c.left() + c.width() * 0.3, c.bottom()));
        break;
    case Button::Delete:
        p.drawLine(c.topLeft(), c.bottomRight());
        p.drawLine(c.topRight(), c.bottomLeft());
        break;
    case Button::Back:
    case Button::Enter: {
        // One arrow serves both buttons, mirrored. At size 100 the box spans 28 to 72: Back has
        // its tip at 28 and the barbs end at 45.6, while Enter has its tip at 72 and the barbs end
        // at 54.4.
        const bool back = which == Button::Back;
        const qreal tip = back ? c.left() : c.right();
        const qreal tail = back ? c.right() : c.left();
        const qreal head = back ? c.left() + c.width() * 0.4 : c.right() - c.width() * 0.4;
        p.drawLine(QPointF(tail, c.center().y()), QPointF(tip, c.center().y()));
        p.drawLine(QPointF(tip, c.center().y()), QPointF(head, c.top()));
        p.drawLine(QPointF(tip, c.center().y()), QPointF(head, c.bottom()));
        break;
    }
    case Button::Search:
        p.drawEllipse(c.adjusted(0, 0, -c.width() * 0.35, -c.height() * 0.35));
        // The handle starts at 60% of the diagonal, just outside the lens, whose rim crosses it at
        // about 55%.
        p.drawLine(QPointF(c.left() + c.width() * 0.6, c.top() + c.height() * 0.6), c.bottomRight());
        break;
    case Button::Help: {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(size / 2);
        p.setFont(font);
        p.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
    return picture;
}
} // namespace ThemePictures
