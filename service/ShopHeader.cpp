/*
 * Builds the printed header from the session's name and phone and the company record's address.
 */
#include "service/ShopHeader.h"

#include "core/CompanyRecord.h"
#include "core/Session.h"

ShopHeader ShopHeader::read(Db &db)
{
    ShopHeader header;
    const CompanyRecord company = CompanyRecord::read(db);
    // Returning here leaves phoneLine empty, which makes exists() false; past this point it holds
    // at least "Tel: ".
    if (!company.exists) return header;
    const Session &session = Session::current();
    header.name = session.companyName;
    header.phoneLine = QStringLiteral("Tel: ") + session.companyPhone;
    header.street = company.END;
    header.cityState = company.CIDADE + QStringLiteral(" - ") + company.UF;
    header.fullAddress = company.END + QStringLiteral("  ") + company.BAIRRO + QStringLiteral(" ") + company.CIDADE;
    return header;
}
