/*
 * Hands the home page or a mailto link to TMisc::Open; when that returns false, lblLinkNotice
 * shows the address itself for kLinkNoticeMs, so the user can still copy or type it by hand.
 */
#include "app/links.h"

#include "services/shell.h"
#include "services/text.h"

namespace quillory::app {

std::u16string MailLink() { return u"mailto:" + std::u16string(kMailAddress) + u"?Subject=Quillory"; }

void OpenHomePage(Form& form) {
    if (services::TMisc::Open(kHomePage)) return;
    form.lblLinkNotice->showFor(QStringLiteral("No web browser could open ") + services::qs(kHomePage),
                                kLinkNoticeMs);
}

void OpenMailLink(Form& form) {
    if (services::TMisc::Open(MailLink())) return;
    form.lblLinkNotice->showFor(QStringLiteral("No mail program could open; write to ") + services::qs(kMailAddress),
                                kLinkNoticeMs);
}

}  // namespace quillory::app
