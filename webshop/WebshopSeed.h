#pragma once
// The web-shop rows a new installation needs: the site settings row (transfer
// mode "AUTO"; the site address, FTP login, FTP password and photo folder from
// the installation settings Site/Address, Site/FtpLogin, Site/FtpPassword and
// Site/FtpPath) and the showcase row with empty codes. Adds only what is
// missing, so it runs at every start. The FTP password is kept in the database
// sealed only, and leaves config.ini once stored.

class Db;

void seedWebshopSettings(Db &db);
