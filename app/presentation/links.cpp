/*
 * Hands the home page or the mail link to TMisc::Open and, when that returns false, shows the
 * address in lblLinkNotice for ten seconds.
 */
#include "app/presentation/links.h"

#include "services/shell.h"
#include "services/text.h"

namespace quillory::app {

std::u16string MailLink() { return u"mailto:" + std::u16string(kMailAddress) + u"?Subject=Quillory"; }

void OpenHomePage(Form& form) {
    if (services::TMisc::Open(kHomePage)) return;
    const QString notice = QStringLiteral("No web browser: ") + services::qs(kHomePage);
    form.lblLinkNotice->showFor(notice, kLinkNoticeMs);
}

void OpenMailLink(Form& form) {
    if (services::TMisc::Open(MailLink())) return;
    // The notice carries the bare address without "mailto:" and subject, ready for pasting.
    const QString notice = QStringLiteral("No mail program: ") + services::qs(kMailAddress);
    form.lblLinkNotice->showFor(notice, kLinkNoticeMs);
}

void Button2Click(Form& form) { OpenHomePage(form); }

void Button3Click(Form& form) { OpenMailLink(form); }

}  // namespace quillory::app
