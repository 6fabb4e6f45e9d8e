#include "webshop/WebshopScreens.h"

#include "core/Forms.h"
#include "core/Screens.h"
#include "orders/Pedido.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "products/WebShopHooks.h"
#include "service/WebServiceRequest.h"
#include "webshop/PhotoHandOff.h"
#include "webshop/REVENDAS.h"
#include "webshop/SiteActionWindows.h"
#include "webshop/TSENHA.h"
#include "webshop/WebSales.h"
#include "webshop/catego.h"
#include "webshop/envio.h"
#include "webshop/frete.h"
#include "webshop/produtosite.h"
#include "webshop/sitebuscavenda.h"
#include "webshop/sitedados.h"
#include "webshop/siteosx.h"

#include <QLineEdit>

namespace {
void sendPhoto(const QString &photoName)
{
    if (photoName.isEmpty()) {
        Dialogs::show(QStringLiteral("Primeiro busque a imagem."));
        return;
    }
    envio window;
    window.setPhoto(photoName);
    Modal::exec(window);
}
// A web sale becomes a new sales order on the order form; the user keeps an
// unsaved order on the screen by answering No (false: the sale was not taken).
bool openAsOrder(const WebSales::Draft &draft)
{
    if (!Screens::allowed(QStringLiteral("Pedido"))) return false;
    const Pedido::WebSale sale{draft.key,   draft.customer, draft.date,         draft.freight,
                               draft.carrier, draft.email,  draft.observations, draft.lines};
    if (!Forms::get<Pedido>()->receiveWebSale(sale)) return false;
    Screens::open(QStringLiteral("Pedido"));
    return true;
}
} // namespace

void registerWebshopScreens()
{
    WebSales::setTarget(openAsOrder);
    Screens::registerForm<TSENHA>(QStringLiteral("TSENHA"));
    Screens::registerForm<sitedados>(QStringLiteral("sitedados"));
    Screens::registerForm<sitebuscavenda>(QStringLiteral("sitebuscavenda"));
    Screens::registerForm<catego>(QStringLiteral("catego"));
    Screens::registerForm<frete>(QStringLiteral("frete"));
    Screens::registerForm<REVENDAS>(QStringLiteral("REVENDAS"));
    Screens::registerForm<empesite>(QStringLiteral("empesite"));
    Screens::registerForm<servisite>(QStringLiteral("servisite"));
    Screens::registerForm<fretesite>(QStringLiteral("fretesite"));
    Screens::registerForm<revesite>(QStringLiteral("revesite"));
    Screens::registerForm<sitesite>(QStringLiteral("sitesite"));
    Screens::registerForm<siteosx>(QStringLiteral("siteosx"));
    Screens::registerForm<sitesx>(QStringLiteral("sitesx"));
    // The service-order form looks up the stored request whose code is typed in
    // the request window (when that window is open).
    StoredServiceRequest::setCodeSource([] {
        const siteosx *requests = Forms::find<siteosx>();
        return requests ? requests->Text1->text() : QString();
    });
    WebShopHooks::setSendPhoto(sendPhoto);
    WebShopHooks::setUploadPhotos(PhotoHandOff::upload);
    WebShopHooks::setPublishProducts(produtosite::publish);
}
