/*
 * Keeps three callbacks in one shared holder, so the code that offers an action need not know the
 * code that carries it out; an unset one is an empty std::function, to be tested before it is
 * called.
 */
#include "products/WebShopHooks.h"

namespace WebShopHooks {
namespace {
struct Hooks {
    SendPhoto send;
    UploadPhotos upload;
    PublishProducts publish;
};
// Built on the first call, so a setter used early in start-up finds it ready.
Hooks &hooks()
{
    static Hooks registered;
    return registered;
}
} // namespace

void setSendPhoto(SendPhoto hook) { hooks().send = std::move(hook); }
void setUploadPhotos(UploadPhotos hook) { hooks().upload = std::move(hook); }
void setPublishProducts(PublishProducts hook) { hooks().publish = std::move(hook); }
const SendPhoto &sendPhoto() { return hooks().send; }
const UploadPhotos &uploadPhotos() { return hooks().upload; }
const PublishProducts &publishProducts() { return hooks().publish; }
void clear() { hooks() = Hooks(); }
} // namespace WebShopHooks
