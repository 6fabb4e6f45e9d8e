#pragma once
// What the product registry hands to the web-shop synchronisation, which comes
// later in the build: the upload window for one photo, the upload of a product's
// four photos and the publishing of the products marked for the site. The web
// shop registers each at start; a registry button whose hook is missing is shown
// disabled.

#include <QString>
#include <QStringList>
#include <functional>

namespace WebShopHooks {
// Opens the photo upload window with the photo's file name (shown modally).
using SendPhoto = std::function<void(const QString &photoName)>;
// Uploads the four photo names (blank ones included) by the site transfer mode
// ("AUTO", "FTP" or "WS").
using UploadPhotos = std::function<void(const QStringList &photoNames, const QString &transferMode)>;
// Publishes the products whose S1 is "SIM".
using PublishProducts = std::function<void()>;

void setSendPhoto(SendPhoto hook);
void setUploadPhotos(UploadPhotos hook);
void setPublishProducts(PublishProducts hook);
const SendPhoto &sendPhoto();
const UploadPhotos &uploadPhotos();
const PublishProducts &publishProducts();
void clear();
} // namespace WebShopHooks
